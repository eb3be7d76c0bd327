#include "match/save_games_record.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QRegularExpression>

#include "core/event_database.h"
#include "match/save_games.h"

namespace {
using SaveRecord::Status;

// Type each known key must have when present. Keys not read back are still
// checked: a wrong type means the file is not what this game wrote.
bool types_ok(const QJsonObject &o, QString *error)
{
    static const char *numbers[] = {"version", "round", "faction", "phase", "player_faction", "gov_ap", "coup_ap"};
    static const char *texts[] = {"timestamp", "player_character", "ai_character"};
    static const char *objects[] = {"event_effects", "event_schedule", "ai_event_schedule", "coup_placement"};
    auto bad = [&](const char *key, const char *want) {
        *error = QStringLiteral("\"%1\" 应为%2").arg(QLatin1String(key), QString::fromUtf8(want));
        return false;
    };
    for (const char *k : numbers)
        if (o.contains(k) && !o.value(k).isDouble()) return bad(k, "数字");
    for (const char *k : texts)
        if (o.contains(k) && !o.value(k).isString()) return bad(k, "文本");
    for (const char *k : objects)
        if (o.contains(k) && !o.value(k).isObject()) return bad(k, "对象");
    if (o.contains("locations") && !o.value("locations").isArray()) return bad("locations", "数组");
    return true;
}

// Rounds 1-4 belong to the coup, 6-9 to the government; round 5 has no event.
std::optional<Faction> side_of_round(int round)
{
    if (round >= 1 && round <= 4) return Faction::COUP;
    if (round >= 6 && round <= 9) return Faction::GOVERNMENT;
    return std::nullopt;
}

EventSchedule parse_schedule(const QString &name, const QJsonObject &o, const EventDatabase &events,
                             QStringList *skipped)
{
    static const QRegularExpression round_key(QStringLiteral("^[1-9]$"));
    EventSchedule schedule;
    for (auto it = o.begin(); it != o.end(); ++it) {
        const QString where = QStringLiteral("%1[%2]").arg(name, it.key());
        if (!round_key.match(it.key()).hasMatch()) {
            skipped->append(where + QStringLiteral(": 不是回合数"));
            continue;
        }
        const int round = it.key().toInt();
        const EventCard *card = it.value().isString() ? events.find_event(it.value().toString()) : nullptr;
        if (!card) {
            skipped->append(where + QStringLiteral(": 未知事件"));
            continue;
        }
        if (side_of_round(round) != card->faction) {
            skipped->append(where + QStringLiteral(": 事件不属于该回合的阵营"));
            continue;
        }
        schedule[round] = card;
    }
    return schedule;
}

// Whole or not at all: a deployment with one bad entry is not used.
std::optional<std::map<int, int>> parse_placement(const QJsonObject &o, QStringList *skipped)
{
    std::map<int, int> placement;
    for (auto it = o.begin(); it != o.end(); ++it) {
        const QString k = it.key();
        const QJsonValue v = it.value();
        const bool key_ok = k == QLatin1String("3") || k == QLatin1String("5") || k == QLatin1String("11");
        const double d = v.toDouble(-1);
        const bool count_ok = v.isDouble() && d >= 0 && d <= 12 && d == int(d);
        if (!key_ok || !count_ok) {
            skipped->append(QStringLiteral("coup_placement[%1]: 部署无效，整体忽略").arg(k));
            return std::nullopt;
        }
        placement[k.toInt()] = int(d);
    }
    return placement;
}
}

namespace SaveRecord {
Read read(const QString &path)
{
    Read r;
    const QFileInfo info(path);
    if (!info.exists()) return r;
    r.status = Status::Unreadable;
    if (info.size() > SaveGames::MAX_FILE_SIZE) {
        r.reason = QStringLiteral("文件过大 (%1 字节)").arg(info.size());
        return r;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        r.reason = f.errorString();
        return r;
    }
    // The size may have changed since it was checked: never read past the cap.
    return parse(f.read(SaveGames::MAX_FILE_SIZE + 1));
}

Read parse(const QByteArray &bytes)
{
    Read r;
    r.status = Status::Unreadable;
    if (bytes.size() > SaveGames::MAX_FILE_SIZE) {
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
    if (!doc.isObject()) {
        r.status = Status::NotObject;
        r.reason = QStringLiteral("顶层不是对象");
        return r;
    }
    r.status = Status::Ok;
    r.record = doc.object();
    return r;
}

std::optional<Setup> parse_setup(const QJsonObject &o, const EventDatabase &events, QString *error,
                                 QStringList *skipped)
{
    if (!types_ok(o, error)) return std::nullopt;
    Setup s;
    if (o.contains("player_faction")) {
        const double f = o.value("player_faction").toDouble();
        if (f != 0 && f != 1) {
            *error = QStringLiteral("\"player_faction\" 只能是 0 或 1");
            return std::nullopt;
        }
        s.player_faction = f == 1 ? Faction::COUP : Faction::GOVERNMENT;
    }
    s.player_character_id = o.value("player_character").toString();
    s.ai_character_id = o.value("ai_character").toString();
    s.event_schedule = parse_schedule("event_schedule", o.value("event_schedule").toObject(), events, skipped);
    s.ai_event_schedule =
        parse_schedule("ai_event_schedule", o.value("ai_event_schedule").toObject(), events, skipped);
    if (o.contains("coup_placement")) s.coup_placement = parse_placement(o.value("coup_placement").toObject(), skipped);
    return s;
}
}
