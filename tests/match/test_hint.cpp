/*
 * Puts matches into chosen positions through MatchFixture and checks what asking for a hint does:
 * the line shown, the move marked on the map, the refusals and the count of hints used. A command
 * goes in through give_command, Pacing::run_until_idle lets the controller finish, and only then
 * are the state and the view read. The wording is checked separately through the static hint_text
 * with fixed chances, so no computed percentage enters those strings. The last test follows the
 * count through a save slot and back, and onto the settlement.
 */
#include <QTest>

#include "core/language.h"

#include "ai/ai_opponent.h"
#include "core/event_database.h"
#include "match/match_end.h"
#include "match/save_games.h"
#include "match_fixture.h"
#include "test_registry.h"

// QTest carries a column's type through QMetaType, so Action must be declared here before
// addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(Action)

namespace {
constexpr Faction G = Faction::GOVERNMENT;
constexpr Faction C = Faction::COUP;
}

class TestHint : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls init before every test function and each of its data rows, so each one starts
    // with the pacing scale at 0.
    void init() { Pacing::set_scale(0); }

    // While the player holds the turn, 提示 shows the expert's choice on the
    // map and one line with its cost, why and the chances; it spends nothing
    // and counts once.
    void shows_the_experts_choice_and_counts_it()
    {
        MatchFixture f(C);
        f.board({{0, G, 1}, {1, G, 1}, {2, C, 5}, {4, C, 2}, {12, G, 3}, {13, G, 2}, {8, G, 2}});
        f.st().round = 9;
        // The two numbers are the government's points and then the coup's: the coup has 2, just
        // enough for the attack the hint names.
        f.action_phase(C, 0, 2);
        f.c->state().step = MatchStep::ACTING;
        // auto without a reference copies the state, so the hint cannot change the values it is
        // compared with.
        const auto before = f.c->state();
        f.c->give_command(HudCommand::HINT);
        Pacing::run_until_idle();
        const QString line = f.view.message_text();
        // Only the fixed parts of the line are compared, since the percentages depend on the
        // estimate made for this board.
        QVERIFY2(line.startsWith(QStringLiteral("提示：国民公园 → 总统府 进攻（2点）")), qPrintable(line));
        QVERIFY2(line.contains(QStringLiteral("夺取总统府：胜率 ")), qPrintable(line));
        QCOMPARE(f.view.move_mark, (std::pair<int, int>{2, 0}));
        QCOMPARE(f.c->state().hints_used, 1);
        QCOMPARE(f.c->state().locations, before.locations);
        QCOMPARE(f.c->state().action_points, before.action_points);
        QCOMPARE(f.c->state().log.size(), before.log.size());
        f.c->give_command(HudCommand::HINT);
        Pacing::run_until_idle();
        QCOMPARE(f.c->state().hints_used, 2);
    }

    // Never in the computer's turn, the card duel, without points or after
    // the match: asked all the same (the key H), it says why and counts nothing.
    void only_while_the_player_holds_the_turn_data()
    {
        QTest::addColumn<int>("phase");
        QTest::addColumn<int>("holder");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("why");
        const int acting = int(MatchStep::ACTING);
        // Both sides have 3 points in this row, so only the holder of the turn can be the reason.
        QTest::newRow("computer's turn") << int(Phase::ACTION) << int(C) << 3 << acting << "电脑正在行动，请等待你的回合";
        QTest::newRow("card duel") << int(Phase::DRAW) << int(G) << 0 << acting << "先出牌：提示在你的行动阶段可用";
        QTest::newRow("no points left") << int(Phase::ACTION) << int(G) << 0 << acting << "没有剩余的行动点可供提示";
        QTest::newRow("choosing units") << int(Phase::ACTION) << int(G) << 2 << int(MatchStep::CHOOSING_UNITS)
                                        << "先选择进入的单位数";
        QTest::newRow("match over") << int(Phase::ACTION) << int(G) << 2 << int(MatchStep::DECIDING) << "对局已结束";
    }
    void only_while_the_player_holds_the_turn()
    {
        QFETCH(int, phase);
        QFETCH(int, holder);
        QFETCH(int, points);
        QFETCH(int, step);
        QFETCH(QString, why);
        MatchFixture f(G);
        f.board({{0, G, 3}, {2, C, 4}, {12, G, 3}});
        f.action_phase(Faction(holder), points, 3);
        // Written after action_phase so that the row's phase and step are the ones in force when
        // the hint is asked for.
        f.st().phase = Phase(phase);
        f.st().step = MatchStep(step);
        QCOMPARE(f.c->hint_refusal(), why);
        f.c->give_command(HudCommand::HINT);
        Pacing::run_until_idle();
        QCOMPARE(f.c->state().hints_used, 0);
        QCOMPARE(f.view.message_text(), why);
    }

    // The line for each kind of action; in English the cost agrees in number.
    void the_line_says_what_and_why_data()
    {
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("english");
        QTest::newRow("attack on a set's place")
            << Action::attack(2, 0) << QStringLiteral("提示：国民公园 → 总统府 进攻（2点）— 集中兵力夺取总统府：胜率 41% → 53%")
            << QStringLiteral("(2 points)");
        QTest::newRow("march to a stack")
            << Action::march(3, 2) << QStringLiteral("提示：皮亚港 → 国民公园 行军（1点）— 向国民公园集结兵力：胜率 41% → 53%")
            << QStringLiteral("(1 point)");
        QTest::newRow("influence") << Action::influence(7)
                                   << QStringLiteral("提示：影响独立广场（1点）— 争取独立广场的中立力量：胜率 41% → 53%")
                                   << QStringLiteral("(1 point)");
        QTest::newRow("end of turn") << Action::end_turn()
                                     << QStringLiteral("提示：结束回合（0点）— 保存实力，守住阵地：胜率 41% → 53%")
                                     << QStringLiteral("(0 points)");
    }
    void the_line_says_what_and_why()
    {
        QFETCH(Action, action);
        QFETCH(QString, line);
        QFETCH(QString, english);
        MatchFixture f(C);
        f.board({{0, G, 1}, {2, C, 5}, {3, C, 2}, {7, Faction::NEUTRAL, 1, true}});
        // 0.41 and 0.53 come out as 41% → 53%; the chances are passed in, so the whole line can be
        // compared exactly.
        QCOMPARE(MatchController::hint_text(f.c->state(), C, action, 0.41, 0.53), line);
        Language::apply_code(QStringLiteral("en"));
        const QString en = MatchController::hint_text(f.c->state(), C, action, 0.41, 0.53);
        // The language is shared by the whole program, so Chinese is restored before the check: a
        // failing QVERIFY2 returns at once and would leave English set for later tests.
        Language::apply_code(QStringLiteral("zh"));
        QVERIFY2(en.contains(english) && en.endsWith(QStringLiteral("chance to win 41% → 53%")), qPrintable(en));
    }

    // The count goes into the save and onto the settlement; a record from
    // before the hint reads as none used.
    void the_count_is_kept_and_shown()
    {
        MatchFixture f(G);
        auto &setup = GameSettings::instance();
        const auto &events = EventDatabase::instance();
        setup.player_character_id = QStringLiteral("gov_krysh");
        setup.ai_character_id = QStringLiteral("coup_sharov");
        for (int k = 0; k < 4; ++k) {
            setup.event_schedule[6 + k] = &events.get_government_events()[size_t(k)];
            setup.ai_event_schedule[1 + k] = &events.get_coup_events()[size_t(k)];
        }
        f.c->start();
        Pacing::run_until_idle();
        f.c->state().hints_used = 3;
        QJsonObject o = SaveGames::build_save_data(f.c->state());
        QCOMPARE(o.value("hints_used"), QJsonValue(3));
        QVERIFY(SaveGames::write_slot(1, o));
        std::optional<MatchState> back = SaveGames::resume_from_title(1, GameSettings::instance());
        QVERIFY(back);
        QCOMPARE(back->hints_used, 3);
        // Taking the key out and writing the same slot again gives a save without the count, which
        // must still load and read as 0 rather than be refused.
        o.remove("hints_used");
        QVERIFY(SaveGames::write_slot(1, o));
        back = SaveGames::resume_from_title(1, GameSettings::instance());
        QVERIFY(back);
        QCOMPARE(back->hints_used, 0);
        // Read from the controller's own state, which still holds 3; the two resumed copies do not
        // touch it.
        QCOMPARE(MatchEnd::settlement_info(f.c->state(), false).hints_text, QStringLiteral("使用提示: 3 次"));
    }
};

VALDMORA_TEST(TestHint)
#include "test_hint.moc"
