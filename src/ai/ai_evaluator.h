#pragma once

#include <array>
#include <cstdint>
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

// The score of a board kept as running totals over bit sets of the
// locations. The search builds one for the board it starts from and patches it
// for the one or two cells each trial action changes, instead of scoring
// every cell again; the totals always equal those of a fresh summary.
struct Summary {
    using Mask = std::uint32_t;
    Faction side = Faction::GOVERNMENT;
    Faction enemy = Faction::COUP;
    Mask mine = 0;         // control is the side (flag ignored)
    Mask held = 0;         // ... and the flag is clear
    Mask theirs = 0;       // control is the enemy (flag ignored)
    Mask strong_enemy = 0; // ... with 2 units or more
    Mask coup_held = 0;    // the coup's by _controls
    // In half points, so that every total is an exact integer.
    int units = 0;
    int key_locations = 0;
    int support = 0;
    int threat = 0;

    Summary() = default;
    Summary(const GameState &state, Faction for_side);
    bool operator==(const Summary &) const = default;
    // Cell `index` went from `before` to `after`.
    void replace_cell(int index, const Cell &before, const Cell &after);
    Terms terms(int turn) const;
    double score(int turn) const;

private:
    void take_out(int index, const Cell &c);
    void put_in(int index, const Cell &c);
    void count_roads(int index, int sign);
    int goal(int turn) const;
};
}
