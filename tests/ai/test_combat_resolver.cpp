/*
 * Checks how an attack is settled from the ratio of attackers to defenders, and how a pair of dice
 * can shift that result. simulate_attack reports the outcome without touching the state, while
 * execute_attack also applies it to the board, and the tests hold the two against each other. Most
 * cases run without dice to pin losses, entering units and ownership. The dice cases queue their
 * rolls first and then check how many are left, which shows whether a fight rolled at all.
 */
#include <QTest>

#include "ai/combat_resolver.h"
#include "ai_fixtures.h"
#include "core/random_service.h"
#include "test_registry.h"
#include "test_services.h"

using AIFixtures::board;

namespace {
constexpr int FROM = 5, TO = 2;
}

class TestCombatResolver : public QObject {
    Q_OBJECT
private slots:
    // The coup attacks from 5 into 2 on a bare board; the target's owner varies.
    void execute_attack_data()
    {
        // The first four columns describe the position, the rest the result and both cells
        // afterwards. Owners travel as int and are cast back to Faction in the test.
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("d");
        QTest::addColumn<int>("target_owner");
        QTest::addColumn<bool>("target_militia");
        QTest::addColumn<CombatResult>("result");
        QTest::addColumn<int>("origin_after");
        QTest::addColumn<int>("target_owner_after");
        QTest::addColumn<int>("target_after");
        QTest::addColumn<bool>("militia_after");
        const int G = int(Faction::GOVERNMENT), C = int(Faction::COUP), N = int(Faction::NEUTRAL);
        // Taking an empty cell sends exactly one unit, so 2 become 1 at home and 1 at the target.
        QTest::newRow("2 vs empty enemy cell") << 2 << 0 << G << false << CombatResult::OCCUPY << 1 << C << 1 << false;
        // A single unit may go too, which leaves the origin with none.
        QTest::newRow("1 vs empty cell") << 1 << 0 << N << false << CombatResult::OCCUPY << 0 << C << 1 << false;
        // At 4/2 = 2.0 the defenders are wiped out without loss, and all attackers but one move
        // in: 4 - 1 = 3.
        QTest::newRow("4 vs 2, ratio 2.0") << 4 << 2 << G << false << CombatResult::TOTAL_VICTORY << 1 << C << 3 << false;
        QTest::newRow("2 vs 1 militia") << 2 << 1 << N << true << CombatResult::TOTAL_VICTORY << 1 << C << 1 << false;
        // At 3/2 = 1.5 both defenders are lost, but only one unit enters and 3 - 1 = 2 stay
        // behind.
        QTest::newRow("3 vs 2, ratio 1.5") << 3 << 2 << G << false << CombatResult::MAJOR_VICTORY << 2 << C << 1 << false;
        QTest::newRow("2 vs 2, ratio 1.0") << 2 << 2 << G << false << CombatResult::STALEMATE << 1 << G << 1 << false;
        // Each side loses its only unit. The target keeps its neutral owner and its militia flag
        // even with no units, because a stalemate captures nothing.
        QTest::newRow("1 vs 1 militia, origin floored") << 1 << 1 << N << true << CombatResult::STALEMATE << 1 << N << 0 << true;
        QTest::newRow("3 vs 4, ratio 0.75") << 3 << 4 << G << false << CombatResult::DEFEAT << 2 << G << 4 << false;
        // The limit belongs to the fight: exactly 0.5 may attack and loses one unit, while 2/5 =
        // 0.4 in the next row is forbidden and costs nothing.
        QTest::newRow("2 vs 4, ratio exactly 0.5") << 2 << 4 << G << false << CombatResult::DEFEAT << 1 << G << 4 << false;
        QTest::newRow("2 vs 5, ratio 0.4") << 2 << 5 << G << false << CombatResult::FORBIDDEN << 2 << G << 5 << false;
        QTest::newRow("0 vs 1, nothing moves") << 0 << 1 << G << false << CombatResult::FORBIDDEN << 0 << G << 1 << false;
    }
    void execute_attack()
    {
        QFETCH(int, a);
        QFETCH(int, d);
        QFETCH(int, target_owner);
        QFETCH(bool, target_militia);
        QFETCH(CombatResult, result);
        QFETCH(int, origin_after);
        QFETCH(int, target_owner_after);
        QFETCH(int, target_after);
        QFETCH(bool, militia_after);
        TestServices s;
        GameState st = board({{FROM, Faction::COUP, a}, {TO, static_cast<Faction>(target_owner), d, target_militia}});
        const GameState before = st;

        // Simulated first, on the state that is executed next. Without dice both calls must report
        // the same outcome, and the simulation must leave the board as it was.
        const CombatOutcome sim = CombatResolver::simulate_attack(st, FROM, TO, false);
        QCOMPARE(st, before);
        const CombatOutcome r = CombatResolver::execute_attack(st, FROM, TO, false);
        QCOMPARE(r, sim);
        QCOMPARE(r.result, result);
        // The origin stays the attacker's even when it is left with nothing.
        QCOMPARE(st.board[FROM], (Cell{Faction::COUP, origin_after, false}));
        QCOMPARE(st.board[TO], (Cell{static_cast<Faction>(target_owner_after), target_after, militia_after}));
        // A fight touches its two cells and no other on the board of 14.
        for (int i = 0; i < 14; ++i)
            if (i != FROM && i != TO) QCOMPARE(st.board[i], before.board[i]);
        QCOMPARE(RandomService::queued_count(), 0);
    }

    void outcome_records_data()
    {
        QTest::addColumn<CombatResult>("result");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("d");
        QTest::addColumn<int>("atk_loss");
        QTest::addColumn<int>("def_loss");
        QTest::addColumn<int>("enter");
        QTest::addColumn<bool>("occupy");
        // These ratios lie inside the bands, not on their edges: 7/3 is about 2.33, 5/3 about
        // 1.67, 4/3 about 1.33 and 2/3 about 0.67. Even with three attackers only one unit
        // occupies an empty cell.
        QTest::newRow("占领") << CombatResult::OCCUPY << 3 << 0 << 0 << 0 << 1 << true;
        QTest::newRow("禁止") << CombatResult::FORBIDDEN << 1 << 3 << 0 << 0 << 0 << false;
        QTest::newRow("完胜") << CombatResult::TOTAL_VICTORY << 7 << 3 << 0 << 3 << 6 << true;
        QTest::newRow("大胜") << CombatResult::MAJOR_VICTORY << 5 << 3 << 0 << 3 << 1 << true;
        QTest::newRow("僵持") << CombatResult::STALEMATE << 4 << 3 << 1 << 1 << 0 << false;
        QTest::newRow("失败") << CombatResult::DEFEAT << 2 << 3 << 1 << 0 << 0 << false;
    }
    void outcome_records()
    {
        QFETCH(CombatResult, result);
        QFETCH(int, a);
        QFETCH(int, d);
        QFETCH(int, atk_loss);
        QFETCH(int, def_loss);
        QFETCH(int, enter);
        QFETCH(bool, occupy);
        const GameState st = board({{FROM, Faction::COUP, a}, {TO, Faction::GOVERNMENT, d}});
        const CombatOutcome r = CombatResolver::simulate_attack(st, FROM, TO, false);
        QCOMPARE(r.result, result);
        QCOMPARE(r.attacker_loss, atk_loss);
        QCOMPARE(r.defender_loss, def_loss);
        QCOMPARE(r.units_to_enter, enter);
        QCOMPARE(r.can_occupy, occupy);
    }

    // Attacker's die first, then the defender's.
    void dice_pick_the_shift_data()
    {
        // The letters name the ratio bands: A is 4/2, B 3/2, C 2/2 and D 3/4. Without a shift they
        // give total victory, major victory, stalemate and defeat. The difference is the
        // attacker's die minus the defender's.
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("d");
        QTest::addColumn<int>("atk_die");
        QTest::addColumn<int>("def_die");
        QTest::addColumn<CombatResult>("result");
        // Even 1 - 6 = -5 does not lower band A.
        QTest::newRow("A, worst dice") << 4 << 2 << 1 << 6 << CombatResult::TOTAL_VICTORY;
        // 2 - 4 = -2 lowers a major victory to a minor one. The opposite +2 in the next row raises
        // nothing, so band B can only lose by the dice.
        QTest::newRow("B, diff -2") << 3 << 2 << 2 << 4 << CombatResult::MINOR_VICTORY;
        QTest::newRow("B, diff +2") << 3 << 2 << 4 << 2 << CombatResult::MAJOR_VICTORY;
        // Band C shifts both ways, and only from a difference of two: +2 wins narrowly, -2 is a
        // defeat, and +1 or -1 stays a stalemate.
        QTest::newRow("C, diff +2") << 2 << 2 << 6 << 4 << CombatResult::MINOR_VICTORY;
        QTest::newRow("C, diff +1") << 2 << 2 << 5 << 4 << CombatResult::STALEMATE;
        QTest::newRow("C, diff -1") << 2 << 2 << 4 << 5 << CombatResult::STALEMATE;
        QTest::newRow("C, diff -2") << 2 << 2 << 3 << 5 << CombatResult::DEFEAT;
        // Band D can only gain: +5 lifts the defeat to a stalemate, +1 is too little.
        QTest::newRow("D, diff +5") << 3 << 4 << 6 << 1 << CombatResult::STALEMATE;
        QTest::newRow("D, diff +1") << 3 << 4 << 2 << 1 << CombatResult::DEFEAT;
    }
    void dice_pick_the_shift()
    {
        QFETCH(int, a);
        QFETCH(int, d);
        QFETCH(int, atk_die);
        QFETCH(int, def_die);
        QFETCH(CombatResult, result);
        TestServices s;
        const GameState st = board({{FROM, Faction::COUP, a}, {TO, Faction::GOVERNMENT, d}});
        RandomService::queue({atk_die, def_die});
        QCOMPARE(CombatResolver::simulate_attack(st, FROM, TO, true).result, result);
        // Both dice are drawn in every row, also in band A, where they change nothing.
        QCOMPARE(RandomService::queued_count(), 0);
    }

    void no_dice_without_a_fight()
    {
        TestServices s;
        RandomService::queue({6, 1});
        const GameState empty_target = board({{FROM, Faction::COUP, 2}});
        QCOMPARE(CombatResolver::simulate_attack(empty_target, FROM, TO, true).result, CombatResult::OCCUPY);
        const GameState too_weak = board({{FROM, Faction::COUP, 2}, {TO, Faction::GOVERNMENT, 5}});
        QCOMPARE(CombatResolver::simulate_attack(too_weak, FROM, TO, true).result, CombatResult::FORBIDDEN);
        // Dice were allowed in both calls, yet the two queued rolls are still there: an empty
        // target and a forbidden attack are settled before any roll.
        QCOMPARE(RandomService::queued_count(), 2);
    }

    void minor_victory_from_two_leaves_the_origin_empty()
    {
        TestServices s;
        GameState st = board({{FROM, Faction::COUP, 2}, {TO, Faction::GOVERNMENT, 2}});
        // 6 - 1 = +5 at an even ratio turns the stalemate into a minor victory.
        RandomService::queue({6, 1});
        QCOMPARE(CombatResolver::execute_attack(st, FROM, TO, true).result, CombatResult::MINOR_VICTORY);
        // One of the two attackers falls and the other moves in, 2 - 1 - 1 = 0, and the emptied
        // cell still belongs to the coup.
        QCOMPARE(st.board[FROM], (Cell{Faction::COUP, 0, false}));
        QCOMPARE(st.board[TO], (Cell{Faction::COUP, 1, false}));
    }

    void bad_index_changes_nothing()
    {
        GameState st = board({{FROM, Faction::COUP, 3}});
        const GameState before = st;
        // Cells run from 0 to 13, so 14 is the first index past the end and -1 the first below.
        // Either one, as target or as origin, must be turned away before the board is read or
        // written.
        QCOMPARE(CombatResolver::execute_attack(st, FROM, 14, false).result, CombatResult::FORBIDDEN);
        QCOMPARE(CombatResolver::execute_attack(st, -1, TO, false).result, CombatResult::FORBIDDEN);
        QCOMPARE(st, before);
    }
};

VALDMORA_TEST(TestCombatResolver)
#include "test_combat_resolver.moc"
