/*
 * Chooses an action by looking one step ahead: it lists the legal actions, plays each on a copy of
 * the position, scores the outcome and keeps the best. The live match is first reduced to a
 * snapshot and the side's current costs. The starting board is summarised once, and each trial
 * only patches a copy of that summary for the cells its action touched. Trials run without dice,
 * so the same position gives the same choice.
 */
#include "ai/ai_player.h"

#include "ai/ai_evaluator.h"
#include "ai/ai_reason.h"
#include "ai/combat_resolver.h"
#include "core/match_state.h"
#include "core/random_service.h"
#include "core/rules_check.h"

namespace AIPlayer {

namespace {
// The search's snapshot as the match's legality test reads it. The snapshot
// is only ever taken in the action phase.
struct SnapshotPosition {
    // Both are references, so this view must not outlive the state and costs it was built from.
    const GameState &s;
    const ActionCosts &costs;
    bool in_action_phase() const { return true; }
    bool choosing_units() const { return false; }
    int points(Faction f) const { return s.get_ap(f); }
    bool influence_used(Faction f) const { return s.influenced(f); }
    int cost(Faction f, Action::Type t) const
    {
        // A free march costs nothing. A type that is neither march nor attack is priced as an
        // influence.
        if (t == Action::MARCH) return s.has_free_march(f) ? 0 : costs.march;
        return t == Action::ATTACK ? costs.attack : costs.influence;
    }
    bool exists(int i) const { return s.board.contains(i); }
    Faction controller(int i) const { return s.board[i].control; }
    int units(int i) const { return s.board[i].units; }
    bool militia(int i) const { return s.board[i].has_neutral; }
};
}

ActionCosts action_costs(const EffectMap &effects, Faction side)
{
    ActionCosts c;
    c.attack = Rules::cost(effects, side, Action::ATTACK);
    c.march = Rules::cost(effects, side, Action::MARCH);
    c.influence = Rules::cost(effects, side, Action::INFLUENCE);
    return c;
}

AIAction get_next_action(const GameState &state, Faction side) { return get_next_action(state, side, ActionCosts{}); }

namespace {
// `start` patched for the cells `action` changed going from `state` to `trial`.
AIEvaluator::Summary patched(const AIEvaluator::Summary &start, const GameState &state, const GameState &trial,
                             const AIAction &action)
{
    // Each changed cell must be replaced exactly once, since a second pass would subtract the old
    // cell again. So `to` becomes -1 when it equals `from`, and contains() skips what is off the
    // board. The action must change no cell besides these three.
    AIEvaluator::Summary s = start;
    const int changed[] = {action.from, action.to != action.from ? action.to : -1, action.target};
    for (int i : changed)
        if (trial.board.contains(i)) s.replace_cell(i, state.board[i], trial.board[i]);
    return s;
}
}

double trial_score(const AIEvaluator::Summary &start, const GameState &state, const AIAction &action, Faction side,
                   const ActionCosts &costs)
{
    const GameState trial = simulate_action(state, action, side, costs, false);
    return patched(start, state, trial, action).score(trial.turn);
}

namespace {
// The search itself, from the summary of `state` for `side`.
AIAction best_action(const GameState &state, Faction side, const ActionCosts &costs, const AIEvaluator::Summary &start)
{
    AIActionList actions;
    list_legal_actions(state, side, costs, actions);
    // Starts far below any real score, so the first action is always taken. The strict comparison
    // keeps the earliest listed of equal actions, and with none listed the result is an empty
    // action.
    double best_score = -1000000000.0;
    AIAction best;
    for (const AIAction &a : actions) {
        const double score = trial_score(start, state, a, side, costs);
        if (score > best_score) {
            best_score = score;
            best = a;
        }
    }
    return best;
}
}

ActionReason trial_reason(const AIEvaluator::Summary &start, const GameState &state, const AIAction &action,
                          Faction side, const ActionCosts &costs)
{
    // Without dice there is a single outcome, so from_gain gets a span of one. The gain compares
    // the six terms after the action with those before it.
    const AIReason::Outcome trial{simulate_action(state, action, side, costs, false)};
    const AIEvaluator::Terms gain = AIReason::difference(patched(start, state, trial.after, action).terms(trial.after.turn),
                                                         start.terms(state.turn));
    return AIReason::from_gain(gain, state, std::span(&trial, 1), side);
}

AIAction get_next_action(const GameState &state, Faction side, const ActionCosts &costs)
{
    return best_action(state, side, costs, AIEvaluator::Summary(state, side));
}

namespace {
GameState snapshot(const MatchState &m)
{
    GameState s = GameState::of(m);
    s.current_ap_gov = m.points(Faction::GOVERNMENT);
    s.current_ap_reb = m.points(Faction::COUP);
    return s;
}
}

AIAction decide_action(const MatchState &match, Faction side)
{
    return get_next_action(snapshot(match), side, action_costs(match.event_effects, side));
}

AIChoice decide_explained(const MatchState &match, Faction side)
{
    const GameState s = snapshot(match);
    const ActionCosts costs = action_costs(match.event_effects, side);
    const AIEvaluator::Summary start(s, side);
    const AIAction best = best_action(s, side, costs, start);
    if (best.empty()) return {};
    return {best, trial_reason(start, s, best, side, costs)};
}

std::vector<AIAction> get_legal_actions(const GameState &state, Faction side)
{
    AIActionList list;
    list_legal_actions(state, side, ActionCosts{}, list);
    return std::vector<AIAction>(list.begin(), list.end());
}

void list_legal_actions(const GameState &state, Faction side, const ActionCosts &costs, AIActionList &out)
{
    // Clears what the caller's list held before, so one list can be reused. With no points left it
    // stays empty, even if a free march remains.
    out.count = 0;
    const int ap = state.get_ap(side);
    if (ap <= 0) return;
    const Board &b = state.board;
    // The search's own preferences sit on top of the match's rules: every
    // candidate must pass the same check the player's commands do.
    const SnapshotPosition position{state, costs};
    const auto add = [&](const AIAction &a) {
        if (Rules::check_on(position, side, a) == Refusal::NONE) out.push_back(a);
    };
    const auto own = [&](const Cell &c) { return c.control == side && !c.has_neutral; };
    // A location needs two units to act, so a listed march leaves at least one behind.
    const auto is_origin = [&](int i) { return own(b[i]) && b[i].units >= 2; };

    if (ap >= costs.attack) {
        for (int i = 0; i < b.count; ++i) {
            if (!is_origin(i)) continue;
            for (int n : MapData::neighbors_view(i)) {
                // Never its own, even militia-flagged; never below half the defenders.
                if (!b.contains(n) || b[n].control == side) continue;
                if (b[n].units >= 1) {
                    const CombatResolver::Strengths st = CombatResolver::strengths(state, i, n);
                    // Strengths 2 against 4 give 0.5 and stay; 1 against 3 is dropped. The casts
                    // matter, as integer division would turn 3 against 4 into 0. A target without
                    // units skips the test.
                    if (double(st.attacker) / double(st.defender) < 0.5) continue;
                }
                add(AIAction::attack(i, n));
            }
        }
    }
    // A free march lowers the threshold to 0, so it is listed even when a paid one would cost too
    // much.
    if (ap >= (state.has_free_march(side) ? 0 : costs.march)) {
        for (int i = 0; i < b.count; ++i) {
            if (!is_origin(i)) continue;
            for (int n : MapData::neighbors_view(i)) add(AIAction::march(i, n));
        }
    }
    if (ap >= costs.influence && !state.influenced(side)) {
        for (int i = 0; i < b.count; ++i) {
            if (!own(b[i])) continue;
            for (int n : MapData::neighbors_view(i)) {
                // Each of the side's locations offers only its first neutral neighbour with units,
                // in the map's order, hence the break. Two locations may offer the same target, so
                // it can be listed twice.
                if (b.contains(n) && b[n].control == Faction::NEUTRAL && b[n].units >= 1) {
                    add(AIAction::influence(n));
                    break;
                }
            }
        }
    }
}

GameState simulate_action(const GameState &state, const AIAction &action, Faction side, bool use_random)
{
    return simulate_action(state, action, side, ActionCosts{}, use_random);
}

GameState simulate_action(const GameState &state, const AIAction &action, Faction side, const ActionCosts &costs,
                          bool use_random)
{
    // Works on a copy, so the caller can try the next action from the same position. An action off
    // the board returns that copy with no points spent.
    GameState s = state.clone();
    Board &b = s.board;
    switch (action.type) {
    case AIAction::MARCH: {
        if (!b.contains(action.from) || !b.contains(action.to)) return s;
        Cell &origin = b[action.from];
        Cell &target = b[action.to];
        // One unit moves and the target becomes the side's with its flag cleared. An origin that
        // had a single unit drops to 0 and turns neutral.
        origin.units -= 1;
        target.units += 1;
        target.control = side;
        target.has_neutral = false;
        if (origin.units <= 0) origin.control = Faction::NEUTRAL;
        // Free marches are used up before any points are.
        if (s.has_free_march(side)) --s.free_marches[GameState::slot(side)];
        else s.spend_ap(side, costs.march);
        return s;
    }
    case AIAction::ATTACK:
        if (!b.contains(action.from) || !b.contains(action.to)) return s;
        CombatResolver::execute_attack(s, action.from, action.to, use_random);
        // The cost is paid whatever the outcome of the fight.
        s.spend_ap(side, costs.attack);
        return s;
    case AIAction::INFLUENCE: {
        if (!b.contains(action.target)) return s;
        // Without dice the influence counts as a success and no die is rolled, so the search does
        // not disturb the match's random sequence. With dice it succeeds on 3 or less.
        const bool success = !use_random || RandomService::roll_die() <= 3;
        if (success) {
            b[action.target].control = side;
            b[action.target].has_neutral = false;
        }
        // A failed attempt also uses up the side's influence and its cost.
        s.influenced(side) = true;
        s.spend_ap(side, costs.influence);
        return s;
    }
    case AIAction::END_TURN:
    case AIAction::NONE: break;
    }
    return s;
}

}
