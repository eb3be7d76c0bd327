#pragma once

#include <QString>
#include <QtGlobal>
#include <cstdio>

// Every log line reads "[Tag] text". Info goes to standard output, warnings and
// errors to standard error; the routing is done by one Qt message handler.
namespace Log {
// Returns the handler it replaced.
QtMessageHandler install_handler();
// Where the handler writes (tests capture it); nullptr: back to stdout/stderr.
void set_streams(FILE *out, FILE *err);
void info(const QString &tag, const QString &text);
void warn(const QString &tag, const QString &text);
void error(const QString &tag, const QString &text);
}
