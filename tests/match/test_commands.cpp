/*
 * Drives a match through the commands a player gives and checks what comes back in messages,
 * selection, points and board. Each test sets up a board, then the turn and both sides' points,
 * and only then gives a command, because records, flags and queued dice must be in place before
 * it. A command is first tested for whether it may start, then takes an origin and a target, and
 * changes points and board only on confirmation. Some tests stop between these steps to look at
 * the pending selection; others let the fixture run a whole command at once.
 */
#include <QTest>

#include "match_fixture.h"
#include "test_registry.h"

Q_DECLARE_METATYPE(Faction)

namespace {
// The government player on 0 (3 units) and 8 (0 units); the coup on 4; the
// garrison 12 is the player's; 2 is empty; 1 and 7 hold militia.
void standard_board(MatchFixture &f)
{
    // Each entry is location, holder and units, with a final true for militia. Location 8 is held
    // with 0 units on purpose: a march may enter it but cannot start from it.
    f.board({{0, Faction::GOVERNMENT, 3},
             {8, Faction::GOVERNMENT, 0},
             {12, Faction::GOVERNMENT, 2},
             {4, Faction::COUP, 2},
             {1, Faction::NEUTRAL, 2, true},
             {7, Faction::NEUTRAL, 1, true}});
}
}

// Qt Test runs a slot once per row of the slot with the same name plus _data. Every run builds its
// own MatchFixture, so no test may count on the board or points another one left.
class TestCommands : public QObject {
    Q_OBJECT
private slots:
    // The rows sit on the edge of each cost: a march or influence takes 1 point, an attack 2. A
    // record works by who holds it: attack_cost makes attacks cheaper for its holder only, while
    // enemy_march_cost makes marches dearer only for the holder's opponent. Hence each is tried
    // from both sides with the same single point.
    void cost_tests_data()
    {
        QTest::addColumn<HudCommand>("action");
        QTest::addColumn<int>("ap");
        QTest::addColumn<QString>("effect"); // "" or the key of a record
        QTest::addColumn<bool>("own_record");
        QTest::addColumn<QString>("msg");
        QTest::addColumn<bool>("started");
        QTest::newRow("march without points") << HudCommand::MARCH << 0 << "" << false << "需要 1 行动点！" << false;
        QTest::newRow("march with one") << HudCommand::MARCH << 1 << "" << false << "选择出发节点" << true;
        QTest::newRow("attack with one") << HudCommand::ATTACK << 1 << "" << false << "需要 2 行动点！" << false;
        QTest::newRow("attack with one, own night raid") << HudCommand::ATTACK << 1 << "attack_cost" << true << "选择攻击出发节点" << true;
        QTest::newRow("attack with one, enemy night raid") << HudCommand::ATTACK << 1 << "attack_cost" << false << "需要 2 行动点！" << false;
        QTest::newRow("march with one, enemy curfew") << HudCommand::MARCH << 1 << "enemy_march_cost" << false << "需要 2 行动点！" << false;
        QTest::newRow("march with one, own curfew") << HudCommand::MARCH << 1 << "enemy_march_cost" << true << "选择出发节点" << true;
        QTest::newRow("influence without points") << HudCommand::INFLUENCE << 0 << "" << false << "需要 1 行动点！" << false;
        // The points suffice, but no militia stands anywhere near: said at once.
        QTest::newRow("influence with one, nothing to influence")
            << HudCommand::INFLUENCE << 1 << "" << false << "没有可以施加影响的出发地" << false;
    }
    // The player is the coup here, and the last argument of action_phase is the coup's points, the
    // one before it the government's. So ap is what the player has, and the 3 belongs to the other
    // side.
    void cost_tests()
    {
        QFETCH(HudCommand, action);
        QFETCH(int, ap);
        QFETCH(QString, effect);
        QFETCH(bool, own_record);
        QFETCH(QString, msg);
        QFETCH(bool, started);
        MatchFixture f(Faction::COUP);
        f.board({{3, Faction::COUP, 2}});
        f.action_phase(Faction::COUP, 3, ap);
        // The last argument is the cost that then applies, not a change to it: a march at 1 under
        // a record of 2 costs 2, not 3. The lookup result is dereferenced, so a row may only name
        // a key that effect_kind_of knows.
        if (!effect.isEmpty())
            f.effect(*effect_kind_of(effect), own_record ? Faction::COUP : Faction::GOVERNMENT, effect == "attack_cost" ? 1 : 2);
        f.c->give_command(action);
        QCOMPARE(f.view.message, msg);
        QCOMPARE(f.c->is_moving(), started);
        QCOMPARE(f.st().points(Faction::COUP), ap); // the test pays nothing
    }

    void costs_are_paid_on_confirm_data()
    {
        QTest::addColumn<HudCommand>("action");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("effect");
        QTest::addColumn<bool>("own_record");
        QTest::addColumn<int>("paid");
        QTest::newRow("march") << HudCommand::MARCH << 2 << "" << false << 1;
        QTest::newRow("march under enemy curfew") << HudCommand::MARCH << 2 << "enemy_march_cost" << false << 2;
        QTest::newRow("attack") << HudCommand::ATTACK << 4 << "" << false << 2;
        QTest::newRow("attack under own night raid") << HudCommand::ATTACK << 4 << "attack_cost" << true << 1;
        QTest::newRow("influence") << HudCommand::INFLUENCE << 1 << "" << false << 1;
    }
    // The player starts with 4 points, enough for the dearest row, so no command is turned down
    // for its cost. An attack leaves 4 - 2 = 2, and one under the player's own night raid leaves 4
    // - 1 = 3.
    void costs_are_paid_on_confirm()
    {
        QFETCH(HudCommand, action);
        QFETCH(int, to);
        QFETCH(QString, effect);
        QFETCH(bool, own_record);
        QFETCH(int, paid);
        MatchFixture f(Faction::GOVERNMENT);
        standard_board(f);
        f.action_phase(Faction::GOVERNMENT, 4, 0);
        if (!effect.isEmpty())
            f.effect(*effect_kind_of(effect), own_record ? Faction::GOVERNMENT : Faction::COUP,
                     effect == "attack_cost" ? 1 : 2);
        RandomService::queue({1, 1, 1}); // dice for whatever rolls
        f.command(action, 0, to);
        QCOMPARE(f.st().points(Faction::GOVERNMENT), 4 - paid);
        QCOMPARE(f.c->remaining_of(Faction::GOVERNMENT), 4 - paid);
    }

    void refusals_outside_the_players_turn()
    {
        MatchFixture f(Faction::GOVERNMENT);
        standard_board(f);
        // The government gets 3 points as well, so its commands can only fail because the turn is
        // not its own.
        f.action_phase(Faction::COUP, 3, 3); // the computer's turn
        for (HudCommand a : {HudCommand::MARCH, HudCommand::ATTACK, HudCommand::INFLUENCE, HudCommand::END_TURN})
            f.c->give_command(a);
        QVERIFY(!f.c->is_moving());
        QCOMPARE(f.view.count("show_message"), 0);
        QCOMPARE(f.st().points(Faction::GOVERNMENT), 3);

        // Outside the action phase: no message, no selection.
        f.c->state().turn_holder = Faction::GOVERNMENT;
        // The turn is now the player's and the points are still there, which leaves the phase as
        // the one reason to refuse.
        f.st().phase = Phase::DRAW;
        for (HudCommand a : {HudCommand::MARCH, HudCommand::ATTACK, HudCommand::INFLUENCE, HudCommand::END_TURN,
                             HudCommand::PLAY_CARD})
            f.c->give_command(a);
        QVERIFY(!f.c->is_moving());
        QCOMPARE(f.view.count("show_message"), 0);
        QCOMPARE(f.st().points(Faction::GOVERNMENT), 3);

        // Map clicks with no selection under way change nothing.
        f.st().phase = Phase::ACTION;
        // Location 0 holds 3 government units and would be a valid origin, so only the missing
        // command keeps it from being picked.
        f.c->pick_place(0);
        QCOMPARE(f.c->pending_from(), -1);
        QCOMPARE(f.view.count("set_reachable"), 0);
    }

    // With 0 points both refusals apply, and the message shows which one is tested first. Were the
    // cost tested first, it would ask for 1 point instead.
    void second_influence_is_refused_before_the_cost_test()
    {
        MatchFixture f(Faction::GOVERNMENT);
        standard_board(f);
        f.action_phase(Faction::GOVERNMENT, 0, 0);
        // Index 0 is the government's flag, the same one a real influence sets in influence().
        f.st().influence_used[0] = true;
        f.c->give_command(HudCommand::INFLUENCE);
        QCOMPARE(f.view.message, QString("本回合已使用过影响！"));
        QVERIFY(!f.c->is_moving());
    }

    void a_refused_command_keeps_the_selection_under_way()
    {
        MatchFixture f(Faction::GOVERNMENT);
        standard_board(f);
        // One point is enough for the march and the influence but not for the attack, so a single
        // selection meets both a refused command and an accepted one.
        f.action_phase(Faction::GOVERNMENT, 1, 0);
        f.c->give_command(HudCommand::MARCH);
        f.c->pick_place(0);
        f.c->give_command(HudCommand::ATTACK); // needs 2
        QCOMPARE(f.c->pending_action(), Action::MARCH);
        QCOMPARE(f.c->pending_from(), 0);
        f.c->give_command(HudCommand::INFLUENCE); // passes: the old selection is dropped
        QCOMPARE(f.c->pending_action(), Action::INFLUENCE);
        QCOMPARE(f.c->pending_from(), -1);
    }

    // The lists are compared element by element, so the expected locations must stand in ascending
    // order, as the controller returns them.
    void target_lists_data()
    {
        QTest::addColumn<HudCommand>("action");
        QTest::addColumn<int>("origin");
        QTest::addColumn<std::vector<int>>("targets");
        // 0's neighbours: 1 militia, 2 empty, 4 coup, 7 militia, 8 own (0 units), 12 own garrison.
        QTest::newRow("move: own or empty") << HudCommand::MARCH << 0 << std::vector<int>{2, 8, 12};
        // An attack may go to an empty location such as 2, while influence drops it because it has
        // no units to win over.
        QTest::newRow("attack: not own, never the garrison") << HudCommand::ATTACK << 0 << std::vector<int>{1, 2, 4, 7};
        QTest::newRow("influence: neutral with units") << HudCommand::INFLUENCE << 0 << std::vector<int>{1, 7};
        // 12's neighbours: 0 own, 8 own, 13 empty.
        QTest::newRow("move from the garrison") << HudCommand::MARCH << 12 << std::vector<int>{0, 8, 13};
    }
    void target_lists()
    {
        QFETCH(HudCommand, action);
        QFETCH(int, origin);
        QFETCH(std::vector<int>, targets);
        MatchFixture f(Faction::GOVERNMENT);
        standard_board(f);
        // 3 points cover even the attack's 2, so all rows get as far as picking an origin.
        f.action_phase(Faction::GOVERNMENT, 3, 0);
        f.c->give_command(action);
        f.c->pick_place(origin);
        QCOMPARE(f.c->pending_from(), origin);
        QCOMPARE(f.c->reachable_nodes(), targets);
        QCOMPARE(f.view.reachable, targets);
        QCOMPARE(f.view.message, QString("选择目标节点"));
    }

    // On the standard board 12 is the player's own and would be left out anyway. Here it belongs
    // to the enemy, has 0 units and borders 8, so only the garrison rule can keep it off the list.
    void garrison_is_never_an_attack_target()
    {
        MatchFixture f(Faction::COUP);
        f.board({{8, Faction::COUP, 3}, {12, Faction::GOVERNMENT, 0}, {0, Faction::GOVERNMENT, 1}});
        f.action_phase(Faction::COUP, 0, 3);
        f.c->give_command(HudCommand::ATTACK);
        f.c->pick_place(8);
        QCOMPARE(f.c->reachable_nodes(), (std::vector<int>{0, 10}));
    }

    void selection_states()
    {
        MatchFixture f(Faction::GOVERNMENT);
        standard_board(f);
        f.action_phase(Faction::GOVERNMENT, 3, 0);
        f.c->give_command(HudCommand::MARCH);

        // Not an origin: foreign, neutral, empty own. Each says why and the
        // command stays chosen.
        for (int i : {4, 1, 8}) {
            // Clearing the view makes sure the message checked below comes from this pick and not
            // from the one before.
            f.view.clear();
            f.c->pick_place(i);
            QCOMPARE(f.c->pending_from(), -1);
            QVERIFY(f.c->is_moving());
            QVERIFY2(f.view.message.startsWith(f.loc_name(i)), qPrintable(f.view.message));
        }

        f.c->pick_place(0);
        f.c->pick_place(2);
        QCOMPARE(f.c->pending_to(), 2);
        QCOMPARE(f.view.pending_target, 2);
        QVERIFY(f.view.confirm_shown);
        QCOMPARE(f.view.message, QString("总统府 → 国民公园：按「确认」行军")); // what 确认 does now
        f.c->pick_place(8); // another reachable target replaces it
        QCOMPARE(f.c->pending_to(), 8);
        QCOMPARE(f.view.pending_target, 8);

        f.c->pick_place(0); // the origin itself: pick another origin
        QCOMPARE(f.view.message, QString("选择出发节点"));
        QVERIFY(f.c->is_moving());
        QCOMPARE(f.c->pending_from(), -1);
        QCOMPARE(f.c->pending_to(), -1);
        // Picking the origin again drops both locations but keeps the command, whereas
        // cancel_selection below drops the command too.
        QCOMPARE(f.c->pending_action(), Action::MARCH);
        QVERIFY(!f.view.confirm_shown);
        QVERIFY(f.c->reachable_nodes().empty());
        f.c->cancel_selection(); // Esc
        QCOMPARE(f.c->pending_action(), Action::NONE);
        f.c->confirm(); // nothing pending: nothing happens
        QCOMPARE(f.st().points(Faction::GOVERNMENT), 3);
    }

    void empty_target_list_is_said_at_once()
    {
        MatchFixture f(Faction::GOVERNMENT);
        // All six neighbours of 0 are held by the coup, so its 3 units have no own or empty
        // location to march to.
        f.board({{0, Faction::GOVERNMENT, 3}, {1, Faction::COUP, 1}, {2, Faction::COUP, 1}, {4, Faction::COUP, 1},
                 {7, Faction::COUP, 1}, {8, Faction::COUP, 1}, {12, Faction::COUP, 1}});
        f.action_phase(Faction::GOVERNMENT, 3, 0);
        // No origin has anywhere to go: the command says so as it is chosen.
        f.c->give_command(HudCommand::MARCH);
        QCOMPARE(f.view.message, QString("没有可以行军的出发地"));
        QVERIFY(!f.c->is_moving());
        // With another origin that has, the boxed-in one says so when picked.
        f.set_location(10, Faction::GOVERNMENT, 1);
        // The unit on 10 can march somewhere, which is enough for the command to start although 0
        // is still shut in.
        f.c->give_command(HudCommand::MARCH);
        f.c->pick_place(0);
        QVERIFY(f.c->reachable_nodes().empty());
        QCOMPARE(f.view.count("set_reachable"), 0);
        QCOMPARE(f.view.message, QString("总统府没有可行军的目标"));
        QCOMPARE(f.c->pending_from(), -1); // another origin may be picked
        QVERIFY(f.c->is_moving());
    }

    void march_moves_one_unit()
    {
        MatchFixture f(Faction::COUP);
        f.board({{5, Faction::COUP, 1}, {6, Faction::GOVERNMENT, 0}});
        f.action_phase(Faction::COUP, 0, 3);
        f.command(HudCommand::MARCH, 5, 6);
        QCOMPARE(f.loc(5), LocationState(5, Faction::COUP, 0)); // still held
        QCOMPARE(f.loc(6), LocationState(6, Faction::COUP, 1)); // an empty enemy location is taken
        QVERIFY(f.view.saw_message("行军完成"));
        QCOMPARE(f.sound.count("march_0"), 1);
        // The emptied origin cannot start another march.
        f.c->give_command(HudCommand::MARCH);
        // The first march took 1 of the 3 points, so 5 is refused for its 0 units and not for lack
        // of points.
        f.c->pick_place(5);
        QCOMPARE(f.c->pending_from(), -1);
    }

    // The rows stand on both sides of the limit: a 3 still succeeds, a 4 fails. Success changes
    // the holder and ends the militia status but keeps the 2 units; failure leaves the location as
    // it was.
    void influence_data()
    {
        QTest::addColumn<int>("die");
        QTest::addColumn<LocationState>("after");
        QTest::addColumn<QString>("msg");
        QTest::addColumn<QString>("cue");
        QTest::newRow("3 succeeds") << 3 << LocationState(1, Faction::GOVERNMENT, 2) << "影响成功！（骰子 3）占领 圆厅议会"
                                    << "influence_success";
        QTest::newRow("4 fails") << 4 << LocationState(1, Faction::NEUTRAL, 2, true) << "影响失败（骰子 4）"
                                 << "influence_fail";
    }
    void influence()
    {
        QFETCH(int, die);
        QFETCH(LocationState, after);
        QFETCH(QString, msg);
        QFETCH(QString, cue);
        MatchFixture f(Faction::GOVERNMENT);
        standard_board(f);
        f.action_phase(Faction::GOVERNMENT, 3, 0);
        RandomService::queue({die});
        f.command(HudCommand::INFLUENCE, 0, 1);
        QCOMPARE(f.loc(1), after);
        QVERIFY(f.view.saw_message(msg));
        QCOMPARE(f.sound.count(cue), 1);
        // The flag is set and the point paid whether the die succeeds or fails, so both rows end
        // at 3 - 1 = 2.
        QVERIFY(f.st().influence_used[0]);
        QCOMPARE(f.st().points(Faction::GOVERNMENT), 2);
        // 2 points remain, so this second try is refused because of the flag, not the cost.
        f.c->give_command(HudCommand::INFLUENCE);
        QCOMPARE(f.view.message, QString("本回合已使用过影响！"));
    }

    // One unit against three is turned down only on confirmation, after the command has passed its
    // cost test. The attack's 2 points are gone by then, leaving 3 - 2 = 1, and the defenders keep
    // all 3 units.
    void refused_attack_still_costs()
    {
        MatchFixture f(Faction::GOVERNMENT);
        f.board({{0, Faction::GOVERNMENT, 1}, {4, Faction::COUP, 3}});
        f.action_phase(Faction::GOVERNMENT, 3, 0);
        f.command(HudCommand::ATTACK, 0, 4);
        QVERIFY(f.view.saw_message("战力不足"));
        QCOMPARE(f.loc(4), LocationState(4, Faction::COUP, 3));
        QCOMPARE(f.st().points(Faction::GOVERNMENT), 1);
        // The result stays until the player acts again; the turn prompt does not replace it.
        Pacing::advance(10.0);
        QCOMPARE(f.view.message, QString("战力不足"));
        QVERIFY(f.view.message_shown);
    }

    void end_turn_gives_up_the_points()
    {
        MatchFixture f(Faction::GOVERNMENT);
        f.c->start();
        standard_board(f);
        // The coup gets 0 points, so once the player ends the turn nobody can act and the match
        // moves from round 1 to round 2.
        f.action_phase(Faction::GOVERNMENT, 3, 0);
        f.c->give_command(HudCommand::MARCH);
        f.c->give_command(HudCommand::END_TURN);
        QVERIFY(!f.c->is_moving());
        QCOMPARE(f.c->remaining_of(Faction::GOVERNMENT), 0);
        QCOMPARE(f.c->state().round, 2); // the computer had nothing left either
    }
};

VALDMORA_TEST(TestCommands)
#include "test_commands.moc"
