#include <algorithm>

#include "core/map_data.h"
#include "core/rules.h"

namespace Rules {
namespace {
EffectRecord *find(EffectMap &fx, const QString &key)
{
    const auto it = fx.find(key);
    return it == fx.end() ? nullptr : &it->second;
}

// The round's records that change a fight, read and spent as the fight goes.
int defence_bonus(const EffectMap &fx, Faction def_faction)
{
    const auto it = fx.find(Effects::DEFENSE_BONUS);
    return it != fx.end() && it->second.faction == def_faction ? 1 : 0;
}

Tier boosted(EffectMap &fx, Faction atk_faction, Tier tier)
{
    EffectRecord *boost = find(fx, Effects::ATTACK_BOOST);
    if (!boost || boost->faction != atk_faction || boost->used.value_or(false)) return tier;
    boost->used = true;
    return raise_tier(tier);
}

int with_dice_bonus(EffectMap &fx, Faction atk_faction, int shift)
{
    const auto it = fx.find(Effects::DICE_BONUS);
    if (it == fx.end() || it->second.faction != atk_faction) return shift;
    shift = std::max(0, shift - it->second.value.value_or(0));
    if (it->second.first_only.value_or(false)) fx.erase(it);
    return shift;
}
}

std::optional<Tier> tier_for(int atk_units, int def_strength)
{
    // Integer forms of R >= 2.0 / 1.5 / 1.0 / 0.5, so the borders are exact.
    const int a = atk_units, d = def_strength;
    if (a >= 2 * d) return Tier::A;
    if (2 * a >= 3 * d) return Tier::B;
    if (a >= d) return Tier::C;
    if (2 * a >= d) return Tier::D;
    return std::nullopt;
}

int dice_shift(int diff)
{
    if (diff >= 2) return 0;
    if (diff <= -2) return 2;
    return 1;
}

CombatResult crt(Tier tier, int shift)
{
    using R = CombatResult;
    static constexpr R table[4][3] = {
        {R::TOTAL_VICTORY, R::TOTAL_VICTORY, R::MAJOR_VICTORY},
        {R::MAJOR_VICTORY, R::MINOR_VICTORY, R::STALEMATE},
        {R::MINOR_VICTORY, R::STALEMATE, R::DEFEAT},
        {R::STALEMATE, R::DEFEAT, R::DEFEAT},
    };
    return table[size_t(tier)][size_t(std::clamp(shift, 0, 2))];
}

Tier raise_tier(Tier tier) { return tier == Tier::A ? Tier::A : Tier(int(tier) - 1); }

int retreat(MatchState &s, int def_idx, Faction def_faction, Changes &changes)
{
    if (def_faction == Faction::NEUTRAL) return -1;
    for (int n : MapData::neighbors_view(def_idx)) {
        const LocationState *loc = s.location(n);
        if (loc && loc->controller == def_faction) {
            write(s, changes, n, def_faction, loc->units + 1);
            return n;
        }
    }
    return -1;
}

namespace {
// Writes the table's result of a fight to the board.
void settle(MatchState &s, int atk_idx, int def_idx, Faction atk_faction, Faction def_faction, Outcome &out)
{
    const int a = out.atk_units;
    const int strength = out.def_strength;
    Changes &ch = out.changes;
    switch (out.result) {
    case CombatResult::TOTAL_VICTORY:
        if (atk_faction == s.player_faction) {
            // The player chooses how many move in; nothing is written yet.
            s.unit_choice = UnitChoice{atk_idx, def_idx, a, atk_faction};
            s.step = MatchStep::CHOOSING_UNITS;
            out.awaits_unit_choice = true;
        } else {
            out.units_moved = std::max(1, a - 1);
            write(s, ch, atk_idx, atk_faction, a - out.units_moved);
            write(s, ch, def_idx, atk_faction, out.units_moved);
        }
        break;
    case CombatResult::MAJOR_VICTORY:
        out.retreat_to = retreat(s, def_idx, def_faction, ch);
        write(s, ch, atk_idx, atk_faction, a - 1);
        write(s, ch, def_idx, atk_faction, 1);
        out.units_moved = 1;
        break;
    case CombatResult::MINOR_VICTORY:
        out.retreat_to = retreat(s, def_idx, def_faction, ch);
        write(s, ch, atk_idx, atk_faction, std::max(1, a - 1));
        // The defenders have left and nobody has moved in.
        write(s, ch, def_idx, Faction::NEUTRAL, 0);
        break;
    case CombatResult::STALEMATE:
        write(s, ch, atk_idx, atk_faction, std::max(1, a - 1));
        write(s, ch, def_idx, def_faction, std::max(1, strength - 1));
        break;
    default: write(s, ch, atk_idx, atk_faction, std::max(1, a - 1)); break;
    }
}
}

void resolve_combat(MatchState &s, int atk_idx, int def_idx, Faction atk_faction, const Dice &dice, Outcome &out)
{
    const LocationState *atk = s.location(atk_idx);
    const LocationState *def = s.location(def_idx);
    if (!atk || !def) {
        out.refusal = Refusal::UNKNOWN_LOCATION;
        return;
    }
    const int a = atk->units;
    const Faction def_faction = def->controller;
    EffectMap &fx = s.event_effects;
    out.def_bonus = defence_bonus(fx, def_faction);
    const int strength = def->units + out.def_bonus;
    out.atk_units = a;
    out.def_strength = strength;

    if (strength <= 0) {
        // No fight, and no record is spent.
        out.result = CombatResult::OCCUPY;
        write(s, out.changes, atk_idx, atk_faction, a - 1);
        write(s, out.changes, def_idx, atk_faction, 1);
        out.units_moved = 1;
        return;
    }
    const std::optional<Tier> tier = tier_for(a, strength);
    if (!tier) {
        out.result = CombatResult::FORBIDDEN;
        return;
    }
    out.tier = boosted(fx, atk_faction, *tier);
    out.boosted = out.tier != *tier;
    out.atk_die = dice();
    out.def_die = dice();
    out.fought = true;
    const int raw_shift = dice_shift(out.atk_die - out.def_die);
    out.shift = with_dice_bonus(fx, atk_faction, raw_shift);
    out.dice_bonus = raw_shift - out.shift;
    out.result = crt(out.tier, out.shift);

    settle(s, atk_idx, def_idx, atk_faction, def_faction, out);
}
}
