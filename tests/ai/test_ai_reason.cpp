#include <QTest>

#include "../core/rules_fixture.h"
#include "ai/ai_opponent.h"
#include "ai/ai_reason.h"
#include "ai_fixtures.h"
#include "board_setup.h"
#include "core/match_state.h"
#include "core/random_service.h"
#include "test_registry.h"
#include "test_services.h"

namespace {
constexpr Faction G = Faction::GOVERNMENT;
constexpr Faction C = Faction::COUP;
constexpr Faction N = Faction::NEUTRAL;
}

// Why the computer took its action: the term of its own evaluation the
// action gains most by, on positions where that is plain by hand.
class TestAIReason : public QObject {
    Q_OBJECT
private slots:
    void a_position_gives_its_plain_reason_data()
    {
        QTest::addColumn<QString>("strength");
        QTest::addColumn<QString>("board");
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("round");
        QTest::addColumn<QString>("action"); // Action::describe of the choice
        QTest::addColumn<int>("term");       // ReasonTerm
        QTest::addColumn<int>("place");

        // 3 against 1 on 奥里亚南站: +20 control, +1.5 units, +1 support.
        QTest::newRow("a capture: control") << "normal" << "8:G1 9:G1 10:G3 11:C1" << int(G) << 2 << 1
                                            << "attack 10→11" << int(ReasonTerm::CONTROL) << -1;
        // 总统府 taken: +80 goal, +60 key weight, +20 control.
        QTest::newRow("the coup takes 总统府: goal") << "normal" << "0:G1 2:C4 3:C1 5:C1" << int(C) << 2 << 1 << "attack 2→0"
                                                   << int(ReasonTerm::GOAL) << 0;
        // 广播电台 back from the coup: +60 key weight against +20 control.
        QTest::newRow("the government retakes 广播电台: key location")
            << "normal" << "0:G4 4:C1" << int(G) << 2 << 1 << "attack 0→4" << int(ReasonTerm::KEY_LOCATION) << 4;
        // From round 8 the government's +500 stands while the coup holds no winning set.
        QTest::newRow("the government breaks 总统府+广播电台 in round 8: goal")
            << "normal" << "0:C1 4:C1 5:G3" << int(G) << 2 << 8 << "attack 5→4" << int(ReasonTerm::GOAL) << 4;
        // The stalemate leaves 国民公园 one unit: three key locations, 15 each, out of danger.
        QTest::newRow("thinning the stack next to three key locations: threat")
            << "normal" << "0:G2 1:G2 4:G2 2:C2 7:G1 8:G1 12:G1 13:G1" << int(G) << 2 << 1 << "attack 0→2"
            << int(ReasonTerm::THREAT) << 0;
        QTest::newRow("winning the militia over: control")
            << "normal" << "8:G1 10:N1m" << int(G) << 1 << 1 << "influence 10" << int(ReasonTerm::CONTROL) << -1;
        // Every neighbour of 总统府 already its own with one unit: any march is worth nothing.
        QTest::newRow("a march that changes nothing: no gain")
            << "normal" << "0:G3 1:G1 2:G1 4:G1 7:G1 8:G1 12:G1" << int(G) << 1 << 1 << "march 0→1"
            << int(ReasonTerm::NO_GAIN) << -1;

        // The easy computer's third best: after 总统府, 广播电台 by attack and
        // by march (the same board), then 圆厅议会.
        QTest::newRow("easy, its third best") << "easy" << "0:G1 2:C4 3:C1 5:C1" << int(C) << 2 << 1 << "march 2→4"
                                              << int(ReasonTerm::GOAL) << 4;
        // The only move is to bring a unit to 国民公园, next to 总统府. One
        // step ahead that gains nothing; the hard computer's turn takes 总统府
        // with the attack that follows.
        const QString approach = QStringLiteral("0:G1 1:G6 3:C5 2:C1 4:G6");
        QTest::newRow("normal, a march next to 总统府: no gain")
            << "normal" << approach << int(C) << 3 << 1 << "march 3→2" << int(ReasonTerm::NO_GAIN) << -1;
        QTest::newRow("hard, the same march: goal")
            << "hard" << approach << int(C) << 3 << 1 << "march 3→2" << int(ReasonTerm::GOAL) << 0;
    }
    void a_position_gives_its_plain_reason()
    {
        QFETCH(QString, strength);
        QFETCH(QString, board);
        QFETCH(int, side);
        QFETCH(int, points);
        QFETCH(int, round);
        QFETCH(QString, action);
        QFETCH(int, term);
        QFETCH(int, place);
        TestServices services;
        const Faction me = Faction(side);
        const AIStrength level = strength == "hard" ? AIStrength::HARD
                                 : strength == "easy" ? AIStrength::EASY
                                                      : AIStrength::NORMAL;
        MatchState live;
        live = rules_state(board, 0, opposing_side(me));
        live.round = round;
        live.points(me) = points;

        if (level == AIStrength::EASY) RandomService::queue({2});
        AIOpponent::forget();
        const AIChoice choice = AIOpponent::decide_explained(level, live, me);
        QCOMPARE(choice.action.describe(), action);
        QCOMPARE(int(choice.reason.term), term);
        QCOMPARE(choice.reason.place, place);

        // Explaining never changes the choice.
        if (level == AIStrength::EASY) RandomService::queue({2});
        AIOpponent::forget();
        QCOMPARE(AIOpponent::decide(level, live, me), choice.action);
    }

    // Giving a threatened key location up removes its threat from the score,
    // but that is no relief to explain a move by.
    void leaving_a_threatened_key_location_is_no_relief()
    {
        TestServices services;
        const GameState before = AIFixtures::board({{6, G, 1}, {5, C, 3}, {9, G, 1}});
        const AIReason::Outcome left{AIFixtures::board({{6, N, 0}, {5, C, 3}, {9, G, 2}})};
        const AIEvaluator::Terms gain = AIReason::expected_gain(before, std::span(&left, 1), G);
        QVERIFY(gain[AIEvaluator::THREAT] > 0);
        QCOMPARE(AIReason::explain(before, std::span(&left, 1), G).term, ReasonTerm::NO_GAIN);
    }

    // Over several results the reason is the weighted mean's: a capture of
    // 总统府 at one chance in four still reads as the coup's goal.
    void the_expected_gain_weighs_each_result()
    {
        TestServices services;
        const GameState before = AIFixtures::board({{0, G, 2}, {2, C, 3}});
        const AIReason::Outcome results[] = {{AIFixtures::board({{0, C, 2}, {2, C, 1}}), 1.0},
                                             {AIFixtures::board({{0, G, 2}, {2, C, 2}}), 3.0}};
        const AIEvaluator::Terms gain = AIReason::expected_gain(before, results, C);
        QCOMPARE(gain[AIEvaluator::GOAL], 20.0); // 80 / 4
        QCOMPARE(gain[AIEvaluator::KEY_LOCATIONS], 15.0); // 60 / 4
        QCOMPARE(AIReason::explain(before, results, C), (ActionReason{ReasonTerm::GOAL, 0}));
    }
};

VALDMORA_TEST(TestAIReason)
#include "test_ai_reason.moc"
