/*
 * Runs matches through the controller and checks that character abilities change marches, fights
 * and card texts, with the fights and the texts tried under full and classic rules. The march and
 * the fights are tried for the player's side, which acts by command, and for the computer's, whose
 * actions wait in ai_script until continue_turn starts them. Characters and rules are set before
 * start, and the board and action points after it, so that the test's position is the one played.
 * Results are read from the state or from what the fixture's view recorded.
 */
#include <QTest>

#include "match/match_texts.h"
#include "match_fixture.h"
#include "test_registry.h"

namespace {
constexpr Faction G = Faction::GOVERNMENT;
constexpr Faction C = Faction::COUP;
}

// The abilities in a running match, for the player's side and the computer's,
// through the controller's own paths.
class TestMatchAbilities : public QObject {
    Q_OBJECT
private slots:
    void sharovs_free_march_comes_back_every_round_data()
    {
        QTest::addColumn<Faction>("player");
        QTest::newRow("the player's coup") << C;
        // The column is the player's side, so a government player leaves the coup to the computer.
        QTest::newRow("the computer's coup") << G;
    }
    void sharovs_free_march_comes_back_every_round()
    {
        QFETCH(Faction, player);
        MatchFixture f(player, player == C ? "coup_sharov" : "gov_krysh", player == C ? "gov_krysh" : "coup_sharov");
        f.c->start();
        f.board({{11, C, 4}, {0, G, 3}});
        f.action_phase(C, 2, 2);
        // Two marches 11 -> 10 with 2 points: the first is free, the second costs 1.
        if (player == G) {
            // Both marches are queued before the turn goes on; each advance of 1.2 in the loop
            // below lets exactly one of them be carried out.
            f.ai_script = {AIAction::march(11, 10), AIAction::march(11, 10)};
            f.continue_turn();
        }
        for (int k = 1; k <= 2; ++k) {
            if (player == C) f.command(HudCommand::MARCH, 11, 10);
            else Pacing::advance(1.2);
            QCOMPARE(f.loc(10).units, k);
            QCOMPARE(f.st().points(C), k == 1 ? 2 : 1);
        }

        f.end_round();
        QCOMPARE(f.c->state().round, 2);
        // The free march was used up in round 1, so having it here shows that the new round gave
        // it back; the government, without that character, has none.
        QVERIFY(f.st().has_free_march(C));
        QVERIFY(!f.st().has_free_march(G));
    }

    // Each ability that moves a fight, where its card says and where it does
    // not, held by the player's side and by the computer's, under both rules:
    // the fight the controller shows.
    void attack_abilities_apply_where_their_cards_say_data()
    {
        QTest::addColumn<QString>("holder"); // the character with the ability
        QTest::addColumn<bool>("player_holds");
        QTest::addColumn<bool>("classic");
        QTest::addColumn<QString>("board");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("tier");
        QTest::addColumn<int>("atk_u");
        QTest::addColumn<int>("def_u");
        // Each row holds both outcomes, the plain fields for full rules and the classic_ ones for
        // the classic rules. In board, 4:C2 means location 4 held by the coup with 2 units.
        struct Row {
            const char *name, *holder, *board;
            int from, to;
            const char *tier, *classic_tier;
            int atk_u, def_u, classic_atk_u, classic_def_u;
        };
        // In the first row 3 units count as 4 against 2 and tier B becomes A, while classic rules
        // keep 3 against 2 at B. Starov's defenders count one more in the same way, and Oleshko
        // changes the tier but not the units. The last row of each group lies outside the
        // ability's places, so both rules agree there.
        const Row rows[] = {
            // 沃伊诺夫: the government attacking 总统府 (0) or 广播电台 (4).
            {"voinov on the radio station", "gov_voinov", "0:G3 4:C2", 0, 4, "A", "B", 4, 2, 3, 2},
            {"voinov on the palace", "gov_voinov", "2:G3 0:C2", 2, 0, "A", "B", 4, 2, 3, 2},
            {"voinov on the parliament", "gov_voinov", "0:G3 1:C2", 0, 1, "B", "B", 3, 2, 3, 2},
            // 斯塔罗夫: government units attacked in 圆厅议会 (1) or 总统府 (0).
            {"starov in the parliament", "gov_starov", "1:G2 2:C3", 2, 1, "C", "B", 3, 3, 3, 2},
            {"starov in the palace", "gov_starov", "0:G2 2:C3", 2, 0, "C", "B", 3, 3, 3, 2},
            {"starov at the radio station", "gov_starov", "4:G2 5:C3", 5, 4, "B", "B", 3, 2, 3, 2},
            // 奥列什科: attacks from 老居民区 (9) or 大学城 (8), one tier up.
            {"oleshko from the old quarter", "coup_oleshko", "9:C3 6:G2", 9, 6, "A", "B", 3, 2, 3, 2},
            {"oleshko from the university", "coup_oleshko", "8:C2 10:G2", 8, 10, "B", "C", 2, 2, 2, 2},
            {"oleshko from the police", "coup_oleshko", "6:C3 7:G2", 6, 7, "B", "B", 3, 2, 3, 2},
        };
        for (const Row &r : rows)
            for (bool player : {true, false})
                for (bool classic : {false, true})
                    QTest::addRow("%s, %s, %s", r.name, player ? "the player's" : "the computer's",
                                  classic ? "经典规则" : "full rules")
                        << QString(r.holder) << player << classic << QString(r.board) << r.from << r.to
                        << QString(classic ? r.classic_tier : r.tier) << (classic ? r.classic_atk_u : r.atk_u)
                        << (classic ? r.classic_def_u : r.def_u);
    }
    void attack_abilities_apply_where_their_cards_say()
    {
        QFETCH(QString, holder);
        QFETCH(bool, player_holds);
        QFETCH(bool, classic);
        QFETCH(QString, board);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, tier);
        QFETCH(int, atk_u);
        QFETCH(int, def_u);
        const Faction holder_side = holder.startsWith("gov") ? G : C;
        const QString other = holder_side == G ? "coup_druzhin" : "gov_krysh";
        const Faction player = player_holds ? holder_side : opposing_side(holder_side);
        MatchFixture f(player, player_holds ? holder : other, player_holds ? other : holder);
        // Must come before start, since the match takes the rule over from the settings then, as
        // the check after it confirms.
        GameSettings::instance().classic_rules = classic;
        f.c->start();
        QCOMPARE(f.st().classic_rules, classic);
        f.board({});
        for (const QString &cell : board.split(' ')) {
            // For 4:C2 the colon is at 1, so left(1) gives 4, the character after the colon gives
            // the side, and mid(3) gives 2 units.
            const int colon = cell.indexOf(':');
            f.set_location(cell.left(colon).toInt(), cell[colon + 1] == 'G' ? G : C, cell.mid(colon + 2).toInt());
        }
        // The attacker is whoever holds from, which need not be the ability's holder: in the
        // Starov rows the coup attacks and the holder defends.
        const Faction attacker = f.st().location(from)->controller;
        f.action_phase(attacker, 2, 2);
        RandomService::queue({6, 1});
        if (attacker == player) {
            f.command(HudCommand::ATTACK, from, to);
        } else {
            f.ai_script.push_back(AIAction::attack(from, to));
            f.continue_turn();
            Pacing::advance(1.4);
        }
        QCOMPARE(int(f.view.combats.size()), 1);
        QCOMPARE(MatchTexts::tier_name(f.view.combats[0].tier), tier);
        QCOMPARE(f.view.combats[0].atk_u, atk_u);
        QCOMPARE(f.view.combats[0].def_u, def_u);
    }

    // Under 经典规则 a card whose ability does not apply says so where the
    // match shows the characters; one that does (克雷什's hand) reads as ever.
    void the_cards_say_which_abilities_apply_data()
    {
        QTest::addColumn<bool>("classic");
        QTest::newRow("full rules") << false;
        QTest::newRow("经典规则") << true;
    }
    void the_cards_say_which_abilities_apply()
    {
        QFETCH(bool, classic);
        MatchFixture f(G, "gov_krysh", "coup_sharov");
        GameSettings::instance().classic_rules = classic;
        f.c->start();
        const auto *shown = f.view.last("show_characters");
        QVERIFY(shown);
        const QString mine = shown->args[2].toString(), theirs = shown->args[6].toString();
        QVERIFY(!mine.contains("经典规则"));
        QVERIFY(mine.startsWith("每回合摸牌阶段"));
        // Compared with classic, so the note must be there under classic rules and must be missing
        // under full rules.
        QCOMPARE(theirs.endsWith("（经典规则下不生效）"), classic);
        QVERIFY(theirs.startsWith("每回合有1次行军不消耗行动点"));
    }
};

VALDMORA_TEST(TestMatchAbilities)
#include "test_match_abilities.moc"
