/*
 * Plays whole matches through the headless driver and checks that they settle after nine rounds,
 * with a winner that agrees with the final board. Each table row builds a fixture, a seed and an
 * event schedule, hands the controller to HeadlessMatch::drive, then compares the result with what
 * the fixture's view recorded. The schedules are dealt by the player's faction, so it must be in
 * GameSettings before they are made.
 */
#include <QTest>

#include <QRegularExpression>

#include "ai/ai_player.h"
#include "core/event_database.h"
#include "headless_match.h"
#include "match_fixture.h"
#include "test_registry.h"

Q_DECLARE_METATYPE(Faction)
Q_DECLARE_METATYPE(HeadlessMatch::HumanPlay)

namespace {
// Four cards of each side on its own rounds, in catalogue order from `first`.
void schedule_events(int first)
{
    // The coup's cards fall on rounds 1 to 4 and the government's on 6 to 9, whichever side the
    // player has. The schedules hold pointers into the database's lists, and the index wraps at 8,
    // so both lists need at least eight cards.
    auto &gs = GameSettings::instance();
    const auto &db = EventDatabase::instance();
    const auto &coup = db.get_coup_events();
    const auto &gov = db.get_government_events();
    EventSchedule coup_rounds, gov_rounds;
    for (int i = 0; i < 4; ++i) {
        coup_rounds[1 + i] = &coup[size_t((first + i) % 8)];
        gov_rounds[6 + i] = &gov[size_t((first + i) % 8)];
    }
    gs.event_schedule = gs.player_faction == Faction::COUP ? coup_rounds : gov_rounds;
    gs.ai_event_schedule = gs.player_faction == Faction::COUP ? gov_rounds : coup_rounds;
}
}

class TestWholeMatch : public QObject {
    Q_OBJECT
private slots:
    // Starting at 0 and at 4 takes in indices 0 to 3 and 4 to 7, so the rows together use eight
    // cards of each side.
    void nine_rounds_to_one_winner_data()
    {
        QTest::addColumn<Faction>("player");
        QTest::addColumn<QString>("player_char");
        QTest::addColumn<HeadlessMatch::HumanPlay>("how");
        QTest::addColumn<int>("events_from");
        QTest::addColumn<quint64>("seed");
        using HP = HeadlessMatch::HumanPlay;
        QTest::newRow("government marcher") << Faction::GOVERNMENT << "gov_krysh" << HP::MARCHER << 0 << quint64(1);
        QTest::newRow("coup marcher") << Faction::COUP << "coup_druzhin" << HP::MARCHER << 4 << quint64(2);
        QTest::newRow("government passing") << Faction::GOVERNMENT << "gov_voinov" << HP::END_TURN << 2 << quint64(3);
        QTest::newRow("coup by search") << Faction::COUP << "coup_sharov" << HP::SEARCH << 0 << quint64(4);
        QTest::newRow("government by search") << Faction::GOVERNMENT << "gov_starov" << HP::SEARCH << 4 << quint64(5);
    }
    void nine_rounds_to_one_winner()
    {
        QFETCH(Faction, player);
        QFETCH(QString, player_char);
        QFETCH(HeadlessMatch::HumanPlay, how);
        QFETCH(int, events_from);
        QFETCH(quint64, seed);
        MatchFixture f(player, player_char, player == Faction::COUP ? "gov_krysh" : "coup_oleshko");
        RandomService::seed(seed);
        f.c->ai_decide = [&f](Faction side) { return AIChoice{AIPlayer::decide_action(f.st(), side)}; };
        schedule_events(events_from);
        QTest::failOnWarning(QRegularExpression("牌堆已空")); // no deck runs dry in nine rounds
        // Every popup stays until the driver closes it, as a player would.
        f.view.holds_popups = true;

        const HeadlessMatch::Result r = HeadlessMatch::drive(*f.c, how);
        QVERIFY(r.settled);
        QVERIFY(f.view.count("close_popups") >= 4); // the events at least
        QCOMPARE(f.view.open_popups, 0);
        QCOMPARE(r.rounds, 9);
        QCOMPARE(int(f.view.settlements.size()), 1);
        for (int round = 1; round <= 9; ++round)
            QVERIFY(f.view.saw_message(QString("第%1回合 — 选择一张手牌打出").arg(round)));
        QVERIFY(!f.view.saw_message("第10回合 — 选择一张手牌打出"));
        // The row that only ends turns is excused, since it may count no action.
        if (how != HeadlessMatch::HumanPlay::END_TURN) QVERIFY(r.human_actions > 0);
        QCOMPARE(r.stalls, 0);

        // The winner is the one the final board gives.
        const bool combination = f.st().coup_holds_victory_set();
        // With the victory set the coup wins outright; with location 4 but no set a dice roll must
        // have been shown; otherwise the coup loses. After a roll the board alone cannot name the
        // winner, so just the two reported results are compared.
        const bool radio = !combination && f.st().controls(Faction::COUP, 4);
        QCOMPARE(f.view.count("show_dice_roll") > 0, radio);
        if (!radio) QCOMPARE(r.coup_wins, combination);
        QCOMPARE(f.view.settlements[0].coup_wins, r.coup_wins);
    }

    void headless_match_with_a_null_view()
    {
        TestServices s;
        auto &gs = GameSettings::instance();
        // Has to come before schedule_events, which reads it to decide whose schedule gets which
        // cards.
        gs.player_faction = Faction::COUP;
        gs.coup_placement = {{3, 4}, {5, 3}, {11, 3}};
        schedule_events(1);
        const HeadlessMatch::Result r = HeadlessMatch::play_match(HeadlessMatch::HumanPlay::SEARCH);
        QVERIFY(r.settled);
        QCOMPARE(r.rounds, 9);
    }
};

VALDMORA_TEST(TestWholeMatch)
#include "test_whole_match.moc"
