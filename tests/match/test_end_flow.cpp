#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <QJsonArray>

#include "match/save_games.h"
#include "match/save_games_record.h"
#include "match_fixture.h"
#include "reachable_setup.h"
#include "test_registry.h"

namespace {
constexpr Faction G = Faction::GOVERNMENT;
constexpr Faction C = Faction::COUP;
const QColor RED = QColor::fromRgbF(1.0f, 0.3f, 0.3f);
const QColor BLUE = QColor::fromRgbF(0.3f, 0.55f, 1.0f);
const QColor YELLOW = QColor::fromRgbF(1.0f, 0.9f, 0.2f);

void coup_holds(MatchFixture &f, const std::vector<int> &held)
{
    f.board({});
    for (int i : held) f.set_location(i, C, i == 6 ? 0 : 1); // 0 units still hold
}
}

class TestEndFlow : public QObject {
    Q_OBJECT
private slots:
    void deciding_the_winner_data()
    {
        QTest::addColumn<std::vector<int>>("held");
        QTest::addColumn<int>("die"); // 0: no roll expected
        QTest::addColumn<bool>("coup_wins");
        QTest::newRow("palace, radio and assembly") << std::vector<int>{0, 1, 4} << 0 << true;
        QTest::newRow("radio, army and police (empty)") << std::vector<int>{4, 6, 13} << 0 << true;
        QTest::newRow("radio only, a 6") << std::vector<int>{4, 6} << 6 << true;
        QTest::newRow("radio only, a 5") << std::vector<int>{4, 6} << 5 << false;
        QTest::newRow("palace only") << std::vector<int>{0} << 0 << false;
        QTest::newRow("nothing") << std::vector<int>{} << 0 << false;
    }
    void deciding_the_winner()
    {
        QFETCH(std::vector<int>, held);
        QFETCH(int, die);
        QFETCH(bool, coup_wins);
        MatchFixture f(G);
        coup_holds(f, held);
        if (die) RandomService::queue({die});
        MatchDriver::decide(*f.c);
        Pacing::run_until_idle();
        QCOMPARE(f.view.count("show_dice_roll") > 0, die != 0);
        QCOMPARE(int(f.view.settlements.size()), 1);
        QCOMPARE(f.view.settlements[0].coup_wins, coup_wins);
        QVERIFY(f.c->settled());
        QCOMPARE(f.c->coup_won(), coup_wins);
        QCOMPARE(f.view.menu_returns, 0);
    }

    void the_radio_station_roll_data()
    {
        QTest::addColumn<int>("die");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QColor>("color");
        QTest::newRow("6") << 6 << "🎲 6 — 政变方胜利！" << RED;
        QTest::newRow("1") << 1 << "🎲 1 — 政府方胜利！" << BLUE;
    }
    void the_radio_station_roll()
    {
        QFETCH(int, die);
        QFETCH(QString, result);
        QFETCH(QColor, color);
        MatchFixture f(G);
        coup_holds(f, {4});
        RandomService::queue({die, 1, 2, 3, 4, 5, 6, 1, 2}); // deciding, then eight flickers
        MatchDriver::decide(*f.c);
        Pacing::advance(5.29);
        QVERIFY(f.view.settlements.empty());
        QVERIFY(f.view.dice_roll_open);
        Pacing::advance(0.01);
        QVERIFY(!f.view.dice_roll_open);
        QCOMPARE(int(f.view.settlements.size()), 1);
        QCOMPARE(f.view.last("show_settlement")->at, 5.3);

        const auto &lines = f.view.dice_lines;
        QCOMPARE(int(lines.size()), 11);
        QCOMPARE(lines[0].text, QString("政变方控制广播电台！\n掷骰子判定..."));
        QCOMPARE(lines[0].at, 0.0);
        for (int i = 1; i <= 8; ++i) {
            QCOMPARE(lines[size_t(i)].text, QString("🎲 %1").arg((i - 1) % 6 + 1));
            QVERIFY(qAbs(lines[size_t(i)].at - (1.5 + 0.1 * (i - 1))) < 1e-9);
            QCOMPARE(lines[size_t(i)].color, YELLOW);
        }
        QCOMPARE(lines[9].text, QString("🎲 %1").arg(die));
        QVERIFY(qAbs(lines[9].at - 2.3) < 1e-9);
        QCOMPARE(lines[10].text, result);
        QCOMPARE(lines[10].color, color);
        QVERIFY(qAbs(lines[10].at - 3.3) < 1e-9);
        QCOMPARE(f.view.settlements[0].coup_wins, die == 6);
        QCOMPARE(f.view.settlements[0].detail_text,
                 die == 6 ? QString("达成条件: 广播电台骰子 6 点")
                          : QString("政变方未达成任何胜利条件；广播电台骰子 %1 点").arg(die));
    }

    // Every round's end leaves the locations each side held; the settlement
    // shows them and says what the player's side made of the match, a save of
    // the end keeps them, and 再来一局 hands the same setup to a new match.
    void holdings_report_and_play_again()
    {
        MatchFixture f(C, QStringLiteral("coup_sharov"), QStringLiteral("gov_starov"));
        auto &gs = GameSettings::instance();
        gs.ai_strength = AIStrength::HARD;
        f.c->start();
        for (int r = 1; r <= 9; ++r) {
            Pacing::run_until_idle();
            QCOMPARE(f.c->state().round, r);
            QCOMPARE(int(f.c->state().holdings.size()), r - 1);
            f.c->play_card(0);
            Pacing::run_until_idle();
            if (r == 3) f.set_location(2, C, 1); // the coup takes 国民公园
            if (r == 5) f.set_location(0, C, 1); // ... and 总统府 from the government
            if (!f.c->ai_to_move()) f.c->give_command(HudCommand::END_TURN);
            Pacing::run_until_idle();
        }
        QVERIFY(f.c->settled());
        const std::vector<std::array<int, 2>> figures{{3, 3}, {3, 3}, {3, 4}, {3, 4}, {2, 5},
                                                       {2, 5}, {2, 5}, {2, 5}, {2, 5}};
        const std::vector<std::optional<std::array<int, 2>>> want(figures.begin(), figures.end());
        QCOMPARE(f.c->state().holdings, want);
        QCOMPARE(int(f.view.settlements.size()), 1);
        const SettlementInfo &info = f.view.settlements[0];
        QVERIFY(!info.coup_wins); // 总统府 alone is no set, and no radio station
        QCOMPARE(info.player_result, QStringLiteral("你输了"));
        QCOMPARE(info.holdings, want);

        // The end as a save keeps them; a last line that is not the final board is no end the rules reach.
        SaveRecord::Setup setup;
        setup.player_faction = C;
        QJsonObject rec;
        SaveRecord::write_match(f.c->state(), rec);
        QString error;
        const std::optional<MatchState> back = SaveRecord::match_of(rec, setup, &error);
        QVERIFY2(back, qPrintable(error));
        QCOMPARE(back->holdings, want);
        QJsonArray h = rec.value("holdings").toArray();
        h[8] = QJsonArray{3, 5};
        rec.insert("holdings", h);
        QVERIFY(!SaveRecord::match_of(rec, setup, &error));
        h[8] = QJsonValue::Null;
        rec.insert("holdings", h);
        QVERIFY(!SaveRecord::match_of(rec, setup, &error));
        // A save of the end from before the chart: only the final board's figures are known.
        rec.remove("holdings");
        const std::optional<MatchState> older = SaveRecord::match_of(rec, setup, &error);
        QVERIFY2(older, qPrintable(error));
        std::vector<std::optional<std::array<int, 2>>> end_only(8);
        end_only.push_back(want.back());
        QCOMPARE(older->holdings, end_only);

        // 再来一局: the setup record takes this match's setup back, whatever
        // the screens wrote into it meanwhile, and the view starts anew.
        const MatchState ended = f.c->state();
        gs.player_faction = G;
        gs.player_character_id.clear();
        gs.coup_placement.clear();
        gs.ai_strength = AIStrength::EASY;
        f.c->state().tutorial = true; // played again, the tutorial's setup makes an ordinary match
        f.c->play_again();
        QCOMPARE(f.view.new_matches, 1);
        QVERIFY(!gs.tutorial);
        QCOMPARE(gs.player_faction, C);
        QCOMPARE(gs.player_character_id, QStringLiteral("coup_sharov"));
        QCOMPARE(gs.ai_character_id, QStringLiteral("gov_starov"));
        QCOMPARE(gs.coup_placement, ended.coup_placement);
        QCOMPARE(gs.ai_strength, AIStrength::HARD);
        f.c->start();
        QCOMPARE(f.c->state().round, 1);
        QVERIFY(f.c->state().holdings.empty());
        QVERIFY(!f.c->settled());
        QCOMPARE(f.c->state().ai_strength, AIStrength::HARD);
        // Only from the settlement.
        f.c->play_again();
        QCOMPARE(f.view.new_matches, 1);
    }

    void leaving_the_match()
    {
        MatchFixture f(G);
        f.c->start();
        f.c->leave();
        QCOMPARE(f.view.menu_returns, 1);
        coup_holds(f, {});
        MatchDriver::settle(*f.c, false);
        f.c->settlement_return();
        QCOMPARE(f.view.menu_returns, 2);
        // Under the settlement nothing of the round goes on.
        f.c->play_card(0);
        f.c->give_command(HudCommand::END_TURN);
        QCOMPARE(f.st().phase, Phase::DRAW);
        QCOMPARE(f.c->player_played(), 0);
        QCOMPARE(f.c->state().round, 1);
    }

    void saving()
    {
        MatchFixture f(C);
        use_reachable_setup(C); // so the saved record loads and labels as a match
        QTemporaryDir dir;
        SaveGames::set_data_dir_for_tests(dir.path());
        f.c->start();
        f.c->ask_save();
        QVERIFY(f.view.slot_panel_open);
        QCOMPARE(f.view.slot_labels, (QStringList{"槽位 1 — 空", "槽位 2 — 空", "槽位 3 — 空"}));

        f.c->save_to(2);
        QCOMPARE(f.view.toasts, QStringList{"槽位 2 保存成功！"});
        QCOMPARE(f.view.held_toasts, QList<bool>{false}); // good news passes
        QVERIFY(!f.view.slot_panel_open);
        QVERIFY(SaveGames::slot_file_exists(2));
        f.c->ask_save();
        QVERIFY(f.view.slot_labels[1].startsWith("槽位 2 — 第1回合 政变方  "));

        // A folder that cannot be made: the toast says so, until the player
        // has read it, and the match goes on.
        QFile blocker(dir.filePath("file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        SaveGames::set_data_dir_for_tests(dir.filePath("file/sub"));
        f.c->save_to(1);
        QCOMPARE(f.view.toasts.last(), QString("保存失败！"));
        QVERIFY(f.view.held_toasts.last());
        QVERIFY(!f.view.slot_panel_open);
        QCOMPARE(f.st().phase, Phase::DRAW);
        SaveGames::set_data_dir_for_tests(QString());
    }
};

VALDMORA_TEST(TestEndFlow)
#include "test_end_flow.moc"
