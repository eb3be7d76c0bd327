/*
 * Works out an attack in two stages, first its terms without dice, then the fight. attack_terms
 * gathers units, effect records and character abilities into an AttackSituation and turns that
 * into strengths and a tier, changing nothing. resolve_combat starts from those same terms, then
 * spends the boost, rolls twice and maps tier and shift to a result through crt, which settle
 * writes to the board. Records are spent only after both early exits, occupation and too low a
 * ratio, have been ruled out.
 */
#include <algorithm>

#include "core/map_data.h"
#include "core/rules.h"

std::vector<AttackModifier> AttackTerms::modifiers() const
{
    using M = AttackModifier;
    std::vector<M> out;
    if (defence_bonus) out.push_back({M::DEFENCE_BONUS, defence_bonus});
    if (defender_ability) out.push_back({M::DEFENDER_ABILITY, 1});
    if (attacker_ability) out.push_back({M::ATTACKER_ABILITY, 1});
    if (ability_tier) out.push_back({M::ABILITY_TIER, 1});
    if (boost) out.push_back({M::ATTACK_BOOST, 1});
    if (dice_bonus) out.push_back({M::DICE_BONUS, dice_bonus});
    return out;
}

namespace Rules {
namespace {
EffectRecord *find(EffectMap &fx, EffectKind key)
{
    const auto it = fx.find(key);
    return it == fx.end() ? nullptr : &it->second;
}

// The round's records that change a fight, read and spent as the fight goes.
int defence_bonus(const EffectMap &fx, Faction def_faction)
{
    // The record's value is not read: its presence for the defending side is worth exactly 1.
    const auto it = fx.find(EffectKind::DEFENSE_BONUS);
    return it != fx.end() && it->second.faction == def_faction ? 1 : 0;
}

bool boost_ready(const EffectMap &fx, Faction atk_faction)
{
    const auto it = fx.find(EffectKind::ATTACK_BOOST);
    return it != fx.end() && it->second.faction == atk_faction && !it->second.used.value_or(false);
}

bool spend_boost(EffectMap &fx, Faction atk_faction)
{
    if (!boost_ready(fx, atk_faction)) return false;
    find(fx, EffectKind::ATTACK_BOOST)->used = true;
    return true;
}

int with_dice_bonus(EffectMap &fx, Faction atk_faction, int shift)
{
    const auto it = fx.find(EffectKind::DICE_BONUS);
    if (it == fx.end() || it->second.faction != atk_faction) return shift;
    // The value must be read before the erase, which invalidates the iterator. A first_only record
    // goes even when the shift was already 0.
    shift = std::max(0, shift - it->second.value.value_or(0));
    if (it->second.first_only.value_or(false)) fx.erase(it);
    return shift;
}
}

std::optional<Tier> tier_for(int atk_units, int def_strength)
{
    // Integer forms of R >= 2.0 / 1.5 / 1.0 / 0.5, so the borders are exact.
    const int a = atk_units, d = def_strength;
    // Tested from the highest tier down, since a ratio that passes a strict test passes the looser
    // ones too. 5 against 3 misses A (5 < 6) and gets B (10 >= 9); 4 against 3 misses B (8 < 9)
    // and gets C.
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
    // Rows run from tier A to D, columns from shift 0 to 2; a lower shift favours the attacker.
    // The index cast below needs the enum values in that same order, starting at 0.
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
    // Takes the first match in neighbour order, whatever its strength; the unit joins those
    // already there.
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
// `standing`: the defenders a stalemate wears down (an ability's unit counts
// in the ratio only).
void settle(MatchState &s, int atk_idx, int def_idx, Faction atk_faction, Faction def_faction, int standing,
            Outcome &out)
{
    const int a = out.atk_units;
    Changes &ch = out.changes;
    switch (out.result) {
    case CombatResult::TOTAL_VICTORY:
        // While the step is CHOOSING_UNITS, check refuses every further command, so the fight
        // stays open until apply_unit_choice writes both places.
        if (atk_faction == s.player_faction) {
            // The player chooses how many move in; nothing is written yet.
            s.unit_choice = UnitChoice{atk_idx, def_idx, a, atk_faction};
            s.step = MatchStep::CHOOSING_UNITS;
            out.awaits_unit_choice = true;
        } else {
            // All but one move in: 4 units send 3. A lone unit still moves, leaving 0 at the
            // origin.
            out.units_moved = std::max(1, a - 1);
            write(s, ch, atk_idx, atk_faction, a - out.units_moved);
            write(s, ch, def_idx, atk_faction, out.units_moved);
        }
        break;
    case CombatResult::MAJOR_VICTORY:
        // At most one defender survives: with 3 defending, one falls back if its side holds a
        // neighbour, and the rest are lost when the place is overwritten.
        out.retreat_to = retreat(s, def_idx, def_faction, ch);
        write(s, ch, atk_idx, atk_faction, a - 1);
        write(s, ch, def_idx, atk_faction, 1);
        out.units_moved = 1;
        break;
    case CombatResult::MINOR_VICTORY:
        out.retreat_to = retreat(s, def_idx, def_faction, ch);
        // The attacker loses one unit but never its last.
        write(s, ch, atk_idx, atk_faction, std::max(1, a - 1));
        // The defenders have left and nobody has moved in.
        write(s, ch, def_idx, Faction::NEUTRAL, 0);
        break;
    case CombatResult::STALEMATE:
        write(s, ch, atk_idx, atk_faction, std::max(1, a - 1));
        // standing includes the defence record: 2 units with it stand at 3 and end at 2, so the
        // stalemate costs them nothing; without it they end at 1.
        write(s, ch, def_idx, def_faction, std::max(1, standing - 1));
        break;
    default: write(s, ch, atk_idx, atk_faction, std::max(1, a - 1)); break;
    }
}
}

void add_abilities(AttackSituation &st, const CharacterAbility *attacker, const CharacterAbility *defender, int atk_idx,
                   int def_idx)
{
    st.attacker_ability = attacker && attacker->attack_bonus_targets.has(def_idx);
    st.ability_tier = attacker && attacker->tier_raise_origins.has(atk_idx);
    st.defender_ability = defender && defender->defence_bonus_places.has(def_idx);
}

AttackTerms attack_terms(const AttackSituation &st)
{
    AttackTerms t;
    t.atk_units = t.atk_strength = st.atk_units;
    t.def_units = t.def_strength = st.def_units;
    if (st.defence_record) {
        t.def_strength += 1;
        t.defence_bonus = 1;
    }
    // Taken between the two additions, so the record counts here and the ability does not: 2 units
    // with both give a standing of 3 and a strength of 4.
    t.def_standing = t.def_strength;
    // The place's own defenders only: an empty place has none to stand firm.
    if (st.defender_ability && st.def_units > 0) {
        t.def_strength += 1;
        t.defender_ability = true;
    }
    // Taken without a fight: nothing else counts, and no record is spent.
    if (t.occupies()) return t;
    if (st.attacker_ability) {
        t.atk_strength += 1;
        t.attacker_ability = true;
    }
    t.base_tier = tier_for(t.atk_strength, t.def_strength);
    // Below half the defender's strength the tier stays empty, and leaving here keeps the boost
    // and the dice bonus from being listed as applied.
    if (!t.base_tier) return t;
    t.tier = t.base_tier;
    if (st.ability_tier) {
        t.tier = raise_tier(*t.tier);
        t.ability_tier = true;
    }
    if (st.boost) {
        t.tier = raise_tier(*t.tier);
        t.boost = true;
    }
    t.dice_bonus = st.dice_bonus;
    return t;
}

std::optional<AttackTerms> attack_terms(const MatchState &s, int atk_idx, int def_idx, Faction atk_faction)
{
    const LocationState *atk = s.location(atk_idx);
    const LocationState *def = s.location(def_idx);
    if (!atk || !def) return std::nullopt;
    const Faction def_faction = def->controller;
    const EffectMap &fx = s.event_effects;
    AttackSituation st;
    st.atk_units = atk->units;
    st.def_units = def->units;
    st.defence_record = defence_bonus(fx, def_faction) > 0;
    // The attacker's card counts from a place it holds (a legal attack's origin).
    const bool holds = atk_faction != Faction::NEUTRAL && s.controls(atk_faction, atk_idx);
    add_abilities(st, holds ? &s.ability(atk_faction) : nullptr,
                  def_faction == Faction::NEUTRAL ? nullptr : &s.ability(def_faction), atk_idx, def_idx);
    st.boost = boost_ready(fx, atk_faction);
    const auto dice = fx.find(EffectKind::DICE_BONUS);
    if (dice != fx.end() && dice->second.faction == atk_faction) st.dice_bonus = dice->second.value.value_or(0);
    return attack_terms(st);
}

void resolve_combat(MatchState &s, int atk_idx, int def_idx, Faction atk_faction, const Dice &dice, Outcome &out)
{
    const std::optional<AttackTerms> terms = attack_terms(s, atk_idx, def_idx, atk_faction);
    if (!terms) {
        out.refusal = Refusal::UNKNOWN_LOCATION;
        return;
    }
    const int a = terms->atk_units;
    const Faction def_faction = s.locations[size_t(def_idx)].controller;
    EffectMap &fx = s.event_effects;
    out.def_bonus = terms->def_standing - terms->def_units;
    out.atk_units = a;
    out.atk_strength = terms->atk_strength;
    out.def_strength = terms->def_strength;
    out.atk_ability = terms->attacker_ability;
    out.def_ability = terms->defender_ability;
    // Reported only if it mattered: with a base tier of A the raise changes nothing.
    out.ability_tier = terms->ability_tier && terms->tier != terms->base_tier;

    if (terms->occupies()) {
        // No fight, and no record is spent.
        out.result = CombatResult::OCCUPY;
        write(s, out.changes, atk_idx, atk_faction, a - 1);
        write(s, out.changes, def_idx, atk_faction, 1);
        out.units_moved = 1;
        return;
    }
    if (!terms->tier) {
        out.result = CombatResult::FORBIDDEN;
        return;
    }
    out.tier = *terms->tier;
    // The terms had to be read before this, while the boost still counted as unused; the tier
    // already contains it.
    out.boosted = spend_boost(fx, atk_faction);
    // The attacker's roll is drawn first, which matters when rolls come in a set order.
    out.atk_die = dice();
    out.def_die = dice();
    out.fought = true;
    // Rolls of 2 and 5 give a shift of 2; a bonus of 3 lowers it to 0 and is reported as 2, the
    // steps really taken. At tier C that turns DEFEAT into MINOR_VICTORY.
    const int raw_shift = dice_shift(out.atk_die - out.def_die);
    out.shift = with_dice_bonus(fx, atk_faction, raw_shift);
    out.dice_bonus = raw_shift - out.shift;
    out.result = crt(out.tier, out.shift);

    settle(s, atk_idx, def_idx, atk_faction, def_faction, terms->def_standing, out);
}
}
