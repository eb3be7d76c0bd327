#include <QDir>
#include <QFile>
#include <QImage>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTest>

#include "core/assets.h"
#include "match/save_games.h"
#include "sound/sfx.h"
#include "monkey.h"
#include "test_registry.h"
#include "test_services.h"

namespace {
enum class Condition { Normal, NoAssets, NoAudio, ReadOnlyData };

constexpr ScreenId ALL_SCREENS[] = {ScreenId::Title,         ScreenId::FactionSelect, ScreenId::CharacterSelect,
                                    ScreenId::EventSchedule, ScreenId::CoupPlacement, ScreenId::Match,
                                    ScreenId::Tutorial};

// Something was drawn: a screen that falls back to nothing shows one colour.
bool drew_something(const QImage &img)
{
    const QRgb first = img.pixel(0, 0);
    for (int y = 0; y < img.height(); y += 7)
        for (int x = 0; x < img.width(); x += 7)
            if (img.pixel(x, y) != first) return true;
    return false;
}
}

// Thousands of seeded random clicks and keys over every screen, through the
// real window: nothing crashes, every screen keeps drawing, and the board
// keeps its rules. Each condition is one a player's machine may have.
class TestMonkey : public QObject {
    Q_OBJECT
private slots:
    void init() { QLoggingCategory::setFilterRules(QStringLiteral("*.info=false\n*.warning=false")); }
    void cleanup()
    {
        QLoggingCategory::setFilterRules(QString());
        Assets::set_root(QString());
        SaveGames::set_data_dir_for_tests(QString());
    }

    void random_input_on_every_screen_data()
    {
        QTest::addColumn<int>("condition");
        QTest::addColumn<int>("steps_per_screen");
        QTest::addColumn<unsigned>("seed");
        QTest::newRow("game as installed") << int(Condition::Normal) << 400 << 1u;
        QTest::newRow("assets folder empty") << int(Condition::NoAssets) << 150 << 2u;
        QTest::newRow("no audio device") << int(Condition::NoAudio) << 150 << 3u;
        QTest::newRow("data folder cannot be created") << int(Condition::ReadOnlyData) << 150 << 4u;
    }
    void random_input_on_every_screen()
    {
        QFETCH(int, condition);
        QFETCH(int, steps_per_screen);
        QFETCH(unsigned, seed);
        TestServices s;
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());

        switch (Condition(condition)) {
        case Condition::Normal: break;
        case Condition::NoAssets:
            QVERIFY(QDir(scratch.path()).mkpath(QStringLiteral("empty")));
            Assets::set_root(scratch.filePath(QStringLiteral("empty")));
            break;
        case Condition::NoAudio: break;
        case Condition::ReadOnlyData: {
            // Even root cannot make a folder inside a regular file.
            QFile blocker(scratch.filePath(QStringLiteral("not-a-folder")));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            blocker.close();
            SaveGames::set_data_dir_for_tests(blocker.fileName() + QStringLiteral("/Valdmora"));
            break;
        }
        }
        if (Condition(condition) != Condition::ReadOnlyData)
            SaveGames::set_data_dir_for_tests(scratch.filePath(QStringLiteral("data")));
        // The game's own sound loading; without a device every player is silent.
        const bool have_output = Condition(condition) != Condition::NoAudio;
        SFX::instance().load_sounds([have_output](const QString &name, const QString &file) {
            return SFX::make_default_player(name, file, have_output);
        });

        std::mt19937 setup_rng(seed);
        Monkey::random_setup(setup_rng);
        // A filled slot, so the load list has something to load (fails, read-only).
        MatchState filled;
        filled.setup() = GameSettings::instance().setup();
        SaveGames::write_slot(1, SaveGames::build_save_data(filled));

        MonkeyWindow window;
        window.resize(1280, 720);
        window.show();
        Monkey monkey(window, seed);
        for (ScreenId id : ALL_SCREENS) {
            Monkey::random_setup(setup_rng);
            window.enter(id);
            QCoreApplication::processEvents();
            QVERIFY2(drew_something(window.grab().toImage()),
                     qPrintable(QStringLiteral("screen %1 drew nothing").arg(int(id))));
            const int steps = id == ScreenId::Match ? 3 * steps_per_screen : steps_per_screen;
            for (int i = 0; i < steps; ++i) {
                QVERIFY2(monkey.step(), qPrintable(monkey.failures.join(QLatin1Char('\n'))));
                // The match gets most of the clicks: a player who leaves it
                // starts another one.
                if (id == ScreenId::Match && window.current_id() != ScreenId::Match) {
                    Monkey::random_setup(setup_rng);
                    window.enter(ScreenId::Match);
                }
            }
        }
        QCOMPARE(monkey.screens_seen.size(), int(std::size(ALL_SCREENS)));
        QVERIFY(monkey.match_steps >= 2 * steps_per_screen);
        QLoggingCategory::setFilterRules(QString());
        qInfo("%d steps, %d on the match screen, furthest round %d, %d quits", monkey.steps, monkey.match_steps,
              monkey.furthest_round, window.quits);
    }
};

VALDMORA_TEST(TestMonkey)
#include "test_monkey.moc"
