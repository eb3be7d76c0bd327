/*
 * Checks the board snapshot that the computer's search works on, from a live match to an
 * independent copy. A laid-out match goes through GameState::of, and the result is compared with
 * the match cell by cell, then cloned and changed to show that neither the snapshot nor the match
 * moves with it. The points are tested apart, on a bare GameState that needs no match.
 */
#include <QTest>

#include "ai/game_state.h"
#include "ai_fixtures.h"
#include "test_registry.h"
#include "test_services.h"

class TestGameState : public QObject {
    Q_OBJECT
private slots:
    void snapshot_copies_the_live_board()
    {
        TestServices s;
        AIFixtures::lay_out_starting_board();
        MatchState &gm = AIFixtures::live();
        gm.round = 6;
        // Slot 1 is the coup's, so just the rebel flag may come out set; a swap of the two sides
        // would fail here.
        gm.influence_used[1] = true;
        const GameState st = GameState::of(gm);
        QCOMPARE(st.turn, 6);
        QVERIFY(st.rebel_influenced);
        QVERIFY(!st.gov_influenced);
        // The caller fills the points in, even though the live board has some.
        QCOMPARE(st.current_ap_gov, 0);
        QCOMPARE(st.current_ap_reb, 0);
        QCOMPARE(st.board.size(), 14);
        for (int i = 0; i < 14; ++i) {
            const LocationState &loc = gm.locations[size_t(i)];
            QCOMPARE(st.board[i], (Cell{loc.controller, loc.units, loc.has_neutral_units}));
        }
        // The loop compares the snapshot with its source alone; these fixed cells also pin the
        // starting layout, whose cell 3 the clone test relies on.
        QCOMPARE(st.board[1], (Cell{Faction::NEUTRAL, 2, true}));
        QCOMPARE(st.board[3], (Cell{Faction::COUP, 4, false}));
    }

    void snapshot_before_any_match_has_no_cells()
    {
        TestServices s;
        // A default MatchState has no locations, so the board's size follows the match and is not
        // fixed at 14.
        QCOMPARE(GameState::of(MatchState{}).board.size(), 0);
    }

    void clone_owns_its_cells()
    {
        TestServices s;
        AIFixtures::lay_out_starting_board();
        // Copied by value before the edits, so the last check can detect a write reaching the
        // match.
        const std::vector<LocationState> live = AIFixtures::live().locations;
        const GameState original = GameState::of(AIFixtures::live());
        GameState copy = original.clone();
        QCOMPARE(copy, original);
        copy.board[3].units = 9;
        copy.board[4].control = Faction::COUP;
        copy.board[4].has_neutral = false;
        // Takes the copy's coup points from 0 to -1, while the original must stay at 0.
        copy.spend_ap(Faction::COUP, 1);
        QCOMPARE(original.board[3].units, 4);
        QCOMPARE(original.board[4], (Cell{Faction::NEUTRAL, 1, true}));
        QCOMPARE(original.current_ap_reb, 0);
        QVERIFY(AIFixtures::live().locations == live);
    }

    void points_by_side_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("spend");
        QTest::addColumn<int>("gov_after");
        QTest::addColumn<int>("reb_after");
        // Each row starts from 5 government and 2 coup points: here 2 - 3 gives -1, unclamped.
        QTest::newRow("coup overspends, no floor") << int(Faction::COUP) << 3 << 5 << -1;
        QTest::newRow("government") << int(Faction::GOVERNMENT) << 2 << 3 << 2;
        QTest::newRow("neutral acts on the coup") << int(Faction::NEUTRAL) << 1 << 5 << 1;
    }
    void points_by_side()
    {
        QFETCH(int, side);
        QFETCH(int, spend);
        QFETCH(int, gov_after);
        QFETCH(int, reb_after);
        GameState st;
        st.current_ap_gov = 5;
        st.current_ap_reb = 2;
        const Faction f = static_cast<Faction>(side);
        // Any side but the government reads the coup's points, so NEUTRAL gets 2 and spending 1
        // leaves 1.
        QCOMPARE(st.get_ap(f), f == Faction::GOVERNMENT ? 5 : 2);
        st.spend_ap(f, spend);
        QCOMPARE(st.current_ap_gov, gov_after);
        QCOMPARE(st.current_ap_reb, reb_after);
    }
};

VALDMORA_TEST(TestGameState)
#include "test_game_state.moc"
