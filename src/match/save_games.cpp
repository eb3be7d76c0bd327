#include "match/save_games.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QStandardPaths>
#include <sys/stat.h>
#include <unistd.h>

#include "core/log.h"
#include "match/save_file_write.h"
#include "match/save_games_record.h"

namespace {
// A save's time as the player's language writes a date and time; a stamp
// that does not read as one, as it is.
QString shown_time(const QString &stamp)
{
    const QDateTime t = QDateTime::fromString(stamp, Qt::ISODate);
    return t.isValid() ? QLocale().toString(t, QLocale::ShortFormat) : stamp;
}

QString g_dir_override;
// A save takes milliseconds; another game's lock held longer than this is not
// going away soon.
constexpr int DEFAULT_LOCK_TIMEOUT_MS = 2000;
int g_lock_timeout_ms = DEFAULT_LOCK_TIMEOUT_MS;

const QString TAG = QStringLiteral("存档"); // not translated: a log tag

bool valid_slot(int slot) { return slot >= 1 && slot <= SaveGames::SAVE_SLOTS; }
// The slots and the autosave: what can be read, loaded and deleted.
bool valid_entry(int slot) { return slot == SaveGames::AUTOSAVE || valid_slot(slot); }

QString file_name(int slot)
{
    return slot == SaveGames::AUTOSAVE ? QStringLiteral("autosave.json") : QStringLiteral("save_slot_%1.json").arg(slot);
}

QString path_of(int slot) { return SaveGames::data_dir() + QLatin1Char('/') + file_name(slot); }

QJsonObject schedule_to_json(const EventSchedule &schedule)
{
    QJsonObject o;
    for (const auto &[round, card] : schedule)
        if (card) o.insert(QString::number(round), card->id);
    return o;
}

QString name_of(int slot)
{
    return slot == SaveGames::AUTOSAVE ? QCoreApplication::translate("SaveGames", "自动存档") : QCoreApplication::translate("SaveGames", "槽位 %1").arg(slot);
}

std::optional<SaveRecord::Checked> checked_of(const SaveRecord::Read &r, QString *error)
{
    if (r.status != SaveRecord::Status::Ok) {
        *error = r.reason;
        return std::nullopt;
    }
    return SaveRecord::check(r.record, error);
}

SaveGames::Entry entry_of(int slot, const SaveRecord::Read &r)
{
    SaveGames::Entry e;
    e.slot = slot;
    e.exists = r.status != SaveRecord::Status::Missing;
    if (!e.exists) {
        e.label = QCoreApplication::translate("SaveGames", "%1 — 空").arg(name_of(slot));
        return e;
    }
    QString error;
    const std::optional<SaveRecord::Checked> c = checked_of(r, &error);
    if (!c) {
        e.label = QCoreApplication::translate("SaveGames", "%1 — 存档损坏").arg(name_of(slot));
        return e;
    }
    e.usable = true;
    e.resumable = c->match.has_value();
    e.timestamp = c->timestamp;
    // A tutorial match says so: it is not one of the record's.
    const bool tutorial = c->match && c->match->tutorial;
    e.label = (tutorial ? QCoreApplication::translate("SaveGames", "%1 — 教程 第%2回合 %3  %4")
                        : QCoreApplication::translate("SaveGames", "%1 — 第%2回合 %3  %4"))
                  .arg(name_of(slot))
                  .arg(c->round)
                  .arg(faction_display_name(c->setup.player_faction))
                  .arg(shown_time(c->timestamp));
    return e;
}

// The load after the read; `path` names the file in the log. One warning for
// a file that cannot be used, and then nothing changes. A resume (`resumed`
// given) needs a record that holds the match.
bool take_record(int slot, const QString &path, const SaveRecord::Read &r, MatchSetup &setup,
                 std::optional<MatchState> *resumed)
{
    const bool resume = resumed != nullptr;
    if (r.status == SaveRecord::Status::Missing) return false;
    if (r.status != SaveRecord::Status::Ok) {
        Log::warn(TAG, QStringLiteral("存档无法读取: %1 (%2)").arg(path, r.reason));
        return false;
    }
    QString error;
    const std::optional<SaveRecord::Checked> checked = SaveRecord::check(r.record, &error);
    if (!checked) {
        Log::warn(TAG, QStringLiteral("存档内容无效: %1 (%2)").arg(path, error));
        return false;
    }
    if (resume && !checked->match) {
        Log::warn(TAG, QStringLiteral("存档只含开局设置，无法继续: ") + path);
        return false;
    }
    checked->setup.copy_to(setup);
    if (resume) {
        *resumed = checked->match;
        // A record from before the deployment was saved keeps the run's own,
        // for the match as for the setup record.
        if (!checked->setup.coup_placement) (*resumed)->coup_placement = setup.coup_placement;
        Log::info(TAG, slot == SaveGames::AUTOSAVE
                           ? QCoreApplication::translate("SaveGames", "继续对局：自动存档，第%1回合").arg(checked->match->round)
                           : QCoreApplication::translate("SaveGames", "继续对局：槽位 %1，第%2回合").arg(slot).arg(checked->match->round));
    } else {
        Log::info(TAG, QStringLiteral("读取%1，重新开始").arg(name_of(slot)));
    }
    return true;
}

}

namespace {
bool write_entry(int slot, const QJsonObject &record)
{
    const QString dir = SaveGames::data_dir();
    if (!QDir().mkpath(dir)) {
        Log::warn(TAG, QStringLiteral("无法创建存档目录: ") + dir);
        return false;
    }
    const QString path = path_of(slot);
    QString reason;
    if (!SaveFiles::write_whole(path, QJsonDocument(record).toJson(QJsonDocument::Compact), g_lock_timeout_ms,
                                &reason)) {
        Log::warn(TAG, QStringLiteral("无法写入存档: %1 (%2)").arg(path, reason));
        return false;
    }
    return true;
}
}

namespace SaveGames {
QString data_dir()
{
    if (!g_dir_override.isEmpty()) return g_dir_override;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void set_data_dir(const QString &dir) { g_dir_override = dir; }
void set_data_dir_for_tests(const QString &dir) { set_data_dir(dir); }

QString _get_save_path(int slot) { return path_of(slot); }
QString autosave_path() { return path_of(AUTOSAVE); }

QJsonObject build_save_data(const MatchState &live)
{
    // The match's own setup: what it was started (or resumed) from.
    const MatchSetup &gs = live.setup();

    QJsonObject o;
    o.insert("timestamp", QDateTime::currentDateTime().toString(QLatin1String(SaveRecord::TIMESTAMP_FORMAT)));
    o.insert("player_faction", faction_value(gs.player_faction));
    o.insert("player_character", gs.player_character_id);
    o.insert("ai_character", gs.ai_character_id);
    o.insert("rules", SaveRecord::rules_text(gs.classic_rules));

    // Schedules by card id, so they load back as the catalogue's own cards.
    o.insert("event_schedule", schedule_to_json(gs.event_schedule));
    o.insert("ai_event_schedule", schedule_to_json(gs.ai_event_schedule));

    // The deployment too: without it a match loaded after a fresh start would
    // have no coup units. Left out when it is not one the setup screens make
    // for this match (a run that loaded an older save keeps an earlier
    // match's, or none): the load then keeps the run's own, as for older saves.
    const QString &coup_character =
        gs.player_faction == Faction::COUP ? gs.player_character_id : gs.ai_character_id;
    if (SaveRecord::placement_ok(gs.coup_placement, coup_character)) {
        QJsonObject placement;
        for (const auto &[index, units] : gs.coup_placement) placement.insert(QString::number(index), units);
        o.insert("coup_placement", placement);
    }

    // Round, turn, points, the board (always 14 locations) and the rest of
    // the match, as a resume will pick it up. The load's own check decides:
    // a state no resume could take (none started, or one the rules never
    // reach) is kept as its setup alone, the first version, never as a file
    // that would read as damaged.
    const MatchState match = SaveRecord::at_sound_point(live);
    QJsonObject full = o;
    full.insert("version", SaveRecord::VERSION);
    SaveRecord::write_match(match, full);
    QString error;
    if (SaveRecord::check(full, &error)) return full;
    if (match.step != MatchStep::SETUP)
        Log::warn(TAG, QStringLiteral("对局状态无法继续 (%1)，只保存开局设置").arg(error));
    o.insert("version", 1);
    SaveRecord::write_match(match, o, 1);
    return o;
}

bool write_slot(int slot, const QJsonObject &record)
{
    if (!valid_slot(slot)) {
        Log::warn(TAG, QStringLiteral("无效槽位: %1").arg(slot));
        return false;
    }
    if (!write_entry(slot, record)) return false;
    Log::info(TAG, QStringLiteral("已保存槽位 %1（第%2回合）").arg(slot).arg(record.value("round").toInt()));
    return true;
}

bool write_autosave(const QJsonObject &record)
{
    if (!write_entry(AUTOSAVE, record)) return false;
    Log::info(TAG, QStringLiteral("已自动保存（第%1回合）").arg(record.value("round").toInt()));
    return true;
}

bool slot_file_exists(int slot)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path_of(slot)).constData(), &st) == 0;
}

Entry entry(int slot) { return entry_of(slot, SaveRecord::read(path_of(slot))); }
QString slot_label(int slot) { return entry(slot).label; }
QString slot_label_from_bytes(int slot, const QByteArray &bytes) { return entry_of(slot, SaveRecord::parse(bytes)).label; }

bool _do_load_from_title(int slot, MatchSetup &setup)
{
    if (!valid_entry(slot)) return false;
    return take_record(slot, path_of(slot), SaveRecord::read(path_of(slot)), setup, nullptr);
}

std::optional<MatchState> resume_from_title(int slot, MatchSetup &setup)
{
    std::optional<MatchState> resumed;
    if (!valid_entry(slot)) return resumed;
    if (!take_record(slot, path_of(slot), SaveRecord::read(path_of(slot)), setup, &resumed)) resumed.reset();
    return resumed;
}

bool load_from_bytes(int slot, const QByteArray &bytes, MatchSetup &setup, std::optional<MatchState> *resumed)
{
    if (!valid_entry(slot)) return false;
    return take_record(slot, path_of(slot), SaveRecord::parse(bytes), setup, resumed);
}

int most_recent_resumable()
{
    int best = -1;
    QString newest;
    for (int slot = AUTOSAVE; slot <= SAVE_SLOTS; ++slot) {
        const Entry e = entry(slot);
        // The same second: the autosave, read first, stays ahead.
        if (e.resumable && (best < 0 || e.timestamp > newest)) {
            best = slot;
            newest = e.timestamp;
        }
    }
    return best;
}

bool delete_slot(int slot)
{
    if (!valid_entry(slot)) return false;
    const QString path = path_of(slot);
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0) return false;
    // A link goes, never its target; QDir removes links inside without following them.
    if (S_ISDIR(st.st_mode)) return QDir(path).removeRecursively();
    return ::unlink(native.constData()) == 0;
}

void set_lock_timeout_for_tests(int ms) { g_lock_timeout_ms = ms < 0 ? DEFAULT_LOCK_TIMEOUT_MS : ms; }
}
