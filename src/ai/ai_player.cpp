#include "ai/ai_player.h"

#include "ai/ai_evaluator.h"
#include "ai/combat_resolver.h"
#include "core/game_manager.h"
#include "core/random_service.h"

namespace AIPlayer {

ActionCosts action_costs(Faction side)
{
    ActionCosts c;
    if (!GameManager::exists()) return c;
    const EffectMap &effects = GameManager::instance().event_effects;
    const auto atk = effects.find(Effects::ATTACK_COST);
    if (atk != effects.end() && atk->second.faction == side) c.attack = atk->second.value.value_or(c.attack);
    const auto march = effects.find(Effects::ENEMY_MARCH_COST);
    if (march != effects.end() && march->second.faction != side) c.march = march->second.value.value_or(c.march);
    return c;
}

AIAction decide_action(Faction side)
{
    if (!GameManager::exists()) return {};
    const GameManager &gm = GameManager::instance();
    GameState s = GameState::from_game_manager();
    s.current_ap_gov = gm.get_action_points(Faction::GOVERNMENT);
    s.current_ap_reb = gm.get_action_points(Faction::COUP);
    return get_next_action(s, side, action_costs(side));
}

AIAction get_next_action(const GameState &state, Faction side) { return get_next_action(state, side, action_costs(side)); }

double trial_score(const AIEvaluator::Summary &start, const GameState &state, const AIAction &action, Faction side,
                   const ActionCosts &costs)
{
    const GameState trial = simulate_action(state, action, side, costs, false);
    AIEvaluator::Summary s = start;
    const int changed[] = {action.from, action.to != action.from ? action.to : -1, action.target};
    for (int i : changed)
        if (trial.board.contains(i)) s.replace_cell(i, state.board[i], trial.board[i]);
    return s.score(trial.turn);
}

AIAction get_next_action(const GameState &state, Faction side, const ActionCosts &costs)
{
    AIActionList actions;
    list_legal_actions(state, side, costs, actions);
    const AIEvaluator::Summary start(state, side);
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

std::vector<AIAction> get_legal_actions(const GameState &state, Faction side)
{
    AIActionList list;
    list_legal_actions(state, side, action_costs(side), list);
    return std::vector<AIAction>(list.begin(), list.end());
}

void list_legal_actions(const GameState &state, Faction side, const ActionCosts &costs, AIActionList &out)
{
    out.count = 0;
    const int ap = state.get_ap(side);
    if (ap <= 0) return;
    const Board &b = state.board;
    const auto own = [&](const Cell &c) { return c.control == side && !c.has_neutral; };
    const auto is_origin = [&](int i) { return own(b[i]) && b[i].units >= 2; };

    if (ap >= costs.attack) {
        for (int i = 0; i < b.count; ++i) {
            if (!is_origin(i)) continue;
            for (int n : MapData::neighbors_view(i)) {
                if (!b.contains(n) || b[n].control == side || n == MapData::GARRISON_INDEX) continue;
                if (b[n].units >= 1 && double(b[i].units) / double(b[n].units) < 0.5) continue;
                out.push_back(AIAction::attack(i, n));
            }
        }
    }
    if (ap >= costs.march) {
        for (int i = 0; i < b.count; ++i) {
            if (!is_origin(i)) continue;
            for (int n : MapData::neighbors_view(i))
                if (b.contains(n) && (own(b[n]) || b[n].units == 0)) out.push_back(AIAction::march(i, n));
        }
    }
    if (ap >= costs.influence && !state.influenced(side)) {
        for (int i = 0; i < b.count; ++i) {
            if (!own(b[i])) continue;
            for (int n : MapData::neighbors_view(i)) {
                if (b.contains(n) && b[n].control == Faction::NEUTRAL && b[n].units >= 1) {
                    out.push_back(AIAction::influence(n));
                    break;
                }
            }
        }
    }
}

GameState simulate_action(const GameState &state, const AIAction &action, Faction side, bool use_random)
{
    return simulate_action(state, action, side, action_costs(side), use_random);
}

GameState simulate_action(const GameState &state, const AIAction &action, Faction side, const ActionCosts &costs,
                          bool use_random)
{
    GameState s = state.clone();
    Board &b = s.board;
    switch (action.type) {
    case AIAction::MARCH: {
        if (!b.contains(action.from) || !b.contains(action.to)) return s;
        Cell &origin = b[action.from];
        Cell &target = b[action.to];
        origin.units -= 1;
        target.units += 1;
        target.control = side;
        target.has_neutral = false;
        if (origin.units <= 0) origin.control = Faction::NEUTRAL;
        s.spend_ap(side, costs.march);
        return s;
    }
    case AIAction::ATTACK:
        if (!b.contains(action.from) || !b.contains(action.to)) return s;
        CombatResolver::execute_attack(s, action.from, action.to, use_random);
        s.spend_ap(side, costs.attack);
        return s;
    case AIAction::INFLUENCE: {
        if (!b.contains(action.target)) return s;
        const bool success = !use_random || RandomService::roll_die() <= 3;
        if (success) {
            b[action.target].control = side;
            b[action.target].has_neutral = false;
        }
        s.influenced(side) = true;
        s.spend_ap(side, costs.influence);
        return s;
    }
    case AIAction::NONE: break;
    }
    return s;
}

}
