/*
 * Turns a card id into a change of the match state: apply looks the id up in a fixed table and
 * calls the effect found there with a Context of references, so effects act directly on the
 * caller's state and change list. Effects write locations through Rules::write, shift points at
 * once, or store a record in event_effects. Those records do nothing here; the cost, combat and
 * reveal rules read them later and compare the stored faction with the side concerned.
 */
#include "core/round_events.h"

#include "core/map_data.h"

namespace RoundEvents {
namespace {
constexpr Faction COUP = Faction::COUP;
constexpr Faction GOVERNMENT = Faction::GOVERNMENT;

void add_units(Context &c, int index, int k)
{
    const LocationState *loc = c.s.location(index);
    if (loc) Rules::write(c.s, c.changes, index, loc->controller, loc->units + k);
}

// The coup's lowest-index location gains a unit; nothing if it holds none.
void reinforce_first_coup_location(Context &c)
{
    for (const LocationState &loc : c.s.locations) {
        if (loc.controller == COUP) {
            add_units(c, loc.index, 1);
            return;
        }
    }
}

void set_record(Context &c, EffectKind key, std::optional<int> value = {}, std::optional<bool> used = {},
                std::optional<bool> first_only = {})
{
    EffectRecord rec;
    rec.faction = c.affected;
    rec.value = value;
    rec.used = used;
    rec.first_only = first_only;
    // One record is kept per kind, so a later event of the same kind replaces the earlier one
    // whole, its used mark included.
    c.s.event_effects[key] = rec;
}

void square_infiltration(Context &c)
{
    const LocationState *sq = c.s.location(MapData::SQUARE_INDEX);
    if (sq && sq->has_neutral_units && sq->units > 0) Rules::write(c.s, c.changes, MapData::SQUARE_INDEX, COUP, sq->units);
    else reinforce_first_coup_location(c);
}

void subversion(Context &c)
{
    // Walks the coup's locations in stored order and their neighbours in map order; the first
    // militia found changes sides with its unit count unchanged. Without the return after that
    // write, one card could turn several.
    for (const LocationState &loc : c.s.locations) {
        if (loc.controller != COUP) continue;
        for (int n : MapData::neighbors_view(loc.index)) {
            const LocationState *nb = c.s.location(n);
            if (nb && nb->controller == Faction::NEUTRAL && nb->has_neutral_units) {
                Rules::write(c.s, c.changes, n, COUP, nb->units);
                return;
            }
        }
    }
    reinforce_first_coup_location(c);
}

// A government location gains units, if the government still holds it.
void rally_at(Context &c, int index, int k)
{
    const LocationState *loc = c.s.location(index);
    if (loc && loc->controller == GOVERNMENT) add_units(c, index, k);
}

void emergency_draft(Context &c)
{
    int gained = 0;
    // The first two matches gain one unit each: with the government at 2, 5 and 9, places 2 and 5
    // gain and 9 does not.
    for (int i = 0; i < int(c.s.locations.size()) && gained < 2; ++i) {
        const LocationState &loc = c.s.locations[size_t(i)];
        if (loc.controller == GOVERNMENT && !loc.has_neutral_units) {
            add_units(c, i, 1);
            ++gained;
        }
    }
}
}

const std::map<QString, Effect> &table()
{
    // The dice bonus of gov_elite_counter is first_only, so the first fight that rolls removes it;
    // that of coup_urban_warfare stays after a fight.
    static const std::map<QString, Effect> effects{
        {"coup_ambush", [](Context &c) { set_record(c, EffectKind::ATTACK_BOOST, {}, false); }},
        {"coup_forced_march", [](Context &c) { add_points(c.s, c.affected, 2, c.changes); }},
        {"coup_square_infiltration", square_infiltration},
        {"coup_undercurrent", [](Context &c) { add_points(c.s, c.enemy, -2, c.changes); }},
        {"coup_night_raid", [](Context &c) { set_record(c, EffectKind::ATTACK_COST, 1); }},
        {"coup_subversion", subversion},
        {"coup_urban_warfare", [](Context &c) { set_record(c, EffectKind::DICE_BONUS, 2, {}, false); }},
        {"coup_blockade", [](Context &c) { add_points(c.s, c.enemy, -2, c.changes); }},
        {"gov_broadcast", [](Context &c) { rally_at(c, MapData::RADIO_STATION_INDEX, 3); }},
        {"gov_elite_counter", [](Context &c) { set_record(c, EffectKind::DICE_BONUS, 3, {}, true); }},
        {"gov_double_march", [](Context &c) { add_points(c.s, c.affected, 2, c.changes); }},
        {"gov_capital_rally", [](Context &c) { rally_at(c, MapData::GARRISON_INDEX, 2); }},
        {"gov_curfew", [](Context &c) { set_record(c, EffectKind::ENEMY_MARCH_COST, 2); }},
        {"gov_fortification", [](Context &c) { set_record(c, EffectKind::DEFENSE_BONUS); }},
        {"gov_radio_control", [](Context &c) { set_record(c, EffectKind::ENEMY_CARD_PENALTY, 2); }},
        {"gov_emergency_draft", emergency_draft},
    };
    return effects;
}

bool apply(MatchState &s, const QString &id, Faction affected, Changes &changes)
{
    const auto it = table().find(id);
    if (it == table().end()) return false;
    Context c{s, affected, opposing_side(affected), changes};
    it->second(c);
    return true;
}

void add_points(MatchState &s, Faction side, int delta, Changes &changes)
{
    int &points = s.points(side);
    // Only the points stop at 0; the delta is stored in full. With 1 point and a delta of -2,
    // points become 0 but -2 is kept, so a card of 5 then yields 3 at the reveal.
    points = std::max(0, points + delta);
    // The reveal replaces the points with the card; the change is applied again there.
    s.round_point_delta[MatchState::side_slot(side)] += delta;
    changes.points_of(side);
}
}
