/*
 * Builds the match's log lines from applied actions and from board changes, and converts them to
 * and from JSON. Writing leaves out most fields that equal a default LogEntry; reading starts from
 * such an entry and lets an absent key keep its default, so both directions depend on the same
 * defaults. Reading first checks the shape of an entry with flat, then types and ranges key by
 * key. One entry that fails makes the whole log unreadable, except that a bad reason is merely
 * dropped.
 */
#include "core/match_log.h"

#include <QSet>
#include <algorithm>

#include "core/rules.h"

namespace MatchLog {
namespace {
// Returns true with `out` untouched when the key is absent, so whatever the caller put there acts
// as the default. False means a wrong type, a fraction or a value outside lo..hi, both ends
// included; 2.5 fails because int(2.5) is 2.
bool read_int(const QJsonObject &o, const char *key, int &out, int lo, int hi)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined()) return true; // absent: the default
    if (!v.isDouble()) return false;
    const double d = v.toDouble();
    // The range first: a number beyond int's is no int to convert.
    if (d < lo || d > hi || d != double(int(d))) return false;
    out = int(d);
    return true;
}

// Same contract as read_int: an absent key succeeds and leaves `out` alone. An explicit false is
// accepted although to_json writes flags only when true.
bool read_bool(const QJsonObject &o, const char *key, bool &out)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined()) return true;
    if (!v.isBool()) return false;
    out = v.toBool();
    return true;
}

// Wants exactly two whole numbers in 0..99. A bad second number fails after the first was already
// stored, so the caller must discard the entry on false, as from_json does.
bool read_pair(const QJsonObject &o, const char *key, std::array<int, 2> &out)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined()) return true;
    const QJsonArray a = v.toArray();
    if (!v.isArray() || a.size() != 2) return false;
    for (int i = 0; i < 2; ++i) {
        const double d = a[i].toDouble(-1.0);
        if (!a[i].isDouble() || d < 0 || d > 99 || d != double(int(d))) return false;
        out[size_t(i)] = int(d);
    }
    return true;
}

// Highest location index, one below MapData::LOCATION_COUNT (14); it has to follow that count.
constexpr int LOCATION_MAX = 13;
// Largest unit count, strength or defence bonus accepted when reading.
constexpr int BIG = 1000;

// An entry as to_json writes one: only its own keys, each a plain value but
// the duel's two pairs.
bool flat(const QJsonObject &o)
{
    // Any key added to to_json must be added here too, or every entry carrying it is refused on
    // reading.
    static const QSet<QString> scalars{
        "round",  "kind",     "side",   "from",   "to",          "units",        "atk",          "def",
        "def_bonus", "atk_ability", "def_ability", "dice_bonus", "tier", "result", "atk_die", "def_die",
        "shift",  "retreat_to", "roll", "boosted", "ability_tier", "free_march", "awaits_choice", "success",
        "event",  "reason",   "reason_at"};
    for (auto it = o.begin(); it != o.end(); ++it) {
        const QJsonValue v = it.value();
        // Only the shape is checked here; read_pair checks the two numbers later.
        if (it.key() == QLatin1String("cards") || it.key() == QLatin1String("points")) {
            if (!v.isArray() || v.toArray().size() != 2) return false;
            continue;
        }
        if (it.key() == QLatin1String("places")) {
            // The limit of two also protects read_places, which writes into a two-element array
            // without checking the length itself.
            if (!v.isArray() || v.toArray().isEmpty() || v.toArray().size() > 2) return false;
            continue;
        }
        if (!scalars.contains(it.key()) || v.isArray() || v.isObject() || v.isNull()) return false;
    }
    return true;
}

// An event's places: one or two distinct locations.
bool read_places(const QJsonObject &o, std::array<int, 2> &out)
{
    const QJsonValue v = o.value(QLatin1String("places"));
    if (v.isUndefined()) return true;
    const QJsonArray a = v.toArray();
    // Relies on flat having run first: it has already refused arrays that are empty or longer than
    // two.
    for (qsizetype i = 0; i < a.size(); ++i) {
        const double d = a[i].toDouble(-1.0);
        if (!a[i].isDouble() || d < 0 || d > LOCATION_MAX || d != double(int(d))) return false;
        out[size_t(i)] = int(d);
    }
    // With a single place, out[1] is still -1 and differs from any valid index, so the entry
    // passes; a pair such as 5, 5 fails.
    return out[0] != out[1];
}
}

void note_places(LogEntry &e, const std::vector<LocationState> &before, const std::vector<LocationState> &after,
                 const std::vector<int> &written)
{
    size_t n = 0;
    for (int i : written) {
        // Indices outside either board are skipped, and so is everything after the two slots are
        // filled.
        if (i < 0 || size_t(i) >= before.size() || size_t(i) >= after.size() || n == e.places.size()) continue;
        // Searches only the n slots filled so far, so a location written twice by the event is
        // noted once.
        if (std::find(e.places.begin(), e.places.begin() + n, i) != e.places.begin() + n) continue;
        const LocationState &was = before[size_t(i)], &is = after[size_t(i)];
        e.places[n++] = i;
        // The places of one event change alike: all came over, or all gained as many.
        e.success = was.controller != is.controller;
        // A place that goes from 2 to 5 units under the same controller gives 3; one that changes
        // controller and ends with 4 gives 4, whatever stood there before.
        e.units = e.success ? is.units : is.units - was.units;
    }
}

// Fields that do not belong to the action's type keep their defaults, which to_json then omits.
// Any type other than march, attack or influence becomes an END_TURN line.
LogEntry from_outcome(int round, const Outcome &o)
{
    LogEntry e;
    e.round = round;
    e.side = o.side;
    e.from = o.action.from;
    e.to = o.action.destination();
    switch (o.action.type) {
    case Action::MARCH:
        e.kind = LogKind::MARCH;
        e.units = o.units_moved;
        e.free_march = o.free_march;
        break;
    case Action::ATTACK:
        e.kind = LogKind::ATTACK;
        e.units = o.units_moved;
        e.atk_strength = o.atk_strength;
        e.atk_ability = o.atk_ability ? 1 : 0;
        e.def_ability = o.def_ability ? 1 : 0;
        e.def_strength = o.def_strength;
        e.def_bonus = o.def_bonus;
        e.result = int(o.result);
        e.retreat_to = o.retreat_to;
        e.awaits_choice = o.awaits_unit_choice;
        // Without a fight, tier stays -1, which marks the attack as one where no dice were
        // compared, and the dice fields stay 0.
        if (o.fought) {
            e.tier = int(o.tier);
            e.boosted = o.boosted;
            e.ability_tier = o.ability_tier;
            e.dice_bonus = o.dice_bonus;
            e.atk_die = o.atk_die;
            e.def_die = o.def_die;
            e.shift = o.shift;
        }
        break;
    case Action::INFLUENCE:
        e.kind = LogKind::INFLUENCE;
        e.roll = o.roll;
        e.success = o.influenced;
        break;
    default: e.kind = LogKind::END_TURN; break;
    }
    return e;
}

QJsonObject to_json(const LogEntry &e)
{
    // These three are written even at default values, because from_json refuses an entry that
    // lacks any of them.
    QJsonObject o{{"round", e.round}, {"kind", int(e.kind)}, {"side", faction_value(e.side)}};
    // Only what differs from the defaults is written, so the record stays short.
    const LogEntry d;
    auto put = [&](const char *key, int v, int dv) {
        if (v != dv) o.insert(QLatin1String(key), v);
    };
    put("from", e.from, d.from);
    put("to", e.to, d.to);
    put("units", e.units, d.units);
    put("atk", e.atk_strength, d.atk_strength);
    put("def", e.def_strength, d.def_strength);
    put("def_bonus", e.def_bonus, d.def_bonus);
    put("atk_ability", e.atk_ability, d.atk_ability);
    put("def_ability", e.def_ability, d.def_ability);
    put("dice_bonus", e.dice_bonus, d.dice_bonus);
    put("tier", e.tier, d.tier);
    put("result", e.result, d.result);
    put("atk_die", e.atk_die, d.atk_die);
    put("def_die", e.def_die, d.def_die);
    put("shift", e.shift, d.shift);
    put("retreat_to", e.retreat_to, d.retreat_to);
    put("roll", e.roll, d.roll);
    if (e.boosted) o.insert(QStringLiteral("boosted"), true);
    if (e.ability_tier) o.insert(QStringLiteral("ability_tier"), true);
    if (e.free_march) o.insert(QStringLiteral("free_march"), true);
    if (e.awaits_choice) o.insert(QStringLiteral("awaits_choice"), true);
    if (e.success) o.insert(QStringLiteral("success"), true);
    // Written even when all are 0, unlike the fields above.
    if (e.kind == LogKind::DUEL) {
        o.insert(QStringLiteral("cards"), QJsonArray{e.cards[0], e.cards[1]});
        o.insert(QStringLiteral("points"), QJsonArray{e.points[0], e.points[1]});
    }
    if (!e.event_id.isEmpty()) o.insert(QStringLiteral("event"), e.event_id);
    // A filled second slot implies a filled first one, since note_places fills them in order, so
    // the array has one or two elements.
    if (e.places[0] >= 0) {
        QJsonArray places{e.places[0]};
        if (e.places[1] >= 0) places.append(e.places[1]);
        o.insert(QStringLiteral("places"), places);
    }
    if (e.reason.given()) {
        o.insert(QStringLiteral("reason"), int(e.reason.term));
        // Left out at -1, which is also what from_json presets for it.
        if (e.reason.place >= 0) o.insert(QStringLiteral("reason_at"), e.reason.place);
    }
    return o;
}

std::optional<LogEntry> from_json(const QJsonObject &o)
{
    LogEntry e;
    // The -1 in side shows later whether the key was there, as read_int never stores a value below
    // its lower bound.
    int kind = -1, side = -1, reason = 0, reason_at = -1;
    if (!flat(o)) return std::nullopt;
    // read_int treats a missing key as success, so the presence of these two needs its own test.
    if (!o.value(QLatin1String("round")).isDouble() || !o.value(QLatin1String("kind")).isDouble()) return std::nullopt;
    // The chain stops at the first field that fails. The bound on kind is the last LogKind, so a
    // kind added after UNDO must move it, or its entries will not read.
    bool ok = read_int(o, "round", e.round, 1, 99) && read_int(o, "kind", kind, 0, int(LogKind::UNDO))
              && read_int(o, "side", side, 0, 2) && read_int(o, "from", e.from, -1, LOCATION_MAX)
              && read_int(o, "to", e.to, -1, LOCATION_MAX) && read_int(o, "units", e.units, 0, BIG)
              && read_int(o, "atk", e.atk_strength, 0, BIG) && read_int(o, "def", e.def_strength, 0, BIG)
              && read_int(o, "def_bonus", e.def_bonus, 0, BIG) && read_int(o, "dice_bonus", e.dice_bonus, 0, 2)
              && read_int(o, "atk_ability", e.atk_ability, 0, 1) && read_int(o, "def_ability", e.def_ability, 0, 1)
              && read_bool(o, "ability_tier", e.ability_tier) && read_bool(o, "free_march", e.free_march)
              && read_int(o, "tier", e.tier, -1, 3) && read_int(o, "result", e.result, 0, 6)
              && read_int(o, "atk_die", e.atk_die, 0, 6) && read_int(o, "def_die", e.def_die, 0, 6)
              && read_int(o, "shift", e.shift, 0, 2) && read_int(o, "retreat_to", e.retreat_to, -1, LOCATION_MAX)
              && read_int(o, "roll", e.roll, 0, 6) && read_bool(o, "boosted", e.boosted)
              && read_bool(o, "awaits_choice", e.awaits_choice) && read_bool(o, "success", e.success)
              && read_pair(o, "cards", e.cards) && read_pair(o, "points", e.points) && read_places(o, e.places);
    if (!ok || side < 0) return std::nullopt;
    const QJsonValue ev = o.value(QLatin1String("event"));
    if (!ev.isUndefined() && !ev.isString()) return std::nullopt;
    // A missing key gives an empty string, the same as an entry without an event.
    e.event_id = ev.toString();
    e.kind = LogKind(kind);
    e.side = Faction(side);
    // Cards and points belong to the duel's line alone (only it writes them).
    if (e.kind != LogKind::DUEL) e.cards = e.points = {0, 0};
    // And places to an event's.
    if (e.kind != LogKind::EVENT) e.places = {-1, -1};
    // The reason only explains the line: one that does not read is left out, the line stays.
    if (read_int(o, "reason", reason, 0, REASON_TERM_MAX) && read_int(o, "reason_at", reason_at, -1, LOCATION_MAX)
        && reason != 0)
        e.reason = {ReasonTerm(reason), reason_at};
    return e;
}

QJsonArray to_json(const std::vector<LogEntry> &log)
{
    QJsonArray a;
    for (const LogEntry &e : log) a.append(to_json(e));
    return a;
}

// An empty array gives an empty log, not nullopt; an element that is not an object fails the whole
// record.
std::optional<std::vector<LogEntry>> from_json(const QJsonArray &a)
{
    std::vector<LogEntry> log;
    for (const QJsonValue &v : a) {
        const std::optional<LogEntry> e = v.isObject() ? from_json(v.toObject()) : std::nullopt;
        if (!e) return std::nullopt;
        log.push_back(*e);
    }
    return log;
}
}
