#include <QTest>

#include "core/combat_odds.h"
#include "core/rules.h"
#include "rules_fixture.h"
#include "test_registry.h"
#include "test_services.h"

namespace {
constexpr Faction G = Faction::GOVERNMENT;
constexpr Faction C = Faction::COUP;

// The round's records that change a fight of `attacker`, as asked for.
void add_records(MatchState &s, Faction attacker, bool defence, bool boost, int bonus = 0, bool first_only = false)
{
    if (defence) {
        EffectRecord r;
        r.faction = opposing_side(attacker);
        s.event_effects[EffectKind::DEFENSE_BONUS] = r;
    }
    if (boost) {
        EffectRecord r;
        r.faction = attacker;
        r.used = false;
        s.event_effects[EffectKind::ATTACK_BOOST] = r;
    }
    if (bonus) {
        EffectRecord r;
        r.faction = attacker;
        r.value = bonus;
        r.first_only = first_only;
        s.event_effects[EffectKind::DICE_BONUS] = r;
    }
}

// The government attacks from 0 the coup on 4 (neighbours), under the records asked for.
MatchState fight(int atk, int def, bool defence, bool boost, int bonus, bool first_only)
{
    MatchState s = rules_state(QStringLiteral("0:G%1 4:C%2").arg(atk).arg(def));
    add_records(s, G, defence, boost, bonus, first_only);
    return s;
}

// The odds from the bare terms of a fight without characters.
CombatOdds odds_of(int atk, int def, bool defence, bool boost, int bonus)
{
    return Rules::combat_odds(
        AttackSituation{.atk_units = atk, .def_units = def, .defence_record = defence, .boost = boost, .dice_bonus = bonus});
}

// What the rules themselves give for each of the 36 pairs of dice.
std::array<int, 7> exhaustive(const MatchState &s, int from = 0, int to = 4, Faction side = G)
{
    std::array<int, 7> counts{};
    for (int a = 1; a <= 6; ++a)
        for (int d = 1; d <= 6; ++d) {
            MatchState copy = s;
            QueuedDice dice{{a, d}};
            Outcome out;
            Rules::resolve_combat(copy, from, to, side, dice.dice(), out);
            ++counts[size_t(out.result)];
        }
    return counts;
}
}

class TestCombatOdds : public QObject {
    Q_OBJECT
private slots:
    void odds_match_the_rules_over_every_pair_of_dice_data()
    {
        QTest::addColumn<int>("atk");
        QTest::addColumn<int>("def");
        // Tiers A..D, an empty target, one too strong to fight.
        QTest::newRow("A 4:2") << 4 << 2;
        QTest::newRow("B 3:2") << 3 << 2;
        QTest::newRow("C 2:2") << 2 << 2;
        QTest::newRow("D 2:3") << 2 << 3;
        QTest::newRow("D at exactly 0.5, 2:4") << 2 << 4;
        QTest::newRow("empty target 2:0") << 2 << 0;
        QTest::newRow("too weak 1:3") << 1 << 3;
    }
    void odds_match_the_rules_over_every_pair_of_dice()
    {
        QFETCH(int, atk);
        QFETCH(int, def);
        // Every combination of the three records that change a fight.
        for (bool defence : {false, true})
            for (bool boost : {false, true})
                for (int bonus : {0, 1, 2, 3})
                    for (bool first_only : {false, true}) {
                        if (!bonus && first_only) continue;
                        const MatchState s = fight(atk, def, defence, boost, bonus, first_only);
                        const CombatOdds odds = Rules::combat_odds(s, G, 0, 4);
                        const auto what = QStringLiteral("defence %1, boost %2, bonus %3%4")
                                              .arg(defence).arg(boost).arg(bonus).arg(first_only ? " first only" : "");
                        QVERIFY2(odds.pairs == exhaustive(s), qPrintable(what));
                        int total = 0;
                        for (int n : odds.pairs) total += n;
                        QCOMPARE(total, 36);
                        // Reading the odds spends nothing.
                        QCOMPARE(s.event_effects.size(), fight(atk, def, defence, boost, bonus, first_only).event_effects.size());
                    }
    }

    // The characters' abilities, where they count and where not, with and
    // without the round's records: the odds are still the rules' own.
    void odds_match_the_rules_with_the_abilities_data()
    {
        QTest::addColumn<QString>("gov");
        QTest::addColumn<QString>("coup");
        QTest::addColumn<QString>("board");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("voinov on the radio station") << "gov_voinov" << "coup_sharov" << "0:G3 4:C2" << 0 << 4;
        QTest::newRow("voinov lifts 2:5 into a fight") << "gov_voinov" << "coup_sharov" << "0:G2 4:C5" << 0 << 4;
        QTest::newRow("voinov on militia at the palace") << "gov_voinov" << "coup_sharov" << "2:G2 0:N1m" << 2 << 0;
        QTest::newRow("voinov elsewhere") << "gov_voinov" << "coup_sharov" << "0:G3 1:C2" << 0 << 1;
        QTest::newRow("starov holds the parliament") << "gov_starov" << "coup_sharov" << "1:G2 2:C3" << 2 << 1;
        QTest::newRow("starov, the palace at 3:4") << "gov_starov" << "coup_oleshko" << "0:G3 2:C3" << 2 << 0;
        QTest::newRow("starov elsewhere") << "gov_starov" << "coup_sharov" << "4:G2 5:C3" << 5 << 4;
        QTest::newRow("oleshko from the old quarter") << "gov_krysh" << "coup_oleshko" << "9:C3 6:G2" << 9 << 6;
        QTest::newRow("oleshko from the university at D") << "gov_krysh" << "coup_oleshko" << "8:C2 10:G3" << 8 << 10;
        QTest::newRow("oleshko against starov") << "gov_starov" << "coup_oleshko" << "8:C3 0:G2" << 8 << 0;
        QTest::newRow("oleshko elsewhere") << "gov_krysh" << "coup_oleshko" << "6:C3 7:G2" << 6 << 7;
    }
    void odds_match_the_rules_with_the_abilities()
    {
        QFETCH(QString, gov);
        QFETCH(QString, coup);
        QFETCH(QString, board);
        QFETCH(int, from);
        QFETCH(int, to);
        TestServices services;
        for (bool classic : {false, true})
            for (bool defence : {false, true})
                for (bool boost : {false, true}) {
                    MatchState s = rules_state(board);
                    const Faction side = s.location(from)->controller;
                    s.player_character_id = gov;
                    s.ai_character_id = coup;
                    s.classic_rules = classic;
                    s.take_abilities();
                    QVERIFY(classic || !(s.abilities == std::array<CharacterAbility, 2>{}));
                    add_records(s, side, defence, boost);
                    const CombatOdds odds = Rules::combat_odds(s, side, from, to);
                    const auto what = QStringLiteral("classic %1, defence %2, boost %3").arg(classic).arg(defence).arg(boost);
                    QVERIFY2(odds.pairs == exhaustive(s, from, to, side), qPrintable(what));
                    // The strengths the fight reports are the ones the odds name.
                    MatchState copy = s;
                    QueuedDice dice{{3, 3}};
                    Outcome out;
                    Rules::resolve_combat(copy, from, to, side, dice.dice(), out);
                    QCOMPARE(odds.terms.atk_strength, out.atk_strength);
                    QCOMPARE(odds.terms.def_strength, out.def_strength);
                    if (out.fought) QCOMPARE(*odds.terms.tier, out.tier);
                }
    }

    void the_table_in_numbers()
    {
        using R = CombatResult;
        // Tier C without records: a minor victory on a die 2+ ahead, a defeat 2+ behind.
        const CombatOdds c = odds_of(2, 2, false, false, 0);
        QCOMPARE(c.terms.tier, std::optional(Tier::C));
        QCOMPARE(c.count(R::MINOR_VICTORY), 10);
        QCOMPARE(c.count(R::STALEMATE), 16);
        QCOMPARE(c.count(R::DEFEAT), 10);
        QCOMPARE(c.chance(R::STALEMATE), 16.0 / 36.0);
        // The boost lifts 3:2 to tier A; a dice bonus of 2 leaves only shift 0.
        QCOMPARE(odds_of(3, 2, false, true, 0).count(R::TOTAL_VICTORY), 26);
        QCOMPARE(odds_of(3, 2, false, false, 2).count(R::MAJOR_VICTORY), 36);
        // The defence bonus turns an empty target into a fight.
        QCOMPARE(odds_of(2, 0, true, false, 0).count(R::OCCUPY), 0);
        QVERIFY(odds_of(2, 0, true, false, 0).fought());
        // Off the board: nothing at all.
        QCOMPARE(Rules::combat_odds(rules_state(QString()), G, 0, 14).pairs, (std::array<int, 7>{}));
    }
};

VALDMORA_TEST(TestCombatOdds)
#include "test_combat_odds.moc"
