// The match itself in a save record: one entry per MatchState field, each
// with its key, its writer and its reader, then the checks across fields that
// keep a record to positions the rules can reach.
#include <QJsonArray>
#include <algorithm>
#include <cmath>
#include <functional>

#include "core/card_database.h"
#include "core/map_data.h"
#include "match/save_games_record.h"

namespace {
constexpr int LOCATIONS = 14;
// A card of 5 and an event's +2.
constexpr int MAX_POINTS = 7;
constexpr int MAX_POINT_DELTA = 2;
constexpr int MAX_EFFECT_VALUE = 10;
constexpr int MAX_FREE_MARCHES = 9;
// Everything at the start (25 units), then per round at most one unit per
// point for both sides plus an event's one unit on each location.
constexpr int MAX_BOARD_UNITS = 25 + 9 * (2 * MAX_POINTS + LOCATIONS);

bool fail(QString *error, const QString &text)
{
    *error = text;
    return false;
}

std::optional<int> int_in(const QJsonValue &v, int lo, int hi)
{
    if (!v.isDouble()) return std::nullopt;
    const double d = v.toDouble();
    if (!(d >= lo && d <= hi) || d != std::floor(d)) return std::nullopt;
    return int(d);
}

std::optional<Faction> side_of(const QJsonValue &v, bool neutral_too = false)
{
    const std::optional<int> f = int_in(v, 0, neutral_too ? 2 : 1);
    if (!f) return std::nullopt;
    return static_cast<Faction>(*f);
}

QJsonArray ints_to_json(const std::vector<int> &cards)
{
    QJsonArray a;
    for (int c : cards) a.append(c);
    return a;
}

bool ints_of(const QJsonValue &v, std::vector<int> &out)
{
    if (!v.isArray()) return false;
    out.clear();
    for (const QJsonValue &e : v.toArray()) {
        const std::optional<int> c = int_in(e, 0, 99);
        if (!c) return false;
        out.push_back(*c);
    }
    return true;
}

QJsonObject location_to_json(const LocationState &loc)
{
    QJsonObject o;
    o.insert("controller", faction_value(loc.controller));
    o.insert("units", loc.units);
    o.insert("has_neutral", loc.has_neutral_units);
    return o;
}

bool locations_of(const QJsonValue &v, std::vector<LocationState> &out)
{
    if (!v.isArray() || v.toArray().size() != LOCATIONS) return false;
    out.clear();
    for (int i = 0; i < LOCATIONS; ++i) {
        const QJsonValue e = v.toArray().at(i);
        if (!e.isObject() || e.toObject().size() != 3) return false;
        const QJsonObject o = e.toObject();
        const std::optional<Faction> controller = side_of(o.value("controller"), true);
        const std::optional<int> units = int_in(o.value("units"), 0, MAX_BOARD_UNITS);
        if (!controller || !units || !o.value("has_neutral").isBool()) return false;
        out.emplace_back(i, *controller, *units, o.value("has_neutral").toBool());
    }
    return true;
}

bool effects_of(const QJsonValue &v, EffectMap &out)
{
    static const QStringList known{Effects::ATTACK_BOOST,    Effects::ATTACK_COST,   Effects::DICE_BONUS,
                                   Effects::ENEMY_MARCH_COST, Effects::DEFENSE_BONUS, Effects::ENEMY_CARD_PENALTY};
    if (!v.isObject()) return false;
    out.clear();
    const QJsonObject fx = v.toObject();
    for (auto it = fx.begin(); it != fx.end(); ++it) {
        if (!known.contains(it.key()) || !it.value().isObject()) return false;
        const QJsonObject r = it.value().toObject();
        EffectRecord rec;
        const std::optional<Faction> side = side_of(r.value("faction"));
        if (!side) return false;
        rec.faction = *side;
        for (auto f = r.begin(); f != r.end(); ++f) {
            if (f.key() == QLatin1String("faction")) continue;
            if (f.key() == QLatin1String("value")) {
                rec.value = int_in(f.value(), 0, MAX_EFFECT_VALUE);
                if (!rec.value) return false;
            } else if ((f.key() == QLatin1String("used") || f.key() == QLatin1String("first_only")) &&
                       f.value().isBool()) {
                (f.key() == QLatin1String("used") ? rec.used : rec.first_only) = f.value().toBool();
            } else {
                return false;
            }
        }
        out[it.key()] = rec;
    }
    return true;
}

using Reader = std::function<bool(const QJsonValue &, MatchState &)>;
using Writer = std::function<QJsonValue(const MatchState &)>;

// One field of the match. A new MatchState field is one more row here (and,
// when it ties to others, one more line in consistent()).
struct Field {
    const char *key;
    Writer write;
    Reader read;
    int since = 1; // the record version that brought the key
    // Version-2 records from before the key: it reads as the field's default.
    bool may_be_missing = false;
};

Field int_field(const char *key, int MatchState::*member, int lo, int hi)
{
    return {key, [member](const MatchState &s) { return QJsonValue(s.*member); },
            [member, lo, hi](const QJsonValue &v, MatchState &s) {
                const std::optional<int> n = int_in(v, lo, hi);
                if (n) s.*member = *n;
                return n.has_value();
            }};
}

// A per-side entry: "gov_<name>" and "coup_<name>".
template <typename T>
std::vector<Field> side_fields(const char *gov_key, const char *coup_key, std::array<T, 2> MatchState::*member,
                               std::function<QJsonValue(const T &)> write, std::function<bool(const QJsonValue &, T &)> read)
{
    std::vector<Field> out;
    const char *keys[2] = {gov_key, coup_key};
    for (size_t side = 0; side < 2; ++side)
        out.push_back({keys[side], [=](const MatchState &s) { return write((s.*member)[side]); },
                       [=](const QJsonValue &v, MatchState &s) { return read(v, (s.*member)[side]); }});
    return out;
}

const std::vector<Field> &fields()
{
    static const std::vector<Field> table = [] {
        std::vector<Field> t;
        auto add = [&t](std::vector<Field> more) { t.insert(t.end(), more.begin(), more.end()); };
        auto enum_field = [](const char *key, auto MatchState::*member, int hi) {
            return Field{key, [member](const MatchState &s) { return QJsonValue(static_cast<int>(s.*member)); },
                         [member, hi](const QJsonValue &v, MatchState &s) {
                             const std::optional<int> n = int_in(v, 0, hi);
                             if (n) s.*member = static_cast<std::remove_reference_t<decltype(s.*member)>>(*n);
                             return n.has_value();
                         }};
        };
        const auto point = [](const QJsonValue &v, int &p) {
            const std::optional<int> n = int_in(v, 0, MAX_POINTS);
            if (n) p = *n;
            return n.has_value();
        };
        const auto delta = [](const QJsonValue &v, int &p) {
            const std::optional<int> n = int_in(v, -MAX_POINT_DELTA, MAX_POINT_DELTA);
            if (n) p = *n;
            return n.has_value();
        };
        const auto card = [](const QJsonValue &v, int &p) {
            const std::optional<int> n = int_in(v, 0, 99);
            if (n) p = *n;
            return n.has_value();
        };
        const auto number = [](const int &n) { return QJsonValue(n); };
        const auto flag = [](const bool &b) { return QJsonValue(b); };
        const auto flag_of = [](const QJsonValue &v, bool &b) {
            b = v.toBool();
            return v.isBool();
        };
        const auto cards = [](const std::vector<int> &c) { return QJsonValue(ints_to_json(c)); };

        // The keys the first version already wrote, with their meaning.
        t.push_back(int_field("round", &MatchState::round, 1, 9));
        t.push_back(enum_field("faction", &MatchState::current_faction, 1));
        t.push_back(enum_field("phase", &MatchState::phase, static_cast<int>(Phase::GAME_OVER)));
        add(side_fields<int>("gov_ap", "coup_ap", &MatchState::action_points, number, point));
        t.push_back({"locations",
                     [](const MatchState &s) {
                         QJsonArray a;
                         for (int i = 0; i < LOCATIONS; ++i) {
                             const LocationState *loc = s.location(i);
                             a.append(location_to_json(loc ? *loc : LocationState(i)));
                         }
                         return QJsonValue(a);
                     },
                     [](const QJsonValue &v, MatchState &s) { return locations_of(v, s.locations); }});
        t.push_back({"event_effects", [](const MatchState &s) { return QJsonValue(effects_to_json(s.event_effects)); },
                     [](const QJsonValue &v, MatchState &s) { return effects_of(v, s.event_effects); }});

        // The rest of the match, from the second version on.
        const size_t first_new = t.size();
        t.push_back(enum_field("step", &MatchState::step, static_cast<int>(MatchStep::SETTLED)));
        t.push_back(enum_field("turn_holder", &MatchState::turn_holder, 1));
        t.push_back(enum_field("initiative", &MatchState::initiative, 1));
        add(side_fields<int>("gov_point_delta", "coup_point_delta", &MatchState::round_point_delta, number, delta));
        add(side_fields<bool>("gov_influence_used", "coup_influence_used", &MatchState::influence_used, flag, flag_of));
        add(side_fields<std::vector<int>>("gov_deck", "coup_deck", &MatchState::decks, cards, ints_of));
        add(side_fields<std::vector<int>>("gov_hand", "coup_hand", &MatchState::hands, cards, ints_of));
        add(side_fields<int>("gov_played", "coup_played", &MatchState::played, number, card));
        t.push_back({"unit_choice",
                     [](const MatchState &s) {
                         QJsonObject o;
                         o.insert("attacker", s.unit_choice.atk_idx);
                         o.insert("defender", s.unit_choice.def_idx);
                         o.insert("total", s.unit_choice.total);
                         o.insert("faction", faction_value(s.unit_choice.atk_faction));
                         return QJsonValue(o);
                     },
                     [](const QJsonValue &v, MatchState &s) {
                         const QJsonObject o = v.toObject();
                         const auto atk = int_in(o.value("attacker"), -1, LOCATIONS - 1);
                         const auto def = int_in(o.value("defender"), -1, LOCATIONS - 1);
                         const auto total = int_in(o.value("total"), 0, MAX_BOARD_UNITS);
                         const auto side = side_of(o.value("faction"), true);
                         if (!v.isObject() || o.size() != 4 || !atk || !def || !total || !side) return false;
                         s.unit_choice = UnitChoice{*atk, *def, *total, *side};
                         return true;
                     }});
        t.push_back({"coup_won", [](const MatchState &s) { return QJsonValue(s.coup_won); },
                     [flag_of](const QJsonValue &v, MatchState &s) { return flag_of(v, s.coup_won); }});
        t.push_back(enum_field("ai_strength", &MatchState::ai_strength, static_cast<int>(AIStrength::HARD)));
        t.push_back({"log", [](const MatchState &s) { return QJsonValue(MatchLog::to_json(s.log)); },
                     [](const QJsonValue &v, MatchState &s) {
                         if (!v.isArray()) return false;
                         s.log = MatchLog::from_json(v.toArray());
                         return true;
                     }});
        t.push_back({"holdings",
                     [](const MatchState &s) {
                         QJsonArray a;
                         for (const auto &h : s.holdings) a.append(QJsonArray{h[0], h[1]});
                         return QJsonValue(a);
                     },
                     [](const QJsonValue &v, MatchState &s) {
                         if (!v.isArray() || v.toArray().size() > MatchState::LAST_ROUND) return false;
                         s.holdings.clear();
                         for (const QJsonValue &e : v.toArray()) {
                             const QJsonArray pair = e.toArray();
                             const auto gov = int_in(pair.at(0), 0, LOCATIONS);
                             const auto coup = int_in(pair.at(1), 0, LOCATIONS);
                             if (!e.isArray() || pair.size() != 2 || !gov || !coup || *gov + *coup > LOCATIONS)
                                 return false;
                             s.holdings.push_back({*gov, *coup});
                         }
                         return true;
                     }});
        for (size_t i = first_new; i < t.size(); ++i) t[i].since = 2;
        // Brought with the characters' abilities, in version 2 still: none used before.
        const auto free_march = [](const QJsonValue &v, int &n) {
            const std::optional<int> m = int_in(v, 0, MAX_FREE_MARCHES);
            if (m) n = *m;
            return m.has_value();
        };
        for (Field f : side_fields<int>("gov_free_marches_used", "coup_free_marches_used", &MatchState::free_marches_used,
                                        number, free_march)) {
            f.since = 2;
            f.may_be_missing = true;
            t.push_back(f);
        }
        return t;
    }();
    return table;
}

// The multiset of `have` lies within `deck`.
bool drawn_from(std::vector<int> have, std::vector<int> deck)
{
    std::sort(have.begin(), have.end());
    std::sort(deck.begin(), deck.end());
    return std::includes(deck.begin(), deck.end(), have.begin(), have.end());
}

Phase phase_of(MatchStep step) { return step == MatchStep::CHOOSING_CARD ? Phase::DRAW : Phase::ACTION; }

// What the fields cannot say alone: the record is a moment the rules reach.
bool consistent(const MatchState &s, QString *error)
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
    const bool over = s.match_over();
    if (s.phase != phase_of(s.step) && !(over && s.phase == Phase::GAME_OVER))
        return fail(error, QStringLiteral("\"phase\" 与 \"step\" 不符"));
    if (s.step == MatchStep::CHOOSING_CARD ? s.turn_holder != Faction::GOVERNMENT : s.current_faction != s.turn_holder)
        return fail(error, QStringLiteral("\"turn_holder\" 与回合进程不符"));

    // The board.
    const MapData &map = MapData::instance();
    int total = 0;
    for (const LocationState &loc : s.locations) {
        total += loc.units;
        if (!loc.has_neutral_units) continue;
        // The militia stands only where it starts, untouched: any fight there clears the flag.
        const auto start = std::find_if(map.INITIAL_NEUTRAL.begin(), map.INITIAL_NEUTRAL.end(),
                                        [&](const auto &e) { return e.first == loc.index; });
        if (loc.controller != Faction::NEUTRAL || start == map.INITIAL_NEUTRAL.end() || start->second != loc.units)
            return fail(error, QStringLiteral("地点 %1 的中立守军不可能存在").arg(loc.index));
    }
    if (total > MAX_BOARD_UNITS) return fail(error, QStringLiteral("单位总数超出对局所能达到的范围"));

    // The cards: each side's deck, hand and card on the table come from its
    // own deck, and as many have been drawn as hands and plays account for.
    const CardDatabase &db = CardDatabase::instance();
    const int plays = s.step == MatchStep::CHOOSING_CARD ? s.round - 1 : s.round;
    for (const Faction side : {Faction::GOVERNMENT, Faction::COUP}) {
        const size_t i = MatchState::side_slot(side);
        const std::vector<int> &full = side == Faction::COUP ? db.coup_deck_template : db.government_deck_template;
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
    }

    // The unit choice waits only after the player's total victory.
    const UnitChoice &u = s.unit_choice;
    if (s.step != MatchStep::CHOOSING_UNITS) {
        if (u != UnitChoice{}) return fail(error, QStringLiteral("\"unit_choice\" 只在选择单位时存在"));
    } else {
        const LocationState *atk = s.location(u.atk_idx);
        const auto &next = map.adjacency;
        const bool adjacent = atk && s.location(u.def_idx) &&
                              std::ranges::count(next[size_t(u.atk_idx)], u.def_idx) > 0;
        if (!adjacent || u.atk_faction != s.player_faction || atk->controller != u.atk_faction || u.total < 1)
            return fail(error, QStringLiteral("\"unit_choice\" 不是玩家的完胜"));
    }
    if (s.coup_won && s.step != MatchStep::SETTLED) return fail(error, QStringLiteral("\"coup_won\" 只在结算时存在"));

    // One entry per finished round; once the match is over the last one is
    // the board as it stands, since nothing moves after the ninth round.
    const int finished = over ? MatchState::LAST_ROUND : s.round - 1;
    if (int(s.holdings.size()) != finished) return fail(error, QStringLiteral("\"holdings\" 的回合数不符"));
    const std::array<int, 2> now{s.held_by(Faction::GOVERNMENT), s.held_by(Faction::COUP)};
    if (over && s.holdings.back() != now) return fail(error, QStringLiteral("\"holdings\" 与终局的地图不符"));
    return true;
}
}

namespace SaveRecord {
MatchState at_sound_point(MatchState s)
{
    // The reveal's points are set: the pause is only for the eye.
    if (s.step == MatchStep::REVEALING) {
        s.step = MatchStep::ACTING;
        s.phase = Phase::ACTION;
        s.current_faction = s.turn_holder;
    }
    // A selection has paid nothing yet: the turn starts again with its points.
    if (s.selecting()) s.step = MatchStep::ACTING;
    s.selection = {};
    return s;
}

void write_match(const MatchState &s, QJsonObject &record, int version)
{
    for (const Field &f : fields())
        if (f.since <= version) record.insert(f.key, f.write(s));
}

std::optional<MatchState> match_of(const QJsonObject &o, const Setup &setup, QString *error)
{
    MatchState s;
    setup.copy_to(s);
    // The characters' abilities under the record's rules: the hand sizes and
    // free marches below are checked against them.
    s.take_abilities();
    for (const Field &f : fields()) {
        if (!o.contains(f.key) && f.may_be_missing) continue;
        if (!o.contains(f.key)) {
            fail(error, QStringLiteral("缺少 \"%1\"").arg(QLatin1String(f.key)));
            return std::nullopt;
        }
        if (!f.read(o.value(f.key), s)) {
            fail(error, QStringLiteral("\"%1\" 的值无效").arg(QLatin1String(f.key)));
            return std::nullopt;
        }
    }
    if (!consistent(s, error)) return std::nullopt;
    return s;
}
}
