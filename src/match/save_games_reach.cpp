// What the fields of a saved match cannot say alone: that together they are a
// moment the rules reach.
#include <algorithm>

#include "core/card_database.h"
#include "core/map_data.h"
#include "core/round_events.h"
#include "core/rules.h"
#include "match/save_games_record.h"
#include "match/save_values.h"

namespace {
using SaveValues::fail;

Phase phase_of(MatchStep step) { return step == MatchStep::CHOOSING_CARD ? Phase::DRAW : Phase::ACTION; }

// The step a save can hold, with the phase and the turn that go with it.
bool step_ok(const MatchState &s, QString *error)
{
    switch (s.step) {
    case MatchStep::CHOOSING_CARD:
    case MatchStep::ACTING:
    case MatchStep::CHOOSING_UNITS: break;
    case MatchStep::DECIDING:
    case MatchStep::SETTLED:
        if (s.round != 9) return fail(error, QStringLiteral("对局只在第9回合后结束"));
        break;
    default: return fail(error, QStringLiteral("\"step\" 不是可以继续的时刻"));
    }
    if (s.phase != phase_of(s.step) && !(s.match_over() && s.phase == Phase::GAME_OVER))
        return fail(error, QStringLiteral("\"phase\" 与 \"step\" 不符"));
    if (s.step == MatchStep::CHOOSING_CARD ? s.turn_holder != Faction::GOVERNMENT : s.current_faction != s.turn_holder)
        return fail(error, QStringLiteral("\"turn_holder\" 与回合进程不符"));
    return true;
}

bool board_ok(const MatchState &s, QString *error)
{
    const auto &militia = MapData::INITIAL_NEUTRAL;
    int total = 0;
    for (const LocationState &loc : s.locations) {
        total += loc.units;
        const auto start = std::find_if(militia.begin(), militia.end(),
                                        [&](const auto &e) { return e.first == loc.index; });
        const bool militia_start = start != militia.end();
        // Nobody's units are the militia's, or what a stalemate left of it
        // (which clears the flag): never more than started there.
        if (loc.controller == Faction::NEUTRAL && loc.units > 0 && (!militia_start || loc.units > start->second))
            return fail(error, QStringLiteral("地点 %1 的中立单位不可能存在").arg(loc.index));
        if (!loc.has_neutral_units) continue;
        // The militia stands only where it starts, untouched: any fight there clears the flag.
        if (loc.controller != Faction::NEUTRAL || !militia_start || start->second != loc.units)
            return fail(error, QStringLiteral("地点 %1 的中立守军不可能存在").arg(loc.index));
    }
    if (total > SaveValues::MAX_BOARD_UNITS) return fail(error, QStringLiteral("单位总数超出对局所能达到的范围"));
    return true;
}

// The multiset of `have` lies within `deck`.
bool drawn_from(std::vector<int> have, std::vector<int> deck)
{
    std::sort(have.begin(), have.end());
    std::sort(deck.begin(), deck.end());
    return std::includes(deck.begin(), deck.end(), have.begin(), have.end());
}

// The side's deck, hand and card on the table come from its own deck, and as
// many have been drawn as hands and plays account for.
bool cards_ok(const MatchState &s, Faction side, QString *error)
{
    const int plays = s.step == MatchStep::CHOOSING_CARD ? s.round - 1 : s.round;
    const size_t i = MatchState::side_slot(side);
    const std::vector<int> &full =
        side == Faction::COUP ? CardDatabase::coup_deck_template : CardDatabase::government_deck_template;
    std::vector<int> all = s.decks[i];
    all.insert(all.end(), s.hands[i].begin(), s.hands[i].end());
    if (s.played[i] != 0) all.push_back(s.played[i]);
    const QString name = faction_display_name(side);
    if (!drawn_from(all, full)) return fail(error, QStringLiteral("%1的牌不是其牌组中的牌").arg(name));
    if (int(s.decks[i].size() + s.hands[i].size()) + plays != int(full.size()))
        return fail(error, QStringLiteral("%1的牌数与回合不符").arg(name));
    if (s.played[i] == 0 && plays > 0) return fail(error, QStringLiteral("%1本回合未出牌").arg(name));
    const int target = s.hand_target(side) - (s.step == MatchStep::CHOOSING_CARD ? 0 : 1);
    const int held = int(s.hands[i].size());
    if (held > target || (held < target && !s.decks[i].empty()))
        return fail(error, QStringLiteral("%1的手牌数不符").arg(name));
    if (s.free_marches_used[i] > s.ability(side).free_marches)
        return fail(error, QStringLiteral("%1的免费行军次数超出其角色所有").arg(name));
    return true;
}

// The unit choice waits only after the player's total victory.
bool unit_choice_ok(const MatchState &s, QString *error)
{
    const UnitChoice &u = s.unit_choice;
    if (s.step != MatchStep::CHOOSING_UNITS) {
        if (u != UnitChoice{}) return fail(error, QStringLiteral("\"unit_choice\" 只在选择单位时存在"));
        return true;
    }
    const LocationState *atk = s.location(u.atk_idx);
    const LocationState *def = s.location(u.def_idx);
    const bool adjacent = atk && def && std::ranges::count(MapData::neighbors_view(u.atk_idx), u.def_idx) > 0;
    if (!adjacent || u.atk_faction != s.player_faction || atk->controller != u.atk_faction || u.total < 1)
        return fail(error, QStringLiteral("\"unit_choice\" 不是玩家的完胜"));
    // Only the player's own attack waits for the player: in the player's turn.
    if (s.turn_holder != s.player_faction) return fail(error, QStringLiteral("\"unit_choice\" 不在玩家的回合中"));
    // An attack's target is never the side's own nor the garrison, and nothing
    // has moved yet: every unit of the origin is still there to choose from.
    if (def->controller == u.atk_faction || MapData::is_garrison_index(u.def_idx))
        return fail(error, QStringLiteral("\"unit_choice\" 的目标不可被攻击"));
    if (u.total != atk->units) return fail(error, QStringLiteral("\"unit_choice\" 的单位数与出发地不符"));
    return true;
}

const EventCard *scheduled(const EventSchedule &schedule, int round)
{
    const auto it = schedule.find(round);
    return it == schedule.end() ? nullptr : it->second;
}

// The points as the rules give them: at the round's start only the round's
// event changes them (the last round ended with none left); the reveal puts
// each side's card, after the other side's 电波管制, under that change, and
// hands the initiative to the higher card; actions only spend them, and the
// ninth round ends with none left.
bool points_ok(const MatchState &s, QString *error)
{
    MatchState start = s;
    start.action_points = start.round_point_delta = {0, 0};
    Changes ignored;
    // The player's schedule first, as the round's start looks the event up.
    const EventCard *mine = scheduled(s.event_schedule, s.round);
    const EventCard *event = mine ? mine : scheduled(s.ai_event_schedule, s.round);
    if (event) RoundEvents::apply(start, event->id, mine ? s.player_faction : s.ai_faction(), ignored);
    if (s.round_point_delta != start.round_point_delta)
        return fail(error, QStringLiteral("\"gov_point_delta\" 或 \"coup_point_delta\" 与本回合事件不符"));
    if (s.step == MatchStep::CHOOSING_CARD) {
        if (s.action_points != start.action_points) return fail(error, QStringLiteral("出牌前的行动点与本回合事件不符"));
        return true;
    }
    MatchState revealed = s;
    Rules::reveal(revealed, ignored);
    if (s.initiative != revealed.initiative) return fail(error, QStringLiteral("\"initiative\" 与双方出牌不符"));
    for (const Faction side : {Faction::GOVERNMENT, Faction::COUP}) {
        if (s.points(side) > revealed.points(side))
            return fail(error, QStringLiteral("%1的行动点多于出牌所得").arg(faction_display_name(side)));
        if (s.match_over() && s.points(side) != 0)
            return fail(error, QStringLiteral("%1在对局结束时仍有行动点").arg(faction_display_name(side)));
    }
    return true;
}

// The winner as the board and the radio station's roll decide it: a victory
// set is the coup's win; else the radio station held is one roll, the
// record's last line, and a 6 wins it; else the government wins. Until the
// roll the end is being decided, and no roll happens before.
bool end_ok(const MatchState &s, QString *error)
{
    const auto is_roll = [](const LogEntry &e) { return e.kind == LogKind::RADIO_ROLL; };
    const long rolls = std::ranges::count_if(s.log, is_roll);
    if (!s.match_over()) {
        if (rolls > 0) return fail(error, QStringLiteral("\"log\" 中的电台掷骰只在对局结束时出现"));
        return true;
    }
    const bool set_held = s.coup_holds_victory_set();
    const bool roll_due = !set_held && s.controls(Faction::COUP, MapData::RADIO_STATION_INDEX);
    if (s.step == MatchStep::DECIDING) {
        if (!roll_due || rolls > 0) return fail(error, QStringLiteral("\"step\" 的胜负判定与地图不符"));
        return true;
    }
    bool coup_wins = set_held;
    if (roll_due) {
        const LogEntry *last = rolls == 1 ? &s.log.back() : nullptr;
        if (!last || !is_roll(*last) || last->side != Faction::COUP || last->round != s.round || last->roll < 1
            || last->success != (last->roll == 6))
            return fail(error, QStringLiteral("\"log\" 中缺少广播电台的掷骰"));
        coup_wins = last->success;
    } else if (rolls > 0) {
        return fail(error, QStringLiteral("\"log\" 中的电台掷骰与地图不符"));
    }
    if (s.coup_won != coup_wins) return fail(error, QStringLiteral("\"coup_won\" 与地图和掷骰不符"));
    return true;
}

// One entry per finished round; once the match is over the last one is the
// board as it stands, since nothing moves after the ninth round.
bool holdings_ok(const MatchState &s, QString *error)
{
    if (int(s.holdings.size()) != s.finished_rounds()) return fail(error, QStringLiteral("\"holdings\" 的回合数不符"));
    if (s.match_over() && s.holdings.back() != s.holdings_now())
        return fail(error, QStringLiteral("\"holdings\" 与终局的地图不符"));
    return true;
}
}

namespace SaveRecord {
bool reachable(const MatchState &s, QString *error)
{
    if (!step_ok(s, error) || !board_ok(s, error)) return false;
    for (const Faction side : {Faction::GOVERNMENT, Faction::COUP})
        if (!cards_ok(s, side, error)) return false;
    if (!unit_choice_ok(s, error) || !points_ok(s, error)) return false;
    if (s.coup_won && s.step != MatchStep::SETTLED) return fail(error, QStringLiteral("\"coup_won\" 只在结算时存在"));
    return end_ok(s, error) && holdings_ok(s, error);
}
}
