#include "match/save_games.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSaveFile>
#include <QStandardPaths>

#include "core/event_database.h"
#include "core/game_manager.h"
#include "core/game_settings.h"
#include "core/log.h"
#include "match/save_games_record.h"

namespace {
QString g_dir_override;

const QString TAG = QStringLiteral("存档");

bool valid_slot(int slot) { return slot >= 1 && slot <= SaveGames::SAVE_SLOTS; }

QJsonObject schedule_to_json(const EventSchedule &schedule)
{
    QJsonObject o;
    for (const auto &[round, card] : schedule)
        if (card) o.insert(QString::number(round), card->id);
    return o;
}

QJsonObject location_to_json(const LocationState &loc)
{
    QJsonObject o;
    o.insert("controller", faction_value(loc.controller));
    o.insert("units", loc.units);
    o.insert("has_neutral", loc.has_neutral_units);
    return o;
}

QString label_of(int slot, const SaveRecord::Read &r)
{
    if (r.status != SaveRecord::Status::Ok) return QStringLiteral("槽位 %1 — 空").arg(slot);
    // A value of the wrong type reads as missing.
    const QJsonValue round = r.record.value("round");
    const QJsonValue faction = r.record.value("player_faction");
    const QJsonValue stamp = r.record.value("timestamp");
    const bool government = !faction.isDouble() || faction.toDouble() == 0;
    return QStringLiteral("槽位 %1 — 第%2回合 %3  %4")
        .arg(slot)
        .arg(round.isDouble() ? round.toInt(0) : 0)
        .arg(faction_display_name(government ? Faction::GOVERNMENT : Faction::COUP))
        .arg(stamp.isString() ? stamp.toString() : QString());
}

// The load after the read; `path` names the file in the log.
bool take_setup(int slot, const QString &path, const SaveRecord::Read &r)
{
    if (r.status == SaveRecord::Status::Missing) return false;
    if (r.status != SaveRecord::Status::Ok) {
        Log::warn(TAG, QStringLiteral("存档无法读取: %1 (%2)").arg(path, r.reason));
        return false;
    }
    QStringList skipped;
    QString error;
    const std::optional<SaveRecord::Setup> setup =
        SaveRecord::parse_setup(r.record, EventDatabase::instance(), &error, &skipped);
    if (!setup) {
        Log::warn(TAG, QStringLiteral("存档内容无效: %1 (%2)").arg(path, error));
        return false;
    }
    for (const QString &s : skipped) Log::warn(TAG, QStringLiteral("存档条目已忽略: ") + s);

    GameSettings &gs = GameSettings::instance();
    gs.player_faction = setup->player_faction;
    gs.player_character_id = setup->player_character_id;
    gs.ai_character_id = setup->ai_character_id;
    gs.event_schedule = setup->event_schedule;
    gs.ai_event_schedule = setup->ai_event_schedule;
    if (setup->coup_placement) gs.coup_placement = *setup->coup_placement;
    Log::info(TAG, QStringLiteral("读取槽位 %1").arg(slot));
    return true;
}
}

namespace SaveGames {
QString data_dir()
{
    if (!g_dir_override.isEmpty()) return g_dir_override;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void set_data_dir_for_tests(const QString &dir) { g_dir_override = dir; }

QString _get_save_path(int slot) { return data_dir() + QStringLiteral("/save_slot_%1.json").arg(slot); }

QJsonObject _build_save_data()
{
    const GameManager &gm = GameManager::instance();
    const GameSettings &gs = GameSettings::instance();

    QJsonObject o;
    o.insert("version", 1);
    o.insert("timestamp", QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")));
    o.insert("round", gm.current_round);
    o.insert("faction", faction_value(gm.current_faction));
    o.insert("phase", static_cast<int>(gm.current_phase));
    o.insert("player_faction", faction_value(gs.player_faction));
    o.insert("player_character", gs.player_character_id);
    o.insert("ai_character", gs.ai_character_id);
    o.insert("gov_ap", gm.get_action_points(Faction::GOVERNMENT));
    o.insert("coup_ap", gm.get_action_points(Faction::COUP));

    // Always 14, even before the board is laid out.
    QJsonArray locations;
    for (int i = 0; i < 14; ++i) {
        const LocationState *loc = gm.get_location(i);
        locations.append(location_to_json(loc ? *loc : LocationState(i)));
    }
    o.insert("locations", locations);
    o.insert("event_effects", effects_to_json(gm.event_effects));

    // Schedules by card id, so they load back as the catalogue's own cards.
    o.insert("event_schedule", schedule_to_json(gs.event_schedule));
    o.insert("ai_event_schedule", schedule_to_json(gs.ai_event_schedule));

    // The deployment too: without it a match loaded after a fresh start would
    // have no coup units.
    QJsonObject placement;
    for (const auto &[index, units] : gs.coup_placement) placement.insert(QString::number(index), units);
    o.insert("coup_placement", placement);
    return o;
}

bool write_slot(int slot, const QJsonObject &record)
{
    if (!valid_slot(slot)) {
        Log::warn(TAG, QStringLiteral("无效槽位: %1").arg(slot));
        return false;
    }
    const QString dir = data_dir();
    if (!QDir().mkpath(dir)) {
        Log::warn(TAG, QStringLiteral("无法创建存档目录: ") + dir);
        return false;
    }
    // QSaveFile writes beside the target and renames on commit, so a failed
    // save never leaves a half-written slot behind.
    QSaveFile file(_get_save_path(slot));
    // Unbuffered, so write() reports a short write (disk full, size limit);
    // buffered, the flush inside commit() lets a cut file through.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        Log::warn(TAG, QStringLiteral("无法写入存档: %1 (%2)").arg(file.fileName(), file.errorString()));
        return false;
    }
    const QByteArray text = QJsonDocument(record).toJson(QJsonDocument::Compact);
    if (file.write(text) != text.size() || !file.commit()) {
        Log::warn(TAG, QStringLiteral("无法写入存档: %1 (%2)").arg(file.fileName(), file.errorString()));
        file.cancelWriting();
        return false;
    }
    return true;
}

bool slot_file_exists(int slot) { return QFileInfo::exists(_get_save_path(slot)); }

QString slot_label(int slot) { return label_of(slot, SaveRecord::read(_get_save_path(slot))); }
QString slot_label_from_bytes(int slot, const QByteArray &bytes) { return label_of(slot, SaveRecord::parse(bytes)); }

bool _do_load_from_title(int slot)
{
    if (!valid_slot(slot)) return false;
    const QString path = _get_save_path(slot);
    return take_setup(slot, path, SaveRecord::read(path));
}

bool load_from_bytes(int slot, const QByteArray &bytes)
{
    if (!valid_slot(slot)) return false;
    return take_setup(slot, _get_save_path(slot), SaveRecord::parse(bytes));
}

bool delete_slot(int slot)
{
    if (!valid_slot(slot)) return false;
    return QFile::remove(_get_save_path(slot));
}
}
