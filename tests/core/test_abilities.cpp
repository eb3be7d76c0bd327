/*
 * Checks how character abilities change the odds of an attack and the price of a march, and that
 * classic rules switch off the combat and march abilities. The fight and march cases build a board
 * with rules_state(), give both sides a card with hold(), read Rules::attack_terms() or
 * Rules::cost(), and where the outcome matters pass the state to Rules::apply(). The reading has
 * to come first, because apply() changes the state it is given. Several cases run once with each
 * side as the player, since an ability must work the same for the player and the computer.
 */
#include <QTest>

#include "core/character_database.h"
#include "core/rules.h"
#include "rules_fixture.h"
#include "test_registry.h"
#include "test_services.h"

namespace {
constexpr Faction G = Faction::GOVERNMENT;
constexpr Faction C = Faction::COUP;

// The characters of both sides, the one of `player` being the player's.
void hold(MatchState &s, const QString &gov, const QString &coup, Faction player, bool classic = false)
{
    s.player_faction = player;
    // The cards are passed by side but stored by role: with C as the player, `coup` becomes the
    // player's id and `gov` the computer's.
    s.player_character_id = player == G ? gov : coup;
    s.ai_character_id = player == G ? coup : gov;
    s.classic_rules = classic;
    // This comes last because the abilities depend on the ids and the classic flag set above:
    // gov_voinov, for one, gives an empty ability once `classic` is true.
    s.take_abilities();
}

// An occupation is tested first, as it has no tier to print. The letter is counted up from 'A' by
// the enumerator's value, so Tier must run from A at 0 without gaps. An attack with neither gives
// "-".
QString tier_text(const AttackTerms &t)
{
    if (t.occupies()) return QStringLiteral("occupy");
    return t.tier ? QString(QChar('A' + int(*t.tier))) : QStringLiteral("-");
}

// Looks only for the kinds that come from a character. ATTACK_BOOST, DEFENCE_BONUS and DICE_BONUS
// come from events and may stay in the list under classic rules.
bool has_ability_modifier(const AttackTerms &t)
{
    for (const AttackModifier &m : t.modifiers())
        if (m.kind == AttackModifier::ATTACKER_ABILITY || m.kind == AttackModifier::DEFENDER_ABILITY
            || m.kind == AttackModifier::ABILITY_TIER)
            return true;
    return false;
}

// Turns "defense_bonus:G" into an unspent record held by the government; a suffix other than ":C"
// counts as G. The record's value is left at its default, so effects that need a number are built
// by hand in the cases below.
void add_effect(MatchState &s, const QString &effect)
{
    if (effect.isEmpty()) return;
    EffectRecord r;
    r.faction = effect.endsWith(":C") ? C : G;
    r.used = false;
    // The key must be one that effect_kind_of() knows, as its result is dereferenced at once. A
    // second effect of the same kind replaces the first.
    s.event_effects[*effect_kind_of(effect.section(':', 0, 0))] = r;
}
}

class TestAbilities : public QObject {
    Q_OBJECT
private slots:
    // The rows rest on the ratio of the strengths: 4 against 2 is tier A, 3 against 2 is B, equal
    // strengths are C, 3 against 5 is still D, and 2 against 5 has no tier. An ability either adds
    // a unit to one strength or lifts the tier by one step.
    void attack_terms_data()
    {
        QTest::addColumn<QString>("gov");
        QTest::addColumn<QString>("coup");
        QTest::addColumn<QString>("board");
        QTest::addColumn<int>("attacker"); // 0 government, 1 coup
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("effect"); // "key:G" / "key:C" or ""
        // Both strengths are those with the abilities on. The classic run compares the tier alone,
        // so a row needs no second pair of numbers.
        QTest::addColumn<int>("atk_strength");
        QTest::addColumn<int>("def_strength");
        QTest::addColumn<QString>("tier");         // with the abilities
        QTest::addColumn<QString>("classic_tier"); // under 经典规则
        const QString V = "gov_voinov", S = "gov_starov", K = "gov_krysh";
        const QString SH = "coup_sharov", O = "coup_oleshko", D = "coup_druzhin";
        // 沃伊诺夫: the government attacking 总统府 (0) or 广播电台 (4).
        QTest::newRow("voinov on the radio station") << V << SH << "0:G3 4:C2" << 0 << 0 << 4 << "" << 4 << 2 << "A" << "B";
        QTest::newRow("voinov on the palace") << V << SH << "0:C2 2:G3" << 0 << 2 << 0 << "" << 4 << 2 << "A" << "B";
        QTest::newRow("voinov on militia at the radio") << V << D << "0:G2 4:N2m" << 0 << 0 << 4 << "" << 3 << 2 << "B" << "C";
        QTest::newRow("voinov elsewhere") << V << SH << "0:G3 1:C2" << 0 << 0 << 1 << "" << 3 << 2 << "B" << "B";
        // With nobody to fight the bonus is not added either: the strength stays 3 and the
        // location is simply occupied.
        QTest::newRow("voinov, an empty radio station") << V << SH << "0:G3" << 0 << 0 << 4 << "" << 3 << 0 << "occupy" << "occupy";
        QTest::newRow("voinov: the coup gets nothing") << V << SH << "4:G2 5:C3" << 1 << 5 << 4 << "" << 3 << 2 << "B" << "B";
        // The extra unit makes 3 against 5, which is tier D, while the bare 2 against 5 is below
        // half and gives no tier.
        QTest::newRow("voinov rescues a weak attack") << V << SH << "0:G2 4:C5" << 0 << 0 << 4 << "" << 3 << 5 << "D" << "-";
        // 斯塔罗夫: government units attacked in 圆厅议会 (1) or 总统府 (0).
        QTest::newRow("starov in the parliament") << S << SH << "1:G2 2:C3" << 1 << 2 << 1 << "" << 3 << 3 << "C" << "B";
        QTest::newRow("starov in the palace") << S << O << "0:G2 2:C3" << 1 << 2 << 0 << "" << 3 << 3 << "C" << "B";
        QTest::newRow("starov at the radio station") << S << SH << "4:G2 5:C3" << 1 << 5 << 4 << "" << 3 << 2 << "B" << "B";
        QTest::newRow("starov, an empty parliament") << S << SH << "1:G0 2:C3" << 1 << 2 << 1 << "" << 3 << 0 << "occupy" << "occupy";
        // Militia belong to no government force here, so the defence stays at 2 although the
        // location is the right one.
        QTest::newRow("starov, militia in the parliament") << S << SH << "1:N2m 2:C3" << 1 << 2 << 1 << "" << 3 << 2 << "B" << "B";
        QTest::newRow("starov, the coup in the parliament") << S << SH << "1:C2 0:G3" << 0 << 0 << 1 << "" << 3 << 2 << "B" << "B";
        // Both bonuses add up: 2 units, 1 from the ability and 1 from the event make 4, so 3
        // against 4 is D. Classic rules keep the event's unit only, and 3 against 3 is C.
        QTest::newRow("starov and fortification") << S << SH << "1:G2 2:C3" << 1 << 2 << 1 << "defense_bonus:G" << 3 << 4 << "D" << "C";
        // 奥列什科: coup attacks from its own 老居民区 (9) or 大学城 (8).
        QTest::newRow("oleshko from the old quarter") << K << O << "9:C3 6:G2" << 1 << 9 << 6 << "" << 3 << 2 << "A" << "B";
        QTest::newRow("oleshko from the university") << K << O << "8:C3 0:G2" << 1 << 8 << 0 << "" << 3 << 2 << "A" << "B";
        QTest::newRow("oleshko from the bridge") << K << O << "10:C3 9:G2" << 1 << 10 << 9 << "" << 3 << 2 << "B" << "B";
        // A is the top tier, so the lift has nowhere to go and both columns agree.
        QTest::newRow("oleshko at tier A") << K << O << "9:C4 6:G2" << 1 << 9 << 6 << "" << 4 << 2 << "A" << "A";
        QTest::newRow("oleshko: the government gets nothing") << K << O << "9:G3 6:C2" << 0 << 9 << 6 << "" << 3 << 2 << "B" << "B";
        // The strengths stay 2 against 3, which is D; the event and the ability lift the tier one
        // step each, to B. Under classic rules the event alone gives C.
        QTest::newRow("oleshko and the ambush") << K << O << "9:C2 6:G3" << 1 << 9 << 6 << "attack_boost:C" << 2 << 3 << "B" << "C";
        // A lift needs a tier to start from, and 2 against 5 has none. Compare Voinov's extra
        // unit, which can rescue such an attack because it changes the ratio itself.
        QTest::newRow("oleshko cannot lift below half") << K << O << "9:C2 6:G5" << 1 << 9 << 6 << "" << 2 << 5 << "-" << "-";
        // Characters without a combat ability fight with their bare units.
        QTest::newRow("druzhin and krysh fight bare") << K << D << "0:G3 4:C2" << 0 << 0 << 4 << "" << 3 << 2 << "B" << "B";
    }
    void attack_terms()
    {
        QFETCH(QString, gov);
        QFETCH(QString, coup);
        QFETCH(QString, board);
        QFETCH(int, attacker);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, effect);
        QFETCH(int, atk_strength);
        QFETCH(int, def_strength);
        QFETCH(QString, tier);
        QFETCH(QString, classic_tier);
        TestServices services;
        const Faction atk = attacker == 0 ? G : C;
        // The same whether the character is the player's or the computer's.
        for (Faction player : {G, C}) {
            const QByteArray who = player == atk ? "attacker is the player" : "attacker is the computer";
            MatchState s = rules_state(board, 3, player);
            add_effect(s, effect);
            hold(s, gov, coup, player);
            const std::optional<AttackTerms> t = Rules::attack_terms(s, from, to, atk);
            QVERIFY2(t, who.constData());
            QVERIFY2(t->atk_strength == atk_strength, who.constData());
            QVERIFY2(t->def_strength == def_strength, who.constData());
            QVERIFY2(tier_text(*t) == tier, qPrintable(who + " got " + tier_text(*t).toUtf8()));

            // The fight itself uses these terms (dice 6:1, the best shift).
            MatchState fought = s;
            QueuedDice dice{{6, 1}};
            const Outcome out = Rules::apply(fought, atk, Action::attack(from, to), dice.dice());
            QVERIFY2(out.applied(), who.constData());
            // Rows marked "occupy" or "-" have no tier. Their attack must still be applied, but
            // without a fight.
            if (t->tier) {
                QVERIFY2(out.fought && out.tier == *t->tier, who.constData());
                QCOMPARE(out.atk_strength, atk_strength);
                QCOMPARE(out.def_strength, def_strength);
            } else {
                QVERIFY(!out.fought);
            }

            // 经典规则: none of the four applies.
            MatchState classic = rules_state(board, 3, player);
            add_effect(classic, effect);
            hold(classic, gov, coup, player, true);
            const std::optional<AttackTerms> ct = Rules::attack_terms(classic, from, to, atk);
            QVERIFY(ct);
            QVERIFY2(!has_ability_modifier(*ct), who.constData());
            QVERIFY2(tier_text(*ct) == classic_tier, qPrintable(who + " classic got " + tier_text(*ct).toUtf8()));
        }
    }

    void modifiers_list_what_moved_the_odds()
    {
        TestServices services;
        MatchState s = rules_state("9:C2 6:G3", 3, G);
        add_effect(s, "attack_boost:C");
        add_effect(s, "defense_bonus:G");
        // Built by hand because add_effect() sets no value, and the expected list needs the bonus
        // of 2.
        EffectRecord dice;
        dice.faction = C;
        dice.value = 2;
        s.event_effects[EffectKind::DICE_BONUS] = dice;
        hold(s, "gov_krysh", "coup_oleshko", G);
        const AttackTerms t = *Rules::attack_terms(s, 9, 6, C);
        using M = AttackModifier;
        // The order of the list is part of the check. Fortification makes the defence 3 + 1 = 4,
        // then the ability and the ambush lift D to C to B. The dice bonus is listed but moves no
        // tier.
        QCOMPARE(t.modifiers(), (std::vector<M>{{M::DEFENCE_BONUS, 1}, {M::ABILITY_TIER, 1}, {M::ATTACK_BOOST, 1},
                                              {M::DICE_BONUS, 2}}));
        QCOMPARE(t.atk_units, 2);
        QCOMPARE(t.def_units, 3);
        QCOMPARE(*t.base_tier, Tier::D); // 2 against 4
        QCOMPARE(*t.tier, Tier::B);
        // Reading the terms spends nothing.
        QVERIFY(!s.event_effects.at(EffectKind::ATTACK_BOOST).used.value_or(false));
    }

    void starov_counts_in_the_ratio_only()
    {
        // A stalemate wears the real defenders down, not the ability's unit.
        TestServices services;
        for (Faction player : {G, C}) {
            MatchState s = rules_state("1:G2 2:C3", 3, player);
            hold(s, "gov_starov", "coup_sharov", player);
            QueuedDice dice{{3, 3}}; // shift 1: tier C gives a stalemate
            const Outcome out = Rules::apply(s, C, Action::attack(2, 1), dice.dice());
            QCOMPARE(out.result, CombatResult::STALEMATE);
            // The ratio was 3 against 2 + 1, yet each side loses one real unit: the defenders go
            // from 2 to 1 and the attackers from 3 to 2.
            QCOMPARE(s.locations[1].units, 1);
            QCOMPARE(s.locations[1].controller, G);
            QCOMPARE(s.locations[2].units, 2);
        }
    }

    void sharov_marches_once_a_round_for_nothing_data()
    {
        QTest::addColumn<QString>("coup");
        QTest::addColumn<bool>("classic");
        QTest::addColumn<QString>("effect");     // a march-cost record, or ""
        QTest::addColumn<int>("points");
        QTest::addColumn<QList<int>>("costs");   // what each of three marches costs
        QTest::newRow("sharov: the first march is free") << "coup_sharov" << false << "" << 3 << QList<int>{0, 1, 1};
        QTest::newRow("sharov under curfew") << "coup_sharov" << false << "enemy_march_cost:G" << 5 << QList<int>{0, 2, 2};
        // Only two costs are listed, because the free march and one paid march use up the single
        // point.
        QTest::newRow("sharov with one point") << "coup_sharov" << false << "" << 1 << QList<int>{0, 1};
        QTest::newRow("sharov under classic rules") << "coup_sharov" << true << "" << 3 << QList<int>{1, 1, 1};
        QTest::newRow("oleshko pays") << "coup_oleshko" << false << "" << 3 << QList<int>{1, 1, 1};
    }
    void sharov_marches_once_a_round_for_nothing()
    {
        QFETCH(QString, coup);
        QFETCH(bool, classic);
        QFETCH(QString, effect);
        QFETCH(int, points);
        QFETCH(QList<int>, costs);
        TestServices services;
        for (Faction player : {G, C}) {
            // A column of coup units marching up 11 -> 10 -> 9 -> 7.
            MatchState s = rules_state("11:C5 0:G3", points, player);
            hold(s, "gov_krysh", coup, player, classic);
            if (!effect.isEmpty()) {
                EffectRecord r;
                r.faction = G;
                // The value is the new price and not a surcharge: the curfew row expects a paid
                // march to cost 2, not 1 + 2.
                r.value = 2;
                s.event_effects[EffectKind::ENEMY_MARCH_COST] = r;
            }
            // Each march starts where the last one ended, so the path needs one entry more than
            // the longest list of costs.
            const int path[] = {11, 10, 9, 7};
            for (int i = 0; i < int(costs.size()); ++i) {
                // The price is asked before the march is applied, since applying the first one
                // uses up the free march. Together with the checks below this shows that the
                // quoted, reported and deducted prices agree.
                QCOMPARE(Rules::cost(s, C, Action::MARCH), costs[i]);
                const int before = s.points(C);
                QueuedDice none;
                const Outcome out = Rules::apply(s, C, Action::march(path[i], path[i + 1]), none.dice());
                QVERIFY(out.applied());
                QCOMPARE(out.cost, costs[i]);
                // The record names the march the card paid for, and only that one.
                QCOMPARE(out.free_march, coup == "coup_sharov" && !classic && i == 0);
                QCOMPARE(s.points(C), before - costs[i]);
            }
            // Attacks, influences and the other side's marches are never free.
            QCOMPARE(Rules::cost(s, C, Action::ATTACK), Rules::ATTACK_COST);
            QCOMPARE(Rules::cost(s, C, Action::INFLUENCE), Rules::INFLUENCE_COST);
            // This holds in the curfew row too: the government's own record raises the coup's
            // price, not its own.
            QCOMPARE(Rules::cost(s, G, Action::MARCH), Rules::MARCH_COST);
        }
    }

    void abilities_come_from_the_roster()
    {
        TestServices services;
        const CharacterDatabase &db = CharacterDatabase::instance();
        // Only the government's card names the parliament, and by its name on the map.
        QVERIFY(db.get_character_by_id("gov_starov")->description.contains("圆厅议会"));
        QVERIFY(!db.get_character_by_id("gov_starov")->description.contains("国会大厦"));
        MatchState s = rules_state("", 3, C);
        // A card of the wrong side's roster gives its holder nothing.
        hold(s, "coup_sharov", "gov_voinov", C);
        QCOMPARE(s.ability(G), CharacterAbility{});
        QCOMPARE(s.ability(C), CharacterAbility{});
        // The hand size and the extra starting units survive classic rules, unlike the abilities
        // of the next pair.
        hold(s, "gov_krysh", "coup_druzhin", C, true);
        QCOMPARE(s.ability(G).hand_size, 4);
        QCOMPARE(s.ability(C).extra_starting_units, 2);
        hold(s, "gov_voinov", "coup_sharov", G, true);
        QCOMPARE(s.ability(G), CharacterAbility{});
        QCOMPARE(s.ability(C), CharacterAbility{});
    }
};

// Registration happens during static initialisation, so the class is listed before main() goes
// through the entries. It needs a default constructor, as the factory calls `new` without
// arguments.
VALDMORA_TEST(TestAbilities)
#include "test_abilities.moc"
