#pragma once

#include <vector>

#include "ai/ai_action.h"
#include "ai/ai_evaluator.h"
#include "ai/game_state.h"
#include "core/effect_record.h"
#include "core/faction.h"

struct MatchState;

// The computer's one-step greedy search: every legal action is played out on
// its own copy of the snapshot with the deterministic model and scored; the
// best one wins, ties going to the one listed first.
namespace AIPlayer {

// What each action costs `side` this round.
struct ActionCosts {
    int attack = 2;
    int march = 1;
    int influence = 1;
    bool operator==(const ActionCosts &) const = default;
};
// From the round's effect records: "attack_cost" naming `side`, and
// "enemy_march_cost" naming the other side.
ActionCosts action_costs(const EffectMap &effects, Faction side);

// Reads the match's board, both sides' points and the round's effect records;
// never changes the match. Empty action when there is nothing to do.
AIAction decide_action(const MatchState &match, Faction side);
// The same choice with the reason for it, worked out for the chosen action alone.
AIChoice decide_explained(const MatchState &match, Faction side);
// Without costs: a round without cost effects.
AIAction get_next_action(const GameState &state, Faction side);
AIAction get_next_action(const GameState &state, Faction side, const ActionCosts &costs);

// evaluate() of the action played out deterministically, worked out by
// patching `start` (the summary of `state` for `side`) with the changed cells.
double trial_score(const AIEvaluator::Summary &start, const GameState &state, const AIAction &action, Faction side,
                   const ActionCosts &costs);

// What `action` gains by each term, and the reason that makes of it; `start`
// as for trial_score.
ActionReason trial_reason(const AIEvaluator::Summary &start, const GameState &state, const AIAction &action,
                          Faction side, const ActionCosts &costs);

// Attacks, then marches, then influences.
std::vector<AIAction> get_legal_actions(const GameState &state, Faction side);
// The same list into fixed storage: the search's allocation-free path.
void list_legal_actions(const GameState &state, Faction side, const ActionCosts &costs, AIActionList &out);

// A clone of `state` with `action` played out for `side`; `state` is untouched.
GameState simulate_action(const GameState &state, const AIAction &action, Faction side, bool use_random = true);
GameState simulate_action(const GameState &state, const AIAction &action, Faction side, const ActionCosts &costs,
                          bool use_random);
}
