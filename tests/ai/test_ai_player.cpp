/*
 * Checks how the computer player lists its legal actions, plays one out on a copy, scores the
 * result and picks the next move. Data functions fill tables of positions and expected results,
 * and Qt runs the test function of the same name once per row. The tests go from plain states
 * handed to the player up to decisions read from the live match, where round points, used
 * influence and event effects decide what is affordable. Each test function sets up TestServices
 * before it touches the live match or queues a die.
 */
#include <QSignalSpy>
#include <QTest>

#include "ai/ai_evaluator.h"
#include "ai/ai_player.h"
#include "ai_fixtures.h"
#include "core/random_service.h"
#include "test_registry.h"
#include "test_services.h"

using AIFixtures::board;

namespace {
constexpr Faction G = Faction::GOVERNMENT, C = Faction::COUP, N = Faction::NEUTRAL;
using A = AIAction;

// The lists are compared as text and in order, so a change in the order of listing fails a test as
// surely as a missing action.
QStringList described(const std::vector<AIAction> &actions)
{
    QStringList out;
    for (const AIAction &a : actions) out << a.describe();
    return out;
}

// Writes straight into the live match and replaces an earlier record of the same kind. The faction
// is the side the effect belongs to, which for a march cost is the side that does not pay.
void set_effect(EffectKind name, Faction faction, int value)
{
    EffectRecord r;
    r.faction = faction;
    r.value = value;
    AIFixtures::live().event_effects[name] = r;
}
}
// The macro specialises a Qt template, so it has to stand at global scope, outside the anonymous
// namespace.
Q_DECLARE_METATYPE(GameState)

class TestAIPlayer : public QObject {
    Q_OBJECT
private slots:
    // The opening position both sides face in round 1.
    void starting_board_data()
    {
        // Values are streamed into a row in the order the columns are added here, and QFETCH finds
        // them by name and type. A reordered column needs every row reordered with it.
        QTest::addColumn<int>("side");
        QTest::addColumn<std::vector<AIAction>>("actions");
        QTest::addColumn<std::vector<double>>("scores");
        QTest::addColumn<AIAction>("chosen");
        // Scores run parallel to the actions: influence(4), eighth in both lists, has 23.0 and
        // beats attack(5, 4) with 21.5, so it is the choice.
        QTest::newRow("coup")
            << int(C)
            << std::vector<AIAction>{A::attack(3, 2), A::attack(5, 2), A::attack(5, 4), A::attack(5, 6),
                                     A::attack(11, 10), A::march(3, 2), A::march(5, 2), A::influence(4),
                                     A::influence(10)}
            << std::vector<double>{-29.5, -29.5, 21.5, -11.5, -36.5, -29.5, -29.5, 23.0, -35.0} << A::influence(4);
        // influence(1) stands twice because two government origins, 0 and 13, both border on 1.
        // The empty score list makes the scoring loop run zero times for this row.
        QTest::newRow("government")
            << int(G)
            << std::vector<AIAction>{A::attack(0, 1),  A::attack(0, 2),  A::attack(0, 4),  A::attack(0, 7),
                                     A::attack(0, 8),  A::attack(12, 8), A::attack(13, 1), A::march(0, 2),
                                     A::march(0, 8),   A::march(0, 12),  A::march(12, 0),  A::march(12, 8),
                                     A::march(12, 13), A::march(13, 12), A::influence(1),  A::influence(1)}
            << std::vector<double>{} << A::influence(1);
    }
    void starting_board()
    {
        QFETCH(int, side);
        QFETCH(std::vector<AIAction>, actions);
        QFETCH(std::vector<double>, scores);
        QFETCH(AIAction, chosen);
        TestServices s;
        const Faction f = static_cast<Faction>(side);
        const GameState st = AIFixtures::starting_state();
        const std::vector<AIAction> legal = AIPlayer::get_legal_actions(st, f);
        // Must come before the loop: QCOMPARE leaves the function on a mismatch, so legal[i] is
        // read only once the list is known to match. A row may hold fewer scores than actions, but
        // not more.
        QCOMPARE(described(legal), described(actions));
        for (size_t i = 0; i < scores.size(); ++i) {
            // An exact comparison of doubles works here because the expected scores are whole or
            // half numbers, which binary floating point holds without rounding.
            const double score = AIEvaluator::evaluate(AIPlayer::simulate_action(st, legal[i], f, false), f);
            QVERIFY2(score == scores[i], qPrintable(legal[i].describe() + QStringLiteral(" scored %1").arg(score)));
        }
        // The same choice has to come out of both ways in: from a prepared state, and from the
        // live match, out of which decide_action has to take the position itself.
        QCOMPARE(AIPlayer::get_next_action(st, f), chosen);
        QCOMPARE(AIPlayer::decide_action(AIFixtures::live(), f), chosen);
    }

    void government_prefers_influence_over_the_radio_station()
    {
        TestServices s;
        const GameState st = AIFixtures::starting_state();
        // Playing out with use_random false draws no die, so an influence counts as won and the
        // scores are repeatable.
        const auto score = [&](const AIAction &a) { return AIEvaluator::evaluate(AIPlayer::simulate_action(st, a, G, false), G); };
        QCOMPARE(score(A::influence(1)), 104.5);
        QCOMPARE(score(A::attack(0, 4)), 90.5);
        // The comparison is by value, so both listed copies of influence(1) are skipped. All
        // others must be strictly lower, which means the choice does not hang on how ties are
        // broken.
        for (const AIAction &a : AIPlayer::get_legal_actions(st, G))
            if (a != A::influence(1)) QVERIFY2(score(a) < 104.5, qPrintable(a.describe()));
    }

    // Which actions a coup origin of `units` at 5 lists, neighbours 2 (empty), 4 and 6.
    void legality_data()
    {
        QTest::addColumn<GameState>("state");
        QTest::addColumn<std::optional<EffectKind>>("effect");
        QTest::addColumn<int>("effect_faction");
        QTest::addColumn<QStringList>("actions");
        // Takes the state by value, so each row gets its own copy and the shared base stays as it
        // was built.
        const auto with_ap = [](GameState st, int ap, bool influenced = false) {
            st.current_ap_reb = ap;
            st.rebel_influenced = influenced;
            return st;
        };
        // Two units at 5 give a ratio of 2/4 = 0.5 against 4 and 2/5 = 0.4 against 6. Cell 2 is
        // not named and so stays empty.
        const GameState base = board({{5, C, 2}, {4, N, 4, true}, {6, G, 5}});
        const std::optional<EffectKind> none;
        QTest::newRow("no points") << with_ap(base, 0) << none << 0 << QStringList{};
        QTest::newRow("negative points") << with_ap(base, -1) << none << 0 << QStringList{};
        // Two points just pay for an attack. Only 2 is open to a march, as 4 and 6 hold units of
        // others.
        QTest::newRow("ratio 0.5 listed, 0.4 not")
            << with_ap(base, 2) << none << 0
            << QStringList{"attack 5→2", "attack 5→4", "march 5→2", "influence 4"};
        QTest::newRow("one point: no attack")
            << with_ap(base, 1) << none << 0 << QStringList{"march 5→2", "influence 4"};
        QTest::newRow("cheap attacks for the coup")
            << with_ap(base, 1) << std::optional(EffectKind::ATTACK_COST) << int(C)
            << QStringList{"attack 5→2", "attack 5→4", "march 5→2", "influence 4"};
        QTest::newRow("cheap attacks for the other side")
            << with_ap(base, 1) << std::optional(EffectKind::ATTACK_COST) << int(G) << QStringList{"march 5→2", "influence 4"};
        // The effect belongs to the government and burdens the coup: one point no longer pays for
        // a march, while influence still costs one.
        QTest::newRow("curfew by the government") << with_ap(base, 1) << std::optional(EffectKind::ENEMY_MARCH_COST) << int(G)
                                                  << QStringList{"influence 4"};
        QTest::newRow("curfew named for the coup costs it nothing")
            << with_ap(base, 1) << std::optional(EffectKind::ENEMY_MARCH_COST) << int(C) << QStringList{"march 5→2", "influence 4"};
        QTest::newRow("influence used")
            << with_ap(base, 2, true) << none << 0 << QStringList{"attack 5→2", "attack 5→4", "march 5→2"};
        // Three points would pay for anything, and 1 against 1 is an even ratio, yet a lone unit
        // is offered neither attack nor march. Influence needs no units at the origin at all, as
        // 11 with none shows.
        QTest::newRow("one-unit and empty cells influence only")
            << with_ap(board({{5, C, 1}, {4, N, 1, true}, {11, C, 0}, {10, N, 2}}), 3) << none << 0
            << QStringList{"influence 4", "influence 10"};
        QTest::newRow("militia-flagged own cell is no origin")
            << with_ap(board({{5, C, 3, true}, {4, N, 1, true}}), 3) << none << 0 << QStringList{};
        // From 0 the neutral cell 1 is passed over for having no units, 2 is taken and 4 is never
        // reached. Origin 3 adds the second "influence 2". Cell 2 carries no militia flag, so
        // influence does not depend on it.
        QTest::newRow("first neutral neighbour with units, once per origin")
            << with_ap(board({{0, C, 0}, {1, N, 0}, {2, N, 1}, {4, N, 3, true}, {3, C, 0}}), 1) << none << 0
            << QStringList{"influence 2", "influence 2"};
        // Marches may go to own cells (0 and 10) and to enemy cell 12 with no units. The attack on
        // 12 is left out although two points would pay for it.
        QTest::newRow("garrison: march yes, attack no")
            << with_ap(board({{8, C, 3}, {12, G, 0}, {0, C, 1}, {10, C, 1}}), 2) << none << 0
            << QStringList{"march 8→0", "march 8→10", "march 8→12"};
    }
    void legality()
    {
        QFETCH(GameState, state);
        QFETCH(std::optional<EffectKind>, effect);
        QFETCH(int, effect_faction);
        QFETCH(QStringList, actions);
        TestServices s;
        // Starts from an empty match so that an effect set for one row cannot change the costs of
        // the next.
        AIFixtures::live() = MatchState{};
        // Value 1 brings an attack within reach of a single point, value 2 puts a march beyond it.
        if (effect) set_effect(*effect, static_cast<Faction>(effect_faction), effect == EffectKind::ATTACK_COST ? 1 : 2);
        const AIPlayer::ActionCosts costs = AIPlayer::action_costs(AIFixtures::live().event_effects, C);
        AIActionList listed;
        AIPlayer::list_legal_actions(state, C, costs, listed);
        QCOMPARE(described(std::vector<AIAction>(listed.begin(), listed.end())), actions);
        // The choice must agree with the list: no legal action gives the empty action, and
        // otherwise some action is taken even if it makes the position worse.
        if (actions.isEmpty()) QVERIFY(AIPlayer::get_next_action(state, C, costs).empty());
        else QVERIFY(!AIPlayer::get_next_action(state, C, costs).empty());
    }

    void empty_neighbour_is_taken_by_attack_not_march()
    {
        TestServices s;
        GameState st = board({{3, C, 3}}); // 3's only road leads to 2
        st.current_ap_reb = 2;
        QCOMPARE(described(AIPlayer::get_legal_actions(st, C)), (QStringList{"attack 3→2", "march 3→2"}));
        const GameState by_attack = AIPlayer::simulate_action(st, A::attack(3, 2), C, false);
        const GameState by_march = AIPlayer::simulate_action(st, A::march(3, 2), C, false);
        QCOMPARE(by_attack.board, by_march.board);
        QCOMPARE(by_attack.current_ap_reb, 0);
        QCOMPARE(by_march.current_ap_reb, 1);
        // Both moves lead to the same board, so nothing on it separates them. The attack, listed
        // first, is chosen although it costs two points and the march one.
        QCOMPARE(AIPlayer::get_next_action(st, C), A::attack(3, 2));
        // With one point the attack drops off the list and the march is what remains.
        st.current_ap_reb = 1;
        QCOMPARE(AIPlayer::get_next_action(st, C), A::march(3, 2));
    }

    void simulate_action_plays_out_on_a_copy_data()
    {
        QTest::addColumn<GameState>("state");
        QTest::addColumn<AIAction>("action");
        QTest::addColumn<bool>("use_random");
        QTest::addColumn<int>("die");
        QTest::addColumn<GameState>("expected");
        const auto pts = [](GameState st, int ap, bool influenced = false) {
            st.current_ap_reb = ap;
            st.rebel_influenced = influenced;
            return st;
        };
        // The marching unit joins what stands at the target: 3 - 1 = 2 stay, 1 + 1 = 2 hold cell
        // 4, and its militia flag is cleared. Simulation plays this out although a march onto
        // foreign units is not offered as legal.
        QTest::newRow("march leaves a unit behind")
            << pts(board({{5, C, 3}, {4, N, 1, true}}), 3) << A::march(5, 4) << false << 0
            << pts(board({{5, C, 2}, {4, C, 2}}), 2);
        // A march that takes the last unit turns the origin neutral, whereas an attack leaves its
        // origin with the attacker.
        QTest::newRow("march empties the origin")
            << pts(board({{5, C, 1}, {6, G, 0}}), 3) << A::march(5, 6) << false << 0
            << pts(board({{5, N, 0}, {6, C, 1}}), 2);
        // 4 against 2 wins outright: one unit stays, three enter, and 3 - 2 = 1 point is left.
        QTest::newRow("attack pays two") << pts(board({{5, C, 4}, {4, G, 2}}), 3) << A::attack(5, 4) << false << 0
                                         << pts(board({{5, C, 1}, {4, C, 3}}), 1);
        QTest::newRow("influence keeps the units")
            << pts(board({{5, C, 1}, {4, N, 2, true}}), 3) << A::influence(4) << false << 0
            << pts(board({{5, C, 1}, {4, C, 2}}), 2, true);
        // Die 3 here and die 4 in the next row mark the two sides of the limit for success. Both
        // cost the point.
        QTest::newRow("influence die 3 succeeds")
            << pts(board({{5, C, 1}, {4, N, 2, true}}), 1) << A::influence(4) << true << 3
            << pts(board({{5, C, 1}, {4, C, 2}}), 0, true);
        QTest::newRow("influence die 4 fails, flag set all the same")
            << pts(board({{5, C, 1}, {4, N, 2, true}}), 1) << A::influence(4) << true << 4
            << pts(board({{5, C, 1}, {4, N, 2, true}}), 0, true);
        QTest::newRow("no action") << pts(board({{5, C, 1}}), 1) << AIAction{} << false << 0
                                   << pts(board({{5, C, 1}}), 1);
    }
    void simulate_action_plays_out_on_a_copy()
    {
        QFETCH(GameState, state);
        QFETCH(AIAction, action);
        QFETCH(bool, use_random);
        QFETCH(int, die);
        QFETCH(GameState, expected);
        TestServices s;
        // Die 0 stands for "queue nothing". The queue must be empty at the end, so a row with a
        // die also proves that it was drawn.
        if (die) RandomService::queue({die});
        const GameState before = state;
        const GameState after = AIPlayer::simulate_action(state, action, C, use_random);
        QCOMPARE(state, before);
        for (int i = 0; i < 14; ++i) QCOMPARE(after.board[i], expected.board[i]);
        QCOMPARE(after.current_ap_reb, expected.current_ap_reb);
        QCOMPARE(after.rebel_influenced, expected.rebel_influenced);
        QCOMPARE(RandomService::queued_count(), 0);
    }

    // trial_score is a second route to the score, starting from a summary of the position. It has
    // to give exactly the same double as simulating and evaluating, or the two would rank moves
    // differently.
    void trial_scores_match_playing_out_and_evaluating()
    {
        TestServices s;
        for (const auto &[name, st] : AIFixtures::assorted_boards()) {
            for (const Faction side : {G, C}) {
                // Built once per board and side and then used for every action, so scoring one
                // trial must leave no trace in it for the next.
                const AIEvaluator::Summary start(st, side);
                const AIPlayer::ActionCosts costs;
                for (const AIAction &a : AIPlayer::get_legal_actions(st, side)) {
                    const double expected = AIEvaluator::evaluate(AIPlayer::simulate_action(st, a, side, false), side);
                    QVERIFY2(AIPlayer::trial_score(start, st, a, side, costs) == expected,
                             qPrintable(QStringLiteral("%1: %2").arg(name, a.describe())));
                }
            }
        }
    }

    // Cell 0 has roads to cells such as 4 and 7, which a board of three cells lacks. They must be
    // dropped from the list, not used to index past the end.
    void short_board_lists_only_roads_on_it()
    {
        TestServices s;
        GameState st;
        for (int i = 0; i < 3; ++i) st.board.push_back(Cell{});
        st.board[0] = Cell{C, 3, false};
        st.board[1] = Cell{N, 1, true};
        st.current_ap_reb = 3;
        QCOMPARE(described(AIPlayer::get_legal_actions(st, C)),
                 (QStringList{"attack 0→1", "attack 0→2", "march 0→2", "influence 1"}));
        // Winning the militia over keeps all three units at home.
        QCOMPARE(AIPlayer::get_next_action(st, C), A::influence(1));
    }

    void decide_action_reads_the_live_round_and_leaves_it_alone()
    {
        TestServices s;
        AIFixtures::lay_out_starting_board(/*coup_ap=*/1, /*gov_ap=*/3);
        MatchState &gm = AIFixtures::live();
        const std::vector<LocationState> live = gm.locations;
        // Influence used and marches doubled: a coup with 1 point has nothing to do.
        gm.influence_used[1] = true;
        // The government's effect weighs on the coup's marches, and the coup's single point is too
        // little for an attack at its usual cost of two.
        set_effect(EffectKind::ENEMY_MARCH_COST, G, 2);
        QVERIFY(AIPlayer::decide_action(gm, C).empty());
        // A cheap night raid makes the radio station affordable.
        set_effect(EffectKind::ATTACK_COST, C, 1);
        // Taken after both effects are set, so that the comparison below covers the whole match as
        // the two decisions found it.
        const MatchState before = gm;
        QCOMPARE(AIPlayer::decide_action(gm, C), A::attack(5, 4));
        // The coup's used influence does not bind the government, whose own flag at index 0 is
        // still clear.
        QCOMPARE(AIPlayer::decide_action(gm, G), A::influence(1));
        QVERIFY(gm == before); // handed a const match: nothing written
        gm.points(Faction::COUP) = 0;
        QVERIFY(AIPlayer::decide_action(gm, C).empty());

        // This copy dates from before the first decision, so it covers the calls made ahead of the
        // snapshot as well.
        QVERIFY(gm.locations == live);
        QCOMPARE(gm.points(Faction::COUP), 0);
        QCOMPARE(gm.points(Faction::GOVERNMENT), 3);
        QVERIFY(gm.influence_used[1]);
        QVERIFY(!gm.influence_used[0]);
        QCOMPARE(int(gm.event_effects.size()), 2);
    }
};

VALDMORA_TEST(TestAIPlayer)
#include "test_ai_player.moc"
