#pragma once

#include "core/map_data.h"
#include "core/rules.h"

// The one legality test, written once over any position that can answer a few
// questions: the live match state, or the search's snapshot of it. A position
// provides
//   bool in_action_phase(), bool choosing_units(),
//   int points(Faction), bool influence_used(Faction), int cost(Faction, Action::Type),
//   bool exists(int), Faction controller(int), int units(int), bool militia(int).
namespace Rules {

template <class P>
bool position_controls(const P &p, Faction side, int i)
{
    return p.exists(i) && p.controller(i) == side && !p.militia(i);
}

template <class P>
Refusal check_command_on(const P &p, Faction side, Action::Type type)
{
    if (type == Action::NONE) return Refusal::NO_ACTION;
    if (type == Action::INFLUENCE && p.influence_used(side)) return Refusal::INFLUENCE_USED;
    if (!p.in_action_phase()) return Refusal::NOT_ACTION_PHASE;
    if (p.choosing_units()) return Refusal::CHOOSING_UNITS;
    if (type == Action::END_TURN) return Refusal::NONE;
    if (p.points(side) < p.cost(side, type)) return Refusal::NOT_ENOUGH_POINTS;
    return Refusal::NONE;
}

inline bool adjacent(int a, int b)
{
    for (int n : MapData::neighbors_view(a))
        if (n == b) return true;
    return false;
}

template <class P>
Refusal check_on(const P &p, Faction side, const Action &a)
{
    if (const Refusal r = check_command_on(p, side, a.type); r != Refusal::NONE) return r;
    if (a.type == Action::END_TURN) return Refusal::NONE;

    const int to = a.destination();
    if (!p.exists(to)) return Refusal::UNKNOWN_LOCATION;
    if (a.type == Action::INFLUENCE) {
        if (p.controller(to) != Faction::NEUTRAL || p.units(to) <= 0) return Refusal::NOT_NEUTRAL;
        if (a.from >= 0) {
            if (!p.exists(a.from)) return Refusal::UNKNOWN_LOCATION;
            if (!position_controls(p, side, a.from)) return Refusal::NOT_HELD;
            return adjacent(a.from, to) ? Refusal::NONE : Refusal::NOT_ADJACENT;
        }
        // Without an origin: from any location of the side next to the target.
        for (int n : MapData::neighbors_view(to))
            if (position_controls(p, side, n)) return Refusal::NONE;
        return Refusal::NOT_ADJACENT;
    }

    if (!p.exists(a.from)) return Refusal::UNKNOWN_LOCATION;
    if (!position_controls(p, side, a.from)) return Refusal::NOT_HELD;
    if (p.units(a.from) <= 0) return Refusal::NO_UNITS;
    if (!adjacent(a.from, to)) return Refusal::NOT_ADJACENT;
    if (a.type == Action::MARCH)
        return position_controls(p, side, to) || p.units(to) == 0 ? Refusal::NONE : Refusal::TARGET_OCCUPIED;
    if (position_controls(p, side, to)) return Refusal::OWN_TARGET;
    if (MapData::is_garrison_index(to)) return Refusal::GARRISON;
    return Refusal::NONE;
}
}
