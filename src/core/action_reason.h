#pragma once

// Why the computer took an action: the part of its judgement of the board
// that the action gains most by. Numeric values are written to saves: never
// renumber. NONE: no reason given (the player's actions, older saves).
enum class ReasonTerm : int {
    NONE = 0,
    CONTROL = 1,      // more locations held
    UNITS = 2,        // the enemy's units thinned, militia won over
    KEY_LOCATION = 3, // a key location won (the place)
    GOAL = 4,         // the coup's winning sets: nearer for the coup, broken for the government (the place)
    SUPPORT = 5,      // held locations pressing on the enemy's
    THREAT = 6,       // an enemy stack next to a held key location thinned (the place)
    NO_GAIN = 7,      // nothing better was on offer
};
inline constexpr int REASON_TERM_MAX = int(ReasonTerm::NO_GAIN);

struct ActionReason {
    ReasonTerm term = ReasonTerm::NONE;
    int place = -1; // the location the term is about, or -1
    bool given() const { return term != ReasonTerm::NONE; }
    bool operator==(const ActionReason &) const = default;
};
