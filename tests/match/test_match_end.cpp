/*
 * Builds boards by hand and checks the settlement made from them: the winner's lines, the held
 * combinations, the player's own result, the region counts and the report of actions and dice.
 * lay_out gives every test the same starting board with a few cells replaced, and settlement_info
 * is told who won rather than working it out from that board. The report test also plays actions
 * through Rules::apply and collects the log, because the report's figures are counted from it.
 */
#include <QTest>

#include "board_setup.h"
#include "core/match_state.h"
#include "core/map_data.h"
#include "core/rules.h"
#include "match/match_end.h"
#include "test_registry.h"
#include "test_services.h"

namespace {
// One location to overwrite; a set flag keeps the coup from holding it for a combination, and the
// government from having it counted.
struct Cell {
    int index;
    Faction controller;
    int units;
    bool flag = false;
};

// The starting board with the coup on its entry points, then `cells` written over it.
MatchState lay_out(const std::vector<Cell> &cells)
{
    MatchState gm;
    const auto &map = MapData::instance();
    BoardSetup::fresh(gm);
    for (auto [i, u] : map.INITIAL_NEUTRAL) BoardSetup::set(gm, i, Faction::NEUTRAL, u, true);
    for (auto [i, u] : map.INITIAL_GOVERNMENT) BoardSetup::set(gm, i, Faction::GOVERNMENT, u);
    for (int i : MapData::COUP_ENTRY_POINTS) BoardSetup::set(gm, i, Faction::COUP, 3);
    for (const Cell &c : cells) BoardSetup::set(gm, c.index, c.controller, c.units, c.flag);
    return gm;
}
}

// The macro must stand at global scope, which is why the unnamed namespace closes before it and
// opens again after it.
Q_DECLARE_METATYPE(std::vector<Cell>)
Q_DECLARE_METATYPE(Faction)

namespace {
// Applies `a` for `side` with the given dice and keeps its line, as the match does.
void play(MatchState &s, std::vector<LogEntry> &log, Faction side, const Action &a, std::vector<int> dice = {})
{
    // Dice are handed out in the order given. Asking for too many makes at() throw, and the
    // comparison below catches dice left over, so an action must use exactly the number listed.
    size_t next = 0;
    const Outcome o = Rules::apply(s, side, a, [&] { return dice.at(next++); });
    QVERIFY2(o.applied(), qPrintable(a.describe()));
    QCOMPARE(next, dice.size());
    log.push_back(MatchLog::from_outcome(s.round, o));
}
}

class TestMatchEnd : public QObject {
    Q_OBJECT
private slots:
    void coup_detail_names_the_held_combinations_data()
    {
        QTest::addColumn<std::vector<Cell>>("cells");
        QTest::addColumn<QString>("detail");
        const Faction C = Faction::COUP;
        // Locations 0 and 4 make the first combination and 0 and 1 the third; the text lists them
        // in the table's order, not by location number.
        QTest::newRow("combinations 1 and 3, in table order")
            << std::vector<Cell>{{0, C, 1}, {1, C, 1}, {4, C, 1}}
            << QStringLiteral("达成条件: 总统府+广播电台；总统府+圆厅议会");
        QTest::newRow("combination 2 alone")
            << std::vector<Cell>{{4, C, 2}, {6, C, 1}, {13, C, 1}} << QStringLiteral("达成条件: 广播电台+陆军总部+警察厅");
        QTest::newRow("locations with 0 units still count")
            << std::vector<Cell>{{0, C, 0}, {4, C, 0}} << QStringLiteral("达成条件: 总统府+广播电台");
        // Combination 2 needs 4, 6 and 13. Without 13 nothing is complete, so the text puts the
        // coup's win down to the die.
        QTest::newRow("won by the die: no combination")
            << std::vector<Cell>{{4, C, 2}, {6, C, 1}} << QStringLiteral("达成条件: 骰子判定");
        // A flagged record is not held, so it completes no combination.
        QTest::newRow("flagged coup record does not count")
            << std::vector<Cell>{{0, C, 1}, {4, C, 1, true}} << QStringLiteral("达成条件: 骰子判定");
    }
    void coup_detail_names_the_held_combinations()
    {
        QFETCH(std::vector<Cell>, cells);
        QFETCH(QString, detail);
        TestServices s;
        const SettlementInfo info = MatchEnd::settlement_info(lay_out(cells), true);
        QCOMPARE(info.detail_text, detail);
        QCOMPARE(info.result_text, QStringLiteral("政变方胜利！"));
        QVERIFY(info.coup_wins);
    }

    void government_win_texts()
    {
        TestServices s;
        // Even with combinations on the board, the government's texts stand.
        const SettlementInfo info = MatchEnd::settlement_info(lay_out({{0, Faction::COUP, 1}, {4, Faction::COUP, 1}}), false);
        QCOMPARE(info.result_text, QStringLiteral("政府方胜利！成功守住政权"));
        QCOMPARE(info.detail_text, QStringLiteral("政变方未达成任何胜利条件"));
        QVERIFY(!info.coup_wins);
    }

    void the_players_result_data()
    {
        QTest::addColumn<Faction>("player");
        QTest::addColumn<bool>("coup_wins");
        QTest::addColumn<QString>("text");
        QTest::newRow("coup player, coup wins") << Faction::COUP << true << QStringLiteral("你赢了！");
        QTest::newRow("coup player, government wins") << Faction::COUP << false << QStringLiteral("你输了");
        QTest::newRow("government player, government wins") << Faction::GOVERNMENT << false << QStringLiteral("你赢了！");
        QTest::newRow("government player, coup wins") << Faction::GOVERNMENT << true << QStringLiteral("你输了");
    }
    void the_players_result()
    {
        QFETCH(Faction, player);
        QFETCH(bool, coup_wins);
        QFETCH(QString, text);
        TestServices s;
        MatchState st = lay_out({});
        st.player_faction = player;
        const SettlementInfo info = MatchEnd::settlement_info(st, coup_wins);
        QCOMPARE(info.player_result, text);
        QCOMPARE(info.player_faction, player);
        // The winner's line stays the side's, whoever the player is.
        QCOMPARE(info.result_text, coup_wins ? QStringLiteral("政变方胜利！") : QStringLiteral("政府方胜利！成功守住政权"));
    }

    // A small round played through the rules with fixed dice: the report's
    // figures are counted from its record, each side's on its own side.
    void the_report_of_a_fixed_match()
    {
        TestServices ts;
        MatchState s = lay_out({});
        s.player_faction = Faction::COUP;
        s.phase = Phase::ACTION;
        s.step = MatchStep::ACTING;
        // Exactly what the actions below cost at 1 for a march or an influence and 2 for an
        // attack: 1 + 1 + 2 + 2 + 1 = 7 for the coup and 2 + 1 + 1 = 4 for the government.
        s.points(Faction::COUP) = 7;
        s.points(Faction::GOVERNMENT) = 4;
        // Round 2 has the figures 3 and 4; settlement_info must pass the whole list on unchanged,
        // the gap included.
        s.holdings = {std::nullopt, std::array{3, 4}}; // round 1 without figures
        std::vector<LogEntry> log;
        const Faction C = Faction::COUP, G = Faction::GOVERNMENT;
        // The order matters: this march brings the coup to 2, from where the attack on 0 starts.
        play(s, log, C, Action::march(5, 2));
        play(s, log, C, Action::influence(4, 5), {2});   // won
        play(s, log, C, Action::attack(2, 0), {3, 5});   // D, shift 2: 失败
        play(s, log, C, Action::attack(11, 10), {1, 6}); // A, shift 2: 大胜 over the militia
        play(s, log, C, Action::march(3, 2));
        play(s, log, G, Action::attack(0, 2), {6, 2});   // C, shift 0: 小胜
        play(s, log, G, Action::influence(7, 0), {6});   // lost
        play(s, log, G, Action::march(12, 8));
        s.log = log;

        const SettlementInfo info = MatchEnd::settlement_info(s, false);
        QCOMPARE(info.holdings, s.holdings);
        QCOMPARE(info.sides[1].actions(), 5);
        QCOMPARE(info.sides[0].actions(), 3);
        // In each pair the government comes first. The coup's attack dice are 3 + 1 = 4 and the
        // defenders' against it 5 + 6 = 11, each expected at 2 × 3.5 = 7; its one influence won on
        // a 2 where 0.5 was expected.
        const std::vector<MatchEnd::ReportRow> want{
            {"行动", {"3", "5"}},
            {"行军 / 进攻 / 影响", {"1 / 1 / 1", "2 / 2 / 1"}},
            {"进攻得手", {"1 / 1", "1 / 2"}},
            {"影响成功", {"0 / 1（期望 0.5）", "1 / 1（期望 0.5）"}},
            {"进攻骰点数", {"6（期望 3.5）", "4（期望 7）"}},
            {"守方骰点数", {"2（期望 3.5）", "11（期望 7）"}},
        };
        const std::vector<MatchEnd::ReportRow> rows = MatchEnd::report_rows(info.sides);
        // Sizes are compared first, because the loop indexes rows by the length of want.
        QCOMPARE(rows.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) {
            QCOMPARE(rows[i].label, want[i].label);
            QCOMPARE(rows[i].sides[0], want[i].sides[0]);
            QCOMPARE(rows[i].sides[1], want[i].sides[1]);
        }
        // A side that never fought or influenced shows a dash, not a zero expectation.
        const auto quiet = MatchEnd::report_rows({SideReport{}, SideReport{}});
        QCOMPARE(quiet[3].sides[0], QStringLiteral("—"));
        QCOMPARE(quiet[4].sides[1], QStringLiteral("—"));
        QCOMPARE(MatchEnd::side_heading(C, C), QStringLiteral("政变方（你）"));
        QCOMPARE(MatchEnd::side_heading(G, C), QStringLiteral("政府方（电脑）"));
    }

    void counts_data()
    {
        QTest::addColumn<std::vector<Cell>>("cells");
        QTest::addColumn<QString>("counts");
        QTest::newRow("starting board") << std::vector<Cell>{} << QStringLiteral("政府方: 3 区域  政变方: 3 区域");
        // Location 7 with 0 units takes the government from 3 to 4 and location 2 the coup from 3
        // to 4; the neutral 8 adds to neither.
        QTest::newRow("empty holdings count, neutral in neither")
            << std::vector<Cell>{{7, Faction::GOVERNMENT, 0}, {2, Faction::COUP, 0}, {8, Faction::NEUTRAL, 4}}
            << QStringLiteral("政府方: 4 区域  政变方: 4 区域");
        // The coup count ignores the flag; the government count honours it.
        QTest::newRow("flagged records")
            << std::vector<Cell>{{7, Faction::COUP, 1, true}, {13, Faction::GOVERNMENT, 2, true}}
            << QStringLiteral("政府方: 2 区域  政变方: 4 区域");
    }
    void counts()
    {
        QFETCH(std::vector<Cell>, cells);
        QFETCH(QString, counts);
        TestServices s;
        const MatchState st = lay_out(cells);
        // The counts come from the board alone, so who won must make no difference.
        QCOMPARE(MatchEnd::settlement_info(st, true).counts_text, counts);
        QCOMPARE(MatchEnd::settlement_info(st, false).counts_text, counts);
    }
};

VALDMORA_TEST(TestMatchEnd)
#include "test_match_end.moc"
