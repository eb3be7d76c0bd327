#pragma once

#include <array>
#include <utility>

#include "ai/game_state.h"

// Scores a snapshot from one side's point of view; higher is better for it.
namespace AIEvaluator {
// [location, weight], always walked in this order.
inline constexpr std::array<std::pair<int, int>, 5> KEY_REGIONS{{{0, 30}, {1, 25}, {4, 30}, {6, 25}, {13, 25}}};

enum Term { CONTROL, UNITS, KEY_LOCATIONS, GOAL, SUPPORT, THREAT, TERM_COUNT };
using Terms = std::array<double, TERM_COUNT>;

// The six terms whose sum is evaluate(); every one is a multiple of 0.5.
Terms evaluate_terms(const GameState &state, Faction for_side);
double evaluate(const GameState &state, Faction for_side);
// The coup holds 0+4, or 4+13+6, or 0+1 (tested in that order).
bool check_coup_victory(const GameState &state);
// `side` is the cell's controller and its units are not militia.
bool _controls(const GameState &state, Faction side, int region);
}
