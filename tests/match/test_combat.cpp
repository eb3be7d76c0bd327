/*
 * Pins down how an attack is resolved: the ratio of attackers to defenders picks a tier, the dice
 * difference picks a shift, and the two together decide result, losses and message. The cases
 * typically set a position with duel, queue the attacker's die and then the defender's, and let
 * ai_does run the attack through the controller. Others cover effects that change tier, shift or
 * defence, attacks without a fight, and retreats called directly on Rules. The last one follows
 * the player's total victory, which stays unfinished until choose_units is called.
 */
#include <QTest>

#include "match/match_texts.h"
#include "match_fixture.h"
#include "test_registry.h"

Q_DECLARE_METATYPE(Faction)

namespace {
constexpr Faction G = Faction::GOVERNMENT;
constexpr Faction C = Faction::COUP;
constexpr Faction N = Faction::NEUTRAL;

// The computer's coup attacks from 5 the government's 4; a defender that
// retreats goes to 0 (4's first neighbour), held with 1 unit. The coup has
// points for a second action: the turn stays with it after the fight.
void duel(MatchFixture &f, int atk_units, int def_units)
{
    // Resets the locations and, below, the points, but leaves effects and queued dice alone. Cases
    // that call duel twice rely on this to see what carries over from one fight to the next.
    f.board({{5, C, atk_units}, {4, G, def_units}, {0, G, 1}});
    f.action_phase(C, 0, 4);
}
}

class TestCombat : public QObject {
    Q_OBJECT
private slots:
    // Tier A starts at a ratio of 2.0, B at 1.5, C at 1.0 and D at 0.5. A dice difference of 2 or
    // more gives shift 0, from 1 down to -1 gives 1, and -2 or less gives 2. A higher shift never
    // improves the result: tier B runs from major victory through minor victory to stalemate. Rows
    // sit on these borders, for example 6 - 4 = 2, 4 - 3 = 1, 1 - 2 = -1 and 1 - 3 = -2.
    void crt_data()
    {
        QTest::addColumn<int>("atk");
        QTest::addColumn<int>("def");
        QTest::addColumn<int>("atk_die");
        QTest::addColumn<int>("def_die");
        QTest::addColumn<Tier>("tier");
        QTest::addColumn<int>("shift");
        QTest::addColumn<CombatResult>("result");
        QTest::addColumn<LocationState>("origin");
        QTest::addColumn<LocationState>("target");
        QTest::addColumn<int>("retreat_to"); // units on 0 afterwards
        QTest::addColumn<QString>("msg");
        const QString took = "电脑完胜！占领 广播电台";
        // A total victory removes the defenders without a retreat, so 0 keeps its 1 unit. The
        // computer leaves one unit behind and moves the rest in.
        QTest::newRow("A 0 完胜: 3 of 4 enter") << 4 << 2 << 6 << 1 << Tier::A << 0 << CombatResult::TOTAL_VICTORY << LocationState(5, C, 1)
                                            << LocationState(4, C, 3) << 1 << took;
        QTest::newRow("A 1 完胜 at exactly 2.0") << 2 << 1 << 3 << 3 << Tier::A << 1 << CombatResult::TOTAL_VICTORY << LocationState(5, C, 1)
                                              << LocationState(4, C, 1) << 1 << took;
        // A major victory costs the attacker nothing and moves one unit in. Of the two defenders
        // one is lost and one retreats, raising 0 from 1 unit to 2.
        QTest::newRow("A 2 大胜") << 4 << 2 << 1 << 6 << Tier::A << 2 << CombatResult::MAJOR_VICTORY << LocationState(5, C, 3)
                                << LocationState(4, C, 1) << 2 << "大胜！占领 广播电台";
        QTest::newRow("B 0 大胜 at exactly 1.5") << 3 << 2 << 5 << 2 << Tier::B << 0 << CombatResult::MAJOR_VICTORY << LocationState(5, C, 2)
                                              << LocationState(4, C, 1) << 2 << "大胜！占领 广播电台";
        // A minor victory costs the attacker one unit and nobody moves in: the surviving defender
        // retreats and the target is left neutral and empty.
        QTest::newRow("B 1 小胜: defenders leave") << 3 << 2 << 4 << 3 << Tier::B << 1 << CombatResult::MINOR_VICTORY << LocationState(5, C, 2)
                                                << LocationState(4, N, 0) << 2 << "小胜！守方撤退";
        // A stalemate costs both sides one unit and moves nobody.
        QTest::newRow("B 2 僵持") << 3 << 2 << 2 << 4 << Tier::B << 2 << CombatResult::STALEMATE << LocationState(5, C, 2)
                                << LocationState(4, G, 1) << 1 << "僵持";
        QTest::newRow("C 0 小胜 at exactly 1.0") << 2 << 2 << 6 << 4 << Tier::C << 0 << CombatResult::MINOR_VICTORY << LocationState(5, C, 1)
                                              << LocationState(4, N, 0) << 2 << "小胜！守方撤退";
        QTest::newRow("C 1 僵持") << 2 << 2 << 1 << 2 << Tier::C << 1 << CombatResult::STALEMATE << LocationState(5, C, 1)
                                << LocationState(4, G, 1) << 1 << "僵持";
        QTest::newRow("C 2 失败") << 2 << 2 << 1 << 3 << Tier::C << 2 << CombatResult::DEFEAT << LocationState(5, C, 1)
                                << LocationState(4, G, 2) << 1 << "进攻失败";
        QTest::newRow("D 0 僵持") << 3 << 5 << 6 << 1 << Tier::D << 0 << CombatResult::STALEMATE << LocationState(5, C, 2)
                                << LocationState(4, G, 4) << 1 << "僵持";
        // A defeat normally costs the attacker one unit, as when 3 become 2 in the next row, but a
        // lone attacker stays at 1.
        QTest::newRow("D 1 失败 at exactly 0.5") << 1 << 2 << 3 << 3 << Tier::D << 1 << CombatResult::DEFEAT << LocationState(5, C, 1)
                                              << LocationState(4, G, 2) << 1 << "进攻失败";
        QTest::newRow("D 2 失败") << 3 << 4 << 1 << 5 << Tier::D << 2 << CombatResult::DEFEAT << LocationState(5, C, 2)
                                << LocationState(4, G, 4) << 1 << "进攻失败";
    }
    void crt()
    {
        QFETCH(int, atk);
        QFETCH(int, def);
        QFETCH(int, atk_die);
        QFETCH(int, def_die);
        QFETCH(Tier, tier);
        QFETCH(int, shift);
        QFETCH(CombatResult, result);
        QFETCH(LocationState, origin);
        QFETCH(LocationState, target);
        QFETCH(int, retreat_to);
        QFETCH(QString, msg);
        MatchFixture f(G);
        duel(f, atk, def);
        RandomService::queue({atk_die, def_die});
        f.ai_does(AIAction::attack(5, 4));
        // The computer settles by itself how many units enter, so the choice offered to the player
        // must not open.
        QVERIFY(!f.c->unit_select());
        QCOMPARE(f.loc(5), origin);
        QCOMPARE(f.loc(4), target);
        QCOMPARE(f.loc(0).units, retreat_to);
        QCOMPARE(f.view.message, msg);
        QCOMPARE(int(f.view.combats.size()), 1);
        // The popup names the side and both places; the computer's total victory says how many moved in.
        CombatReport want{atk_die, def_die, atk_die - def_die, tier, shift, result, atk, def, {Faction::COUP, 5, 4}, -1};
        // In the other results units_in keeps its -1, meaning no number is reported.
        if (result == CombatResult::TOTAL_VICTORY) want.units_in = target.units;
        QCOMPARE(f.view.combats[0], want);
        QCOMPARE(MatchTexts::combat_sides(want.sides), "政变方 " + f.loc_name(5) + " → " + f.loc_name(4));
        QCOMPARE(f.sound.count("combat"), 1);
    }

    void too_low_a_ratio_is_refused_data()
    {
        QTest::addColumn<int>("atk");
        QTest::addColumn<int>("def");
        QTest::newRow("1 vs 3") << 1 << 3;
        QTest::newRow("4 vs 9, just below 0.5") << 4 << 9;
    }
    // 4 against 9 is about 0.44. The ratio is judged before effects count, so neither the boost
    // nor the dice bonus rescues the attack, and neither is spent.
    void too_low_a_ratio_is_refused()
    {
        QFETCH(int, atk);
        QFETCH(int, def);
        MatchFixture f(G);
        duel(f, atk, def);
        f.effect(EffectKind::ATTACK_BOOST, C, {}, false);
        f.effect(EffectKind::DICE_BONUS, C, 3, {}, true);
        RandomService::queue({6, 1});
        f.ai_does(AIAction::attack(5, 4));
        QVERIFY(!f.c->unit_select());
        QCOMPARE(f.view.message, QString("战力不足"));
        QCOMPARE(f.loc(5), LocationState(5, C, atk));
        QCOMPARE(f.loc(4), LocationState(4, G, def));
        // Both dice are still queued, which shows that the refusal comes before the roll.
        QCOMPARE(RandomService::queued_count(), 2);
        QCOMPARE(f.view.count("show_combat_popup"), 0);
        QCOMPARE(f.st().event_effects[EffectKind::ATTACK_BOOST].used, std::optional<bool>(false));
        QVERIFY(f.st().event_effects.count(EffectKind::DICE_BONUS));
    }

    void free_occupation_data()
    {
        QTest::addColumn<LocationState>("target");
        QTest::newRow("empty neutral") << LocationState(4, N, 0);
        QTest::newRow("enemy with no units") << LocationState(4, G, 0);
    }
    void free_occupation()
    {
        QFETCH(LocationState, target);
        MatchFixture f(G);
        // The rows differ in who holds the target; it has no units in either, so a single attacker
        // is enough.
        f.board({{5, C, 1}, {4, target.controller, 0}});
        f.action_phase(C, 0, 4);
        // Both effects are set to show that moving in without a fight leaves them for a later
        // attack.
        f.effect(EffectKind::ATTACK_BOOST, C, {}, false);
        f.effect(EffectKind::DICE_BONUS, C, 3, {}, true);
        f.ai_does(AIAction::attack(5, 4));
        QVERIFY(!f.c->unit_select());
        // The only unit has left, yet 5 stays with the coup at 0 units.
        QCOMPARE(f.loc(5), LocationState(5, C, 0));
        QCOMPARE(f.loc(4), LocationState(4, C, 1));
        QCOMPARE(f.view.message, QString("占领 广播电台"));
        QCOMPARE(f.view.count("show_combat_popup"), 0);
        QCOMPARE(f.sound.count("combat"), 0);
        QCOMPARE(f.st().event_effects[EffectKind::ATTACK_BOOST].used, std::optional<bool>(false));
        QVERIFY(f.st().event_effects.count(EffectKind::DICE_BONUS));
    }

    void attack_boost()
    {
        MatchFixture f(G);
        duel(f, 3, 2); // B, and with the boost A
        f.effect(EffectKind::ATTACK_BOOST, C, {}, false);
        // Both fights roll 4 and 3, a shift of 1. That is a total victory in tier A and a minor
        // one in tier B, so the tier alone makes the difference.
        RandomService::queue({4, 3, 4, 3});
        f.ai_does(AIAction::attack(5, 4));
        QCOMPARE(f.view.combats.back().tier, Tier::A);
        QCOMPARE(f.view.combats.back().result, CombatResult::TOTAL_VICTORY);
        QCOMPARE(f.st().event_effects[EffectKind::ATTACK_BOOST].used, std::optional<bool>(true));
        // The effect is not set again here, so it enters this fight already marked as used.
        duel(f, 3, 2);
        f.ai_does(AIAction::attack(5, 4)); // used: no second raise
        QCOMPARE(f.view.combats.back().tier, Tier::B);

        // A tier-A attack uses it up for nothing; the other side's boost is not ours.
        duel(f, 4, 2);
        f.effect(EffectKind::ATTACK_BOOST, C, {}, false);
        RandomService::queue({1, 6});
        f.ai_does(AIAction::attack(5, 4));
        QCOMPARE(f.view.combats.back().tier, Tier::A);
        QCOMPARE(f.st().event_effects[EffectKind::ATTACK_BOOST].used, std::optional<bool>(true));
        duel(f, 3, 2);
        // Effects are kept by kind, so this entry replaces the coup's spent one. It must be
        // neither applied nor marked as used when the coup attacks.
        f.effect(EffectKind::ATTACK_BOOST, G, {}, false);
        RandomService::queue({1, 6});
        f.ai_does(AIAction::attack(5, 4));
        QCOMPARE(f.view.combats.back().tier, Tier::B);
        QCOMPARE(f.st().event_effects[EffectKind::ATTACK_BOOST].used, std::optional<bool>(false));
    }

    void boosted_major_victory_from_one_unit()
    {
        MatchFixture f(G);
        duel(f, 1, 1); // C, boosted to B
        f.effect(EffectKind::ATTACK_BOOST, C, {}, false);
        // A difference of 5 gives shift 0, which in tier B is a major victory. The only attacker
        // moves in and leaves 5 empty but still held.
        RandomService::queue({6, 1});
        f.ai_does(AIAction::attack(5, 4));
        QCOMPARE(f.view.combats.back().result, CombatResult::MAJOR_VICTORY);
        QCOMPARE(f.loc(5), LocationState(5, C, 0));
        QCOMPARE(f.loc(4), LocationState(4, C, 1));
    }

    void dice_bonus_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("first_only");
        QTest::newRow("urban warfare: every attack") << 2 << false;
        QTest::newRow("elite counter: the first only") << 3 << true;
    }
    void dice_bonus()
    {
        QFETCH(int, value);
        QFETCH(bool, first_only);
        MatchFixture f(G);
        duel(f, 2, 2);
        // The bonus is taken off the shift and not added to the dice. 1 - 6 = -5 gives shift 2;
        // less 2 that is 0, and less 3 it stops at 0. Added to the dice, -5 + 2 = -3 would still
        // be shift 2.
        f.effect(EffectKind::DICE_BONUS, C, value, {}, first_only);
        RandomService::queue({1, 6, 1, 6}); // the worst shift, twice
        f.ai_does(AIAction::attack(5, 4));
        QCOMPARE(f.view.combats.back().shift, 0);
        // The report keeps the difference as rolled, without the bonus.
        QCOMPARE(f.view.combats.back().diff, -5);
        // A first-only effect is erased once a fight has used it, while the other stays for later
        // attacks.
        QCOMPARE(bool(f.st().event_effects.count(EffectKind::DICE_BONUS)), !first_only);
        duel(f, 2, 2);
        f.ai_does(AIAction::attack(5, 4));
        // The same dice again: without the erased bonus the shift is back at 2.
        QCOMPARE(f.view.combats.back().shift, first_only ? 2 : 0);
    }

    void defense_bonus()
    {
        MatchFixture f(G);
        // An empty government location counts one unit: no free occupation.
        duel(f, 2, 0);
        f.effect(EffectKind::DEFENSE_BONUS, G);
        // 2 against the one counted unit is exactly 2.0, tier A, and equal dice give shift 1,
        // still a total victory.
        RandomService::queue({3, 3});
        f.ai_does(AIAction::attack(5, 4));
        QCOMPARE(f.view.combats.back(), (CombatReport{3, 3, 0, Tier::A, 1, CombatResult::TOTAL_VICTORY, 2, 1,
                                                      {Faction::COUP, 5, 4}, f.loc(4).units}));
        QVERIFY(f.loc(4).units > 0);

        // A stalemate writes the defence back with the bonus unit counted.
        duel(f, 2, 2);
        // The bonus set above still holds, so 2 against 3 falls to tier D, and a shift of 0 makes
        // it a stalemate. The defence loses one of its 3 counted units and ends with 2, as many as
        // it began with.
        RandomService::queue({6, 1});
        f.ai_does(AIAction::attack(5, 4));
        QCOMPARE(f.view.combats.back().tier, Tier::D);
        QCOMPARE(f.view.combats.back().result, CombatResult::STALEMATE);
        QCOMPARE(f.loc(4), LocationState(4, G, 2));

        // Only the named faction defends better.
        f.board({{4, C, 2}, {5, G, 2}});
        f.action_phase(G, 4, 0);
        RandomService::queue({6, 1});
        // The player attacks here as the government, so the coup is defending. The bonus belongs
        // to the government and the 2 defenders count as 2.
        f.command(HudCommand::ATTACK, 5, 4);
        QCOMPARE(f.view.combats.back().def_u, 2);
    }

    void stalemate_against_militia_clears_the_flag()
    {
        MatchFixture f(G);
        f.board({{5, C, 2}, {4, N, 2, true}});
        f.action_phase(C, 0, 4);
        // 2 against 2 with equal dice is tier C at shift 1, a stalemate. The militia lose one
        // unit, and the one that remains stays neutral but is no longer marked as militia.
        RandomService::queue({2, 2});
        f.ai_does(AIAction::attack(5, 4));
        QCOMPARE(f.loc(4), LocationState(4, N, 1, false));
    }

    void retreat()
    {
        MatchFixture f(G);
        // 4's neighbours are 0, 2, 5: the first one held, even empty, takes the unit.
        f.board({{0, C, 3}, {2, G, 0}, {5, G, 4}});
        Changes changes;
        // Works on the state directly, without the controller, and moves a single unit. 0 is
        // passed over because the coup holds it, and 5 is not reached because 2 comes first.
        Rules::retreat(f.st(), 4, G, changes);
        QCOMPARE(f.loc(2), LocationState(2, G, 1));
        QCOMPARE(f.loc(5).units, 4);

        f.board({{0, C, 3}});
        Rules::retreat(f.st(), 4, G, changes); // nowhere to go: lost
        // Looks at the whole map, so a lost unit turning up somewhere else would be noticed.
        for (int i = 0; i < 14; ++i) QCOMPARE(f.loc(i).units, i == 0 ? 3 : 0);

        // 0 has the same controller as the retreating side, so matching controllers alone would
        // send a unit there; neutral units are excluded.
        f.board({{0, N, 3}});
        Rules::retreat(f.st(), 4, N, changes); // militia never retreat
        QCOMPARE(f.loc(0).units, 3);
    }

    void players_total_victory_waits_for_the_unit_choice_data()
    {
        QTest::addColumn<int>("chosen");
        QTest::addColumn<LocationState>("origin");
        QTest::addColumn<LocationState>("target");
        QTest::addColumn<QString>("msg");
        // Choosing 0 still takes the location, which then belongs to the coup without a garrison.
        QTest::newRow("none enter") << 0 << LocationState(5, C, 4) << LocationState(4, C, 0) << "完胜！0单位占领 广播电台";
        // Sending all 4 turns the origin neutral, unlike the emptied origin after a free
        // occupation or a major victory.
        QTest::newRow("all enter") << 4 << LocationState(5, N, 0) << LocationState(4, C, 4) << "完胜！4单位占领 广播电台";
        // A choice above the units available is cut down to them, here from 9 to 4.
        QTest::newRow("too many is all") << 9 << LocationState(5, N, 0) << LocationState(4, C, 4) << "完胜！4单位占领 广播电台";
        QTest::newRow("some enter") << 3 << LocationState(5, C, 1) << LocationState(4, C, 3) << "完胜！3单位占领 广播电台";
    }
    void players_total_victory_waits_for_the_unit_choice()
    {
        QFETCH(int, chosen);
        QFETCH(LocationState, origin);
        QFETCH(LocationState, target);
        QFETCH(QString, msg);
        MatchFixture f(C);
        f.c->start();
        f.board({{5, C, 4}, {4, G, 2}, {0, G, 1}});
        // The 2 points pay for exactly one attack. Afterwards neither side has any left, so the
        // open choice is what keeps the round from ending.
        f.action_phase(C, 0, 2);
        RandomService::queue({6, 1});
        f.command(HudCommand::ATTACK, 5, 4);

        // The action is held open: nothing written, the turn not handed on.
        QVERIFY(f.view.unit_select_open);
        const auto *call = f.view.last("show_unit_select");
        QVERIFY(call);
        QCOMPARE(call->args, (QVariantList{5, 4, 4, 1}));
        QCOMPARE(f.loc(5), LocationState(5, C, 4));
        QCOMPARE(f.loc(4), LocationState(4, G, 2));
        // The price is taken before the choice, although the board is not written until
        // choose_units.
        QCOMPARE(f.st().points(C), 0);
        QCOMPARE(f.c->state().round, 1);
        QCOMPARE(f.view.count("close_unit_select"), 0);
        // Nothing of the attack's 确认 stays on the line beside the choice.
        QVERIFY(!f.view.message_shown);

        // Finishes the held attack: the units are placed, the result is announced and the dialog
        // closes.
        f.c->choose_units(chosen);
        QCOMPARE(f.loc(5), origin);
        QCOMPARE(f.loc(4), target);
        QVERIFY(f.view.saw_message(msg));
        QVERIFY(!f.view.unit_select_open);
        // Both sides spent: the round ends once the result has been up 2.5 s.
        Pacing::advance(2.49);
        QCOMPARE(f.c->state().round, 1);
        QVERIFY(f.view.saw_message(msg));
        Pacing::advance(0.01);
        QCOMPARE(f.c->state().round, 2);
        f.c->choose_units(1); // no dialog open: nothing
        QCOMPARE(f.loc(4).controller, target.controller);
    }
};

VALDMORA_TEST(TestCombat)
#include "test_combat.moc"
