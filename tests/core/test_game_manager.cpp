/*
 * Drives the one shared GameManager through its setters and reads the result back from its fields,
 * its signals and its log. Signal spies are created after the preparing writes where the count
 * matters, so they see just the calls under test. Expected log lines are announced before the call
 * that prints them, as QTest needs. The later tests cover the victory check and the tie between
 * the manager's fields and the match state it exposes.
 */
#include <QSignalSpy>
#include <QTest>

#include "core/game_manager.h"
#include "test_registry.h"
#include "test_services.h"


namespace {
// Resets the shared manager and returns it. The log line has to be announced before
// initialize_game() runs, and QTest fails the test if it never appears. The reset covers the
// board, round and phase; side to move, action points, influence flag and event effects survive
// it, so a test that depends on those must set them itself.
GameManager &fresh_board()
{
    GameManager &gm = GameManager::instance();
    QTest::ignoreMessage(QtInfoMsg, "[GameManager] 游戏初始化完成");
    gm.initialize_game();
    return gm;
}
}

class TestGameManager : public QObject {
    Q_OBJECT
private slots:
    // Dirties the board and the match fields first, then initializes again, which separates what
    // the reset clears from what it leaves alone.
    void initialize_gives_fourteen_fresh_records_silently()
    {
        TestServices s;
        GameManager &gm = fresh_board();
        gm.set_location(3, Faction::COUP, 4);
        gm.set_location(7, Faction::NEUTRAL, 1, true);
        gm.set_phase(Phase::ACTION);
        gm.current_round = 6;
        gm.set_current_faction(Faction::COUP);
        gm.set_action_points(Faction::COUP, 3);
        gm.coup_influence_used = true;
        gm.event_effects[EffectKind::DICE_BONUS] = EffectRecord{Faction::COUP, 2, std::nullopt, std::nullopt};

        // Attached after the writes above, which notify too; the zero counts below therefore speak
        // for the reset alone.
        QSignalSpy loc(&gm, &GameManager::location_state_changed);
        QSignalSpy phase(&gm, &GameManager::phase_changed);
        fresh_board();
        QCOMPARE(gm.current_round, 1);
        QCOMPARE(gm.current_phase, Phase::SETUP);
        QCOMPARE(int(gm.locations.size()), 14);
        // A fresh record equals one built from its index alone, so leftovers such as the 4 coup
        // units on 3 or the militia flag on 7 would show up here.
        for (int i = 0; i < 14; ++i) QCOMPARE(gm.locations[size_t(i)], LocationState(i));
        QCOMPARE(loc.count(), 0);
        QCOMPARE(phase.count(), 0);
        // Carried over to the next match until its first round sets them.
        QCOMPARE(gm.current_faction, Faction::COUP);
        QCOMPARE(gm.get_action_points(Faction::COUP), 3);
        QVERIFY(gm.coup_influence_used);
        QCOMPARE(int(gm.event_effects.size()), 1);
    }

    // 14 is the first index past the board and -1 the last one before it; 100 lies well outside.
    void set_location_outside_the_board_changes_nothing_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("14") << 14;
        QTest::newRow("-1") << -1;
        QTest::newRow("100") << 100;
    }
    void set_location_outside_the_board_changes_nothing()
    {
        QFETCH(int, index);
        TestServices s;
        GameManager &gm = fresh_board();
        const auto before = gm.locations;
        QSignalSpy spy(&gm, &GameManager::location_state_changed);
        // The refused write reports a critical message holding the index, and this has to be
        // announced before the call.
        QTest::ignoreMessage(QtCriticalMsg, qPrintable(QString("[GameManager] 地点索引越界: %1").arg(index)));
        gm.set_location(index, Faction::COUP, 3);
        QCOMPARE(gm.locations, before);
        QCOMPARE(spy.count(), 0);
        // Reads outside the board are answered too: get_location() gives a null result and
        // controls() gives false, so callers must test the former before using it.
        QVERIFY(!gm.get_location(index));
        QVERIFY(!gm.controls(Faction::COUP, index));
    }

    // A write replaces the whole record, including the militia flag, and notifies without
    // comparing old and new values.
    void set_location_overwrites_and_always_notifies()
    {
        TestServices s;
        GameManager &gm = fresh_board();
        QSignalSpy spy(&gm, &GameManager::location_state_changed);
        gm.set_location(7, Faction::NEUTRAL, 1, true);
        QCOMPARE(*gm.get_location(7), LocationState(7, Faction::NEUTRAL, 1, true));
        // A write without the flag turns militia into plain neutral units.
        gm.set_location(7, Faction::NEUTRAL, 1);
        QCOMPARE(*gm.get_location(7), LocationState(7, Faction::NEUTRAL, 1, false));
        // Equal values still notify.
        gm.set_location(7, Faction::NEUTRAL, 1);
        // Three writes to 7 give three signals, although the third changed nothing. Each signal
        // carries the location index as its first argument.
        QCOMPARE(spy.count(), 3);
        for (const auto &args : spy) QCOMPARE(args.at(0).toInt(), 7);
        // Stored unchecked.
        gm.set_location(2, Faction::COUP, -2);
        QCOMPARE(gm.get_location(2)->units, -2);
    }

    // Compares addresses, not contents: the pointer leads into the manager's own array, so a later
    // set_location() is visible through it.
    void get_location_is_the_live_record()
    {
        TestServices s;
        GameManager &gm = fresh_board();
        QCOMPARE(gm.get_location(5), &gm.locations[5]);
        gm.set_location(5, Faction::COUP, 2);
        QCOMPARE(gm.get_location(5)->units, 2);
    }

    void controls_data()
    {
        QTest::addColumn<int>("controller");
        QTest::addColumn<int>("units");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<int>("asked");
        QTest::addColumn<bool>("expected");
        // Plain numbers keep the table columns simple. controls() casts them back to Faction, so
        // they have to stay in step with the enumerator values.
        const int G = 0, C = 1, N = 2;
        QTest::newRow("coup holds") << C << 3 << false << C << true;
        // Control hangs on the controller and the flag, not on the unit count: 0 units still hold
        // the place.
        QTest::newRow("emptied coup location still held") << C << 0 << false << C << true;
        QTest::newRow("other side") << C << 3 << false << G << false;
        QTest::newRow("coup record with militia flag") << C << 3 << true << C << false;
        // The militia flag overrules the controller, so even the neutral side that owns the record
        // does not control it.
        QTest::newRow("militia: nobody") << N << 2 << true << N << false;
        QTest::newRow("militia: not the government") << N << 2 << true << G << false;
        QTest::newRow("government holds") << G << 1 << false << G << true;
    }
    void controls()
    {
        QFETCH(int, controller);
        QFETCH(int, units);
        QFETCH(bool, flag);
        QFETCH(int, asked);
        QFETCH(bool, expected);
        TestServices s;
        GameManager &gm = fresh_board();
        gm.set_location(9, Faction(controller), units, flag);
        QCOMPARE(gm.controls(Faction(asked), 9), expected);
    }

    void set_phase_notifies_and_logs_the_member_name()
    {
        TestServices s;
        GameManager &gm = GameManager::instance();
        QSignalSpy spy(&gm, &GameManager::phase_changed);
        // The log names the enumerator, not its number, so renaming a Phase member changes this
        // text as well.
        QTest::ignoreMessage(QtInfoMsg, "[GameManager] 阶段切换: DRAW");
        gm.set_phase(Phase::DRAW);
        QCOMPARE(gm.current_phase, Phase::DRAW);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<Phase>(), Phase::DRAW);
        QTest::ignoreMessage(QtInfoMsg, "[GameManager] 阶段切换: GAME_OVER");
        gm.set_phase(Phase::GAME_OVER);
    }

    // The signals carry the side first and the new points second. Points are stored as given, even
    // below zero.
    void setters_notify_with_the_new_values()
    {
        TestServices s;
        GameManager &gm = GameManager::instance();
        QSignalSpy faction(&gm, &GameManager::faction_changed);
        QSignalSpy points(&gm, &GameManager::action_points_changed);
        gm.set_current_faction(Faction::COUP);
        QCOMPARE(gm.current_faction, Faction::COUP);
        QCOMPARE(faction.count(), 1);
        gm.set_action_points(Faction::GOVERNMENT, -3); // no bounds
        gm.set_action_points(Faction::COUP, 5);
        QCOMPARE(gm.get_action_points(Faction::GOVERNMENT), -3);
        QCOMPARE(gm.get_action_points(Faction::COUP), 5);
        QCOMPARE(points.count(), 2);
        QCOMPARE(points.at(0).at(0).value<Faction>(), Faction::GOVERNMENT);
        QCOMPARE(points.at(0).at(1).toInt(), -3);
        gm.set_action_points(Faction::COUP, 5); // equal values still notify
        QCOMPARE(points.count(), 3);
    }

    // Spending succeeds when the points are at least the cost: 2 for 2 leaves 0, while 1 for 2 is
    // refused and leaves 1.
    void spend_action_points_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("cost");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("left");
        QTest::newRow("too few") << 1 << 2 << false << 1;
        QTest::newRow("exactly enough") << 2 << 2 << true << 0;
        QTest::newRow("more than enough") << 5 << 1 << true << 4;
        QTest::newRow("none left") << 0 << 1 << false << 0;
        // A cost of 0 passes even with 0 points, and as a successful spend it still sends one
        // signal.
        QTest::newRow("free") << 0 << 0 << true << 0;
    }
    void spend_action_points()
    {
        QFETCH(int, points);
        QFETCH(int, cost);
        QFETCH(bool, ok);
        QFETCH(int, left);
        TestServices s;
        GameManager &gm = GameManager::instance();
        gm.set_action_points(Faction::COUP, points);
        // The other side gets a different amount, so a cost charged to the wrong side would be
        // noticed.
        gm.set_action_points(Faction::GOVERNMENT, 7);
        QSignalSpy spy(&gm, &GameManager::action_points_changed);
        QCOMPARE(gm.spend_action_points(Faction::COUP, cost), ok);
        QCOMPARE(gm.get_action_points(Faction::COUP), left);
        QCOMPARE(gm.get_action_points(Faction::GOVERNMENT), 7);
        // A refused spend is silent and takes nothing, not even part of the cost.
        QCOMPARE(spy.count(), ok ? 1 : 0);
        if (ok) {
            QCOMPARE(spy.at(0).at(0).value<Faction>(), Faction::COUP);
            QCOMPARE(spy.at(0).at(1).toInt(), left);
        }
    }

    // The winning sets here are 0 with 4, 0 with 1, and 4 with 6 and 13. Pairs such as 0 with 13
    // or 4 with 13 fall short.
    void check_coup_victory_data()
    {
        QTest::addColumn<QList<int>>("coup");       // held by the coup
        QTest::addColumn<QList<int>>("flagged");    // coup records that carry the militia flag
        QTest::addColumn<bool>("wins");
        QTest::newRow("palace + radio") << QList<int>{0, 4} << QList<int>{} << true;
        QTest::newRow("radio + army + police") << QList<int>{4, 13, 6} << QList<int>{} << true;
        QTest::newRow("palace + parliament") << QList<int>{0, 1} << QList<int>{} << true;
        QTest::newRow("palace + army only") << QList<int>{0, 13} << QList<int>{} << false;
        QTest::newRow("radio + army") << QList<int>{4, 13} << QList<int>{} << false;
        QTest::newRow("nothing") << QList<int>{} << QList<int>{} << false;
        // Nine locations are held, but 0, 1, 4, 6 and 13 stay with the government, so sheer number
        // does not win.
        QTest::newRow("everything but the keys")
            << QList<int>{2, 3, 5, 7, 8, 9, 10, 11, 12} << QList<int>{} << false;
        // If the flag were ignored, 4 would complete both 0 with 4 and 4 with 6 and 13; the
        // expected false shows that a flagged record counts for neither.
        QTest::newRow("flagged radio does not count") << QList<int>{0, 13, 6} << QList<int>{4} << false;
        QTest::newRow("flag on one combination, another holds") << QList<int>{0, 1} << QList<int>{4} << true;
    }
    void check_coup_victory()
    {
        QFETCH(QList<int>, coup);
        QFETCH(QList<int>, flagged);
        QFETCH(bool, wins);
        TestServices s;
        GameManager &gm = fresh_board();
        // The order of the three loops matters, since each write replaces the record: the
        // government fills the board, the coup takes its places, and flagged records go in last.
        for (int i = 0; i < 14; ++i) gm.set_location(i, Faction::GOVERNMENT, 1);
        for (int i : coup) gm.set_location(i, Faction::COUP, 1);
        for (int i : flagged) gm.set_location(i, Faction::COUP, 1, true);
        QCOMPARE(gm.check_coup_victory(), wins);
    }

    // The manager's named fields are the match state's own members: a write
    // through either name is seen through the other, and a copy is detached.
    void named_fields_are_the_state_itself()
    {
        TestServices s;
        GameManager &gm = fresh_board();
        // Held by reference on purpose; a copy taken here would not follow the writes below.
        MatchState &st = gm.state();
        gm.set_location(3, Faction::COUP, 4);
        gm.set_action_points(Faction::COUP, 3);
        gm.coup_influence_used = true;
        gm.current_round = 6;
        QCOMPARE(st.locations[3], LocationState(3, Faction::COUP, 4));
        QCOMPARE(st.points(Faction::COUP), 3);
        QVERIFY(st.influence_flag(Faction::COUP));
        QCOMPARE(st.round, 6);

        // Now the other direction: written through the state, read through the manager.
        st.points(Faction::GOVERNMENT) = 5;
        st.event_effects[EffectKind::DEFENSE_BONUS] = EffectRecord{Faction::GOVERNMENT, {}, {}, {}};
        QCOMPARE(gm.get_action_points(Faction::GOVERNMENT), 5);
        QCOMPARE(int(gm.event_effects.size()), 1);

        // Taken by value, so the two writes that follow leave it at 4 coup units on 3 and round 6,
        // while the live state moves on.
        const MatchState copy = st;
        gm.set_location(3, Faction::GOVERNMENT, 1);
        gm.current_round = 7;
        QCOMPARE(copy.locations[3], LocationState(3, Faction::COUP, 4));
        QCOMPARE(copy.round, 6);
        QVERIFY(copy != st);
    }
};

VALDMORA_TEST(TestGameManager)
#include "test_game_manager.moc"
