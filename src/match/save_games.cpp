#include "match/save_games.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QElapsedTimer>
#include <QThread>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/game_manager.h"
#include "core/game_settings.h"
#include "core/log.h"
#include "match/save_games_record.h"

namespace {
QString g_dir_override;
// A save takes milliseconds; another game's lock held longer than this is not
// going away soon.
constexpr int DEFAULT_LOCK_TIMEOUT_MS = 2000;
int g_lock_timeout_ms = DEFAULT_LOCK_TIMEOUT_MS;

const QString TAG = QStringLiteral("存档");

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
    return slot == SaveGames::AUTOSAVE ? QStringLiteral("自动存档") : QStringLiteral("槽位 %1").arg(slot);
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
        e.label = QStringLiteral("%1 — 空").arg(name_of(slot));
        return e;
    }
    QString error;
    const std::optional<SaveRecord::Checked> c = checked_of(r, &error);
    if (!c) {
        e.label = QStringLiteral("%1 — 存档损坏").arg(name_of(slot));
        return e;
    }
    e.usable = true;
    e.resumable = c->match.has_value();
    e.timestamp = c->timestamp;
    e.label = QStringLiteral("%1 — 第%2回合 %3  %4")
                  .arg(name_of(slot))
                  .arg(c->round)
                  .arg(faction_display_name(c->setup.player_faction))
                  .arg(c->timestamp);
    return e;
}

std::optional<MatchState> g_pending_resume;

// The load after the read; `path` names the file in the log. One warning for
// a file that cannot be used, and then nothing changes. A resume needs a
// record that holds the match.
bool take_record(int slot, const QString &path, const SaveRecord::Read &r, bool resume)
{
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
    checked->setup.copy_to(GameSettings::instance());
    if (resume) {
        g_pending_resume = checked->match;
        Log::info(TAG, slot == SaveGames::AUTOSAVE
                           ? QStringLiteral("继续对局：自动存档，第%1回合").arg(checked->match->round)
                           : QStringLiteral("继续对局：槽位 %1，第%2回合").arg(slot).arg(checked->match->round));
    } else {
        g_pending_resume.reset();
        Log::info(TAG, QStringLiteral("读取%1，重新开始").arg(name_of(slot)));
    }
    return true;
}

QString errno_text(int e) { return QString::fromLocal8Bit(std::strerror(e)); }

// Leftovers of a save that was killed before its rename; only ever called
// under the slot's lock, so no other game is still writing one of them.
void remove_stale_temporaries(int slot)
{
    const QDir dir(SaveGames::data_dir());
    const QString stem = file_name(slot) + QLatin1Char('.');
    const QRegularExpression temporary(QStringLiteral("^") + QRegularExpression::escape(stem) +
                                       QStringLiteral("[A-Za-z0-9]{6}$"));
    const QStringList names =
        dir.entryList({stem + QStringLiteral("??????")}, QDir::AllEntries | QDir::System | QDir::Hidden);
    for (const QString &name : names) {
        if (!temporary.match(name).hasMatch()) continue;
        const QByteArray native = QFile::encodeName(dir.filePath(name));
        struct stat st {};
        // A folder of that name is not ours to empty; a link goes, its target stays.
        if (::lstat(native.constData(), &st) != 0 || S_ISDIR(st.st_mode)) continue;
        if (::unlink(native.constData()) == 0)
            Log::info(TAG, QStringLiteral("已清除中断的临时存档: ") + name);
    }
}

// A lock file beside the slot, held with flock(): the kernel lets go when its
// holder dies, so a game killed mid-save never blocks the next one. The file
// goes when the save is done; a waiter that locked a file removed meanwhile
// sees another inode under the name and tries again.
class SlotLock {
public:
    SlotLock(const QString &path, int timeout_ms) : path_(QFile::encodeName(path))
    {
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            fd_ = ::open(path_.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (fd_ < 0) {
                error_ = errno_text(errno);
                return;
            }
            if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
                struct stat held {}, named {};
                if (::fstat(fd_, &held) == 0 && ::lstat(path_.constData(), &named) == 0 &&
                    held.st_dev == named.st_dev && held.st_ino == named.st_ino)
                    return;
            } else if (errno != EWOULDBLOCK && errno != EINTR) {
                error_ = errno_text(errno);
                ::close(fd_); // not ours: the file stays for whoever holds it
                fd_ = -1;
                return;
            }
            ::close(fd_);
            fd_ = -1;
            if (clock.elapsed() >= timeout_ms) {
                error_ = QStringLiteral("另一个游戏正在保存该槽位");
                return;
            }
            QThread::msleep(5);
        }
    }
    ~SlotLock() { release(); }
    SlotLock(const SlotLock &) = delete;
    SlotLock &operator=(const SlotLock &) = delete;

    bool held() const { return fd_ >= 0; }
    const QString &error() const { return error_; }

private:
    void release()
    {
        if (fd_ < 0) return;
        ::unlink(path_.constData());
        ::close(fd_);
        fd_ = -1;
    }
    QByteArray path_;
    int fd_ = -1;
    QString error_;
};

// A fresh file beside the slot, filled and flushed to disk, then renamed over
// the slot's entry. The rename replaces whatever stands there: a link is
// replaced, never written through. A failure at any step leaves the old entry
// as it was and no temporary behind.
bool replace_file(const QString &path, const QByteArray &text, QString *reason)
{
    const QByteArray target = QFile::encodeName(path);
    struct stat old {};
    const bool exists = ::lstat(target.constData(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode)) {
        *reason = QStringLiteral("槽位处是文件夹");
        return false;
    }
    QByteArray temp;
    int fd = -1;
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    for (int attempt = 0; attempt < 64 && fd < 0; ++attempt) {
        temp = target + '.';
        for (int i = 0; i < 6; ++i) temp += letters[QRandomGenerator::global()->bounded(52)];
        fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        *reason = errno_text(errno);
        return false;
    }
    int error = 0;
    // An overwritten save keeps its permissions.
    if (exists && S_ISREG(old.st_mode) && ::fchmod(fd, old.st_mode & 07777) != 0) error = errno;
    for (qsizetype done = 0; !error && done < text.size();) {
        const ssize_t n = ::write(fd, text.constData() + done, size_t(text.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) error = n < 0 ? errno : EIO;
        else done += n;
    }
    // On disk before the rename: a power cut then leaves old or new, whole.
    if (!error && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && !error) error = errno;
    if (!error && ::rename(temp.constData(), target.constData()) != 0) error = errno;
    if (error) {
        *reason = errno_text(error);
        ::unlink(temp.constData());
        return false;
    }
    const QByteArray dir = QFile::encodeName(QFileInfo(path).path());
    const int dir_fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir_fd >= 0) {
        ::fsync(dir_fd);
        ::close(dir_fd);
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
    // Another running game may save the same file: one at a time, so neither
    // takes the other's temporary for a stale one, and each knows its outcome.
    const SlotLock lock(path + QStringLiteral(".lock"), g_lock_timeout_ms);
    if (!lock.held()) {
        Log::warn(TAG, QStringLiteral("无法写入存档: %1 (%2)").arg(path, lock.error()));
        return false;
    }
    remove_stale_temporaries(slot);
    QString reason;
    if (!replace_file(path, QJsonDocument(record).toJson(QJsonDocument::Compact), &reason)) {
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

void set_data_dir_for_tests(const QString &dir) { g_dir_override = dir; }

QString _get_save_path(int slot) { return path_of(slot); }
QString autosave_path() { return path_of(AUTOSAVE); }

QJsonObject _build_save_data()
{
    const GameManager &gm = GameManager::instance();
    const GameSettings &gs = GameSettings::instance();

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
    const MatchState match = SaveRecord::at_sound_point(gm.state());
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

bool _do_load_from_title(int slot)
{
    if (!valid_entry(slot)) return false;
    return take_record(slot, path_of(slot), SaveRecord::read(path_of(slot)), false);
}

bool resume_from_title(int slot)
{
    if (!valid_entry(slot)) return false;
    return take_record(slot, path_of(slot), SaveRecord::read(path_of(slot)), true);
}

bool load_from_bytes(int slot, const QByteArray &bytes, bool resume)
{
    if (!valid_entry(slot)) return false;
    return take_record(slot, path_of(slot), SaveRecord::parse(bytes), resume);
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

std::optional<MatchState> take_pending_resume()
{
    std::optional<MatchState> s = std::move(g_pending_resume);
    g_pending_resume.reset();
    return s;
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
