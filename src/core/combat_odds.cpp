#include "core/combat_odds.h"

#include <algorithm>

#include "core/match_state.h"
#include "core/rules.h"

namespace Rules {

CombatOdds combat_odds(int atk_units, int def_units, bool defence_bonus, bool attack_boost, int dice_bonus)
{
    CombatOdds odds;
    odds.atk_units = atk_units;
    odds.def_strength = def_units + (defence_bonus ? 1 : 0);
    if (odds.def_strength <= 0) {
        odds.pairs[size_t(CombatResult::OCCUPY)] = 36;
        return odds;
    }
    std::optional<Tier> tier = tier_for(atk_units, odds.def_strength);
    if (!tier) {
        odds.pairs[size_t(CombatResult::FORBIDDEN)] = 36;
        return odds;
    }
    if (attack_boost) tier = raise_tier(*tier);
    odds.tier = tier;
    odds.dice_bonus = dice_bonus;
    for (int a = 1; a <= 6; ++a)
        for (int d = 1; d <= 6; ++d)
            ++odds.pairs[size_t(crt(*tier, std::max(0, dice_shift(a - d) - dice_bonus)))];
    return odds;
}

CombatOdds combat_odds(const MatchState &s, Faction atk_faction, int from, int to)
{
    const LocationState *atk = s.location(from);
    const LocationState *def = s.location(to);
    if (!atk || !def) return {};
    const EffectMap &fx = s.event_effects;
    const auto record = [&](const QString &key) -> const EffectRecord * {
        const auto it = fx.find(key);
        return it == fx.end() ? nullptr : &it->second;
    };
    const EffectRecord *defence = record(Effects::DEFENSE_BONUS);
    const EffectRecord *boost = record(Effects::ATTACK_BOOST);
    const EffectRecord *bonus = record(Effects::DICE_BONUS);
    return combat_odds(atk->units, def->units, defence && defence->faction == def->controller,
                       boost && boost->faction == atk_faction && !boost->used.value_or(false),
                       bonus && bonus->faction == atk_faction ? bonus->value.value_or(0) : 0);
}
}
