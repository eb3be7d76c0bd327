#pragma once

#include <array>
#include <optional>

#include "core/combat_types.h"
#include "core/faction.h"

struct MatchState;

// The chances of an attack's results before it is made: of the 36 pairs of
// dice, how many give each result under the round's records. An attack that
// never reaches the dice (an empty target taken, or too weak to fight) puts
// all 36 on its one result.
struct CombatOdds {
    std::array<int, 7> pairs{}; // indexed by CombatResult
    int atk_units = 0;
    int def_strength = 0; // defender units, defence bonus included
    std::optional<Tier> tier; // after the attack boost; none without a fight
    int dice_bonus = 0;

    int count(CombatResult r) const { return pairs[size_t(r)]; }
    double chance(CombatResult r) const { return pairs[size_t(r)] / 36.0; }
    bool fought() const { return tier.has_value(); }
};

namespace Rules {
// The odds of `atk_faction` attacking from `from` its neighbour `to` on `s`
// now; `s` is not changed and no record is spent. Nothing (all zero) for an
// index off the board.
CombatOdds combat_odds(const MatchState &s, Faction atk_faction, int from, int to);
// The same from the fight's terms: the attacker's units, the defender's units,
// whether a defence bonus, an unspent attack boost and a dice bonus apply.
CombatOdds combat_odds(int atk_units, int def_units, bool defence_bonus, bool attack_boost, int dice_bonus);
}
