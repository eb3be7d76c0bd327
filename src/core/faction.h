#pragma once

#include <QString>

// Numeric values are part of the save format: never renumber.
enum class Faction : int { GOVERNMENT = 0, COUP = 1, NEUTRAL = 2 };
enum class Phase : int { SETUP = 0, DRAW = 1, REVEAL = 2, ACTION = 3, EVENT = 4, GAME_OVER = 5 };

// "政府方", "政变方", "中立".
QString faction_display_name(Faction f);
// The enum member's own name ("DRAW"), as the phase log line prints it.
const char *phase_member_name(Phase p);

// GOVERNMENT for COUP, COUP for everything else.
inline Faction opposing_side(Faction f) { return f == Faction::COUP ? Faction::GOVERNMENT : Faction::COUP; }
inline int faction_value(Faction f) { return static_cast<int>(f); }
