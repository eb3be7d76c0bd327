/*
 * Copies the live match into the AI's snapshot, with the ability step kept separate so that
 * callers filling the other fields themselves can share it.
 */
#include "ai/game_state.h"

#include <algorithm>

#include "core/match_state.h"

GameState GameState::of(const MatchState &m)
{
    GameState s;
    s.turn = m.round;
    s.gov_influenced = m.influence_used[0];
    s.rebel_influenced = m.influence_used[1];
    s.take_abilities(m);
    for (const LocationState &loc : m.locations)
        if (!s.board.push_back({loc.controller, loc.units, loc.has_neutral_units})) break;
    return s;
}

void GameState::take_abilities(const MatchState &m)
{
    abilities = m.abilities;
    // An allowance of 1 with 2 used gives 0, not -1.
    for (size_t i = 0; i < 2; ++i) free_marches[i] = std::max(0, m.abilities[i].free_marches - m.free_marches_used[i]);
}
