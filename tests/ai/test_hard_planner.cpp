#include <QTest>

#include "../core/rules_fixture.h"
#include "ai/ai_opponent.h"
#include "ai/ai_player.h"
#include "ai/hard_planner.h"
#include "ai_fixtures.h"
#include "core/rules.h"
#include "test_registry.h"
#include "test_services.h"

namespace {
constexpr Faction G = Faction::GOVERNMENT;
constexpr Faction C = Faction::COUP;

// `side` to move on `board` in round `round`; the other side has no points left.
MatchState position(const QString &board, Faction side, int points, int round)
{
    // The computer is `side`: its total victories move in without a unit choice.
    MatchState s = rules_state(board, 0, opposing_side(side));
    s.round = round;
    s.points(side) = points;
    return s;
}

EffectRecord record(Faction f, std::optional<int> value = {})
{
    EffectRecord r;
    r.faction = f;
    r.value = value;
    return r;
}

// The characters of both sides (the computer is the side to move).
void hold(MatchState &s, const QString &gov, const QString &coup, bool classic = false)
{
    s.player_character_id = s.player_faction == G ? gov : coup;
    s.ai_character_id = s.player_faction == G ? coup : gov;
    s.classic_rules = classic;
    s.take_abilities();
}

// Dice for the 36 pairs of an attack, the six faces of an influence, or none.
std::vector<std::vector<int>> dice_for(const Action &a)
{
    std::vector<std::vector<int>> all;
    if (a.type == Action::ATTACK)
        for (int x = 1; x <= 6; ++x)
            for (int y = 1; y <= 6; ++y) all.push_back({x, y});
    else if (a.type == Action::INFLUENCE)
        for (int x = 1; x <= 6; ++x) all.push_back({x});
    else
        all.push_back({});
    return all;
}
}

class TestHardPlanner : public QObject {
    Q_OBJECT
private slots:
    // The planner's play-out must be the match's own rules: every legal action,
    // every roll, on boards with each of the round's records.
    void play_out_is_what_the_rules_do_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<int>("side");
        QTest::addColumn<QString>("records");
        QTest::addColumn<QString>("gov"); // the characters; "" none
        QTest::addColumn<QString>("coup");
        const QString front = QStringLiteral("0:G3 1:G1 2:C4 3:C2 4:C2 5:N2m 7:G2 8:G0 12:G2 13:G1 6:C1 9:C3");
        QTest::newRow("coup, no records") << front << int(C) << "" << "" << "";
        QTest::newRow("government, no records") << front << int(G) << "" << "" << "";
        QTest::newRow("coup, boost and first-only dice bonus") << front << int(C) << "boost dice" << "" << "";
        QTest::newRow("government, defence bonus of the coup") << front << int(G) << "defence" << "" << "";
        QTest::newRow("coup, cheap attacks, dear marches") << front << int(C) << "costs" << "" << "";
        // Both characters' abilities: the mover's own and the other side's.
        QTest::newRow("coup oleshko against starov") << front << int(C) << "" << "gov_starov" << "coup_oleshko";
        QTest::newRow("coup oleshko, boost, defence of starov")
            << front << int(C) << "boost defence" << "gov_starov" << "coup_oleshko";
        QTest::newRow("coup sharov's free march, dear marches")
            << front << int(C) << "costs" << "gov_voinov" << "coup_sharov";
        QTest::newRow("government voinov against oleshko") << front << int(G) << "" << "gov_voinov" << "coup_oleshko";
        QTest::newRow("government starov against sharov, boost") << front << int(G) << "boost" << "gov_starov" << "coup_sharov";
        QTest::newRow("经典规则, voinov against sharov") << front << int(C) << "classic" << "gov_voinov" << "coup_sharov";
    }
    void play_out_is_what_the_rules_do()
    {
        QFETCH(QString, board);
        QFETCH(int, side);
        QFETCH(QString, records);
        QFETCH(QString, gov);
        QFETCH(QString, coup);
        TestServices services;
        const Faction me = Faction(side);
        MatchState s = position(board, me, 5, 4);
        if (!gov.isEmpty()) hold(s, gov, coup, records.contains("classic"));
        if (records.contains("boost")) {
            EffectRecord r = record(me);
            r.used = false;
            s.event_effects[EffectKind::ATTACK_BOOST] = r;
        }
        if (records.contains("dice")) {
            EffectRecord r = record(me, 1);
            r.first_only = true;
            s.event_effects[EffectKind::DICE_BONUS] = r;
        }
        if (records.contains("defence")) s.event_effects[EffectKind::DEFENSE_BONUS] = record(opposing_side(me));
        if (records.contains("costs")) {
            s.event_effects[EffectKind::ATTACK_COST] = record(me, 1);
            s.event_effects[EffectKind::ENEMY_MARCH_COST] = record(opposing_side(me), 2);
        }

        const HardPlanner::Node root = HardPlanner::node_of(s, me);
        std::vector<Action> acts;
        HardPlanner::candidates(root, me, acts);
        QVERIFY(acts.size() > 5);
        for (const Action &a : acts) {
            QCOMPARE(Rules::check(s, me, a), Refusal::NONE);
            HardPlanner::Branch branches[8];
            const int k = HardPlanner::play_out(root, me, a, branches);
            int weights = 0;
            for (int i = 0; i < k; ++i) weights += branches[i].weight;
            QCOMPARE(weights, 36);
            for (const std::vector<int> &rolls : dice_for(a)) {
                MatchState live = s;
                QueuedDice dice{{rolls.begin(), rolls.end()}};
                QVERIFY(Rules::apply(live, me, a, dice.dice()).applied());
                const HardPlanner::Node after = HardPlanner::node_of(live, me);
                bool found = false;
                for (int i = 0; i < k; ++i) found = found || branches[i].n == after;
                QVERIFY2(found, qPrintable(a.describe()));
            }
        }
    }

    // Last round, the coup to move with 3 points. Marching a unit into 2 and
    // then attacking 2→1 at 2:1 takes the parliament whatever the dice: with
    // the presidency that wins. The influence next door scores best one step
    // ahead, which is what the greedy search plays.
    void plays_a_two_action_combination()
    {
        TestServices services;
        MatchState s = position(QStringLiteral("0:C1 1:G1 2:C1 3:C2 4:G2 5:N2m 12:G3 13:G2"), C, 3, 9);
        const GameState greedy_view = HardPlanner::node_of(s, C).s;
        AIOpponent::forget();
        // Either unit next door may step up (an emptied presidency stays the coup's).
        const Action first = HardPlanner::decide(s, C);
        QVERIFY2(first == Action::march(3, 2) || first == Action::march(0, 2), qPrintable(first.describe()));
        QueuedDice none;
        QVERIFY(Rules::apply(s, C, first, none.dice()).applied());
        QCOMPARE(HardPlanner::decide(s, C), Action::attack(2, 1));
        QCOMPARE(AIPlayer::get_next_action(greedy_view, C).type, Action::INFLUENCE);
    }

    // The same last-round combination with only 2 points: a march and an
    // attack cost 3, so only 伊万·沙罗夫's free march makes it. The planner
    // counts the free march in its points and plays it first; under 经典规则
    // (no free march) the step into 2 would leave no points for the attack,
    // and it does not take it.
    void sharovs_free_march_makes_the_combination()
    {
        TestServices services;
        for (bool classic : {false, true}) {
            MatchState s = position(QStringLiteral("0:C1 1:G1 2:C1 3:C2 4:G2 5:N2m 12:G3 13:G2"), C, 2, 9);
            hold(s, QStringLiteral("gov_krysh"), QStringLiteral("coup_sharov"), classic);
            AIOpponent::forget();
            const Action first = HardPlanner::decide(s, C);
            const bool steps_up = first == Action::march(3, 2) || first == Action::march(0, 2);
            if (classic) {
                QVERIFY2(!steps_up, qPrintable(first.describe()));
                continue;
            }
            QVERIFY2(steps_up, qPrintable(first.describe()));
            QueuedDice none;
            QVERIFY(Rules::apply(s, C, first, none.dice()).applied());
            QCOMPARE(s.points(C), 2); // the march was free
            QCOMPARE(HardPlanner::decide(s, C), Action::attack(2, 1));
        }
    }

    // The government's one stack next to two strong coup stacks: every attack
    // is at 1:2, where three throws in four lose a unit for nothing. The
    // greedy search attacks anyway (it always acts); the hard one holds.
    void declines_an_attack_with_bad_odds()
    {
        TestServices services;
        MatchState s = position(QStringLiteral("8:G2 0:C4 10:C4 12:C4 13:G1"), G, 2, 5);
        s.influence_flag(G) = true;
        AIOpponent::forget();
        const Action hard = HardPlanner::decide(s, G);
        QVERIFY2(hard.type != Action::ATTACK, qPrintable(hard.describe()));
        QCOMPARE(AIPlayer::get_next_action(HardPlanner::node_of(s, G).s, G).type, Action::ATTACK);
    }


    // The five habits the hard computer has been broken of, each on a small
    // board that shows it.

    // 1. The coup gathers its force instead of spreading it: over its whole
    // turn no unit walks into an empty place it does not hold that counts for
    // none of its victory sets (the board score alone pays 10 for each).
    void the_coup_masses_its_force()
    {
        TestServices services;
        for (int points : {2, 3, 4}) {
            MatchState s = position(QStringLiteral("0:G4 1:N2m 2:C2 3:C3 5:C2 4:G3 6:N0 7:N0 12:G3 13:G2"), C, points, 5 - points);
            s.influence_flag(C) = points < 4;
            AIOpponent::forget();
            QueuedDice dice{{6, 1, 6, 1, 6, 1}};
            for (int step = 0; step < 5 && s.points(C) > 0; ++step) {
                const Action a = HardPlanner::decide(s, C);
                if (a.type == Action::END_TURN || a.empty()) break;
                if (a.type == Action::MARCH) {
                    const bool spreads = !s.controls(C, a.to) && s.locations[size_t(a.to)].units == 0
                                         && a.to != 0 && a.to != 1 && a.to != 4 && a.to != 6 && a.to != 13;
                    QVERIFY2(!spreads, qPrintable(QStringLiteral("%1 points: %2").arg(points).arg(a.describe())));
                }
                QVERIFY(Rules::apply(s, C, a, dice.dice()).applied());
            }
        }
    }

    // 2. Holding a whole victory set in the last round, with the government
    // still to move, the coup keeps its units where they hold the set.
    void the_coup_keeps_a_set_it_holds()
    {
        TestServices services;
        MatchState s = position(QStringLiteral("0:C3 4:C1 7:N0 12:G2 13:G2 1:N2m 5:C2"), C, 4, 9);
        s.points(G) = 3;
        AIOpponent::forget();
        for (int step = 0; step < 4 && s.points(C) > 0; ++step) {
            const Action a = HardPlanner::decide(s, C);
            if (a.type == Action::END_TURN || a.empty()) return;
            QVERIFY2(a.from != 0 && a.from != 4, qPrintable(a.describe()));
            QueuedDice none;
            QVERIFY(Rules::apply(s, C, a, none.dice()).applied());
        }
    }

    // 3. Round 8: the coup holds the presidency with one unit, the radio
    // station and an empty parliament: two sets. Attacking the presidency
    // 2 against 1 breaks both; taking the empty parliament only one.
    void the_government_breaks_both_sets()
    {
        TestServices services;
        MatchState s = position(QStringLiteral("0:C1 1:C0 4:C1 12:G2 13:G2 8:G1 2:N0 7:N1m"), G, 2, 8);
        s.influence_flag(G) = true;
        AIOpponent::forget();
        const Action a = HardPlanner::decide(s, G);
        QVERIFY2(a.type == Action::ATTACK && a.to == 0, qPrintable(a.describe()));
    }

    // 4. An empty place is taken by a march of 1 point, not by an attack of 2
    // that does exactly the same.
    void takes_an_empty_place_by_marching()
    {
        TestServices services;
        MatchState s = position(QStringLiteral("0:G4 1:N2m 2:C2 3:C3 5:C2 4:G3 6:N0 7:N0 12:G3 13:G2"), C, 3, 3);
        s.influence_flag(C) = true;
        AIOpponent::forget();
        for (int step = 0; step < 3 && s.points(C) > 0; ++step) {
            const Action a = HardPlanner::decide(s, C);
            if (a.type == Action::END_TURN || a.empty()) return;
            const bool empty = s.locations[size_t(a.to)].units == 0 && !s.controls(C, a.to);
            QVERIFY2(!(a.type == Action::ATTACK && empty), qPrintable(a.describe()));
            QueuedDice none;
            QVERIFY(Rules::apply(s, C, a, none.dice()).applied());
        }
    }

    // 5. With points left and a march that gathers units still legal, the
    // coup does not end its turn.
    void spends_its_points_on_gathering()
    {
        TestServices services;
        MatchState s = position(QStringLiteral("2:C4 3:C2 5:C2 0:G4 4:G3 12:G3 13:G2 1:G2 6:G2"), C, 3, 5);
        s.influence_flag(C) = true;
        AIOpponent::forget();
        QueuedDice none;
        for (int step = 0; step < 3; ++step) {
            const Action a = HardPlanner::decide(s, C);
            QVERIFY2(a.type != Action::END_TURN && !a.empty(), qPrintable(QStringLiteral("passed with %1 points").arg(s.points(C))));
            QVERIFY(Rules::apply(s, C, a, none.dice()).applied());
            if (s.points(C) <= 0) break;
        }
    }
};

VALDMORA_TEST(TestHardPlanner)
#include "test_hard_planner.moc"
