// The match itself in a save record: one entry per MatchState field, each
// with its key, its writer and its reader. The checks across fields are
// SaveRecord::reachable.
#include <QJsonArray>
#include <QRegularExpression>
#include <algorithm>
#include <functional>

#include <QCoreApplication>

#include "match/save_games_record.h"
#include "match/save_values.h"

namespace {
using SaveValues::fail;
using SaveValues::int_in;
using SaveValues::LOCATIONS;
using SaveValues::MAX_BOARD_UNITS;
using SaveValues::MAX_POINTS;
using SaveValues::side_of;
constexpr int MAX_POINT_DELTA = 2;
constexpr int MAX_EFFECT_VALUE = 10;
constexpr int MAX_FREE_MARCHES = 9;
constexpr int MAX_HINTS = 100000;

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
    if (!v.isObject()) return false;
    out.clear();
    const QJsonObject fx = v.toObject();
    for (auto it = fx.begin(); it != fx.end(); ++it) {
        const std::optional<EffectKind> kind = effect_kind_of(it.key());
        if (!kind || !it.value().isObject()) return false;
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
        out[*kind] = rec;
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
    bool left_out_when_empty = false; // an empty array, or false, is not written at all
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

template <typename E>
Field enum_field(const char *key, E MatchState::*member, int hi)
{
    return {key, [member](const MatchState &s) { return QJsonValue(static_cast<int>(s.*member)); },
            [member, hi](const QJsonValue &v, MatchState &s) {
                const std::optional<int> n = int_in(v, 0, hi);
                if (n) s.*member = static_cast<E>(*n);
                return n.has_value();
            }};
}

std::function<bool(const QJsonValue &, int &)> int_reader(int lo, int hi)
{
    return [lo, hi](const QJsonValue &v, int &p) {
        const std::optional<int> n = int_in(v, lo, hi);
        if (n) p = *n;
        return n.has_value();
    };
}

QJsonValue number(const int &n) { return QJsonValue(n); }
QJsonValue flag(const bool &b) { return QJsonValue(b); }
bool flag_of(const QJsonValue &v, bool &b)
{
    b = v.toBool();
    return v.isBool();
}
QJsonValue cards(const std::vector<int> &c) { return QJsonValue(ints_to_json(c)); }

void add(std::vector<Field> &t, const std::vector<Field> &more) { t.insert(t.end(), more.begin(), more.end()); }

Field locations_field()
{
    return {"locations",
            [](const MatchState &s) {
                QJsonArray a;
                for (int i = 0; i < LOCATIONS; ++i) {
                    const LocationState *loc = s.location(i);
                    a.append(location_to_json(loc ? *loc : LocationState(i)));
                }
                return QJsonValue(a);
            },
            [](const QJsonValue &v, MatchState &s) { return locations_of(v, s.locations); }};
}

Field unit_choice_field()
{
    return {"unit_choice",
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
            }};
}

Field log_field()
{
    return {"log", [](const MatchState &s) { return QJsonValue(MatchLog::to_json(s.log)); },
            [](const QJsonValue &v, MatchState &s) {
                std::optional<std::vector<LogEntry>> log =
                    v.isArray() ? MatchLog::from_json(v.toArray()) : std::nullopt;
                if (log) s.log = std::move(*log);
                return log.has_value();
            }};
}

// A round without figures (played before a resume from a save without the
// key) is null, and only leading rounds can be. Version-2 records from before
// the chart lack the key: match_of() gives their finished rounds no figures.
Field holdings_field()
{
    Field f{"holdings",
            [](const MatchState &s) {
                QJsonArray a;
                for (const auto &h : s.holdings)
                    a.append(h ? QJsonValue(QJsonArray{(*h)[0], (*h)[1]}) : QJsonValue(QJsonValue::Null));
                return QJsonValue(a);
            },
            [](const QJsonValue &v, MatchState &s) {
                if (!v.isArray() || v.toArray().size() > MatchState::LAST_ROUND) return false;
                s.holdings.clear();
                for (const QJsonValue &e : v.toArray()) {
                    if (e.isNull()) {
                        if (!s.holdings.empty() && s.holdings.back()) return false;
                        s.holdings.push_back(std::nullopt);
                        continue;
                    }
                    const QJsonArray pair = e.toArray();
                    const auto gov = int_in(pair.at(0), 0, LOCATIONS);
                    const auto coup = int_in(pair.at(1), 0, LOCATIONS);
                    if (!e.isArray() || pair.size() != 2 || !gov || !coup || *gov + *coup > LOCATIONS) return false;
                    s.holdings.push_back(std::array<int, 2>{*gov, *coup});
                }
                return true;
            }};
    f.may_be_missing = true;
    return f;
}

// 局势 after each action shown: [round, thousandths] in order of the rounds.
// Saves from before it, or of a match played with it hidden, have none.
Field standing_field()
{
    Field f{"standing",
            [](const MatchState &s) {
                QJsonArray a;
                for (const auto &[round, chance] : s.standing) a.append(QJsonArray{round, chance});
                return QJsonValue(a);
            },
            [](const QJsonValue &v, MatchState &s) {
                if (!v.isArray() || v.toArray().size() > MatchState::MAX_STANDING) return false;
                std::vector<std::array<int, 2>> out;
                for (const QJsonValue &e : v.toArray()) {
                    const QJsonArray pair = e.toArray();
                    const auto round = int_in(pair.at(0), 1, MatchState::LAST_ROUND);
                    const auto chance = int_in(pair.at(1), 0, 1000);
                    if (!e.isArray() || pair.size() != 2 || !round || !chance) return false;
                    // In the order played, and none for a round still to come.
                    if (*round > s.round || (!out.empty() && out.back()[0] > *round)) return false;
                    out.push_back({*round, *chance});
                }
                s.standing = std::move(out);
                return true;
            }};
    f.since = 2;
    f.may_be_missing = true;
    f.left_out_when_empty = true; // a match with it hidden writes what it always wrote
    return f;
}

// The match's name in the record of matches; saves from before it have none,
// and the resume gives them one.
Field match_id_field()
{
    Field f{"match_id", [](const MatchState &s) { return QJsonValue(s.match_id); },
            [](const QJsonValue &v, MatchState &s) {
                static const QRegularExpression id(QStringLiteral("^([0-9a-f]{32})?$"));
                if (!v.isString() || !id.match(v.toString()).hasMatch()) return false;
                s.match_id = v.toString();
                return true;
            }};
    f.since = 2;
    f.may_be_missing = true;
    return f;
}

// A match begun from 教程, which stays out of 战绩 when resumed too; written
// only for one, so every other save reads as it always did.
Field tutorial_field()
{
    Field f{"tutorial", [](const MatchState &s) { return QJsonValue(s.tutorial); },
            [](const QJsonValue &v, MatchState &s) { return flag_of(v, s.tutorial); }};
    f.since = 2;
    f.may_be_missing = true;
    f.left_out_when_empty = true;
    return f;
}

// The keys the first version already wrote, with their meaning.
void add_first_version(std::vector<Field> &t)
{
    t.push_back(int_field("round", &MatchState::round, 1, 9));
    t.push_back(enum_field("faction", &MatchState::current_faction, 1));
    t.push_back(enum_field("phase", &MatchState::phase, static_cast<int>(Phase::GAME_OVER)));
    add(t, side_fields<int>("gov_ap", "coup_ap", &MatchState::action_points, number, int_reader(0, MAX_POINTS)));
    t.push_back(locations_field());
    t.push_back({"event_effects", [](const MatchState &s) { return QJsonValue(effects_to_json(s.event_effects)); },
                 [](const QJsonValue &v, MatchState &s) { return effects_of(v, s.event_effects); }});
}

// The rest of the match, from the second version on.
void add_second_version(std::vector<Field> &t)
{
    const size_t first_new = t.size();
    t.push_back(enum_field("step", &MatchState::step, static_cast<int>(MatchStep::SETTLED)));
    t.push_back(enum_field("turn_holder", &MatchState::turn_holder, 1));
    t.push_back(enum_field("initiative", &MatchState::initiative, 1));
    add(t, side_fields<int>("gov_point_delta", "coup_point_delta", &MatchState::round_point_delta, number,
                            int_reader(-MAX_POINT_DELTA, MAX_POINT_DELTA)));
    add(t, side_fields<bool>("gov_influence_used", "coup_influence_used", &MatchState::influence_used, flag, flag_of));
    add(t, side_fields<std::vector<int>>("gov_deck", "coup_deck", &MatchState::decks, cards, ints_of));
    add(t, side_fields<std::vector<int>>("gov_hand", "coup_hand", &MatchState::hands, cards, ints_of));
    add(t, side_fields<int>("gov_played", "coup_played", &MatchState::played, number, int_reader(0, 99)));
    t.push_back(unit_choice_field());
    t.push_back({"coup_won", [](const MatchState &s) { return QJsonValue(s.coup_won); },
                 [](const QJsonValue &v, MatchState &s) { return flag_of(v, s.coup_won); }});
    t.push_back(enum_field<AIStrength>("ai_strength", &MatchState::ai_strength, static_cast<int>(AIStrength::EXPERT)));
    t.push_back(log_field());
    t.push_back(holdings_field());
    for (size_t i = first_new; i < t.size(); ++i) t[i].since = 2;
    // Brought with the characters' abilities, in version 2 still: none used before.
    for (Field f : side_fields<int>("gov_free_marches_used", "coup_free_marches_used", &MatchState::free_marches_used,
                                    number, int_reader(0, MAX_FREE_MARCHES))) {
        f.since = 2;
        f.may_be_missing = true;
        t.push_back(f);
    }
    // Brought with the hint: a record from before it used none.
    Field hints = int_field("hints_used", &MatchState::hints_used, 0, MAX_HINTS);
    hints.since = 2;
    hints.may_be_missing = true;
    t.push_back(hints);
    t.push_back(match_id_field());
    t.push_back(standing_field());
    t.push_back(tutorial_field());
}

const std::vector<Field> &fields()
{
    static const std::vector<Field> table = [] {
        std::vector<Field> t;
        add_first_version(t);
        add_second_version(t);
        return t;
    }();
    return table;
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
    // The radio station's die is cast and on the record: the end is decided.
    if (s.step == MatchStep::DECIDING && !s.log.empty() && s.log.back().kind == LogKind::RADIO_ROLL) {
        s.step = MatchStep::SETTLED;
        s.coup_won = s.log.back().success;
    }
    // A selection has paid nothing yet: the turn starts again with its points.
    if (s.selecting()) s.step = MatchStep::ACTING;
    s.selection = {};
    return s;
}

void write_match(const MatchState &s, QJsonObject &record, int version)
{
    for (const Field &f : fields()) {
        if (f.since > version) continue;
        const QJsonValue v = f.write(s);
        if (f.left_out_when_empty && ((v.isArray() && v.toArray().isEmpty()) || (v.isBool() && !v.toBool()))) continue;
        record.insert(f.key, v);
    }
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
            fail(error, QCoreApplication::translate("SaveGames", "缺少 \"%1\"").arg(QLatin1String(f.key)));
            return std::nullopt;
        }
        if (!f.read(o.value(f.key), s)) {
            fail(error, QCoreApplication::translate("SaveGames", "\"%1\" 的值无效").arg(QLatin1String(f.key)));
            return std::nullopt;
        }
    }
    // The rounds a save without the chart's key had finished keep no
    // figures; only the end's are known, from the board that stands.
    if (!o.contains("holdings")) {
        s.holdings.assign(size_t(std::max(0, s.finished_rounds())), std::nullopt);
        if (s.match_over()) s.holdings.back() = s.holdings_now();
    }
    if (!reachable(s, error)) return std::nullopt;
    return s;
}
}
