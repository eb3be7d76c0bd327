#pragma once

#include <QString>

// Every log line reads "[Tag] text". Info goes to standard output, warnings and
// errors to standard error; the routing is done by one Qt message handler.
namespace Log {
void install_handler();
void info(const QString &tag, const QString &text);
void warn(const QString &tag, const QString &text);
void error(const QString &tag, const QString &text);
}
