/*
 * Resolves the event of a round: it clears what the last event left, picks the card from the two
 * schedules, applies it and then shows it. An event either changes the board or the action points
 * at once, or leaves an EffectRecord in event_effects under the key of its effect. Board and
 * effects are those of the GameManager instance, while the schedules and the round's point changes
 * are in state_.
 */
#include <algorithm>

#include "core/game_manager.h"
#include "core/game_settings.h"
#include "core/log.h"
#include "core/map_data.h"
#include "match/match_controller.h"

namespace {
constexpr int SQUARE_INDEX = 7;
constexpr int RADIO_INDEX = 4;

size_t slot(Faction f) { return MatchState::side_slot(f); }

const EventCard *scheduled(const EventSchedule &schedule, int r)
{
    // A round that is not in the schedule gives nullptr, which the caller takes as no event from
    // that side.
    const auto it = schedule.find(r);
    return it == schedule.end() ? nullptr : it->second;
}

void add_units(int index, int k)
{
    auto &gm = GameManager::instance();
    // The controller is written back unchanged, so only the unit count moves; an index without a
    // location does nothing.
    const LocationState *loc = gm.get_location(index);
    if (loc) gm.set_location(index, loc->controller, loc->units + k);
}

// The coup's lowest-index location gains a unit; nothing if it holds none.
void reinforce_first_coup_location()
{
    auto &gm = GameManager::instance();
    for (const LocationState &loc : gm.locations) {
        if (loc.controller == Faction::COUP) {
            // The function returns right after the change, so the loop never goes on over
            // locations that have been written to.
            add_units(loc.index, 1);
            return;
        }
    }
}
}

void MatchController::_resolve_round_event(int r)
{
    // Effects and point changes last one round, so both are cleared before the new event is looked
    // up, even when the round turns out to have none.
    GameManager::instance().event_effects.clear();
    state_.round_point_delta = {0, 0};

    // A round plays one event at most: the player's schedule is asked first, and the computer's
    // only when the player has none for this round.
    const EventCard *ev = scheduled(state_.event_schedule, r);
    const bool is_player = ev != nullptr;
    if (!ev) ev = scheduled(state_.ai_event_schedule, r);
    if (!ev) {
        view_.update_event_log(QStringLiteral("[color=#999999]第%1回合 — 无事件[/color]").arg(r));
        return;
    }
    // The event takes effect before its popup is shown, so the board behind the popup already has
    // the change.
    _apply_event(*ev, is_player);
    _show_event_popup(r, ev->name, ev->description, is_player);
}

void MatchController::_apply_event(const EventCard &ev, bool is_player)
{
    auto &gm = GameManager::instance();
    auto &fx = gm.event_effects;
    // The affected side is the one whose schedule held the card, not the one in the id's prefix.
    // The branches that change locations name COUP or GOVERNMENT outright, so each schedule must
    // hold its own side's cards for the two to agree.
    const Faction affected = is_player ? player_faction() : ai_faction();
    const Faction enemy = opposing_side(affected);
    const QString &id = ev.id;

    if (id == QLatin1String("coup_ambush")) {
        EffectRecord rec;
        rec.faction = affected;
        rec.used = false;
        fx[Effects::ATTACK_BOOST] = rec;
    } else if (id == QLatin1String("coup_forced_march") || id == QLatin1String("gov_double_march")) {
        _add_ap(affected, 2);
    } else if (id == QLatin1String("coup_undercurrent") || id == QLatin1String("coup_blockade")) {
        _add_ap(enemy, -2);
    } else if (id == QLatin1String("coup_square_infiltration")) {
        // Neutral units on the square change sides with their number kept. If there are none, the
        // coup's first location gains a unit instead, so the card still does something.
        const LocationState *sq = gm.get_location(SQUARE_INDEX);
        if (sq && sq->has_neutral_units && sq->units > 0) gm.set_location(SQUARE_INDEX, Faction::COUP, sq->units);
        else reinforce_first_coup_location();
    } else if (id == QLatin1String("coup_subversion")) {
        const MapData &map = MapData::instance();
        for (const LocationState &loc : gm.locations) {
            if (loc.controller != Faction::COUP) continue;
            // Takes one neighbour at most: the first neutral place with neutral units, going by
            // the order of locations and then of neighbours. The return leaves the whole event, so
            // the reinforcement below is reached only when no such neighbour exists.
            for (int n : map.get_neighbors(loc.index)) {
                const LocationState *nb = gm.get_location(n);
                if (nb && nb->controller == Faction::NEUTRAL && nb->has_neutral_units) {
                    gm.set_location(n, Faction::COUP, nb->units);
                    return;
                }
            }
        }
        reinforce_first_coup_location();
    } else if (id == QLatin1String("coup_night_raid")) {
        EffectRecord rec;
        rec.faction = affected;
        rec.value = 1;
        fx[Effects::ATTACK_COST] = rec;
    } else if (id == QLatin1String("coup_urban_warfare") || id == QLatin1String("gov_elite_counter")) {
        // Two cards share this branch: the elite one gives 3 with first_only set, the other gives
        // 2 without it.
        const bool elite = id == QLatin1String("gov_elite_counter");
        EffectRecord rec;
        rec.faction = affected;
        rec.value = elite ? 3 : 2;
        rec.first_only = elite;
        fx[Effects::DICE_BONUS] = rec;
    } else if (id == QLatin1String("gov_broadcast")) {
        const LocationState *radio = gm.get_location(RADIO_INDEX);
        // There is no substitute here: if the government does not hold the place, the card adds
        // nothing.
        if (radio && radio->controller == Faction::GOVERNMENT) add_units(RADIO_INDEX, 3);
    } else if (id == QLatin1String("gov_capital_rally")) {
        const LocationState *garrison = gm.get_location(MapData::GARRISON_INDEX);
        if (garrison && garrison->controller == Faction::GOVERNMENT) add_units(MapData::GARRISON_INDEX, 2);
    } else if (id == QLatin1String("gov_curfew")) {
        EffectRecord rec;
        rec.faction = affected;
        rec.value = 2;
        fx[Effects::ENEMY_MARCH_COST] = rec;
    } else if (id == QLatin1String("gov_fortification")) {
        EffectRecord rec;
        rec.faction = affected;
        fx[Effects::DEFENSE_BONUS] = rec;
    } else if (id == QLatin1String("gov_radio_control")) {
        EffectRecord rec;
        rec.faction = affected;
        rec.value = 2;
        fx[Effects::ENEMY_CARD_PENALTY] = rec;
    } else if (id == QLatin1String("gov_emergency_draft")) {
        int gained = 0;
        // Gives one unit each to the first two government places in index order, skipping those
        // flagged as neutral units. With a single such place only one unit is gained, since no
        // place is visited twice.
        for (int i = 0; i < int(gm.locations.size()) && gained < 2; ++i) {
            const LocationState &loc = gm.locations[size_t(i)];
            if (loc.controller == Faction::GOVERNMENT && !loc.has_neutral_units) {
                add_units(i, 1);
                ++gained;
            }
        }
    } else {
        // An unknown id changes nothing but the log; the caller still shows the card's popup.
        Log::warn(QStringLiteral("事件"), QStringLiteral("未知事件: ") + id);
    }
}

void MatchController::_add_ap(Faction faction, int delta)
{
    auto &gm = GameManager::instance();
    // Points stop at 0, but the full delta is recorded below: 1 point with -2 becomes 0, while
    // round_point_delta still takes -2.
    const int points = std::max(0, gm.get_action_points(faction) + delta);
    gm.set_action_points(faction, points);
    // The reveal replaces the points with the card; the change is applied again there.
    state_.round_point_delta[slot(faction)] += delta;
}

void MatchController::_show_event_popup(int r, const QString &name, const QString &desc, bool is_player)
{
    const bool coup_player = player_faction() == Faction::COUP;
    // A card belongs to the coup when its owner plays the coup: the player's own card if the
    // player is the coup, the computer's if the player is the government.
    const bool coup_card = is_player ? coup_player : !coup_player;
    // Name and description go in last and together, so a percent sign in them cannot be taken for
    // a marker.
    view_.update_event_log(QStringLiteral("[color=%1]%2 第%3回合: %4[/color]\n[color=#ddddcc]%5[/color]")
                               .arg(coup_card ? QStringLiteral("#ff5555") : QStringLiteral("#5599ff"),
                                    coup_card ? QStringLiteral("[政变]") : QStringLiteral("[政府]"))
                               .arg(r)
                               .arg(name, desc));
    view_.show_event_popup(r, name, desc, coup_card);
}
