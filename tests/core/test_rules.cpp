/*
 * Plays single actions through Rules on boards written as short texts and compares refusals, costs
 * and the resulting state. check() gives a verdict without acting, while apply() either refuses
 * with that same verdict or takes the points, changes the state and reports in an Outcome. Dice
 * come from a queue filled by the test, so every fight and influence has a known result. An attack
 * can stop halfway, with the state's step at CHOOSING_UNITS, until apply_unit_choice() finishes
 * it.
 */
#include <QTest>

#include "core/rules.h"
#include "rules_fixture.h"
#include "test_registry.h"
#include "test_services.h"

// Needed for Refusal and Action to serve as column types in QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(Refusal)
Q_DECLARE_METATYPE(Action)

namespace {
constexpr Faction G = Faction::GOVERNMENT;
constexpr Faction C = Faction::COUP;
constexpr Faction N = Faction::NEUTRAL;
// The government on 0 (3), 8 (0) and 12 (2); the coup on 4; militia on 1 and 6.
const QString BOARD = QStringLiteral("0:G3 8:G0 12:G2 4:C2 1:N2m 6:N1m");

// Builds the record that check() stores under an effect kind; fields other than these two keep
// their defaults.
EffectRecord record(Faction f, int value)
{
    EffectRecord r;
    r.faction = f;
    r.value = value;
    return r;
}
}

class TestRules : public QObject {
    Q_OBJECT
private slots:
    // The government is the side that acts in every row. Rows that lead to a refusal mostly differ
    // from an accepted one in a single point, so the refusal can be put down to that point.
    void check_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<Action>("action");
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("effect"); // a record of the government's, or ""
        QTest::addColumn<Refusal>("refusal");
        // In a board text, "0:G3" is location 0 held by the government with 3 units, and a final m
        // sets the militia flag, as in "1:N2m".
        const QString b = BOARD;
        QTest::newRow("march into an empty location") << b << Action::march(0, 2) << 3 << "" << Refusal::NONE;
        QTest::newRow("march onto an own empty location") << b << Action::march(0, 8) << 3 << "" << Refusal::NONE;
        // Militia blocks a march just as the enemy does; entering either takes an attack.
        QTest::newRow("march into the enemy") << b << Action::march(0, 4) << 3 << "" << Refusal::TARGET_OCCUPIED;
        QTest::newRow("march into militia") << b << Action::march(0, 1) << 3 << "" << Refusal::TARGET_OCCUPIED;
        // 8 belongs to the government but has 0 units, so the refusal is NO_UNITS and not
        // NOT_HELD.
        QTest::newRow("march from an empty origin") << b << Action::march(8, 0) << 3 << "" << Refusal::NO_UNITS;
        QTest::newRow("march from the enemy's") << b << Action::march(4, 2) << 3 << "" << Refusal::NOT_HELD;
        QTest::newRow("march off the roads") << b << Action::march(0, 5) << 3 << "" << Refusal::NOT_ADJACENT;
        QTest::newRow("march off the board") << b << Action::march(0, 14) << 3 << "" << Refusal::UNKNOWN_LOCATION;
        QTest::newRow("march without points") << b << Action::march(0, 2) << 0 << "" << Refusal::NOT_ENOUGH_POINTS;
        // The effect is written as kind:side. A record of the coup's makes one point too few for a
        // march; the same record on the government's own side, in the next row, leaves the march
        // affordable.
        QTest::newRow("march, 1 point, coup's curfew") << b << Action::march(0, 2) << 1 << "enemy_march_cost:C"
                                                       << Refusal::NOT_ENOUGH_POINTS;
        QTest::newRow("march, 1 point, own curfew") << b << Action::march(0, 2) << 1 << "enemy_march_cost:G"
                                                    << Refusal::NONE;
        QTest::newRow("attack the enemy") << b << Action::attack(0, 4) << 3 << "" << Refusal::NONE;
        QTest::newRow("attack militia") << b << Action::attack(0, 1) << 3 << "" << Refusal::NONE;
        // An empty place may be attacked as well as marched into; attacks_data() shows it being
        // occupied without dice.
        QTest::newRow("attack an empty location") << b << Action::attack(0, 2) << 3 << "" << Refusal::NONE;
        QTest::newRow("attack an own location") << b << Action::attack(0, 8) << 3 << "" << Refusal::OWN_TARGET;
        // The target is the enemy's and the points suffice, yet 12 is closed to attack while the
        // coup holds it.
        QTest::newRow("attack the coup's garrison") << QString("0:G3 12:C1") << Action::attack(0, 12) << 3 << ""
                                                    << Refusal::GARRISON;
        // An attack costs 2, so one point falls short. The record in the next row has the value 1
        // and brings the price within reach.
        QTest::newRow("attack, 1 point") << b << Action::attack(0, 4) << 1 << "" << Refusal::NOT_ENOUGH_POINTS;
        QTest::newRow("attack, 1 point, own night raid") << b << Action::attack(0, 4) << 1 << "attack_cost:G"
                                                         << Refusal::NONE;
        QTest::newRow("influence from an origin") << b << Action::influence(1, 0) << 1 << "" << Refusal::NONE;
        // With no origin given, it is enough that some place of the government's, here 0, lies
        // next to the target.
        QTest::newRow("influence from anywhere next to it") << b << Action::influence(1) << 1 << "" << Refusal::NONE;
        // Unlike a march, influence needs no units at its origin: 8 is held with 0 and still
        // serves.
        QTest::newRow("influence from an empty own origin") << QString("8:G0 12:N1m") << Action::influence(12, 8) << 1
                                                            << "" << Refusal::NONE;
        QTest::newRow("influence the enemy") << b << Action::influence(4, 0) << 1 << "" << Refusal::NOT_NEUTRAL;
        // An empty place without militia is refused as not neutral, so there must be militia to
        // win over.
        QTest::newRow("influence an empty location") << b << Action::influence(2, 0) << 1 << ""
                                                     << Refusal::NOT_NEUTRAL;
        QTest::newRow("influence far away") << b << Action::influence(6) << 1 << "" << Refusal::NOT_ADJACENT;
        QTest::newRow("influence from the enemy's") << b << Action::influence(1, 4) << 1 << "" << Refusal::NOT_HELD;
        QTest::newRow("influence without points") << b << Action::influence(1, 0) << 0 << ""
                                                  << Refusal::NOT_ENOUGH_POINTS;
        QTest::newRow("end of turn without points") << b << Action::end_turn() << 0 << "" << Refusal::NONE;
        // A default-constructed Action is refused by name, so a forgotten action cannot pass for a
        // valid one.
        QTest::newRow("no action") << b << Action{} << 3 << "" << Refusal::NO_ACTION;
    }
    void check()
    {
        QFETCH(QString, board);
        QFETCH(Action, action);
        QFETCH(int, points);
        QFETCH(QString, effect);
        QFETCH(Refusal, refusal);
        MatchState s = rules_state(board, points);
        if (!effect.isEmpty()) {
            const QStringList parts = effect.split(':');
            const Faction f = parts[1] == "G" ? G : C;
            // The text before the colon must be a key that effect_kind_of() knows, because its
            // result is dereferenced. An attack_cost record gets the value 1, any other kind 2.
            s.event_effects[*effect_kind_of(parts[0])] = record(f, parts[0] == "attack_cost" ? 1 : 2);
        }
        QCOMPARE(Rules::check(s, G, action), refusal);
        // A refused action changes nothing at all.
        if (refusal != Refusal::NONE) {
            // apply() has to reach the refusal by itself, and the comparison covers the whole
            // state, points and flags included. The dice queue is empty, as no roll belongs to a
            // refused action.
            const MatchState before = s;
            QueuedDice d;
            QCOMPARE(Rules::apply(s, G, action, d.dice()).refusal, refusal);
            QVERIFY(s == before);
        }
    }

    // The influence flag comes first, then the phase and the unit choice, then the points.
    void command_refusals_come_in_order()
    {
        // Several obstacles stand at once: no points, influence used and the wrong phase. Clearing
        // them one after another brings the next refusal into view.
        MatchState s = rules_state(BOARD, 0);
        s.influence_flag(G) = true;
        s.phase = Phase::DRAW;
        // Reported although the phase is wrong and there are no points, which puts the flag ahead
        // of both.
        QCOMPARE(Rules::check_command(s, G, Action::INFLUENCE), Refusal::INFLUENCE_USED);
        QCOMPARE(Rules::check_command(s, G, Action::MARCH), Refusal::NOT_ACTION_PHASE);
        QCOMPARE(Rules::check_command(s, G, Action::END_TURN), Refusal::NOT_ACTION_PHASE);
        s.phase = Phase::ACTION;
        s.step = MatchStep::CHOOSING_UNITS;
        QCOMPARE(Rules::check_command(s, G, Action::END_TURN), Refusal::CHOOSING_UNITS);
        s.step = MatchStep::ACTING;
        QCOMPARE(Rules::check_command(s, G, Action::MARCH), Refusal::NOT_ENOUGH_POINTS);
        // Passes with 0 points: an origin is judged by its holder and units, not by what the
        // action would cost.
        QCOMPARE(Rules::check_origin(s, G, 0), Refusal::NONE);
        QCOMPARE(Rules::check_origin(s, G, 8), Refusal::NO_UNITS);
        QCOMPARE(Rules::check_origin(s, G, 4), Refusal::NOT_HELD);
        QCOMPARE(Rules::check_origin(s, G, -1), Refusal::UNKNOWN_LOCATION);
    }

    void march_and_influence_pay_then_act()
    {
        MatchState s = rules_state(BOARD, 3);
        // The influence below takes the 2 and succeeds. The march before it rolls nothing.
        QueuedDice d{{2, 5}};
        Outcome o = Rules::apply(s, G, Action::march(0, 8), d.dice());
        QVERIFY(o.applied());
        QCOMPARE(o.cost, 1);
        // A march moves a single unit: 0 goes from 3 to 2 and 8 from 0 to 1.
        QCOMPARE(o.units_moved, 1);
        // The origin is listed before the target.
        QCOMPARE(o.changes.locations, (std::vector<int>{0, 8}));
        QCOMPARE(s.locations[0], LocationState(0, G, 2));
        QCOMPARE(s.locations[8], LocationState(8, G, 1));
        QCOMPARE(s.points(G), 2);

        o = Rules::apply(s, G, Action::influence(1, 0), d.dice());
        QCOMPARE(o.roll, 2);
        QVERIFY(o.influenced);
        // The two militia units change sides as they are, and the militia flag is dropped.
        QCOMPARE(s.locations[1], LocationState(1, G, 2));
        QVERIFY(s.influence_flag(G));
        QCOMPARE(Rules::apply(s, G, Action::influence(6), d.dice()).refusal, Refusal::INFLUENCE_USED);
        // 3 points less 1 for the march and 1 for the influence leave 1; the refused second
        // influence cost nothing.
        QCOMPARE(s.points(G), 1);

        // A failed influence keeps the target and still uses the round's one.
        MatchState t = rules_state(BOARD, 3);
        // Replaces whatever is left in the queue. A 5 fails where the 2 succeeded, and the point
        // is paid all the same: 3 becomes 2.
        d.rolls = {5};
        o = Rules::apply(t, G, Action::influence(1), d.dice());
        QVERIFY(!o.influenced);
        QCOMPARE(t.locations[1], LocationState(1, N, 2, true));
        QVERIFY(t.influence_flag(G));
        QCOMPARE(t.points(G), 2);
    }

    void end_of_turn_gives_the_points_up()
    {
        MatchState s = rules_state(BOARD, 3);
        // Ending the turn rolls nothing, so no dice are passed. Both sides start with 3 points,
        // and the coup's alone drop to 0.
        const Outcome o = Rules::apply(s, C, Action::end_turn(), {});
        QVERIFY(o.applied());
        QCOMPARE(s.points(C), 0);
        QCOMPARE(s.points(G), 3);
        // Indexed by faction, government first: just the coup's points are marked as changed.
        QCOMPARE(o.changes.points, (std::array<bool, 2>{false, true}));
    }

    void deal_lays_out_the_start()
    {
        TestServices services;
        MatchState s = rules_state(QString());
        // The entry with 0 units must leave no trace: 11 is missing from the expected board and
        // from the list of changes.
        s.coup_placement = {{3, 4}, {5, 6}, {11, 0}};
        Changes changes;
        Rules::deal_board(s, changes);
        QCOMPARE(s.locations, rules_state("7:N1m 10:N1m 4:N1m 1:N2m 6:N1m 13:G2 0:G2 12:G3 3:C4 5:C6").locations);
        // The order is part of the check: militia places first, then the government's 13, 0 and
        // 12, then the coup's in the order of its placement.
        QCOMPARE(changes.locations, (std::vector<int>{7, 10, 4, 1, 6, 13, 0, 12, 3, 5}));
    }

    void refill_draws_up_to_each_hand_from_what_is_left()
    {
        // The player's Krysh keeps four; the computer's hand three, from a deck of one.
        TestServices services;
        MatchState s = rules_state(QString());
        s.player_character_id = QStringLiteral("gov_krysh");
        // Has to follow the choice of character and precede the refill, since the government's
        // hand size of four comes from that character's ability.
        s.take_abilities();
        s.hand(G) = {2};
        s.deck(G) = {4, 3, 3, 2};
        s.hand(C) = {5};
        s.deck(C) = {3};
        Rules::refill_hands(s);
        // Cards come from the front of the deck and go to the end of the hand: one card held plus
        // 4, 3, 3 makes four, and the last 2 stays behind.
        QCOMPARE(s.hand(G), (std::vector<int>{2, 4, 3, 3}));
        QCOMPARE(s.deck(G), std::vector<int>{2});
        // The deck runs out after one card, so the hand stops at two, short of its three, without
        // an error.
        QCOMPARE(s.hand(C), (std::vector<int>{5, 3}));
        QVERIFY(s.deck(C).empty());
    }

    void attacks_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<bool>("players"); // the attacking coup is the player's side
        QTest::addColumn<QList<int>>("dice");
        QTest::addColumn<CombatResult>("result");
        QTest::addColumn<QString>("after"); // the two locations afterwards
        QTest::addColumn<int>("retreat_to");
        QTest::addColumn<bool>("awaits");
        // The coup attacks from 5 on 4; the government's neighbour of 4 is 0.
        QTest::newRow("free occupation") << "5:C3 4:N0" << false << QList<int>{} << CombatResult::OCCUPY << "5:C2 4:C1"
                                         << -1 << false;
        // One unit against three may not fight. The board stays as it was, but attacks() still
        // expects the 2 points to be gone.
        QTest::newRow("too weak, still paid") << "5:C1 4:G3" << false << QList<int>{6, 1} << CombatResult::FORBIDDEN
                                              << "5:C1 4:G3" << -1 << false;
        // The first die favours the attacker: 4 against 2 with 6 and 1 is a total victory, while 1
        // and 6 two rows down give a major one. The computer sends three units at once and leaves
        // one behind.
        QTest::newRow("computer's total victory") << "5:C4 4:G2 0:G1" << false << QList<int>{6, 1}
                                                  << CombatResult::TOTAL_VICTORY << "5:C1 4:C3" << -1 << false;
        // Same position and dice as above, but the board must not change yet: the defenders stay
        // until the player has chosen how many units move in.
        QTest::newRow("player's total victory waits") << "5:C4 4:G2 0:G1" << true << QList<int>{6, 1}
                                                      << CombatResult::TOTAL_VICTORY << "5:C4 4:G2" << -1 << true;
        QTest::newRow("major victory, one retreats") << "5:C4 4:G2 0:G1" << false << QList<int>{1, 6}
                                                     << CombatResult::MAJOR_VICTORY << "5:C3 4:C1" << 0 << false;
        // Winning costs the attacker one unit and nobody moves in, so the target ends neutral with
        // 0 units.
        QTest::newRow("minor victory empties the target") << "5:C3 4:G2 0:G1" << false << QList<int>{3, 3}
                                                          << CombatResult::MINOR_VICTORY << "5:C2 4:N0" << 0 << false;
        // Both sides lose one unit. In the defeat below, the attacker alone does.
        QTest::newRow("stalemate") << "5:C2 4:G2" << false << QList<int>{3, 3} << CombatResult::STALEMATE << "5:C1 4:G1"
                                   << -1 << false;
        QTest::newRow("defeat") << "5:C3 4:G4" << false << QList<int>{3, 3} << CombatResult::DEFEAT << "5:C2 4:G4" << -1
                                << false;
    }
    void attacks()
    {
        QFETCH(QString, board);
        QFETCH(bool, players);
        QFETCH(QList<int>, dice);
        QFETCH(CombatResult, result);
        QFETCH(QString, after);
        QFETCH(int, retreat_to);
        QFETCH(bool, awaits);
        // The third argument is the player's side; with the government there, the attacking coup
        // is played by the computer.
        MatchState s = rules_state(board, 3, players ? C : G);
        QueuedDice d{std::deque<int>(dice.begin(), dice.end())};
        const Outcome o = Rules::apply(s, C, Action::attack(5, 4), d.dice());
        QVERIFY(o.applied());
        QCOMPARE(o.result, result);
        QCOMPARE(o.cost, 2);
        QCOMPARE(s.points(C), 1);
        QCOMPARE(o.retreat_to, retreat_to);
        QCOMPARE(o.awaits_unit_choice, awaits);
        // A fight counts as fought when dice were thrown: neither the free occupation nor the
        // forbidden attack does, even though the latter has dice queued.
        QCOMPARE(o.fought, !dice.isEmpty() && result != CombatResult::FORBIDDEN);
        // The second mention of a location in the text replaces the first, so after overrides the
        // starting board. 5 and 4 are compared; units that retreated to 0 are not.
        const MatchState expected = rules_state(board + " " + after, 3);
        QCOMPARE(s.locations[5], expected.locations[5]);
        QCOMPARE(s.locations[4], expected.locations[4]);
        QCOMPARE(s.step, awaits ? MatchStep::CHOOSING_UNITS : MatchStep::ACTING);
        if (awaits) {
            // Sending all 4 units is allowed. It also clears out the defenders that had been left
            // standing and returns the step to ACTING.
            const Outcome chosen = Rules::apply_unit_choice(s, 4);
            QCOMPARE(chosen.units_moved, 4);
            QCOMPARE(s.locations[5], LocationState(5, N, 0)); // an emptied origin is given up
            QCOMPARE(s.locations[4], LocationState(4, C, 4));
            QCOMPARE(s.step, MatchStep::ACTING);
        }
    }
};

VALDMORA_TEST(TestRules)
#include "test_rules.moc"
