/*
 * Sets up boards and asks MatchState one question at a time about them. The table-driven checks
 * come in pairs: a slot ending in _data fills rows, and Qt Test runs the slot of the same name
 * once for every row. BoardSetup::fresh lays out the board first, and BoardSetup::set then
 * overwrites single locations, so a later call for the same index wins. The last two slots build
 * their own state and check copying and the setup held inside it.
 */
#include <QTest>

#include "board_setup.h"
#include "core/match_state.h"
#include "test_registry.h"

// The match state's own queries: who controls a place, whether the coup holds
// a winning combination, and that a copy is a value of its own.
class TestMatchState : public QObject {
    Q_OBJECT
private slots:
    void outside_the_board_is_nobodys_data()
    {
        // The board has indices 0 to 13, so 14 is the first one past the end and -1 the first one
        // before it.
        QTest::addColumn<int>("index");
        QTest::newRow("14") << 14;
        QTest::newRow("-1") << -1;
        QTest::newRow("100") << 100;
    }
    void outside_the_board_is_nobodys()
    {
        QFETCH(int, index);
        MatchState m;
        // The board is laid out first so that the index alone can be the reason for the refusals
        // below.
        BoardSetup::fresh(m);
        QVERIFY(!m.location(index));
        QVERIFY(!m.controls(Faction::COUP, index));
        QVERIFY(!MatchState{}.location(0)); // before the board is laid out
    }

    void controls_data()
    {
        QTest::addColumn<int>("controller");
        QTest::addColumn<int>("units");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<int>("asked");
        QTest::addColumn<bool>("expected");
        // Plain ints because the columns are ints; controls() casts them back with Faction(), so
        // they must match the enum's numeric values.
        const int G = 0, C = 1, N = 2;
        QTest::newRow("coup holds") << C << 3 << false << C << true;
        // Holding a place does not depend on having units there: a coup record with 0 units still
        // answers true.
        QTest::newRow("emptied coup location still held") << C << 0 << false << C << true;
        QTest::newRow("other side") << C << 3 << false << G << false;
        // Same record as the first row except for the flag, which alone turns the answer to false.
        QTest::newRow("coup record with militia flag") << C << 3 << true << C << false;
        // Asking for the very faction in the record still gives false here, so NEUTRAL is no
        // controller of a militia place.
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
        MatchState m;
        BoardSetup::fresh(m);
        BoardSetup::set(m, 9, Faction(controller), units, flag);
        QCOMPARE(m.controls(Faction(asked), 9), expected);
    }

    void coup_holds_victory_set_data()
    {
        QTest::addColumn<QList<int>>("coup");    // held by the coup
        QTest::addColumn<QList<int>>("flagged"); // coup records that carry the militia flag
        QTest::addColumn<bool>("wins");
        // By the rows' names, 0 is the palace, 1 parliament, 4 the radio, 6 the police and 13 the
        // army.
        QTest::newRow("palace + radio") << QList<int>{0, 4} << QList<int>{} << true;
        QTest::newRow("radio + army + police") << QList<int>{4, 13, 6} << QList<int>{} << true;
        QTest::newRow("palace + parliament") << QList<int>{0, 1} << QList<int>{} << true;
        QTest::newRow("palace + army only") << QList<int>{0, 13} << QList<int>{} << false;
        QTest::newRow("radio + army") << QList<int>{4, 13} << QList<int>{} << false;
        QTest::newRow("nothing") << QList<int>{} << QList<int>{} << false;
        // Nine places are not enough when 0, 1, 4, 6 and 13 are all absent: the number held does
        // not matter.
        QTest::newRow("everything but the keys")
            << QList<int>{2, 3, 5, 7, 8, 9, 10, 11, 12} << QList<int>{} << false;
        // If the flagged 4 counted, it would complete both 0 + 4 and 4 + 13 + 6, so false shows
        // that it is left out.
        QTest::newRow("flagged radio does not count") << QList<int>{0, 13, 6} << QList<int>{4} << false;
        QTest::newRow("flag on one combination, another holds") << QList<int>{0, 1} << QList<int>{4} << true;
    }
    void coup_holds_victory_set()
    {
        QFETCH(QList<int>, coup);
        QFETCH(QList<int>, flagged);
        QFETCH(bool, wins);
        MatchState m;
        BoardSetup::fresh(m);
        // The government takes all 14 places first, so the coup holds just what the row lists.
        for (int i = 0; i < 14; ++i) BoardSetup::set(m, i, Faction::GOVERNMENT, 1);
        for (int i : coup) BoardSetup::set(m, i, Faction::COUP, 1);
        for (int i : flagged) BoardSetup::set(m, i, Faction::COUP, 1, true);
        QCOMPARE(m.coup_holds_victory_set(), wins);
    }

    // A copy is detached: what a computer player tries on one never reaches the match.
    void a_copy_is_its_own_value()
    {
        MatchState st;
        BoardSetup::fresh(st);
        BoardSetup::set(st, 3, Faction::COUP, 4);
        st.round = 6;
        // Taken between the two rounds of changes, so the copy must keep 4 coup units and round 6
        // while st moves on.
        const MatchState copy = st;
        BoardSetup::set(st, 3, Faction::GOVERNMENT, 1);
        st.round = 7;
        QCOMPARE(copy.locations[3], LocationState(3, Faction::COUP, 4));
        QCOMPARE(copy.round, 6);
        QVERIFY(copy != st);
    }

    // The setup is the state's own base: taken whole, and handed back whole.
    void the_setup_is_one_value()
    {
        MatchSetup setup;
        setup.player_faction = Faction::COUP;
        setup.player_character_id = QStringLiteral("coup_sharov");
        setup.ai_character_id = QStringLiteral("gov_krysh");
        setup.coup_placement = {{3, 4}, {5, 3}, {11, 3}};
        setup.ai_strength = AIStrength::HARD;
        setup.classic_rules = true;
        MatchState m;
        // The computer's side is not part of what is passed in: it follows from the player's, COUP
        // giving GOVERNMENT.
        m.take_setup(setup);
        QCOMPARE(m.setup(), setup);
        QCOMPARE(m.ai_faction(), Faction::GOVERNMENT);
    }
};

VALDMORA_TEST(TestMatchState)
#include "test_match_state.moc"
