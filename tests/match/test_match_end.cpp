#include <QTest>

#include "core/game_manager.h"
#include "core/map_data.h"
#include "match/match_end.h"
#include "test_registry.h"
#include "test_services.h"

namespace {
struct Cell {
    int index;
    Faction controller;
    int units;
    bool flag = false;
};

// The starting board with the coup on its entry points, then `cells` written over it.
void lay_out(const std::vector<Cell> &cells)
{
    auto &gm = GameManager::instance();
    const auto &map = MapData::instance();
    gm.initialize_game();
    for (auto [i, u] : map.INITIAL_NEUTRAL) gm.set_location(i, Faction::NEUTRAL, u, true);
    for (auto [i, u] : map.INITIAL_GOVERNMENT) gm.set_location(i, Faction::GOVERNMENT, u);
    for (int i : MapData::COUP_ENTRY_POINTS) gm.set_location(i, Faction::COUP, 3);
    for (const Cell &c : cells) gm.set_location(c.index, c.controller, c.units, c.flag);
}
}

Q_DECLARE_METATYPE(std::vector<Cell>)

class TestMatchEnd : public QObject {
    Q_OBJECT
private slots:
    void coup_detail_names_the_held_combinations_data()
    {
        QTest::addColumn<std::vector<Cell>>("cells");
        QTest::addColumn<QString>("detail");
        const Faction C = Faction::COUP;
        QTest::newRow("combinations 1 and 3, in table order")
            << std::vector<Cell>{{0, C, 1}, {1, C, 1}, {4, C, 1}}
            << QStringLiteral("达成条件: 总统府+广播电台；总统府+圆厅议会");
        QTest::newRow("combination 2 alone")
            << std::vector<Cell>{{4, C, 2}, {6, C, 1}, {13, C, 1}} << QStringLiteral("达成条件: 广播电台+陆军总部+警察厅");
        QTest::newRow("locations with 0 units still count")
            << std::vector<Cell>{{0, C, 0}, {4, C, 0}} << QStringLiteral("达成条件: 总统府+广播电台");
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
        lay_out(cells);
        const SettlementInfo info = MatchEnd::settlement_info(GameManager::instance().state(), true);
        QCOMPARE(info.detail_text, detail);
        QCOMPARE(info.result_text, QStringLiteral("政变方胜利！"));
        QVERIFY(info.coup_wins);
    }

    void government_win_texts()
    {
        TestServices s;
        // Even with combinations on the board, the government's texts stand.
        lay_out({{0, Faction::COUP, 1}, {4, Faction::COUP, 1}});
        const SettlementInfo info = MatchEnd::settlement_info(GameManager::instance().state(), false);
        QCOMPARE(info.result_text, QStringLiteral("政府方胜利！成功守住政权"));
        QCOMPARE(info.detail_text, QStringLiteral("政变方未达成任何胜利条件"));
        QVERIFY(!info.coup_wins);
    }

    void counts_data()
    {
        QTest::addColumn<std::vector<Cell>>("cells");
        QTest::addColumn<QString>("counts");
        QTest::newRow("starting board") << std::vector<Cell>{} << QStringLiteral("政府方: 3 区域  政变方: 3 区域");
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
        lay_out(cells);
        QCOMPARE(MatchEnd::settlement_info(GameManager::instance().state(), true).counts_text, counts);
        QCOMPARE(MatchEnd::settlement_info(GameManager::instance().state(), false).counts_text, counts);
    }
};

VALDMORA_TEST(TestMatchEnd)
#include "test_match_end.moc"
