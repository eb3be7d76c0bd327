/*
 * Pins down the numbers of the board evaluation, term by term and in total, on boards small enough
 * to add up by hand. Functions ending in _data supply the rows for the test of the same name; the
 * other tests carry their own boards. The last two check that a summary changed one cell at a time
 * equals one built from scratch, and that a board with fewer cells is not read past its end.
 */
#include <QTest>

#include "ai/ai_evaluator.h"
#include "ai_fixtures.h"
#include "test_registry.h"
#include "test_services.h"

using AIFixtures::board;
using Terms = AIEvaluator::Terms;

namespace {
constexpr Faction G = Faction::GOVERNMENT, C = Faction::COUP, N = Faction::NEUTRAL;
// Joins the terms into one string so that a failure shows all of them at once. Numbers are written
// with six significant digits, so tiny rounding differences do not count.
QString text(const Terms &t)
{
    QStringList parts;
    for (double v : t) parts << QString::number(v);
    return parts.join(QStringLiteral(", "));
}
}
// Test columns store their values as QVariant, which needs these types declared.
Q_DECLARE_METATYPE(Terms)
Q_DECLARE_METATYPE(GameState)

class TestAIEvaluator : public QObject {
    Q_OBJECT
private slots:
    void starting_board_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("turn");
        QTest::addColumn<Terms>("terms");
        QTest::addColumn<double>("score");
        // The terms stand in the order control, units, key locations, goal, support, threat. Both
        // sides hold equally many cells, so control is 0; seven units against ten give 1.5 * (7 -
        // 10) = -4.5. The total is -4.5 + 55 + 8 = 58.5.
        QTest::newRow("government, round 1") << int(G) << 1 << Terms{0, -4.5, 55, 0, 8, 0} << 58.5;
        // The first three terms are the government's with the sign turned, but support is counted
        // for one's own side alone, so the two scores do not add up to zero.
        QTest::newRow("coup, round 1") << int(C) << 1 << Terms{0, 4.5, -55, 0, 0, 0} << -50.5;
        QTest::newRow("government, round 7") << int(G) << 7 << Terms{0, -4.5, 55, 0, 8, 0} << 58.5;
        // The 500 for holding out starts in round 8, so this row and the one before it mark the
        // boundary.
        QTest::newRow("government, round 8") << int(G) << 8 << Terms{0, -4.5, 55, 500, 8, 0} << 558.5;
        QTest::newRow("government, round 9") << int(G) << 9 << Terms{0, -4.5, 55, 500, 8, 0} << 558.5;
    }
    void starting_board()
    {
        QFETCH(int, side);
        QFETCH(int, turn);
        QFETCH(Terms, terms);
        QFETCH(double, score);
        TestServices s;
        const GameState st = AIFixtures::starting_state(turn);
        QCOMPARE(text(AIEvaluator::evaluate_terms(st, static_cast<Faction>(side))), text(terms));
        QCOMPARE(AIEvaluator::evaluate(st, static_cast<Faction>(side)), score);
    }

    void coup_goal_data()
    {
        QTest::addColumn<GameState>("state");
        QTest::addColumn<double>("goal");
        QTest::newRow("nothing") << board({{3, C, 4}}) << 0.0;
        // There are two bonuses of 40: location 4 earns one and location 1 the other, while
        // location 0 counts for both.
        QTest::newRow("location 0 alone earns both bonuses") << board({{0, C, 1}}) << 80.0;
        QTest::newRow("4 and 1") << board({{4, C, 1}, {1, C, 1}}) << 80.0;
        QTest::newRow("4 alone") << board({{4, C, 1}}) << 40.0;
        // The bonuses do not stack: 0 already earns both, so adding 4 leaves them at 80 and only
        // the win is added.
        QTest::newRow("0 and 4 win") << board({{0, C, 1}, {4, C, 1}}) << 9999.0 + 80.0;
        // This win goes through 4 without 0 or 1, so it carries a single bonus of 40.
        QTest::newRow("4, 13 and 6 win") << board({{4, C, 1}, {13, C, 1}, {6, C, 1}}) << 9999.0 + 40.0;
        QTest::newRow("0 and 1 win") << board({{0, C, 1}, {1, C, 1}}) << 9999.0 + 80.0;
        QTest::newRow("0 with 0 units still counts") << board({{0, C, 0}}) << 80.0;
        QTest::newRow("a coup cell carrying militia does not") << board({{0, C, 2, true}}) << 0.0;
    }
    void coup_goal()
    {
        QFETCH(GameState, state);
        QFETCH(double, goal);
        QCOMPARE(AIEvaluator::evaluate_terms(state, C)[AIEvaluator::GOAL], goal);
        // 9000 lies between the highest value without a win, 80, and the 9999 of a win, so the
        // expected verdict needs no column of its own.
        QCOMPARE(AIEvaluator::check_coup_victory(state), goal > 9000.0);
    }

    void late_rounds_reward_the_government_unless_the_coup_wins()
    {
        const GameState coup_wins = board({{0, C, 1}, {4, C, 1}}, 9);
        // Round 9 would bring the 500, but a coup that has met its goal cancels it.
        QCOMPARE(AIEvaluator::evaluate_terms(coup_wins, G)[AIEvaluator::GOAL], 0.0);
        const GameState coup_near = board({{0, C, 1}}, 8);
        QCOMPARE(AIEvaluator::evaluate_terms(coup_near, G)[AIEvaluator::GOAL], 500.0);
    }

    void threat_data()
    {
        QTest::addColumn<GameState>("state");
        QTest::addColumn<double>("threat");
        QTest::addColumn<double>("key");
        // Location 4's neighbours are 0, 2 and 5.
        QTest::newRow("two strong enemy neighbours") << board({{4, G, 1}, {2, C, 2}, {5, C, 3}}) << -30.0 << 30.0;
        // A neighbour needs at least 2 units to count: the single unit at 2 is ignored and the two
        // at 5 cost 15.
        QTest::newRow("one unit is no threat") << board({{4, G, 1}, {2, C, 1}, {5, C, 2}}) << -15.0 << 30.0;
        QTest::newRow("neutral neighbours are no threat") << board({{4, G, 1}, {2, N, 3}}) << 0.0 << 30.0;
        // The flag is not consulted for the threatened key location itself.
        QTest::newRow("threat on a militia-flagged own cell") << board({{4, G, 1, true}, {5, C, 2}}) << -15.0 << 0.0;
        // Seen from the government, an enemy on location 4 turns its value of 30 into -30, and
        // there is nothing of its own to threaten.
        QTest::newRow("not own: no threat") << board({{4, C, 1}, {5, C, 2}}) << 0.0 << -30.0;
    }
    void threat()
    {
        QFETCH(GameState, state);
        QFETCH(double, threat);
        QFETCH(double, key);
        const Terms t = AIEvaluator::evaluate_terms(state, G);
        QCOMPARE(t[AIEvaluator::THREAT], threat);
        QCOMPARE(t[AIEvaluator::KEY_LOCATIONS], key);
    }

    void control_units_and_support()
    {
        // 0 and 1 adjacent and held: each counts the other (+2 twice); 2 is
        // the enemy's (+3 from both 0 and 1); militia at 4 adds nothing; the
        // enemy cell carrying militia still counts against.
        const GameState st = board({{0, G, 2}, {1, G, 1}, {2, C, 3}, {4, N, 1, true}, {9, C, 2, true}});
        const Terms t = AIEvaluator::evaluate_terms(st, G);
        QCOMPARE(t[AIEvaluator::CONTROL], 10.0 + 10.0 - 10.0 - 10.0);
        // The enemy's 5 includes the 2 units on the militia-flagged cell 9, while the neutral unit
        // at 4 is in neither sum: 1.5 * (3 - 5) = -3.
        QCOMPARE(t[AIEvaluator::UNITS], 1.5 * 3 - 1.5 * 5);
        QCOMPARE(t[AIEvaluator::SUPPORT], 2.0 + 3.0 + 2.0 + 3.0);
    }

    void all_neutral_scores_zero()
    {
        const GameState militia = board({{0, N, 2, true}, {4, N, 1, true}, {7, N, 1}});
        for (const Faction side : {G, C}) {
            // Neutral militia on 0 and 4 must not earn anyone the value of those key locations.
            QCOMPARE(AIEvaluator::evaluate(board({}), side), 0.0);
            QCOMPARE(AIEvaluator::evaluate(militia, side), 0.0);
        }
    }

    // The search patches one summary per trial; it must land where a fresh one would.
    void patched_summary_matches_a_fresh_one()
    {
        // Covers each owner with and without units and with the militia flag. A replacement may
        // equal the cell already there, which must leave the summary unchanged.
        const Cell replacements[] = {{N, 0, false}, {N, 1, true}, {N, 2, false}, {G, 0, false}, {G, 2, true},
                                     {G, 3, false}, {C, 0, false}, {C, 1, false}, {C, 2, true},  {C, 4, false}};
        for (const auto &[name, st] : AIFixtures::assorted_boards()) {
            for (const Faction side : {G, C}) {
                const AIEvaluator::Summary start(st, side);
                for (int i = 0; i < 14; ++i) {
                    for (const Cell &c : replacements) {
                        GameState changed = st;
                        changed.board[i] = c;
                        // Each trial patches its own copy of `start`; patching `start` itself
                        // would carry one trial's change into the next.
                        AIEvaluator::Summary patched = start;
                        // The old cell is needed to take its share out before the new one is
                        // added, so it comes from `st`, not from `changed`, which already holds
                        // `c`.
                        patched.replace_cell(i, st.board[i], c);
                        QVERIFY2(patched == AIEvaluator::Summary(changed, side),
                                 qPrintable(QStringLiteral("%1, side %2, cell %3").arg(name).arg(int(side)).arg(i)));
                    }
                }
            }
        }
    }

    void short_board_reads_only_its_cells()
    {
        GameState st;
        for (int i = 0; i < 3; ++i) st.board.push_back(Cell{});
        st.board[0] = Cell{G, 2, false}; // its roads to 4, 7, 8 and 12 lead off the board
        st.board[1] = Cell{C, 3, false};
        // Units give 1.5 * (2 - 3) = -1.5 and the key locations 30 for cell 0 less 25 for cell 1.
        // The enemy next to cell 0 brings 3 for support and, having at least 2 units, -15 for
        // threat.
        QCOMPARE(text(AIEvaluator::evaluate_terms(st, G)), text(Terms{0, -1.5, 30 - 25, 0, 3, -15}));
        // A location beyond the board counts as not held instead of being read.
        QVERIFY(!AIEvaluator::_controls(st, C, 4));
    }
};

VALDMORA_TEST(TestAIEvaluator)
#include "test_ai_evaluator.moc"
