#pragma once

#include "core/faction.h"

// One location of the board.
struct LocationState {
    int index = 0;
    Faction controller = Faction::NEUTRAL;
    int units = 0;
    bool has_neutral_units = false; // starting militia: no side controls the location

    LocationState() = default;
    explicit LocationState(int index_, Faction controller_ = Faction::NEUTRAL, int units_ = 0, bool neutral = false)
        : index(index_), controller(controller_), units(units_), has_neutral_units(neutral) {}
    bool operator==(const LocationState &) const = default;
};
