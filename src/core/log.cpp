#include "core/log.h"

#include <QDebug>
#include <QLoggingCategory>
#include <cstdlib>

namespace {
FILE *g_out = nullptr;
FILE *g_err = nullptr;

void route(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    const QByteArray line = msg.toUtf8();
    const bool info = type == QtDebugMsg || type == QtInfoMsg;
    FILE *out = info ? (g_out ? g_out : stdout) : (g_err ? g_err : stderr);
    std::fwrite(line.constData(), 1, size_t(line.size()), out);
    std::fputc('\n', out);
    std::fflush(out);
    if (type == QtFatalMsg) std::abort();
}

QString line(const QString &tag, const QString &text) { return QLatin1Char('[') + tag + QLatin1String("] ") + text; }
}

namespace Log {
QtMessageHandler install_handler() { return qInstallMessageHandler(route); }
void set_streams(FILE *out, FILE *err)
{
    g_out = out;
    g_err = err;
}
void info(const QString &tag, const QString &text)
{
    // Headless runs turn info off; the line is then not worth building.
    if (!QLoggingCategory::defaultCategory()->isInfoEnabled()) return;
    qInfo().noquote() << line(tag, text);
}
void warn(const QString &tag, const QString &text) { qWarning().noquote() << line(tag, text); }
void error(const QString &tag, const QString &text) { qCritical().noquote() << line(tag, text); }
}
