#include <QTest>

#include "match/match_texts.h"
#include "match/save_games.h"
#include "match_fixture.h"
#include "test_registry.h"

// 撤销: what can be taken back, what cannot, and why.
class TestUndo : public QObject {
    Q_OBJECT

    // The government at 总统府 (4), 大学城 and 戍卫营 (1 each) with 3 points;
    // the coup at 国民公园, militia at 广播电台.
    static void government_board(MatchFixture &f, int points = 3)
    {
        f.board({{0, Faction::GOVERNMENT, 4}, {8, Faction::GOVERNMENT, 1}, {12, Faction::GOVERNMENT, 1},
                 {2, Faction::COUP, 1}, {4, Faction::NEUTRAL, 1, true}});
        f.action_phase(Faction::GOVERNMENT, points, 2);
        f.c->state().step = MatchStep::ACTING;
    }

    // "march 0 8", "attack 0 2", "influence 0 4", "select" (a march begun, not
    // confirmed), "end": each as the player does it.
    static void run(MatchFixture &f, const QString &step)
    {
        const QStringList w = step.split(' ');
        if (w[0] == "select") {
            f.c->give_command(HudCommand::ATTACK);
            return;
        }
        if (w[0] == "end") {
            f.c->give_command(HudCommand::END_TURN);
            return;
        }
        RandomService::queue({6, 1, 1});
        const HudCommand cmd = w[0] == "march" ? HudCommand::MARCH
                               : w[0] == "attack" ? HudCommand::ATTACK
                                                  : HudCommand::INFLUENCE;
        f.command(cmd, w[1].toInt(), w[2].toInt());
        f.c->close_popups();
    }

private slots:
    void undo_cases_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("refusal");   // "" when 撤销 works
        QTest::addColumn<int>("back_to");       // the position it returns to: after this many steps
        QTest::newRow("nothing done yet") << QStringList{} << QStringLiteral("本回合还没有可撤销的行军") << 0;
        QTest::newRow("one march") << QStringList{"march 0 8"} << QString() << 0;
        QTest::newRow("the newest of two marches") << QStringList{"march 0 8", "march 8 12"} << QString() << 1;
        QTest::newRow("a march begun and not confirmed: cancelled with it")
            << QStringList{"march 0 8", "select"} << QString() << 0;
        QTest::newRow("after an attack") << QStringList{"march 0 8", "attack 0 2"}
                                         << QStringLiteral("进攻或施加影响之后，之前的行军不能撤销") << 0;
        QTest::newRow("after an influence") << QStringList{"march 0 8", "influence 0 4"}
                                            << QStringLiteral("进攻或施加影响之后，之前的行军不能撤销") << 0;
        QTest::newRow("a march after an influence") << QStringList{"influence 0 4", "march 0 8"} << QString() << 1;
        QTest::newRow("the turn passed to the computer")
            << QStringList{"march 0 8", "end"} << QStringLiteral("回合已交给电脑，不能撤销") << 0;
    }
    void undo_cases()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, refusal);
        QFETCH(int, back_to);
        MatchFixture f;
        government_board(f);
        std::vector<MatchState> after{f.c->state()};
        for (const QString &s : steps) {
            run(f, s);
            after.push_back(f.c->state());
        }
        QCOMPARE(f.c->undo_refusal(), refusal);
        const size_t lines = f.c->state().log.size();
        f.c->give_command(HudCommand::UNDO);
        if (!refusal.isEmpty()) {
            QCOMPARE(f.view.message, refusal); // said where the player looks
            QCOMPARE(f.c->state().log.size(), lines);
            return;
        }
        // The board, both sides' points and the record as they were, then the undo's line.
        MatchState expected = after[size_t(back_to)];
        const MatchState &now = f.c->state();
        QCOMPARE(now.locations, expected.locations);
        QCOMPARE(now.action_points, expected.action_points);
        QCOMPARE(now.free_marches_used, expected.free_marches_used);
        QCOMPARE(now.log.size(), expected.log.size() + 1);
        QCOMPARE(now.log.back().kind, LogKind::UNDO);
        QCOMPARE(now.step, MatchStep::ACTING);
        QVERIFY(f.view.message.startsWith(QStringLiteral("已撤销行军")));
    }

    // Marches come back newest first, one per press, until none is left.
    void undoes_newest_first_until_none()
    {
        MatchFixture f;
        government_board(f);
        const MatchState start = f.c->state();
        run(f, "march 0 8");
        run(f, "march 8 12");
        f.c->give_command(HudCommand::UNDO);
        QCOMPARE(f.c->state().log.back().from, 8);
        QCOMPARE(f.c->state().log.back().to, 12);
        f.c->give_command(HudCommand::UNDO);
        QCOMPARE(f.c->state().log.back().from, 0);
        QCOMPARE(f.c->state().locations, start.locations);
        QCOMPARE(f.c->state().points(Faction::GOVERNMENT), 3);
        QCOMPARE(f.c->undo_refusal(), QStringLiteral("本回合还没有可撤销的行军"));
    }

    // 伊万·沙罗夫's free march comes back with the march that spent it.
    void a_free_march_comes_back()
    {
        MatchFixture f(Faction::COUP, QStringLiteral("coup_sharov"), QStringLiteral("gov_krysh"));
        MatchState &s = f.c->state();
        s.player_faction = Faction::COUP;
        s.player_character_id = QStringLiteral("coup_sharov");
        s.ai_character_id = QStringLiteral("gov_krysh");
        s.take_abilities();
        f.board({{3, Faction::COUP, 4}, {2, Faction::COUP, 1}});
        f.action_phase(Faction::COUP, 0, 2);
        f.c->state().step = MatchStep::ACTING;
        run(f, "march 3 2");
        QCOMPARE(f.c->state().free_marches_used[1], 1);
        QCOMPARE(f.c->state().points(Faction::COUP), 2);
        QVERIFY(f.c->state().log.back().free_march);
        f.c->give_command(HudCommand::UNDO);
        QCOMPARE(f.c->state().free_marches_used[1], 0);
        QCOMPARE(f.c->state().points(Faction::COUP), 2);
        QVERIFY(MatchTexts::log_line(f.c->state().log.back()).contains(QStringLiteral("免费行军返还")));
    }

    // The last point spent: the turn waits for the result to be read, and an
    // undo then keeps it with the player.
    void the_last_march_can_be_undone_before_the_turn_passes()
    {
        MatchFixture f;
        government_board(f, 1);
        run(f, "march 0 8");
        QCOMPARE(f.c->undo_refusal(), QString());
        f.c->give_command(HudCommand::UNDO);
        Pacing::advance(5.0);
        QCOMPARE(f.c->state().turn_holder, Faction::GOVERNMENT);
        QCOMPARE(f.c->state().points(Faction::GOVERNMENT), 1);
        QCOMPARE(f.c->undo_refusal(), QStringLiteral("本回合还没有可撤销的行军"));
    }

    // A save after an undo holds the board as it is then.
    void a_save_after_an_undo_holds_the_board_as_it_is()
    {
        MatchFixture f;
        government_board(f);
        const MatchState start = f.c->state();
        run(f, "march 0 8");
        f.c->give_command(HudCommand::UNDO);
        const QJsonObject saved = SaveGames::build_save_data(f.c->state());
        const QJsonObject before = SaveGames::build_save_data(start);
        QCOMPARE(saved.value("locations"), before.value("locations"));
        QCOMPARE(saved.value("gov_ap"), QJsonValue(3));
    }

    // Outside the player's action phase there is nothing to take back.
    void nothing_outside_the_action_phase()
    {
        MatchFixture f;
        government_board(f);
        f.st().phase = Phase::DRAW;
        f.c->state().step = MatchStep::CHOOSING_CARD;
        QCOMPARE(f.c->undo_refusal(), QStringLiteral("现在没有可撤销的行军"));
    }
};

VALDMORA_TEST(TestUndo)
#include "test_undo.moc"
