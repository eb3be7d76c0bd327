#pragma once

#include <QLoggingCategory>
#include <QString>
#include <QtGlobal>
#include <cstdio>

// Every log line reads "[Tag] text". Info goes to standard output, warnings and
// errors to standard error; the routing is done by one Qt message handler.
//
// Each line belongs to the category of its subsystem, found from its tag, so
// QT_LOGGING_RULES turns a subsystem on or off ("valdmora.save.info=false",
// "valdmora.*.warning=false"). A tag the table does not know goes to
// valdmora.other.
Q_DECLARE_LOGGING_CATEGORY(lc_core)     // valdmora.core: the rules-core services
Q_DECLARE_LOGGING_CATEGORY(lc_settings) // valdmora.settings: the player's preferences
Q_DECLARE_LOGGING_CATEGORY(lc_save)     // valdmora.save: save files
Q_DECLARE_LOGGING_CATEGORY(lc_match)    // valdmora.match: rounds and events of a match
Q_DECLARE_LOGGING_CATEGORY(lc_ai)       // valdmora.ai: the computer's own choices
Q_DECLARE_LOGGING_CATEGORY(lc_setup)    // valdmora.setup: the setup screens
Q_DECLARE_LOGGING_CATEGORY(lc_ui)       // valdmora.ui: theme, fonts, map view
Q_DECLARE_LOGGING_CATEGORY(lc_sound)    // valdmora.sound: sound cues
Q_DECLARE_LOGGING_CATEGORY(lc_other)    // valdmora.other

namespace Log {
// Returns the handler it replaced.
QtMessageHandler install_handler();
// Where the handler writes (tests capture it); nullptr: back to stdout/stderr.
void set_streams(FILE *out, FILE *err);
// The category a tag's lines go to.
const QLoggingCategory &category_of(const QString &tag);
void info(const QString &tag, const QString &text);
void warn(const QString &tag, const QString &text);
void error(const QString &tag, const QString &text);
// The same in a category chosen by the caller, where one tag serves two
// subsystems (the computer's deployment is logged as 部署, like the player's).
void info(const QLoggingCategory &category, const QString &tag, const QString &text);
void warn(const QLoggingCategory &category, const QString &tag, const QString &text);
}
