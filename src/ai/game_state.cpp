#include "ai/game_state.h"

#include <algorithm>

#include "core/game_manager.h"

GameState GameState::from_game_manager()
{
    GameState s;
    if (!GameManager::exists()) return s;
    const GameManager &gm = GameManager::instance();
    s.turn = gm.current_round;
    s.gov_influenced = gm.government_influence_used;
    s.rebel_influenced = gm.coup_influence_used;
    s.take_abilities(gm.state());
    for (const LocationState &loc : gm.locations)
        if (!s.board.push_back({loc.controller, loc.units, loc.has_neutral_units})) break;
    return s;
}

void GameState::take_abilities(const MatchState &m)
{
    abilities = m.abilities;
    for (size_t i = 0; i < 2; ++i) free_marches[i] = std::max(0, m.abilities[i].free_marches - m.free_marches_used[i]);
}
