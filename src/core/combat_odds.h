#pragma once

#include <array>
#include <optional>

#include "core/combat_types.h"
#include "core/faction.h"
#include "core/rules.h"

struct MatchState;

// The chances of an attack's results before it is made: of the 36 pairs of
// dice, how many give each result under the round's records and both
// characters' abilities. An attack that never reaches the dice (an empty
// target taken, or too weak to fight) puts all 36 on its one result.
struct CombatOdds {
    std::array<int, 7> pairs{}; // indexed by CombatResult
    AttackTerms terms;          // strengths, tier and what moved them

    int count(CombatResult r) const { return pairs[size_t(r)]; }
    double chance(CombatResult r) const { return pairs[size_t(r)] / 36.0; }
    bool fought() const { return terms.fought(); }
};

namespace Rules {
// The odds of `atk_faction` attacking from `from` its neighbour `to` on `s`
// now; `s` is not changed and no record is spent. Nothing (all zero) for an
// index off the board.
CombatOdds combat_odds(const MatchState &s, Faction atk_faction, int from, int to);
// The same from what bears on the attack (the search's snapshot reads it off
// its own board).
CombatOdds combat_odds(const AttackSituation &st);
// The same from terms already made.
CombatOdds combat_odds(const AttackTerms &t);
}
