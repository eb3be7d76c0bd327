#pragma once

#include <QMetaType>

// The results of an attack. OCCUPY (an empty target taken without a fight) and
// FORBIDDEN (too weak to attack) never come from a table. The match's combat
// and the computer's planning model share these names, not their tables.
enum class CombatResult { OCCUPY, FORBIDDEN, TOTAL_VICTORY, MAJOR_VICTORY, MINOR_VICTORY, STALEMATE, DEFEAT };

// Force-ratio tiers, best first.
enum class Tier { A, B, C, D };

Q_DECLARE_METATYPE(CombatResult)
Q_DECLARE_METATYPE(Tier)
