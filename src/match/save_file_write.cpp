#include "match/save_file_write.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/log.h"

namespace {
const QString TAG = QStringLiteral("存档"); // not translated: a log tag

QString errno_text(int e) { return QString::fromLocal8Bit(std::strerror(e)); }

// Leftovers of a save that was killed before its rename; only ever called
// under the slot's lock, so no other game is still writing one of them.
void remove_stale_temporaries(const QString &path)
{
    const QFileInfo entry(path);
    const QDir dir = entry.dir();
    const QString stem = entry.fileName() + QLatin1Char('.');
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
                error_ = QCoreApplication::translate("SaveGames", "另一个游戏正在保存该槽位");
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
        *reason = QCoreApplication::translate("SaveGames", "槽位处是文件夹");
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

namespace SaveFiles {
bool write_whole(const QString &path, const QByteArray &text, int lock_timeout_ms, QString *reason)
{
    return update_whole(path, [&text] { return std::optional<QByteArray>(text); }, lock_timeout_ms, reason);
}

bool update_whole(const QString &path, const std::function<std::optional<QByteArray>()> &make, int lock_timeout_ms,
                  QString *reason)
{
    // Another running game may save the same file: one at a time, so neither
    // takes the other's temporary for a stale one, and each knows its outcome.
    const SlotLock lock(path + QStringLiteral(".lock"), lock_timeout_ms);
    if (!lock.held()) {
        *reason = lock.error();
        return false;
    }
    remove_stale_temporaries(path);
    const std::optional<QByteArray> text = make();
    return !text || replace_file(path, *text, reason);
}
}
