#include <QTest>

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
            f.ai_script = {AIAction::march(11, 10), AIAction::march(11, 10)};
            f.c->_continue_turn();
        }
        for (int k = 1; k <= 2; ++k) {
            if (player == C) f.command("march", 11, 10);
            else Pacing::advance(1.2);
            QCOMPARE(f.loc(10).units, k);
            QCOMPARE(f.gm().get_action_points(C), k == 1 ? 2 : 1);
        }

        f.c->round_num = 2;
        f.c->_start_round();
        QVERIFY(f.gm().state().has_free_march(C));
        QVERIFY(!f.gm().state().has_free_march(G));
    }

    void the_computers_voinov_fights_with_one_unit_more_data()
    {
        QTest::addColumn<bool>("classic");
        QTest::addColumn<QString>("tier");
        QTest::addColumn<int>("atk_strength");
        QTest::newRow("full rules") << false << "A" << 4;
        QTest::newRow("classic rules") << true << "B" << 3;
    }
    void the_computers_voinov_fights_with_one_unit_more()
    {
        QFETCH(bool, classic);
        QFETCH(QString, tier);
        QFETCH(int, atk_strength);
        MatchFixture f(C, "coup_druzhin", "gov_voinov");
        GameSettings::instance().classic_rules = classic;
        f.c->start();
        QCOMPARE(f.gm().state().classic_rules, classic);
        f.board({{0, G, 3}, {4, C, 2}});
        f.action_phase(G, 2, 0);
        f.ai_script.push_back(AIAction::attack(0, 4));
        RandomService::queue({6, 1});
        f.c->_continue_turn();
        Pacing::advance(1.4);
        QCOMPARE(int(f.view.combats.size()), 1);
        QCOMPARE(f.view.combats[0].tier, tier);
        QCOMPARE(f.view.combats[0].atk_u, atk_strength);
        QCOMPARE(f.view.combats[0].def_u, 2);
    }

    void the_players_oleshko_raises_the_tier()
    {
        MatchFixture f(C, "coup_oleshko", "gov_krysh");
        f.c->start();
        f.board({{9, C, 3}, {6, G, 2}, {0, G, 1}});
        f.action_phase(C, 0, 2);
        RandomService::queue({6, 1});
        f.command("attack", 9, 6);
        QCOMPARE(int(f.view.combats.size()), 1);
        QCOMPARE(f.view.combats[0].tier, QString("A"));
    }
};

VALDMORA_TEST(TestMatchAbilities)
#include "test_match_abilities.moc"
