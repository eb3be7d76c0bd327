/*
 * Resolves asset names against one root folder: the override when set, else the result of a search
 * made once and kept for the run.
 */
#include "core/assets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
QString g_override;

QString search_root()
{
    QStringList candidates;
    // The executable's folder is known only once the application object exists; a first search
    // before that tries the source tree alone and keeps the answer.
    if (QCoreApplication::instance()) {
        const QString exe = QCoreApplication::applicationDirPath();
        candidates << exe + "/assets" << exe + "/../share/valdmora/assets";
    }
    candidates << QStringLiteral(VALDMORA_SOURCE_ASSETS);
    for (const QString &c : candidates)
        if (QFileInfo(c + "/ui").isDir()) return QDir(c).canonicalPath();
    // No candidate has a "ui" folder: the source path is returned unchecked.
    return candidates.last();
}
}

namespace Assets {
QString root()
{
    if (!g_override.isEmpty()) return g_override;
    static const QString found = search_root();
    return found;
}

void set_root(const QString &dir) { g_override = dir; }
QString path(const QString &relative) { return root() + QLatin1Char('/') + relative; }
bool exists(const QString &relative) { return QFileInfo(path(relative)).isFile(); }
}
