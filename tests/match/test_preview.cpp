#include <QTest>

#include "match_fixture.h"
#include "test_registry.h"
#include "ui/rich_label.h"

namespace {
constexpr Faction G = Faction::GOVERNMENT;
constexpr Faction C = Faction::COUP;
}

class TestPreview : public QObject {
    Q_OBJECT
private slots:
    void the_attack_shows_its_odds_before_confirm_data()
    {
        QTest::addColumn<int>("atk");
        QTest::addColumn<int>("def");
        QTest::addColumn<int>("neighbour"); // the coup's units on 5, next to the target; -1 none
        QTest::addColumn<QString>("record"); // "" or the government's (coup's for defence) record
        QTest::addColumn<QStringList>("lines");
        // The government attacks from 总统府 (0) the coup on 广播电台 (4).
        QTest::newRow("tier A, nowhere to retreat")
            << 4 << 2 << -1 << QString()
            << QStringList{"政府方 总统府 → 广播电台", "比值 2.00 → A档", "完胜 72.2%（26/36）：守方全歼，你选几个单位进入广播电台（0~4）",
                           "大胜 27.8%（10/36）：广播电台 政府方 1，总统府 政府方 3；守方无处可撤，损失1"};
        QTest::newRow("tier B raised by the boost")
            << 3 << 2 << -1 << QString(Effects::ATTACK_BOOST) << QStringList{"比值 1.50 → B档，进攻加成（事件）升至 A档", "完胜 72.2%"};
        QTest::newRow("tier A keeps A and spends the boost")
            << 4 << 1 << -1 << QString(Effects::ATTACK_BOOST) << QStringList{"已是A档：进攻加成（事件）照样用掉"};
        QTest::newRow("defence bonus, retreat to a neighbour")
            << 2 << 1 << 0 << QString(Effects::DEFENSE_BONUS)
            << QStringList{"守方战力 2：政变方 1单位 +1 防御加成（事件）", "比值 1.00 → C档",
                           "小胜 27.8%（10/36）：广播电台 空出（中立），总统府 政府方 1；守方1单位撤往纳诺机场",
                           "僵持 44.4%（16/36）：总统府 政府方 1，广播电台 政变方 1", "失败 27.8%（10/36）：总统府 政府方 1，广播电台 不变"};
        QTest::newRow("dice bonus") << 2 << 2 << -1 << QString(Effects::DICE_BONUS)
                                    << QStringList{"骰子加成（事件）：偏移 −1", "小胜 72.2%（26/36）", "僵持 27.8%（10/36）"};
        QTest::newRow("too weak") << 1 << 3 << -1 << QString()
                                  << QStringList{"战力不足：比值 0.33 低于 0.50，不会开战", "确认仍会花掉 2 行动点"};
        QTest::newRow("empty target") << 3 << 0 << -1 << QString()
                                      << QStringList{"无人防守：不掷骰，直接占领", "广播电台 政府方 1，总统府 政府方 2"};
    }
    void the_attack_shows_its_odds_before_confirm()
    {
        QFETCH(int, atk);
        QFETCH(int, def);
        QFETCH(int, neighbour);
        QFETCH(QString, record);
        QFETCH(QStringList, lines);
        MatchFixture f(G);
        f.board({{0, G, atk}, {4, C, def}});
        if (neighbour >= 0) f.gm().set_location(5, C, neighbour);
        if (record == Effects::DEFENSE_BONUS) f.effect(record, C);
        else if (record == Effects::ATTACK_BOOST) f.effect(record, G, {}, false);
        else if (record == Effects::DICE_BONUS) f.effect(record, G, 1);
        f.action_phase(G, 3, 0);
        f.c->_on_action_requested("attack");
        f.c->_on_node_clicked(0);
        QVERIFY(f.view.preview.isEmpty()); // nothing before the target
        f.c->_on_node_clicked(4);
        const QStringList shown = RichLabel::strip_tags(f.view.preview).split('\n');
        for (const QString &line : lines)
            QVERIFY2(std::any_of(shown.begin(), shown.end(), [&](const QString &s) { return s.contains(line); }),
                     qPrintable(line + " not in:\n" + shown.join('\n')));
        // Reading the odds spends nothing; the action then clears the preview.
        QCOMPARE(f.gm().get_action_points(G), 3);
        RandomService::queue({3, 3});
        f.c->_on_confirm_action();
        QVERIFY(f.view.preview.isEmpty());
    }

    void influence_shows_its_chance_and_a_cancel_hides_it()
    {
        MatchFixture f(G);
        f.board({{0, G, 3}, {1, Faction::NEUTRAL, 2, true}, {4, C, 1}});
        f.action_phase(G, 3, 0);
        f.c->_on_action_requested("influence");
        f.c->_on_node_clicked(0);
        f.c->_on_node_clicked(1);
        const QString shown = RichLabel::strip_tags(f.view.preview);
        QVERIFY2(shown.contains("成功率 50%（掷出 1–3）：圆厅议会 的 2 单位民兵归你"), qPrintable(shown));
        f.c->_on_node_clicked(13); // not a target: the selection is dropped
        QVERIFY(f.view.preview.isEmpty());
    }
};

VALDMORA_TEST(TestPreview)
#include "test_preview.moc"
