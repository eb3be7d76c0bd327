#include "core/log.h"

#include <QDebug>
#include <QtGlobal>
#include <cstdio>

namespace {
void route(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    const QByteArray line = msg.toUtf8();
    FILE *out = (type == QtDebugMsg || type == QtInfoMsg) ? stdout : stderr;
    std::fwrite(line.constData(), 1, size_t(line.size()), out);
    std::fputc('\n', out);
    std::fflush(out);
    if (type == QtFatalMsg) std::abort();
}

QString line(const QString &tag, const QString &text) { return QLatin1Char('[') + tag + QLatin1String("] ") + text; }
}

namespace Log {
void install_handler() { qInstallMessageHandler(route); }
void info(const QString &tag, const QString &text) { qInfo().noquote() << line(tag, text); }
void warn(const QString &tag, const QString &text) { qWarning().noquote() << line(tag, text); }
void error(const QString &tag, const QString &text) { qCritical().noquote() << line(tag, text); }
}
