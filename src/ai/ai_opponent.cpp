#include "ai/ai_opponent.h"

#include <algorithm>

#include "ai/ai_player.h"
#include "ai/hard_planner.h"
#include "core/game_manager.h"
#include "core/match_state.h"
#include "core/random_service.h"

namespace AIOpponent {
namespace {
// How many of the best actions the easy computer picks among, at random.
constexpr int EASY_CHOICES = 3;

AIChoice easy_action(Faction side)
{
    GameState s = GameState::from_game_manager();
    if (!GameManager::exists()) return {};
    s.current_ap_gov = GameManager::instance().get_action_points(Faction::GOVERNMENT);
    s.current_ap_reb = GameManager::instance().get_action_points(Faction::COUP);
    const AIPlayer::ActionCosts costs = AIPlayer::action_costs(side);
    AIActionList actions;
    AIPlayer::list_legal_actions(s, side, costs, actions);
    if (actions.empty()) return {};
    const AIEvaluator::Summary start(s, side);
    std::vector<std::pair<double, int>> scored;
    for (int i = 0; i < actions.size(); ++i)
        scored.push_back({AIPlayer::trial_score(start, s, actions[i], side, costs), i});
    // Best first; ties keep the listing order, so the draw below is reproducible.
    std::stable_sort(scored.begin(), scored.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    const int pick = RandomService::index(std::min(EASY_CHOICES, int(scored.size())));
    const AIAction &chosen = actions[scored[size_t(pick)].second];
    return {chosen, AIPlayer::trial_reason(start, s, chosen, side, costs)};
}
}

Action decide(AIStrength strength, const MatchState &live, Faction side)
{
    switch (strength) {
    case AIStrength::EASY: return easy_action(side).action;
    case AIStrength::HARD: return HardPlanner::decide(live, side);
    case AIStrength::NORMAL: break;
    }
    return AIPlayer::decide_action(side);
}

AIChoice decide_explained(AIStrength strength, const MatchState &live, Faction side)
{
    switch (strength) {
    case AIStrength::EASY: return easy_action(side);
    case AIStrength::HARD: {
        const Action a = HardPlanner::decide(live, side);
        return {a, HardPlanner::explain(live, side, a)};
    }
    case AIStrength::NORMAL: break;
    }
    return AIPlayer::decide_explained(side);
}

int choose_card(AIStrength strength, const MatchState &live, Faction side, const std::vector<int> &hand)
{
    if (strength == AIStrength::HARD) return HardPlanner::choose_card(live, side, hand);
    return RandomService::index(int(hand.size()));
}

void forget() { HardPlanner::forget(); }
}
