#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <csignal>
#include <sys/resource.h>
#include <random>

#include "core/game_settings.h"
#include "match/save_games.h"
#include "match/save_games_record.h"
#include "save_loop_records.h"
#include "test_registry.h"
#include "test_services.h"

// A save killed at any moment (power cut, crash, the window closed by force)
// must leave the slot holding one whole record, old or new, never a torn mix.
class TestSaveInterrupted : public QObject {
    Q_OBJECT
private slots:
    void killed_saves_leave_one_whole_record()
    {
        TestServices s;
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        SaveGames::set_data_dir_for_tests(dir.path());
        const QJsonObject first = SaveLoopRecords::without_time(SaveLoopRecords::build(false));
        const QJsonObject second = SaveLoopRecords::without_time(SaveLoopRecords::build(true));
        QVERIFY(first != second);
        // The slot starts with the first record; the helper writes the
        // second before it says "saving", so every kill hits a slot that the
        // loop has already replaced at least once.
        QVERIFY(SaveGames::write_slot(2, SaveLoopRecords::build(false)));
        const QString path = SaveGames::_get_save_path(2);

        // Kill delays come from a fixed seed: the same run every time.
        std::mt19937 delays(20261230);
        int seen_first = 0, seen_second = 0;
        for (int round = 0; round < 100; ++round) {
            QProcess saver;
            saver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            saver.start(QStringLiteral(VALDMORA_SAVE_LOOP), {dir.path(), QStringLiteral("2")});
            QVERIFY2(saver.waitForStarted(10000), qPrintable(saver.errorString()));
            QVERIFY2(saver.waitForReadyRead(10000), "the save loop never started");
            QThread::usleep(delays() % 3000);
            ::kill(pid_t(saver.processId()), SIGKILL);
            QVERIFY(saver.waitForFinished(10000));
            QCOMPARE(saver.exitStatus(), QProcess::CrashExit);

            const SaveRecord::Read read = SaveRecord::read(path);
            QVERIFY2(read.status == SaveRecord::Status::Ok,
                     qPrintable(QStringLiteral("kill %1: %2").arg(round).arg(read.reason)));
            const QJsonObject got = SaveLoopRecords::without_time(read.record);
            const bool is_first = got == first, is_second = got == second;
            QVERIFY2(is_first || is_second, qPrintable(QStringLiteral("kill %1: a record that was never saved").arg(round)));
            seen_first += is_first;
            seen_second += is_second;
            GameSettings::instance().player_character_id.clear();
            QVERIFY(SaveGames::_do_load_from_title(2, GameSettings::instance()));
            QCOMPARE(GameSettings::instance().player_character_id,
                     is_first ? QStringLiteral("gov_krysh") : QStringLiteral("coup_druzhin"));
        }
        // How often each record survived depends on the machine's timing, so
        // it is only reported.
        qInfo("after %d kills: first record %d times, second %d times", 100, seen_first, seen_second);

        // The kills left temporaries (and maybe the lock file) beside the
        // slot; the next save clears them.
        QVERIFY(SaveGames::write_slot(2, SaveLoopRecords::build(false)));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                 QStringList{"save_slot_2.json"});
        SaveGames::set_data_dir_for_tests(QString());
    }

    // A file-size limit smaller than a record (ulimit -f): the save fails
    // like any other, the game goes on, and the slot keeps its old record.
    void a_file_size_limit_fails_the_save_and_keeps_the_game()
    {
        TestServices s;
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        SaveGames::set_data_dir_for_tests(dir.path());
        QVERIFY(SaveGames::write_slot(2, SaveLoopRecords::build(false)));
        const QString path = SaveGames::_get_save_path(2);
        const SaveRecord::Read before = SaveRecord::read(path);
        QCOMPARE(before.status, SaveRecord::Status::Ok);
        QVERIFY(before.record.size() > 0);

        QProcess saver;
        saver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Well below the record's size, which the helper's first save writes.
        saver.setChildProcessModifier([] {
            const rlimit small{512, 512};
            ::setrlimit(RLIMIT_FSIZE, &small);
        });
        saver.start(QStringLiteral(VALDMORA_SAVE_LOOP), {dir.path(), QStringLiteral("2"), QStringLiteral("1")});
        QVERIFY2(saver.waitForFinished(10000), qPrintable(saver.errorString()));
        QCOMPARE(saver.exitStatus(), QProcess::NormalExit); // not ended by SIGXFSZ
        QCOMPARE(saver.exitCode(), 1);                       // the save reported its failure
        QVERIFY(saver.readAllStandardOutput().isEmpty());    // and never said it had saved

        const SaveRecord::Read after = SaveRecord::read(path);
        QCOMPARE(after.status, SaveRecord::Status::Ok);
        QCOMPARE(after.record, before.record);
        // Nothing half-written is left beside the slot.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                 QStringList{"save_slot_2.json"});
        SaveGames::set_data_dir_for_tests(QString());
    }

    // Two games saving one slot at the same time: each save waits its turn,
    // none fails, and the slot ends with one whole record of the two.
    void two_games_saving_one_slot_both_succeed()
    {
        TestServices s;
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        SaveGames::set_data_dir_for_tests(dir.path());
        const QJsonObject first = SaveLoopRecords::without_time(SaveLoopRecords::build(false));
        const QJsonObject second = SaveLoopRecords::without_time(SaveLoopRecords::build(true));
        QProcess games[2];
        for (QProcess &game : games) {
            game.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            game.start(QStringLiteral(VALDMORA_SAVE_LOOP), {dir.path(), QStringLiteral("2"), QStringLiteral("200")});
            QVERIFY2(game.waitForStarted(10000), qPrintable(game.errorString()));
        }
        for (QProcess &game : games) {
            QVERIFY(game.waitForFinished(120000));
            QCOMPARE(game.exitStatus(), QProcess::NormalExit);
            QCOMPARE(game.exitCode(), 0); // every one of its saves reported success and was one
        }
        const SaveRecord::Read read = SaveRecord::read(SaveGames::_get_save_path(2));
        QVERIFY2(read.status == SaveRecord::Status::Ok, qPrintable(read.reason));
        const QJsonObject got = SaveLoopRecords::without_time(read.record);
        QVERIFY(got == first || got == second);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                 QStringList{"save_slot_2.json"});
        SaveGames::set_data_dir_for_tests(QString());
    }
};

VALDMORA_TEST(TestSaveInterrupted)
#include "test_save_interrupted.moc"
