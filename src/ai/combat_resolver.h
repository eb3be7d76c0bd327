#pragma once

#include <QString>
#include <array>

#include "ai/game_state.h"
#include "core/combat_types.h"

struct CombatOutcome {
    CombatResult result = CombatResult::FORBIDDEN;
    int attacker_loss = 0;
    int defender_loss = 0;
    int units_to_enter = 0;
    bool can_occupy = false;

    bool operator==(const CombatOutcome &) const = default;
};

// The AI's own model of an attack, used only to play candidate attacks out on
// snapshots. It ignores the round's effect records and never retreats
// defenders; real attacks are settled by the match's own rules. It knows both
// characters' abilities, as the snapshot carries them.
namespace CombatResolver {
// Tier "A".."D" by row, dice shift 0..2 by column. Kinder to the attacker
// than the match's table at tiers A and B.
inline constexpr std::array<std::array<CombatResult, 3>, 4> CRT{{
    {CombatResult::TOTAL_VICTORY, CombatResult::TOTAL_VICTORY, CombatResult::TOTAL_VICTORY},
    {CombatResult::MAJOR_VICTORY, CombatResult::MAJOR_VICTORY, CombatResult::MINOR_VICTORY},
    {CombatResult::MINOR_VICTORY, CombatResult::STALEMATE, CombatResult::DEFEAT},
    {CombatResult::STALEMATE, CombatResult::DEFEAT, CombatResult::DEFEAT},
}};

// 0 for "A" (ratio >= 2.0) .. 3 for "D" (below 1.0).
int tier_for_ratio(double ratio);

// Both sides' strengths in the ratio of an attack on the snapshot: the units,
// and one more for a character whose ability counts here (the round's records
// stay out of the model).
struct Strengths {
    int attacker = 0;
    int defender = 0;
};
Strengths strengths(const GameState &state, int from_idx, int to_idx);
// The record's values for a result, a and d being the units before the attack.
CombatOutcome outcome_for(CombatResult r, int a, int d);

// Changes nothing. use_random rolls the attacker's die, then the defender's.
// An index outside the board gives the "禁止" record.
CombatOutcome simulate_attack(const GameState &state, int from_idx, int to_idx, bool use_random = true);
// Works the record out the same way and applies it to the two cells.
CombatOutcome execute_attack(GameState &state, int from_idx, int to_idx, bool use_random = true);
}
