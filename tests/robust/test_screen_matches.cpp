#include <QAbstractButton>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTest>
#include <random>

#include "board_setup.h"
#include "core/match_state.h"
#include "core/pacing.h"
#include "headless_match.h"
#include "match/match_controller.h"
#include "match/save_games.h"
#include "monkey.h"
#include "screens/match_screen.h"
#include "test_registry.h"
#include "test_services.h"
#include "ui/overlay_settlement.h"

// Whole matches on the real match screen (map view, HUD, every overlay as the
// view), the search playing both sides through the controller's handlers,
// then the settlement's button back to the title: the screen side of what
// the soak runs against a null view.
class TestScreenMatches : public QObject {
    Q_OBJECT
private slots:
    void init() { QLoggingCategory::setFilterRules(QStringLiteral("*.info=false\n*.warning=false")); }
    void cleanup()
    {
        QLoggingCategory::setFilterRules(QString());
        SaveGames::set_data_dir_for_tests(QString());
    }

    void whole_matches_end_on_the_settlement()
    {
        TestServices s;
        QTemporaryDir data;
        SaveGames::set_data_dir_for_tests(data.path());
        std::mt19937 rng(20261230);
        MonkeyWindow window;
        window.resize(1280, 720);
        window.show();
        for (int match = 0; match < 12; ++match) {
            Monkey::random_setup(rng);
            window.enter(ScreenId::Match);
            QCoreApplication::processEvents();
            auto *screen = qobject_cast<MatchScreen *>(window.current_screen());
            QVERIFY(screen && screen->started());
            // The screen started its match when shown; the driver starts it
            // again from the top and plays it out.
            Pacing::reset();
            const HeadlessMatch::Result r =
                HeadlessMatch::drive(*screen->controller(), HeadlessMatch::HumanPlay::SEARCH);
            QCoreApplication::processEvents();
            QVERIFY2(r.settled, qPrintable(QStringLiteral("match %1 stopped in round %2").arg(match).arg(r.rounds)));

            const MatchState &gm = screen->controller()->state();
            QCOMPARE(int(gm.locations.size()), 14);
            for (const LocationState &loc : gm.locations) QVERIFY(loc.units >= 0);
            const auto settlements = screen->findChildren<SettlementOverlay *>();
            QCOMPARE(settlements.size(), 1);
            QVERIFY(settlements.first()->isVisible());
            QVERIFY(!window.grab().isNull());

            QAbstractButton *back = nullptr;
            for (QAbstractButton *b : settlements.first()->findChildren<QAbstractButton *>())
                if (b->text().contains(QStringLiteral("返回主菜单"))) back = b;
            QVERIFY(back);
            QTest::mouseClick(back, Qt::LeftButton);
            QCoreApplication::processEvents();
            Pacing::run_until_idle();
            QCoreApplication::processEvents();
            QCOMPARE(window.current_id(), ScreenId::Title);
        }
    }
};

VALDMORA_TEST(TestScreenMatches)
#include "test_screen_matches.moc"
