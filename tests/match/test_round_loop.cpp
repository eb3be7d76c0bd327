/*
 * Drives the match controller through its rounds: layout and deal, card duel, reveal, the two
 * turns, the next round's event and the settlement after round 9. Tests call start(), then often
 * overwrite hands, board, points or round to reach one situation, so those writes must follow
 * start(). Pauses run on the Pacing clock, which moves only when a test advances it, so exact
 * limits can be checked without waiting. Results are read from the match state and from a
 * recording view that keeps calls and messages.
 */
#include <QTest>

#include "core/event_database.h"
#include "match/match_texts.h"
#include "match/message_line.h"
#include "match_fixture.h"
#include "test_registry.h"

Q_DECLARE_METATYPE(Faction)

class TestRoundLoop : public QObject {
    Q_OBJECT
private slots:
    void start_lays_out_the_board_and_deals()
    {
        MatchFixture f(Faction::GOVERNMENT, "gov_voinov", "coup_sharov");
        // The placement must be in the settings before start() lays out the board.
        GameSettings::instance().coup_placement = {{3, 4}, {5, 6}, {11, 0}};
        f.c->start();

        // The last argument is the militia flag; the places the two sides hold leave it off.
        QCOMPARE(f.loc(7), LocationState(7, Faction::NEUTRAL, 1, true));
        QCOMPARE(f.loc(1), LocationState(1, Faction::NEUTRAL, 2, true));
        QCOMPARE(f.loc(12), LocationState(12, Faction::GOVERNMENT, 3));
        QCOMPARE(f.loc(5), LocationState(5, Faction::COUP, 6));
        QCOMPARE(f.loc(11), LocationState(11)); // a 0 entry leaves the entry point empty
        // The government's hand size depends on its character, but deck and hand together come to
        // 12 cards.
        QCOMPARE(int(f.c->state().decks[0].size() + f.c->state().hands[0].size()), 12);
        QCOMPARE(int(f.c->state().hands[1].size()), 3);

        const auto *chars = f.view.last("show_characters");
        QVERIFY(chars);
        QCOMPARE(chars->args[0].toString(), QString("康斯坦丁·沃伊诺夫"));
        // Argument 3 tells which side the player has, 0 for the government and 1 for the coup. The
        // texts before it belong to the player's character and those after it to the computer's.
        QCOMPARE(chars->args[3].toInt(), 0);
        QCOMPARE(chars->args[4].toString(), QString("伊万·沙罗夫"));

        QCOMPARE(f.st().phase, Phase::DRAW);
        QVERIFY(f.view.hand_shown);
        QCOMPARE(f.view.hand, f.c->state().hands[0]);
        QCOMPARE(f.view.message, QString("第1回合 — 选择一张手牌打出"));
    }

    void unknown_characters_show_empty_texts()
    {
        MatchFixture f(Faction::COUP, "nobody", "");
        f.c->start();
        const auto *chars = f.view.last("show_characters");
        QVERIFY(chars);
        // The six texts are empty, but argument 3, skipped here, still carries the player's side.
        for (int i : {0, 1, 2, 4, 5, 6}) QVERIFY(chars->args[i].toString().isEmpty());
        QCOMPARE(chars->args[3].toInt(), 1);
    }

    void hand_sizes_data()
    {
        QTest::addColumn<Faction>("player");
        QTest::addColumn<QString>("player_char");
        QTest::addColumn<QString>("ai_char");
        QTest::addColumn<int>("gov_hand");
        // The larger hand needs both the character and a human player: the last row gives the
        // computer the same character and expects three.
        QTest::newRow("government Krysh keeps four") << Faction::GOVERNMENT << "gov_krysh" << "coup_sharov" << 4;
        QTest::newRow("government other keeps three") << Faction::GOVERNMENT << "gov_voinov" << "coup_sharov" << 3;
        QTest::newRow("computer Krysh keeps three") << Faction::COUP << "coup_sharov" << "gov_krysh" << 3;
    }
    void hand_sizes()
    {
        QFETCH(Faction, player);
        QFETCH(QString, player_char);
        QFETCH(QString, ai_char);
        QFETCH(int, gov_hand);
        MatchFixture f(player, player_char, ai_char);
        f.c->start();
        QCOMPARE(int(f.c->state().hands[0].size()), gov_hand);
        QCOMPARE(int(f.c->state().hands[1].size()), 3);

        // A whole round with no actions: both hands come back to size.
        f.c->play_card(0);
        // Without points neither side has a turn, so the call below runs on into round 2 and its
        // draw.
        f.st().points(Faction::GOVERNMENT) = 0;
        f.st().points(Faction::COUP) = 0;
        f.start_action_phase();
        QCOMPARE(f.c->state().round, 2);
        QCOMPARE(int(f.c->state().hands[0].size()), gov_hand);
        QCOMPARE(int(f.c->state().hands[1].size()), 3);
        // One card was drawn to replace the one played, and the played card does not go back to
        // the deck. With a hand of four that is 12 - 4 - 1 = 7.
        QCOMPARE(int(f.c->state().decks[0].size()), 12 - gov_hand - 1);
    }

    void reveal_data()
    {
        QTest::addColumn<Faction>("player");
        QTest::addColumn<int>("p_card");
        QTest::addColumn<int>("a_card");
        QTest::addColumn<int>("penalty_for"); // -1: none, else the Faction holding the penalty
        QTest::addColumn<Faction>("first");
        QTest::addColumn<int>("p_ap");
        QTest::addColumn<int>("a_ap");
        QTest::addColumn<QString>("msg");
        // Equal cards give the first turn to the coup, whichever side the player has. The message
        // names the player's card first, even when the computer starts.
        QTest::newRow("tie, government player") << Faction::GOVERNMENT << 3 << 3 << -1 << Faction::COUP << 3 << 3
                                                << "政府方出3点 政变方出3点 → 政变方先手";
        QTest::newRow("tie, coup player") << Faction::COUP << 3 << 3 << -1 << Faction::COUP << 3 << 3
                                          << "政变方出3点 政府方出3点 → 政变方先手";
        QTest::newRow("computer higher, player named first")
            << Faction::GOVERNMENT << 2 << 5 << -1 << Faction::COUP << 2 << 5 << "政府方出2点 政变方出5点 → 政变方先手";
        QTest::newRow("government higher") << Faction::COUP << 3 << 4 << -1 << Faction::GOVERNMENT << 3 << 4
                                           << "政变方出3点 政府方出4点 → 政府方先手";
        // The penalty of 2 hits the opponent of the faction that holds it, and it is taken off
        // before the cards are compared. Here the coup's 3 becomes 1, so the tie turns into a
        // government start.
        QTest::newRow("penalty on the computer") << Faction::GOVERNMENT << 3 << 3 << 0 << Faction::GOVERNMENT << 3
                                                 << 1 << "政府方出3点 政变方出1点 → 政府方先手";
        // 2 - 2 would be 0 but stops at 1. This floor differs from the one for event point
        // changes, which may bring a side down to 0.
        QTest::newRow("penalty on the player, not below 1")
            << Faction::COUP << 2 << 2 << 0 << Faction::GOVERNMENT << 1 << 2 << "政变方出1点 政府方出2点 → 政府方先手";
        // The floor holds for the computer's card too, whichever side it plays.
        QTest::newRow("penalty on the coup computer, not below 1")
            << Faction::GOVERNMENT << 3 << 2 << 0 << Faction::GOVERNMENT << 3 << 1 << "政府方出3点 政变方出1点 → 政府方先手";
        QTest::newRow("penalty on the government computer, not below 1")
            << Faction::COUP << 3 << 2 << 1 << Faction::COUP << 3 << 1 << "政变方出3点 政府方出1点 → 政变方先手";
    }
    void reveal()
    {
        QFETCH(Faction, player);
        QFETCH(int, p_card);
        QFETCH(int, a_card);
        QFETCH(int, penalty_for);
        QFETCH(Faction, first);
        QFETCH(int, p_ap);
        QFETCH(int, a_ap);
        QFETCH(QString, msg);
        MatchFixture f(player);
        f.c->start();
        // The played card sits at position 1 with others around it, so the checks below show that
        // exactly this position was removed and the rest kept their order.
        f.c->player_hand() = {5, p_card};
        f.c->ai_hand() = {4, a_card, 2};
        if (penalty_for >= 0) f.effect(EffectKind::ENEMY_CARD_PENALTY, Faction(penalty_for), 2);
        // Queued after start(), so nothing drawn while dealing can use it up, and before
        // play_card, which makes the computer's choice.
        RandomService::queue({1}); // the computer's pick: position 1
        f.c->play_card(1);

        QCOMPARE(f.c->player_played(), p_card);
        // The played card is kept at its printed value even under a penalty; only the points and
        // the message show the reduced one.
        QCOMPARE(f.c->ai_played(), a_card);
        QCOMPARE(f.c->player_hand(), std::vector<int>{5});
        QCOMPARE(f.c->ai_hand(), (std::vector<int>{4, 2}));
        QVERIFY(!f.view.hand_shown);
        QCOMPARE(f.st().phase, Phase::REVEAL);
        // The holder of the first turn is already known during the reveal, before the action phase
        // begins.
        QCOMPARE(f.c->state().turn_holder, first);
        QCOMPARE(f.st().points(player), p_ap);
        QCOMPARE(f.st().points(f.ai()), a_ap);
        QCOMPARE(f.c->remaining_of(player), p_ap);
        QCOMPARE(f.c->remaining_of(f.ai()), a_ap);
        QCOMPARE(f.view.message, msg);
    }

    void bad_card_positions_and_stale_clicks_are_ignored()
    {
        MatchFixture f;
        f.c->start();
        const auto hand = f.c->state().hands[0];
        // One step past each end of the hand. Both calls must leave the hand and the phase as they
        // were.
        f.c->play_card(-1);
        f.c->play_card(int(hand.size()));
        QCOMPARE(f.c->state().hands[0], hand);
        QCOMPARE(f.st().phase, Phase::DRAW);
        f.c->play_card(0);
        f.c->play_card(0); // the duel is over: no second reveal
        // Only the first click took a card. By the second the phase was already REVEAL, although
        // position 0 was still a valid place in the hand.
        QCOMPARE(int(f.c->state().hands[0].size()), int(hand.size()) - 1);
    }

    void reveal_pauses_two_seconds_then_the_first_side_acts()
    {
        MatchFixture f(Faction::GOVERNMENT);
        f.c->start();
        f.c->state().hands[0] = {4};
        f.c->state().hands[1] = {3};
        f.c->play_card(0);
        // The two steps fall on either side of the 2 s limit, so both a shorter and a longer pause
        // would fail.
        Pacing::advance(1.99);
        QCOMPARE(f.st().phase, Phase::REVEAL);
        Pacing::advance(0.01);
        QCOMPARE(f.st().phase, Phase::ACTION);
        QCOMPARE(f.st().current_faction, Faction::GOVERNMENT);
        QCOMPARE(f.view.message, QString("你的回合 — 行动点: 4"));
    }

    void turn_hand_over()
    {
        // The player ends with points left; the computer then spends all of its own.
        MatchFixture f(Faction::GOVERNMENT);
        f.board({{0, Faction::GOVERNMENT, 2}, {3, Faction::COUP, 2}});
        f.action_phase(Faction::GOVERNMENT, 3, 2);
        // Each march costs one point, so two of them use up the computer's 2 points exactly, and
        // location 3 has a unit for each.
        f.ai_script = {AIAction::march(3, 2), AIAction::march(3, 2)};
        f.c->state().round = 4;
        f.c->give_command(HudCommand::END_TURN);
        // Ending the turn gives up the 3 points left over. Otherwise the government would still
        // have points after the computer's turn and the round could not end.
        QCOMPARE(f.st().points(Faction::GOVERNMENT), 0);
        QCOMPARE(f.c->state().turn_holder, Faction::COUP);
        // The computer takes 1.2 s per action, so each step lets one march through.
        Pacing::advance(1.2);
        QCOMPARE(f.loc(2).units, 1);
        QCOMPARE(f.c->state().round, 4); // still the computer's turn
        Pacing::advance(1.2);
        QCOMPARE(f.loc(2).units, 2);
        QCOMPARE(f.c->state().round, 5);
        // The coup acted last, yet the turn holder is back to the government for the new duel.
        QCOMPARE(f.c->state().turn_holder, Faction::GOVERNMENT);
        QCOMPARE(f.st().phase, Phase::DRAW);
    }

    void ending_the_turn_with_the_other_side_spent_ends_the_round()
    {
        MatchFixture f(Faction::COUP);
        // An announced message has to arrive or QTest fails the test, so these lines also check
        // the log. They must stand before the call that prints them.
        QTest::ignoreMessage(QtInfoMsg, "[对局] 第1回合开始");
        f.c->start();
        f.board({{3, Faction::COUP, 2}});
        // The government has 0 points, so there is no turn to hand over to and END_TURN goes
        // directly to the next round.
        f.action_phase(Faction::COUP, 0, 2);
        f.c->state().round = 2;
        QTest::ignoreMessage(QtInfoMsg, "[对局] 第3回合开始");
        f.c->give_command(HudCommand::END_TURN);
        QCOMPARE(f.c->state().round, 3);
        // The round can be read through the controller and through the fixture's state, and both
        // must show the same number.
        QCOMPARE(f.st().round, 3);
        QCOMPARE(f.view.message, QString("第3回合 — 选择一张手牌打出"));
    }

    void an_action_with_points_left_keeps_the_turn()
    {
        MatchFixture f(Faction::GOVERNMENT);
        f.board({{0, Faction::GOVERNMENT, 2}, {3, Faction::COUP, 2}});
        f.action_phase(Faction::GOVERNMENT, 2, 3);
        f.command(HudCommand::MARCH, 0, 2);
        QCOMPARE(f.c->state().turn_holder, Faction::GOVERNMENT);
        // The march cost one point, 2 - 1 = 1, and a side that still has points keeps the turn.
        QCOMPARE(f.c->remaining_of(Faction::GOVERNMENT), 1);
        // The player's result stays until the player acts again.
        QVERIFY(!f.view.saw_message("你的回合 — 行动点: 1"));
        // Well past the 2.5 s a passing message lasts: no timer may hide or replace this one.
        Pacing::advance(10.0);
        QCOMPARE(f.view.message, QString("行军完成"));
        QVERIFY(f.view.message_shown);
        f.c->give_command(HudCommand::MARCH);
        QCOMPARE(f.view.message, QString("选择出发节点"));
    }

    // The round's event popup holds the card duel back until it is closed,
    // and the player's last result holds the round's end for 2.5 s.
    void the_next_round_waits_for_the_result_and_the_event()
    {
        MatchFixture f(Faction::GOVERNMENT);
        GameSettings::instance().ai_event_schedule = {{2, EventDatabase::find_event("coup_ambush")}};
        f.c->start();
        // Set only after start(), so popups are held from here on and round 1 is already under
        // way.
        f.view.holds_popups = true;
        f.board({{0, Faction::GOVERNMENT, 2}});
        // The single march spends the last point on the board, which makes its result the thing
        // that holds back the round's end.
        f.action_phase(Faction::GOVERNMENT, 1, 0);
        // Drops what start() recorded, so that the counts below cover only round 2.
        f.view.clear();
        f.command(HudCommand::MARCH, 0, 2);
        QCOMPARE(f.view.message, QString("行军完成"));
        Pacing::advance(2.49);
        QCOMPARE(f.c->state().round, 1);
        QCOMPARE(f.view.message, QString("行军完成"));
        Pacing::advance(0.01);
        QCOMPARE(f.c->state().round, 2);
        QCOMPARE(f.view.count("show_event_popup"), 1);
        // The phase is DRAW as soon as the round begins, even though the hand is not shown yet.
        // The phase alone does not mean that the player can choose a card.
        QCOMPARE(f.st().phase, Phase::DRAW);

        // However long the popup stays open, no timer may open the duel.
        Pacing::advance(60.0);
        QCOMPARE(f.view.count("show_hand"), 0);
        QVERIFY(!f.view.saw_message("第2回合 — 选择一张手牌打出"));
        // The view closes its popup first and the controller is told afterwards; that call is what
        // shows the hand.
        f.view.close_popups();
        f.c->popup_closed();
        QCOMPARE(f.view.count("show_hand"), 1);
        QCOMPARE(f.view.message, QString("第2回合 — 选择一张手牌打出"));
    }

    // Ending the turn takes the player's line down with it: behind the next
    // round's event it still told the player what to do in a turn now over.
    void ending_the_turn_takes_the_players_line_down()
    {
        MatchFixture f(Faction::GOVERNMENT);
        GameSettings::instance().ai_event_schedule = {{2, EventDatabase::find_event("coup_ambush")}};
        f.c->start();
        f.view.holds_popups = true;
        f.board({{0, Faction::GOVERNMENT, 2}});
        f.action_phase(Faction::GOVERNMENT, 1, 0);
        f.c->give_command(HudCommand::INFLUENCE); // refused: a line that stays until the player acts
        QVERIFY(f.view.message_shown);
        // Copied before END_TURN, so that a failure can print the line that was left standing.
        const QString refusal = f.view.message;
        f.c->give_command(HudCommand::END_TURN);
        // The round has moved on without any advance of the clock: a refusal does not delay it as
        // a result does.
        QCOMPARE(f.c->state().round, 2);
        QCOMPARE(f.view.count("show_event_popup"), 1);
        QVERIFY2(!f.view.message_shown, qPrintable(refusal));
    }

    // A new match's first duel shows no points, whatever the last match left.
    void a_new_match_starts_without_points()
    {
        MatchFixture f(Faction::COUP);
        // Leftovers of an earlier match, written before start() so that the call has something to
        // reset. The current faction must also return to the government, although the player here
        // has the coup.
        f.st().points(Faction::GOVERNMENT) = 5;
        f.st().points(Faction::COUP) = 3;
        f.st().current_faction = Faction::COUP;
        f.c->start();
        QCOMPARE(f.st().phase, Phase::DRAW);
        QCOMPARE(f.st().points(Faction::GOVERNMENT), 0);
        QCOMPARE(f.st().points(Faction::COUP), 0);
        QCOMPARE(f.st().current_faction, Faction::GOVERNMENT);
    }

    // Acting again lets the player's result go at once: ending the turn does
    // not wait out its 2.5 s.
    void ending_the_turn_releases_the_result()
    {
        MatchFixture f(Faction::GOVERNMENT);
        f.c->start();
        f.board({{0, Faction::GOVERNMENT, 2}});
        f.action_phase(Faction::GOVERNMENT, 2, 0);
        f.command(HudCommand::MARCH, 0, 2);
        QCOMPARE(f.view.message, QString("行军完成"));
        // The march left one point and its message is still within its 2.5 s. The clock is not
        // advanced before the check, so the new round must begin inside this call.
        f.c->give_command(HudCommand::END_TURN);
        QCOMPARE(f.c->state().round, 2);
    }

    void message_hides_only_its_own_text()
    {
        MatchFixture f;
        QObject waiting;
        // A passing message lasts 2.5 s, and its timer hides the line only if the text is still
        // the one it was started for. The second object is what the waits belong to, so it is
        // declared first and outlives the line.
        MessageLine line(f.view, &waiting);
        line.pass("a");
        Pacing::advance(1.0);
        line.pass("b");
        Pacing::advance(1.5); // a's timer finds b and leaves it
        QVERIFY(f.view.message_shown);
        QCOMPARE(f.view.message, QString("b"));
        // b was shown at 1.0 s, so its own timer ends at 3.5 s.
        Pacing::advance(1.0);
        QVERIFY(!f.view.message_shown);

        line.pass("x");
        Pacing::advance(1.0);
        line.pass("x");
        // Texts are compared, not showings. The second x, shown 1 s after the first, is therefore
        // visible for only 1.5 s.
        Pacing::advance(1.5); // the first showing's timer hides the repeat
        QVERIFY(!f.view.message_shown);
    }

    void the_ninth_round_ends_the_match()
    {
        MatchFixture f(Faction::GOVERNMENT);
        f.c->start();
        // Placed in the last round by hand, after start(), which begins at round 1.
        f.c->state().round = 9;
        f.action_phase(Faction::GOVERNMENT, 1, 0);
        f.view.clear();
        f.c->give_command(HudCommand::END_TURN);
        // Runs every wait still open, so a tenth round that was only delayed would show up in the
        // checks below.
        Pacing::run_until_idle();
        // The counter stays at 9, and the settlement comes once, in place of another duel.
        QCOMPARE(f.c->state().round, 9);
        QCOMPARE(int(f.view.settlements.size()), 1);
        QCOMPARE(f.view.count("show_hand"), 0);
        QVERIFY(!f.view.saw_message("第10回合 — 选择一张手牌打出"));
    }

    void saying_the_match_again_redraws_each_panel_once()
    {
        MatchFixture f(Faction::GOVERNMENT);
        f.c->start();
        f.action_phase(Faction::GOVERNMENT, 3, 0);
        f.view.clear();
        f.c->retell();
        // One refresh has to cover both the panels and the record; a call for each would redraw
        // the view twice.
        QCOMPARE(f.view.count("refresh"), 1);
        const RecordingView::Call *shown = f.view.last(QStringLiteral("refresh"));
        QVERIFY(shown->args[1].toBool()); // the panels
        QVERIFY(shown->args[2].toBool()); // the record
        QVERIFY(f.view.saw_message(MatchTexts::your_turn(3)));
    }

    void destroyed_controller_abandons_its_waits()
    {
        MatchFixture f;
        f.c->start();
        f.c->play_card(0);
        QCOMPARE(f.st().phase, Phase::REVEAL);
        const int shown = f.view.count("refresh");
        // Destroys the controller while the reveal's pause is still running. The view belongs to
        // the fixture and lives on, so a late call would still be counted.
        f.c.reset();
        Pacing::run_until_idle(); // the reveal's pause never ends into a match that is gone
        // The abandoned wait must also leave the queue, not just do nothing when its time comes.
        QCOMPARE(Pacing::pending(), 0);
        QCOMPARE(f.view.count("refresh"), shown);
    }
};

VALDMORA_TEST(TestRoundLoop)
#include "test_round_loop.moc"
