#include "ai/game_state.h"

#include "core/game_manager.h"

GameState GameState::from_game_manager()
{
    GameState s;
    if (!GameManager::exists()) return s;
    const GameManager &gm = GameManager::instance();
    s.turn = gm.current_round;
    s.gov_influenced = gm.government_influence_used;
    s.rebel_influenced = gm.coup_influence_used;
    for (const LocationState &loc : gm.locations)
        if (!s.board.push_back({loc.controller, loc.units, loc.has_neutral_units})) break;
    return s;
}
