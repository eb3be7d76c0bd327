#pragma once

#include <span>

#include "ai/ai_evaluator.h"
#include "ai/game_state.h"
#include "core/action_reason.h"

// Why the computer chose an action, in the terms of its own evaluation: the
// term the action gains most by, and the location that term is about.
namespace AIReason {

// A board the action leads to, with its weight (its chance, or 1).
struct Outcome {
    GameState after;
    double weight = 1.0;
};

// Each term of `to` less the same term of `from`.
AIEvaluator::Terms difference(const AIEvaluator::Terms &to, const AIEvaluator::Terms &from);
// The weighted mean of each term over the outcomes, less the term on `before`.
AIEvaluator::Terms expected_gain(const GameState &before, std::span<const Outcome> outcomes, Faction side);

// The term of `gain` that gains most, its place read from the boards; on a
// tie the goal comes first, then key locations, threat, control, units and
// support. NO_GAIN when no term gains.
ActionReason from_gain(const AIEvaluator::Terms &gain, const GameState &before, std::span<const Outcome> outcomes,
                       Faction side);
// The same from the boards alone.
ActionReason explain(const GameState &before, std::span<const Outcome> outcomes, Faction side);
}
