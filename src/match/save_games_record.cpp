/*
 * Turns a save on disk into a checked record in two stages. read loads the bytes of a regular file
 * under a size cap and hands them to parse, which yields a JSON object or a status saying how far
 * it got. check then takes that object and tests key types, required keys, version, round,
 * timestamp and setup in that order, adding the match state from version 2 on. The stages share no
 * state: read and parse report through the status and reason of a Read, while check returns
 * nullopt and puts the reason in the caller's error string.
 */
#include "match/save_games_record.h"

#include <QDate>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QRegularExpression>
#include <QSet>
#include <QTime>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/character_database.h"
#include "core/event_database.h"
#include "core/map_data.h"
#include "match/save_games.h"
#include "match/save_values.h"

namespace {
using SaveRecord::Status;
using SaveValues::fail;
using SaveValues::int_in;

// Takes the errno value as an argument so that callers pass it on before another call can
// overwrite it.
QString errno_text(int e) { return QString::fromLocal8Bit(std::strerror(e)); }

QString kind_of(mode_t mode)
{
    if (S_ISDIR(mode)) return QStringLiteral("文件夹");
    if (S_ISLNK(mode)) return QStringLiteral("符号链接");
    if (S_ISFIFO(mode)) return QStringLiteral("管道");
    if (S_ISCHR(mode) || S_ISBLK(mode)) return QStringLiteral("设备");
    if (S_ISSOCK(mode)) return QStringLiteral("套接字");
    return QStringLiteral("特殊文件");
}

// Type each known key must have when present. Keys not read back are still
// checked: a wrong type means the file is not what this game wrote.
bool types_ok(const QJsonObject &o, QString *error)
{
    // An absent key passes here, since the loops below test only keys that are present;
    // required_ok deals with absence. Being a number is all that is asked at this stage, so 2.5
    // gets through and is left to the range checks.
    static const char *numbers[] = {"version", "round", "faction", "phase", "player_faction", "gov_ap", "coup_ap"};
    static const char *texts[] = {"timestamp", "player_character", "ai_character", "rules"};
    static const char *objects[] = {"event_effects", "event_schedule", "ai_event_schedule", "coup_placement"};
    auto bad = [&](const char *key, const char *want) {
        return fail(error, QStringLiteral("\"%1\" 应为%2").arg(QLatin1String(key), QString::fromUtf8(want)));
    };
    for (const char *k : numbers)
        if (o.contains(k) && !o.value(k).isDouble()) return bad(k, "数字");
    for (const char *k : texts)
        if (o.contains(k) && !o.value(k).isString()) return bad(k, "文本");
    for (const char *k : objects)
        if (o.contains(k) && !o.value(k).isObject()) return bad(k, "对象");
    // Only the container is checked; what the array holds is not looked at here.
    if (o.contains("locations") && !o.value("locations").isArray()) return bad("locations", "数组");
    return true;
}

// The keys every record of this game holds and that the label or the load use.
bool required_ok(const QJsonObject &o, QString *error)
{
    // "coup_placement" and "rules" are left out on purpose of this list: setup_of accepts a record
    // without them.
    static const char *required[] = {"version",      "timestamp",      "round",
                                     "player_faction", "player_character", "ai_character",
                                     "event_schedule", "ai_event_schedule"};
    for (const char *k : required)
        if (!o.contains(k)) return fail(error, QStringLiteral("缺少 \"%1\"").arg(QLatin1String(k)));
    return true;
}

// An integral number in [lo, hi]; 0.5, 1e300 and NaN-like values are not.
bool timestamp_ok(const QString &s)
{
    // [0-9], not \d: \d also takes other scripts' digits.
    static const QRegularExpression shape(
        QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}$"));
    // The length test is not redundant: $ also matches just before a final newline, so 19 good
    // characters plus "\n" would pass the pattern alone.
    if (s.size() != 19 || !shape.match(s).hasMatch()) return false;
    // The shape still admits impossible values such as 2023-02-30 or 25:00:00, so both halves are
    // parsed as well. left(10) is the date, and mid(11) starts just after the T.
    return QDate::fromString(s.left(10), QStringLiteral("yyyy-MM-dd")).isValid() &&
           QTime::fromString(s.mid(11), QStringLiteral("HH:mm:ss")).isValid();
}

// The coup owns rounds 1-4, the government 6-9.
int first_round_of(Faction side) { return side == Faction::COUP ? 1 : 6; }

// A side's schedule as the event scheduling screen makes it: each of the
// side's four rounds holds one of the side's events, no event twice.
std::optional<EventSchedule> schedule_of(const char *key, const QJsonObject &o, Faction side, QString *error)
{
    // A value that is not an object would become an empty one here and fail the size test below.
    const QJsonObject s = o.value(key).toObject();
    const int first = first_round_of(side);
    const QString name = QLatin1String(key);
    // Exactly four keys, together with the loop finding each expected round, leaves no room for a
    // stray key. For the coup first is 1, so the keys must be "1" to "4"; a "5" in place of "4"
    // keeps the size right but fails in the loop.
    if (s.size() != 4) {
        fail(error, QStringLiteral("\"%1\" 应恰好排满第%2–%3回合").arg(name).arg(first).arg(first + 3));
        return std::nullopt;
    }
    EventSchedule out;
    QSet<QString> seen;
    for (int round = first; round < first + 4; ++round) {
        const QString k = QString::number(round);
        if (!s.contains(k)) {
            fail(error, QStringLiteral("\"%1\" 应恰好排满第%2–%3回合").arg(name).arg(first).arg(first + 3));
            return std::nullopt;
        }
        const QJsonValue v = s.value(k);
        // A value that is not text and an unknown event id both end as null, so one test below
        // covers them along with a card of the wrong side.
        const EventCard *card = v.isString() ? EventDatabase::find_event(v.toString()) : nullptr;
        if (!card || card->faction != side) {
            fail(error, QStringLiteral("\"%1\" 第%2回合不是%3的事件").arg(name).arg(round).arg(faction_display_name(side)));
            return std::nullopt;
        }
        if (seen.contains(card->id)) {
            fail(error, QStringLiteral("\"%1\" 中事件重复: %2").arg(name, card->id));
            return std::nullopt;
        }
        seen.insert(card->id);
        // The schedule stores the pointer that the event database returned; nothing is copied or
        // owned here.
        out[round] = card;
    }
    return out;
}

// An unknown id and a character of the other side are refused alike, with the same message.
bool character_ok(const QJsonObject &o, const char *key, Faction side, QString *error)
{
    const CharacterCard *c = CharacterDatabase::get_character_by_id(o.value(key).toString());
    if (c && c->faction == side) return true;
    return fail(error, QStringLiteral("\"%1\" 不是%2的角色").arg(QLatin1String(key), faction_display_name(side)));
}

// Reads the deployment in two steps: the loop checks the form of each key and value, then
// placement_ok checks the result against the map and the character. Either failure gives the same
// message, which names the total required.
std::optional<std::map<int, int>> placement_of(const QJsonObject &o, const QString &coup_character, QString *error)
{
    std::map<int, int> placement;
    const QJsonObject p = o.value("coup_placement").toObject();
    bool shape_ok = true;
    for (auto it = p.begin(); it != p.end() && shape_ok; ++it) {
        // Accepts 0 to 99 without leading zeros, so "05" cannot stand beside "5" and overwrite it
        // in the map.
        static const QRegularExpression index(QStringLiteral("^(0|[1-9][0-9]?)$"));
        // The upper bound keeps the sum in placement_ok far from integer overflow.
        const std::optional<int> units = int_in(it.value(), 0, 1000);
        shape_ok = index.match(it.key()).hasMatch() && units;
        // Only reached when units holds a value, which makes the dereference valid.
        if (shape_ok) placement[it.key().toInt()] = *units;
    }
    if (shape_ok && SaveRecord::placement_ok(placement, coup_character)) return placement;
    fail(error, QStringLiteral("\"coup_placement\" 应在 3、5、11 号地点共部署 %1 个单位")
                    .arg(CharacterDatabase::coup_starting_units(coup_character)));
    return std::nullopt;
}
}

namespace SaveRecord {
Read read(const QString &path, qint64 max_size)
{
    Read r;
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    // lstat reports on a symbolic link itself rather than its target, so a link is seen as one and
    // refused below.
    if (::lstat(native.constData(), &st) != 0) {
        // Nothing at that path is not an error: the Read goes back as constructed, without a
        // reason.
        if (errno == ENOENT || errno == ENOTDIR) return r;
        r.status = Status::Unreadable;
        r.reason = errno_text(errno);
        return r;
    }
    // Set ahead of the checks so that each early return below only has to add its reason.
    r.status = Status::Unreadable;
    // Never open anything else: a FIFO would block the window for good, a
    // device may act on being opened, and a link points out of the slot.
    if (!S_ISREG(st.st_mode)) {
        r.reason = QStringLiteral("不是普通文件 (%1)").arg(kind_of(st.st_mode));
        return r;
    }
    // Refuses a large file before opening it; the read loop still counts for itself.
    if (st.st_size > max_size) {
        r.reason = QStringLiteral("文件过大 (%1 字节)").arg(qint64(st.st_size));
        return r;
    }
    // The entry may be swapped between the look and the open: the flags keep
    // that open from blocking or following a link, and fstat checks again.
    const int fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        r.reason = errno_text(errno);
        return r;
    }
    QByteArray bytes;
    // st is filled again, this time from the open descriptor, so it describes the very file that
    // will be read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        r.reason = QStringLiteral("不是普通文件");
        ::close(fd);
        return r;
    }
    // The size may have changed since it was checked: never read past the cap.
    char buffer[64 * 1024];
    // The condition uses <= so that a file over the cap is noticed instead of being cut off at it.
    // With a cap of 100000, full reads give 65536 and then 131072 bytes; the loop stops there and
    // parse refuses the result. The overshoot is at most one buffer.
    while (bytes.size() <= max_size) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A signal interrupted the call before any data arrived, so the read is simply repeated.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // The text is taken before close, which may change errno.
            r.reason = errno_text(errno);
            ::close(fd);
            return r;
        }
        if (n == 0) break;
        bytes.append(buffer, qsizetype(n));
    }
    ::close(fd);
    return parse(bytes, max_size);
}

// Checks the size itself, because read can hand over more than max_size bytes and other callers
// may not have measured theirs.
Read parse(const QByteArray &bytes, qint64 max_size)
{
    Read r;
    r.status = Status::Unreadable;
    if (bytes.size() > max_size) {
        r.reason = QStringLiteral("文件过大");
        return r;
    }
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &err);
    if (err.error != QJsonParseError::NoError) {
        r.status = Status::NotJson;
        r.reason = err.errorString();
        return r;
    }
    // Valid JSON such as [1, 2] ends here, with a status distinct from a syntax error.
    if (!doc.isObject()) {
        r.status = Status::NotObject;
        r.reason = QStringLiteral("顶层不是对象");
        return r;
    }
    r.status = Status::Ok;
    r.record = doc.object();
    return r;
}

// Equal sizes plus every entry point being found means that no other location is in the map. An
// entry point with no units must still be listed, with 0.
bool placement_ok(const std::map<int, int> &placement, const QString &coup_character)
{
    if (placement.size() != MapData::COUP_ENTRY_POINTS.size()) return false;
    int total = 0;
    for (const int entry : MapData::COUP_ENTRY_POINTS) {
        const auto it = placement.find(entry);
        if (it == placement.end() || it->second < 0) return false;
        total += it->second;
    }
    // The total must match exactly; too few units are refused just as too many are.
    return total == CharacterDatabase::coup_starting_units(coup_character);
}

namespace {
// The setup keys: the side, both characters and schedules, the deployment and the rules.
std::optional<Setup> setup_of(const QJsonObject &o, QString *error)
{
    Setup s;
    // The value picks the player's side, and all the checks below depend on it. With 0 the player
    // is the government, so "event_schedule" must fill rounds 6 to 9 and "ai_event_schedule"
    // rounds 1 to 4; with 1 it is the reverse.
    const std::optional<int> faction = int_in(o.value("player_faction"), 0, 1);
    if (!faction) {
        fail(error, QStringLiteral("\"player_faction\" 只能是 0 或 1"));
        return std::nullopt;
    }
    s.player_faction = *faction == 1 ? Faction::COUP : Faction::GOVERNMENT;
    const Faction ai = opposing_side(s.player_faction);
    if (!character_ok(o, "player_character", s.player_faction, error) || !character_ok(o, "ai_character", ai, error))
        return std::nullopt;
    s.player_character_id = o.value("player_character").toString();
    s.ai_character_id = o.value("ai_character").toString();

    std::optional<EventSchedule> mine = schedule_of("event_schedule", o, s.player_faction, error);
    if (!mine) return std::nullopt;
    std::optional<EventSchedule> theirs = schedule_of("ai_event_schedule", o, ai, error);
    if (!theirs) return std::nullopt;
    s.event_schedule = std::move(*mine);
    s.ai_event_schedule = std::move(*theirs);

    // Older saves have no deployment: the run keeps its own.
    if (o.contains("coup_placement")) {
        // The deployment belongs to the coup side whoever plays it, so its size follows the coup's
        // character and not necessarily the player's.
        const QString &coup_character = s.player_faction == Faction::COUP ? s.player_character_id : s.ai_character_id;
        s.coup_placement = placement_of(o, coup_character, error);
        if (!s.coup_placement) return std::nullopt;
    }
    // Without the key, classic_rules keeps the default of Setup.
    if (o.contains("rules")) {
        const QString rules = o.value("rules").toString();
        if (rules != rules_text(false) && rules != rules_text(true)) {
            fail(error, QStringLiteral("\"rules\" 应为 \"full\" 或 \"classic\""));
            return std::nullopt;
        }
        s.classic_rules = rules == rules_text(true);
    }
    return s;
}
}

// Returns a value only when every check has passed; the first failure ends it and leaves its
// message in error.
std::optional<Checked> check(const QJsonObject &o, QString *error)
{
    // Types come first, so that the conversions further on do not quietly turn a value of the
    // wrong type into an empty string or object.
    if (!types_ok(o, error) || !required_ok(o, error)) return std::nullopt;
    Checked c;
    const std::optional<int> version = int_in(o.value("version"), 1, VERSION);
    if (!version) {
        // Printed as a double so that a version like 2.5 appears in the message as it was written.
        fail(error, QStringLiteral("不支持的存档版本 %1").arg(o.value("version").toDouble()));
        return std::nullopt;
    }
    const std::optional<int> round = int_in(o.value("round"), 1, 9);
    if (!round) {
        fail(error, QStringLiteral("\"round\" 应为 1 到 9 的整数"));
        return std::nullopt;
    }
    c.round = *round;
    c.timestamp = o.value("timestamp").toString();
    if (!timestamp_ok(c.timestamp)) {
        fail(error, QStringLiteral("\"timestamp\" 不是保存时的格式"));
        return std::nullopt;
    }

    std::optional<Setup> setup = setup_of(o, error);
    if (!setup) return std::nullopt;
    c.setup = std::move(*setup);
    c.version = *version;
    // A version 1 record is accepted with its setup and round alone. From version 2 the match must
    // be read too, and it is given the setup already checked above, so this has to stay after
    // setup_of.
    if (c.version >= 2) {
        c.match = match_of(o, c.setup, error);
        if (!c.match) return std::nullopt;
    }
    return c;
}
}
