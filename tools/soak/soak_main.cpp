// Plays any number of headless matches from a seed and prints the balance
// report. Exits 1 when any rule broke during the run.
//
//   soak [matches] [seed]        (defaults: 1000 matches, seed 1)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdio>

#include "core/core_services.h"
#include "core/log.h"
#include "soak_run.h"
#include "ui/ui_theme.h"

int main(int argc, char *argv[])
{
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Thousands of matches would print millions of log lines.
    qputenv("QT_LOGGING_RULES", "*.info=false");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Valdmora"));

    bool ok_count = true, ok_seed = true;
    const int count = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt(&ok_count) : 1000;
    const qulonglong seed = argc > 2 ? QString::fromLocal8Bit(argv[2]).toULongLong(&ok_seed) : 1;
    if (!ok_count || !ok_seed || count < 0 || argc > 3) {
        fprintf(stderr, "usage: soak [matches] [seed]\n");
        return 2;
    }

    CoreServices services;
    UITheme theme;
    QElapsedTimer clock;
    clock.start();
    const Soak::Totals totals = Soak::run(seed, count);
    const double secs = clock.nsecsElapsed() / 1e9;
    fputs(Soak::report(totals, seed).toUtf8().constData(), stdout);
    printf("\n%d matches in %.2f s (%.0f matches/s)\n", totals.matches, secs, secs > 0 ? totals.matches / secs : 0.0);
    return totals.failures.isEmpty() ? 0 : 1;
}
