#include <QLoggingCategory>
#include <QTest>

#include "checking_view.h"
#include "board_setup.h"
#include "core/match_state.h"
#include "soak_run.h"
#include "test_registry.h"
#include "test_services.h"

// Whole matches, the search on both sides, every setup drawn from a seed.
class TestSoak : public QObject {
    Q_OBJECT
private slots:
    // Thousands of matches log millions of lines; the rules are checked, not read.
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("*.info=false\n*.warning=false")); }
    void cleanupTestCase() { QLoggingCategory::setFilterRules(QString()); }

    void thousands_of_matches_keep_every_rule()
    {
        TestServices s;
        const Soak::Totals t = Soak::run(20261230, 2000);
        QVERIFY2(t.failures.isEmpty(), qPrintable(t.failures.mid(0, 10).join(QLatin1Char('\n'))));
        QCOMPARE(t.matches, 2000);
        QCOMPARE(t.coup_wins + t.government_wins, t.matches);
        // A side that never wins in 2000 matches means a rule never fires.
        QVERIFY(t.coup_wins > 0);
        QVERIFY(t.government_wins > 0);
        QVERIFY(t.radio_rolls > 0);
        QVERIFY(t.checks > 100 * t.matches);
    }

    // The seed alone decides a match: a hidden draw outside the random service
    // would make a reported failure impossible to replay.
    void a_seed_replays_the_same_matches()
    {
        TestServices s;
        const Soak::Totals a = Soak::run(77, 40);
        const Soak::Totals b = Soak::run(77, 40);
        QCOMPARE(a.coup_wins, b.coup_wins);
        QCOMPARE(a.checks, b.checks);
        QCOMPARE(a.human_actions, b.human_actions);
        QCOMPARE(a.radio_rolls, b.radio_rolls);
    }

    // Worker processes each play a slice and hand their totals over a pipe:
    // merged in slice order they are the one run's, report and all, whatever
    // the strengths (the hard planner must carry nothing from match to match).
    void slices_merge_into_the_whole_run()
    {
        TestServices s;
        const Soak::Levels levels{AIStrength::HARD, AIStrength::EASY};
        const Soak::Totals whole = Soak::run(5, 30, levels);
        Soak::Totals merged;
        for (const auto &[first, count] : {std::pair{0, 7}, std::pair{7, 11}, std::pair{18, 12}}) {
            Soak::Totals part;
            QVERIFY(Soak::deserialize(Soak::serialize(Soak::run_slice(5, first, count, levels)), part));
            Soak::merge(merged, part);
        }
        QCOMPARE(Soak::report(merged, 5, levels), Soak::report(whole, 5, levels));
        // A worker that died midway is not taken for one that played nothing.
        Soak::Totals cut;
        QVERIFY(!Soak::deserialize(Soak::serialize(whole).chopped(3), cut));
    }

    // The checker itself: a broken board must not pass unseen.
    void the_checker_sees_a_broken_board_data()
    {
        QTest::addColumn<int>("location");
        QTest::addColumn<int>("units");
        QTest::addColumn<int>("gov_points");
        QTest::newRow("negative units") << 4 << -1 << 0;
        QTest::newRow("negative points") << 0 << 0 << -2;
    }
    void the_checker_sees_a_broken_board()
    {
        QFETCH(int, location);
        QFETCH(int, units);
        QFETCH(int, gov_points);
        TestServices s;
        MatchState gm;
        BoardSetup::fresh(gm);
        CheckingView view;
        view.watch(gm);
        view.check("fresh");
        QVERIFY2(view.failures.isEmpty(), qPrintable(view.failures.join(QLatin1Char('\n'))));
        gm.locations[size_t(location)].units = units;
        gm.action_points[0] = gov_points;
        view.check("broken");
        QCOMPARE(view.failures.size(), 1);
    }
};

VALDMORA_TEST(TestSoak)
#include "test_soak.moc"
