/*
 * Checks the computer's turn in the action phase on a simulated clock: announcing a move, carrying
 * it out, paying for it and handing the turn back. The cases put the coup to move with
 * coup_to_move, lay out a board, script the computer's choices and call continue_turn.
 * Pacing::advance then moves the turn along, so a check just before and one just after a pause pin
 * its length. Board, points and recorded view calls are compared at those moments, and dice are
 * queued where the result depends on them.
 */
#include <QTest>

#include "ai/ai_player.h"
#include "match/match_texts.h"
#include "match_fixture.h"
#include "test_registry.h"

namespace {
constexpr Faction G = Faction::GOVERNMENT;
constexpr Faction C = Faction::COUP;
constexpr Faction N = Faction::NEUTRAL;

// The player is the government; the computer's coup moves with `coup_ap`,
// the player waiting with 2.
MatchFixture &coup_to_move(MatchFixture &f, int coup_ap)
{
    // start() has to come first, because action_phase overwrites whatever phase, points and turn
    // holder it leaves. Clearing the recording last keeps calls made during the start out of the
    // counts.
    f.c->start();
    f.action_phase(C, 2, coup_ap);
    f.view.clear();
    return f;
}

}

// Qt Test runs the private slots as cases and repeats a slot for the rows of its namesake ending
// in _data. The fixture is built inside the case, so rows share no controller or script.
class TestAITurn : public QObject {
    Q_OBJECT
private slots:
    void no_action_gives_the_points_up_data()
    {
        QTest::addColumn<bool>("real_search");
        QTest::newRow("scripted: nothing") << false;
        // One point, its influence used, no location with two units.
        QTest::newRow("the search finds nothing") << true;
    }
    void no_action_gives_the_points_up()
    {
        QFETCH(bool, real_search);
        MatchFixture f(G);
        coup_to_move(f, 1);
        f.board({{3, C, 1}, {5, C, 1}, {0, G, 2}, {4, N, 1, true}});
        // Index 1 is the coup's entry. With its influence spent and a single unit on both of its
        // locations, the search finds no use for the one point.
        f.st().influence_used[1] = true;
        // Replaces the fixture's script with the real search. The other row leaves the script
        // empty, which yields a default AIAction, and both must end the same way.
        if (real_search) f.c->ai_decide = [&f](Faction side) { return AIChoice{AIPlayer::decide_action(f.st(), side)}; };
        f.continue_turn();
        Pacing::advance(0.59);
        QCOMPARE(f.st().points(C), 1);
        Pacing::advance(0.01);
        QCOMPARE(f.st().points(C), 0);
        QCOMPARE(f.c->remaining_of(C), 0);
        QVERIFY(f.view.count("refresh") >= 1);
        QCOMPARE(f.c->state().turn_holder, G);
        QCOMPARE(f.view.message, QString("你的回合 — 行动点: 2"));
    }

    void two_marches_in_a_row_data()
    {
        QTest::addColumn<QString>("curfew"); // "", "enemy" or "own"
        QTest::addColumn<int>("cost");
        QTest::newRow("plain") << "" << 1;
        // Two marches at 2 use up all 4 points, while at the usual price of 1 they leave 2.
        QTest::newRow("under the government's curfew") << "enemy" << 2;
        QTest::newRow("a curfew of its own") << "own" << 1;
    }
    void two_marches_in_a_row()
    {
        QFETCH(QString, curfew);
        QFETCH(int, cost);
        MatchFixture f(G);
        coup_to_move(f, 4);
        f.board({{3, C, 3}, {0, G, 2}});
        // The effect is stored under the faction that issued it and raises its opponent's price,
        // so an entry under the coup leaves the coup's marches at 1.
        if (!curfew.isEmpty()) f.effect(EffectKind::ENEMY_MARCH_COST, curfew == "enemy" ? G : C, 2);
        f.ai_script = {AIAction::march(3, 2), AIAction::march(3, 2)};
        f.continue_turn();

        // A march takes two pauses of 0.6 s: the message comes after the first, the unit moves
        // after the second.
        Pacing::advance(0.6);
        QCOMPARE(f.view.message, QString("电脑：皮亚港 → 国民公园"));
        QCOMPARE(f.loc(2).units, 0);
        Pacing::advance(0.6); // moved, then paid
        QCOMPARE(f.loc(3), LocationState(3, C, 2));
        QCOMPARE(f.loc(2), LocationState(2, C, 1));
        QCOMPARE(f.st().points(C), 4 - cost);
        QCOMPARE(f.sound.count("march_0"), 1);
        Pacing::advance(1.2);
        QCOMPARE(f.loc(2).units, 2);
        QCOMPARE(f.sound.count("march_0"), 2);

        const QStringList marches = f.view.message_texts().filter("电脑：皮亚港 → 国民公园");
        QCOMPARE(marches.size(), 2);
        // -1 stands for not seen yet. If no second message were found, the difference below would
        // be negative and the check would fail.
        double first = -1, second = -1;
        for (const auto &m : f.view.messages) {
            if (m.text != marches[0]) continue;
            (first < 0 ? first : second) = m.at;
        }
        // The tiny allowance absorbs rounding from adding up fractional clock steps.
        QVERIFY(second - first >= 1.2 - 1e-9);
        QCOMPARE(f.st().points(C), cost == 1 ? 2 : 0);
    }

    // The computer's turn waits while its combat popup is open, however long,
    // and goes on once the player has closed it.
    void attacks_wait_for_the_popup_to_close()
    {
        MatchFixture f(G);
        coup_to_move(f, 4);
        // The view now keeps a popup open until close_popups(), so the controller has to wait.
        f.view.holds_popups = true;
        // 2 is empty but the round's defence bonus protects the government's 0-unit
        // location: a full combat, although the computer counted it as free.
        f.board({{5, C, 3}, {4, G, 0}, {2, C, 2}, {0, G, 3}});
        f.effect(EffectKind::DEFENSE_BONUS, G);
        f.ai_script = {AIAction::attack(5, 4), AIAction::attack(2, 0)};
        // First fight: 3 against 1 with dice 6 and 1 is a total victory, two units enter and one
        // stays on 5. Second: 2 against 3 plus the bonus unit with dice 1 and 6 is a defeat.
        RandomService::queue({6, 1, 1, 6});
        f.continue_turn();

        Pacing::advance(0.6);
        QCOMPARE(f.view.message, QString("电脑：纳诺机场 进攻 广播电台"));
        // Origin and target marked on the map through the pause.
        QCOMPARE(f.view.move_mark, (std::pair<int, int>{5, 4}));
        Pacing::advance(0.79);
        QCOMPARE(f.view.count("show_combat_popup"), 0);
        Pacing::advance(0.01);
        QCOMPARE(f.view.count("show_combat_popup"), 1);
        QCOMPARE(f.view.combats[0].def_u, 1);
        QCOMPARE(MatchTexts::combat_sides(f.view.combats[0].sides), QString("政变方 纳诺机场 → 广播电台"));
        QCOMPARE(f.view.combats[0].units_in, 2);
        QCOMPARE(f.view.message, QString("电脑完胜！占领 广播电台"));
        QCOMPARE(f.loc(4), LocationState(4, C, 2));
        QCOMPARE(f.st().points(C), 2); // paid after the fight

        // Nothing moves behind the open popup.
        Pacing::advance(60.0);
        // No timer is queued, since popup_closed() resumes the turn and passing time does not.
        QCOMPARE(Pacing::pending(), 0);
        QCOMPARE(f.view.count("show_combat_popup"), 1);
        QCOMPARE(f.st().points(C), 2);
        QCOMPARE(f.loc(0), LocationState(0, G, 3));
        QVERIFY(f.c->waiting_for_popup());
        f.c->popup_closed(); // a stray call with the popup still open does nothing
        Pacing::advance(2.0);
        QCOMPARE(f.view.count("show_combat_popup"), 1);

        // Closed: the next attack comes after its usual pauses.
        f.view.close_popups();
        // The view must have closed its popup before this call, or it is ignored like the stray
        // one above.
        f.c->popup_closed();
        QVERIFY(!f.c->waiting_for_popup());
        // An attack is announced after 0.6 s and fought 0.8 s later, 1.4 s in all.
        Pacing::advance(1.39);
        QCOMPARE(f.view.count("show_combat_popup"), 1);
        QCOMPARE(f.view.move_mark, (std::pair<int, int>{2, 0}));
        Pacing::advance(0.01);
        QCOMPARE(f.view.count("show_combat_popup"), 2);
        QCOMPARE(f.view.combats[1].result, CombatResult::DEFEAT);
        QCOMPARE(f.view.combats[1].units_in, -1);
        QCOMPARE(f.st().points(C), 0);
        // Its turn is over, but the player's turn waits for this popup too.
        QCOMPARE(f.c->state().turn_holder, C);
        f.view.close_popups();
        f.c->popup_closed();
        QCOMPARE(f.c->state().turn_holder, G);
        QCOMPARE(f.view.message, QString("你的回合 — 行动点: 2"));
        // The last move stays marked until the player acts.
        QCOMPARE(f.view.move_mark, (std::pair<int, int>{2, 0}));
        f.c->give_command(HudCommand::MARCH);
        QCOMPARE(f.view.move_mark, (std::pair<int, int>{-1, -1}));
    }

    void a_refused_attack_costs_the_full_price()
    {
        // 1 against 3 is too weak to fight, yet the attack is still paid for. The effect sets its
        // price to 1 instead of the usual 2, so 3 points become 2.
        MatchFixture f(G);
        coup_to_move(f, 3);
        f.board({{5, C, 1}, {4, G, 3}});
        f.effect(EffectKind::ATTACK_COST, C, 1);
        f.ai_script = {AIAction::attack(5, 4)};
        f.continue_turn();
        Pacing::advance(1.4);
        QVERIFY(f.view.saw_message("战力不足"));
        QCOMPARE(f.st().points(C), 2);
    }

    void influence_data()
    {
        QTest::addColumn<int>("die");
        QTest::addColumn<LocationState>("after");
        QTest::addColumn<QString>("msg");
        QTest::addColumn<QString>("cue");
        QTest::newRow("success") << 2 << LocationState(2, C, 2) << "电脑：影响 国民公园 成功（骰子 2）" << "influence_success";
        QTest::newRow("failure") << 4 << LocationState(2, N, 2, true) << "电脑：影响 国民公园 失败（骰子 4）" << "influence_fail";
    }
    // Success hands the militia over in full strength and clears their flag; failure leaves the
    // location as it was. Both cost one point and use up the coup's influence.
    void influence()
    {
        QFETCH(int, die);
        QFETCH(LocationState, after);
        QFETCH(QString, msg);
        QFETCH(QString, cue);
        MatchFixture f(G);
        coup_to_move(f, 2);
        f.board({{3, C, 2}, {2, N, 2, true}});
        f.ai_script = {AIAction::influence(2)};
        RandomService::queue({die});
        f.continue_turn();
        Pacing::advance(1.19);
        QCOMPARE(f.loc(2), LocationState(2, N, 2, true));
        Pacing::advance(0.01);
        QCOMPARE(f.loc(2), after);
        QCOMPARE(f.view.message, msg);
        QCOMPARE(f.sound.count(cue), 1);
        QVERIFY(f.st().influence_used[1]);
        QCOMPARE(f.st().points(C), 1);
    }

    void leaving_mid_action_abandons_it()
    {
        MatchFixture f(G);
        coup_to_move(f, 2);
        f.board({{3, C, 2}});
        f.ai_script = {AIAction::march(3, 2)};
        f.continue_turn();
        // 0.7 s lies between the announcement at 0.6 s and the march due at 1.2 s.
        Pacing::advance(0.7);
        // The match goes with its controller; so does every wait of its turn.
        QCOMPARE(f.loc(2).units, 0);
        QCOMPARE(f.st().points(C), 2);
        // Counted before the reset, so a callback outliving the controller would show as an extra
        // refresh. The board cannot be read afterwards, because the state goes with the
        // controller.
        const int shown = f.view.count("refresh");
        f.c.reset();
        Pacing::run_until_idle();
        QCOMPARE(Pacing::pending(), 0);
        QCOMPARE(f.view.count("refresh"), shown);
    }
};

VALDMORA_TEST(TestAITurn)
#include "test_ai_turn.moc"
