/*
 * Decides whether an action is legal, charges for it and carries it out on the match state. apply
 * runs check first, then pay, then the action itself, and returns an Outcome with either the
 * refusal or the results and the touched locations. Board changes go through write, which keeps
 * that list complete. A player's total victory spans two calls: apply leaves the step at
 * CHOOSING_UNITS, and apply_unit_choice makes the move and sets the step to ACTING.
 */
#include "core/rules.h"

#include <algorithm>

#include "core/map_data.h"
#include "core/rules_check.h"

namespace Rules {
namespace {

// The live match as the legality test reads it.
struct LivePosition {
    const MatchState &s;
    bool in_action_phase() const { return s.phase == Phase::ACTION; }
    bool choosing_units() const { return s.step == MatchStep::CHOOSING_UNITS; }
    int points(Faction f) const { return s.points(f); }
    bool influence_used(Faction f) const { return s.influence_flag(f); }
    int cost(Faction f, Action::Type t) const { return Rules::cost(s, f, t); }
    bool exists(int i) const { return s.location(i) != nullptr; }
    // This and the two below index straight into the vector, so exists must be asked first, as
    // check_on does for origin and target.
    Faction controller(int i) const { return s.locations[size_t(i)].controller; }
    int units(int i) const { return s.locations[size_t(i)].units; }
    bool militia(int i) const { return s.locations[size_t(i)].has_neutral_units; }
};

const EffectRecord *find(const EffectMap &fx, EffectKind key)
{
    const auto it = fx.find(key);
    return it == fx.end() ? nullptr : &it->second;
}

bool pay(MatchState &s, Faction side, int cost, Outcome &out)
{
    int &points = s.points(side);
    // The test comes before the subtraction, so a refused payment leaves the points as they were
    // and records no change.
    if (points < cost) return false;
    points -= cost;
    out.cost = cost;
    out.changes.points_of(side);
    return true;
}
}

}

void Changes::add(const Changes &other)
{
    locations.insert(locations.end(), other.locations.begin(), other.locations.end());
    // Locations keep their write order and repeats; the point flags are merged with or, so a side
    // already marked stays marked.
    for (size_t i = 0; i < points.size(); ++i) points[i] = points[i] || other.points[i];
}

namespace Rules {

int cost(const EffectMap &effects, Faction side, Action::Type type)
{
    switch (type) {
    case Action::MARCH: {
        // Marches of every side but the record's own.
        const EffectRecord *r = find(effects, EffectKind::ENEMY_MARCH_COST);
        return r && r->faction != side ? r->value.value_or(MARCH_COST) : MARCH_COST;
    }
    case Action::ATTACK: {
        const EffectRecord *r = find(effects, EffectKind::ATTACK_COST);
        // This record prices its own side's attacks, the reverse of the march record: a value of 1
        // makes that side pay 1 instead of 2.
        return r && r->faction == side ? r->value.value_or(ATTACK_COST) : ATTACK_COST;
    }
    case Action::INFLUENCE: return INFLUENCE_COST;
    case Action::END_TURN:
    case Action::NONE: break;
    }
    return 0;
}

int cost(const MatchState &s, Faction side, Action::Type type)
{
    // The character's free march comes before any record that prices marches.
    if (type == Action::MARCH && s.has_free_march(side)) return 0;
    return cost(s.event_effects, side, type);
}

Refusal check_command(const MatchState &s, Faction side, Action::Type type)
{
    return check_command_on(LivePosition{s}, side, type);
}

Refusal check_origin(const MatchState &s, Faction side, int index)
{
    const LocationState *loc = s.location(index);
    if (!loc) return Refusal::UNKNOWN_LOCATION;
    if (!s.controls(side, index)) return Refusal::NOT_HELD;
    // A held location can stand at 0 units, since a march leaves its emptied origin to the side.
    return loc->units > 0 ? Refusal::NONE : Refusal::NO_UNITS;
}

Refusal check(const MatchState &s, Faction side, const Action &a) { return check_on(LivePosition{s}, side, a); }

void write(MatchState &s, Changes &changes, int index, Faction controller, int units)
{
    // An index off the board is dropped without a record. The unit count is stored as given, so
    // callers must keep it from going negative.
    if (index < 0 || index >= int(s.locations.size())) return;
    LocationState &loc = s.locations[size_t(index)];
    loc.controller = controller;
    loc.units = units;
    loc.has_neutral_units = false;
    changes.location(index);
}

Outcome apply(MatchState &s, Faction side, const Action &a, const Dice &dice)
{
    Outcome out;
    out.action = a;
    out.side = side;
    out.refusal = check(s, side, a);
    if (!out.applied()) return out;

    if (a.type == Action::END_TURN) {
        // Points left unspent are given up for the round.
        s.points(side) = 0;
        out.changes.points_of(side);
        return out;
    }
    // Asked before the counter below goes up; cost asks the same question, so a free march is
    // charged 0.
    const bool free_march = a.type == Action::MARCH && s.has_free_march(side);
    if (!pay(s, side, cost(s, side, a.type), out)) {
        out.refusal = Refusal::NOT_ENOUGH_POINTS;
        return out;
    }
    if (free_march) ++s.free_marches_used[MatchState::side_slot(side)];
    out.free_march = free_march;
    switch (a.type) {
    case Action::MARCH:
        // Exactly one unit moves; an emptied origin stays the side's.
        write(s, out.changes, a.from, side, s.locations[size_t(a.from)].units - 1);
        write(s, out.changes, a.to, side, s.locations[size_t(a.to)].units + 1);
        out.units_moved = 1;
        break;
    case Action::ATTACK: resolve_combat(s, a.from, a.to, side, dice, out); break;
    case Action::INFLUENCE:
        // A failed attempt uses up the round's influence all the same.
        s.influence_flag(side) = true;
        out.roll = dice();
        // Rolls 1 to 3 win, half of a six-sided die. The units come over in unchanged number: 3
        // neutral units become 3 of the side's.
        out.influenced = out.roll <= 3;
        if (out.influenced) write(s, out.changes, a.target, side, s.locations[size_t(a.target)].units);
        break;
    case Action::END_TURN:
    case Action::NONE: break;
    }
    return out;
}

Reveal reveal(MatchState &s, Changes &changes)
{
    const Faction me = s.player_faction;
    const Faction them = s.ai_faction();
    Reveal r{s.played[MatchState::side_slot(me)], s.played[MatchState::side_slot(them)], Faction::COUP};
    if (const EffectRecord *pen = find(s.event_effects, EffectKind::ENEMY_CARD_PENALTY)) {
        // The penalty hits the side opposite the record's and is taken off before the cards are
        // compared, so it can turn the initiative: 5 against 6 with a penalty of 2 on the 6
        // becomes 5 against 4.
        const int value = pen->value.value_or(0);
        if (pen->faction == me) r.ai_card = std::max(1, r.ai_card - value);
        else if (pen->faction == them) r.player_card = std::max(1, r.player_card - value);
    }
    if (r.player_card != r.ai_card) r.first = r.player_card > r.ai_card ? me : them;
    s.turn_holder = s.initiative = r.first;
    // The round's event change rides on top of the card.
    s.points(me) = std::max(0, r.player_card + s.round_point_delta[MatchState::side_slot(me)]);
    s.points(them) = std::max(0, r.ai_card + s.round_point_delta[MatchState::side_slot(them)]);
    changes.points_of(me);
    changes.points_of(them);
    return r;
}

Outcome apply_unit_choice(MatchState &s, int n)
{
    Outcome out;
    if (s.step != MatchStep::CHOOSING_UNITS) {
        out.refusal = Refusal::NO_ACTION;
        return out;
    }
    // Copied, because the next line clears the stored choice.
    const UnitChoice sel = s.unit_choice;
    s.unit_choice = {};
    s.step = MatchStep::ACTING;
    n = std::clamp(n, 0, sel.total);
    // Of 5 units, a choice of 3 leaves 2 behind; a choice of 9 is clamped to 5 and empties the
    // origin.
    const int left = sel.total - n;
    out.action = Action::attack(sel.atk_idx, sel.def_idx);
    out.side = sel.atk_faction;
    out.result = CombatResult::TOTAL_VICTORY;
    out.units_moved = n;
    // An emptied origin is given up.
    if (left <= 0) write(s, out.changes, sel.atk_idx, Faction::NEUTRAL, 0);
    else write(s, out.changes, sel.atk_idx, sel.atk_faction, left);
    write(s, out.changes, sel.def_idx, sel.atk_faction, n);
    return out;
}

}
