/*
 * Sends log lines through Qt's logging categories to one handler that writes them to a stream. The
 * tag-only calls find their category with category_of; each line is then built as "[Tag] text" and
 * handed to Qt, which drops it if the category is off. What remains reaches route, but only after
 * install_handler has been called. set_streams can redirect the output at any point.
 */
#include "core/log.h"

#include <QDebug>
#include <QHash>
#include <cstdlib>

Q_LOGGING_CATEGORY(lc_core, "valdmora.core")
Q_LOGGING_CATEGORY(lc_settings, "valdmora.settings")
Q_LOGGING_CATEGORY(lc_save, "valdmora.save")
Q_LOGGING_CATEGORY(lc_match, "valdmora.match")
Q_LOGGING_CATEGORY(lc_ai, "valdmora.ai")
Q_LOGGING_CATEGORY(lc_setup, "valdmora.setup")
Q_LOGGING_CATEGORY(lc_ui, "valdmora.ui")
Q_LOGGING_CATEGORY(lc_sound, "valdmora.sound")
Q_LOGGING_CATEGORY(lc_other, "valdmora.other")

namespace {
// Null means the standard stream, which route picks at each write, so resetting to null takes
// effect from the next line.
FILE *g_out = nullptr;
FILE *g_err = nullptr;

// Once installed, this receives every Qt message in the process, including Qt's own warnings,
// which carry no "[Tag]" prefix.
void route(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    const QByteArray line = msg.toUtf8();
    const bool info = type == QtDebugMsg || type == QtInfoMsg;
    FILE *out = info ? (g_out ? g_out : stdout) : (g_err ? g_err : stderr);
    std::fwrite(line.constData(), 1, size_t(line.size()), out);
    std::fputc('\n', out);
    // Flushing each line keeps the log complete up to a crash. It also gets a fatal message's text
    // out before the abort below, which need not flush buffers.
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

const QLoggingCategory &category_of(const QString &tag)
{
    using Category = const QLoggingCategory &(*)();
    // The table stores the category functions, not their results, so only the one that is found
    // gets called.
    static const QHash<QString, Category> table = {
        {QStringLiteral("GameSettings"), lc_core},
        {QStringLiteral("MapData"), lc_core},
        {QStringLiteral("CardDatabase"), lc_core},
        {QStringLiteral("CharacterDatabase"), lc_core},
        {QStringLiteral("EventDatabase"), lc_core},
        {QStringLiteral("Settings"), lc_settings},
        {QStringLiteral("存档"), lc_save}, // not translated: a log tag
        {QStringLiteral("对局"), lc_match}, // not translated: a log tag
        {QStringLiteral("事件"), lc_match}, // not translated: a log tag
        {QStringLiteral("角色选择"), lc_setup}, // not translated: a log tag
        {QStringLiteral("事件安排"), lc_setup}, // not translated: a log tag
        {QStringLiteral("部署"), lc_setup}, // not translated: a log tag
        {QStringLiteral("UITheme"), lc_ui},
        {QStringLiteral("Fonts"), lc_ui},
        {QStringLiteral("MapRenderer"), lc_ui},
        {QStringLiteral("SFX"), lc_sound},
    };
    // "Fonts" gives lc_ui; a tag without an entry, such as "GameManager", falls back to lc_other.
    const Category found = table.value(tag, lc_other);
    return found();
}

void info(const QLoggingCategory &category, const QString &tag, const QString &text)
{
    // qCInfo builds the line only when the category is on.
    qCInfo(category).noquote() << line(tag, text);
}
void warn(const QLoggingCategory &category, const QString &tag, const QString &text)
{
    // noquote() stops QDebug from putting the text in quotation marks and escaping characters in
    // it.
    qCWarning(category).noquote() << line(tag, text);
}
void info(const QString &tag, const QString &text) { info(category_of(tag), tag, text); }
void warn(const QString &tag, const QString &text) { warn(category_of(tag), tag, text); }
// Logs at Qt's critical level, so a rule that turns off a category's warnings leaves its errors
// on.
void error(const QString &tag, const QString &text)
{
    qCCritical(category_of(tag)).noquote() << line(tag, text);
}
}
