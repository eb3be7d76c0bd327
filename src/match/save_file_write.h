#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

// The write under every save file, apart from what a record means.
namespace SaveFiles {
// Replaces whatever stands at `path` (a link is replaced, never followed) with
// a whole new file holding `text`. Waits up to `lock_timeout_ms` for another
// running game's save of the same file, and first removes the leftovers of a
// save killed before its rename. False with the reason on any failure, and
// then the old entry is untouched.
bool write_whole(const QString &path, const QByteArray &text, int lock_timeout_ms, QString *reason);
// The same write, for a file that grows from what it holds: `make` runs while
// the lock is held, reads what stands there now and gives the new text, or
// nothing to leave the file as it is (true). Two games adding to the same file
// at once then keep both additions.
bool update_whole(const QString &path, const std::function<std::optional<QByteArray>()> &make, int lock_timeout_ms,
                  QString *reason);
}
