/*
 * Counts how many of the 36 dice pairs lead to each result. The other two overloads first make the
 * attack's terms, then hand them to the one that does the counting.
 */
#include "core/combat_odds.h"

#include <algorithm>

#include "core/match_state.h"

namespace Rules {

CombatOdds combat_odds(const AttackTerms &t)
{
    CombatOdds odds;
    odds.terms = t;
    if (t.occupies()) {
        odds.pairs[size_t(CombatResult::OCCUPY)] = 36;
        return odds;
    }
    // Must come before the loop, which reads *t.tier.
    if (!t.tier) {
        odds.pairs[size_t(CombatResult::FORBIDDEN)] = 36;
        return odds;
    }
    for (int a = 1; a <= 6; ++a)
        for (int d = 1; d <= 6; ++d)
            ++odds.pairs[size_t(crt(*t.tier, std::max(0, dice_shift(a - d) - t.dice_bonus)))];
    return odds;
}

CombatOdds combat_odds(const AttackSituation &st) { return combat_odds(attack_terms(st)); }

CombatOdds combat_odds(const MatchState &s, Faction atk_faction, int from, int to)
{
    const std::optional<AttackTerms> t = attack_terms(s, from, to, atk_faction);
    return t ? combat_odds(*t) : CombatOdds{};
}
}
