// Helper of the interrupted-save test: writes two different save records into
// one slot, turn about, until it is killed or has saved `count` times. Prints
// "saving" once the second record has been written whole, so the test knows
// the slot has changed. Exits 1 at the first save that fails.
//
//   save_loop <data folder> <slot> [count]
#include <QCoreApplication>
#include <QThread>
#include <cstdio>
#include <cstdlib>

#include "core/core_services.h"
#include "match/save_games.h"
#include "save_loop_records.h"

int main(int argc, char *argv[])
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
    QCoreApplication app(argc, argv);
    if (argc != 3 && argc != 4) {
        fprintf(stderr, "usage: save_loop <data folder> <slot> [count]\n");
        return 2;
    }
    CoreServices services;
    SaveGames::set_data_dir_for_tests(QString::fromLocal8Bit(argv[1]));
    const int slot = atoi(argv[2]);
    const QJsonObject records[2] = {SaveLoopRecords::build(false), SaveLoopRecords::build(true)};
    if (!SaveGames::write_slot(slot, records[1])) return 1;
    puts("saving");
    fflush(stdout);
    const long count = argc == 4 ? atol(argv[3]) : -1;
    for (long i = 0; count < 0 || i < count; ++i) {
        if (!SaveGames::write_slot(slot, records[i % 2])) return 1;
        // Counted saves stand for a game saving now and then: a tight loop
        // would take the lock back before the other game's next try.
        if (count >= 0) QThread::usleep(2000);
    }
    return 0;
}
