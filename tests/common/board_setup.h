#pragma once

#include "core/map_data.h"
#include "core/match_state.h"

// Positions for tests, tools and benchmarks, written straight into a match
// state (the rules never lay a board out piece by piece).
namespace BoardSetup {
// Round 1 before the match: 14 fresh locations, neutral and empty.
inline void fresh(MatchState &m)
{
    m.round = 1;
    m.phase = Phase::SETUP;
    m.locations.clear();
    for (int i = 0; i < MapData::LOCATION_COUNT; ++i) m.locations.emplace_back(i);
}

// One location's controller and units; outside the board nothing changes.
inline void set(MatchState &m, int index, Faction controller, int units, bool neutral = false)
{
    if (index < 0 || index >= int(m.locations.size())) return;
    LocationState &loc = m.locations[size_t(index)];
    loc.controller = controller;
    loc.units = units;
    loc.has_neutral_units = neutral;
}
}
