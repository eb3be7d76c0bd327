#include <QAccessible>
#include <QLabel>

#include "ui/accessible_widgets.h"

#include "match/match_texts.h"
#include "match_screen_fixture.h"
#include "test_registry.h"

// Every refused click or command, through the window's own input (the HUD's
// buttons, the map, the keys), says why on the message line and marks the
// place it refused.
namespace {
// The board of every case: the government (the player) on the palace (3),
// the university (0 units) and the army headquarters (1); the coup on the
// radio station (1) and the garrison (2); militia on the parliament and the
// square; the rest empty. "i:Xn" overrides a place (G, C or N, units; a
// trailing * for militia).
const char *BOARD = "0:G3 1:N1* 2:N0 4:C1 7:N1* 8:G0 12:C2 13:G1";

void lay_board(MatchState &st, const QString &cells)
{
    for (int i = 0; i < int(st.locations.size()); ++i) st.locations[size_t(i)] = LocationState(i, Faction::NEUTRAL, 0);
    for (const QString &cell : cells.split(' ', Qt::SkipEmptyParts)) {
        const QStringList parts = cell.split(':');
        const int i = parts[0].toInt();
        const QString v = parts[1];
        const Faction f = v[0] == 'G' ? Faction::GOVERNMENT : v[0] == 'C' ? Faction::COUP : Faction::NEUTRAL;
        const bool militia = v.endsWith('*');
        st.locations[size_t(i)] = LocationState(i, f, v.mid(1, militia ? v.size() - 2 : -1).toInt(), militia);
    }
}

// Commands, keys and places clicked, in order, through the window.
void play(Match &m, const QStringList &input)
{
    for (const QString &step : input) {
        if (step == "march") m.click_button(HudCommand::MARCH);
        else if (step == "attack") m.click_button(HudCommand::ATTACK);
        else if (step == "influence") m.click_button(HudCommand::INFLUENCE);
        else if (step == "confirm") m.click_button(HudCommand::CONFIRM);
        else if (step == "ctrl+z") m.key(Qt::Key_Z, Qt::ControlModifier);
        else if (step == "esc") m.key(Qt::Key_Escape);
        else m.click(m.node(step.toInt()));
        Pacing::advance(0.0);
    }
}

// The board of BOARD (plus overrides) in the player's action phase.
void into_action(Match &m, const QString &board)
{
    m.play_into_action_phase();
    QCOMPARE(m.c().state().phase, Phase::ACTION);
    lay_board(m.c().state(), QString::fromLatin1(BOARD) + ' ' + board);
}
}

class TestRefusals : public QObject {
    Q_OBJECT
private slots:
    void refused_and_why_data()
    {
        QTest::addColumn<QString>("board");  // overrides of BOARD
        QTest::addColumn<QString>("setup");  // "points=N", "influence used", "computer's turn"
        QTest::addColumn<QStringList>("input"); // commands, keys and places clicked, in order
        QTest::addColumn<QString>("words");
        QTest::addColumn<int>("marked"); // the place ringed as refused; -1 none
        const QString none;
        QTest::newRow("origin held by the other side")
            << none << none << QStringList{"march", "4"} << "广播电台不是你控制的地点，不能作为出发地" << 4;
        QTest::newRow("origin held by nobody")
            << none << none << QStringList{"march", "1"} << "圆厅议会不是你控制的地点，不能作为出发地" << 1;
        QTest::newRow("origin without units") << none << none << QStringList{"march", "8"} << "大学城没有可派出的单位" << 8;
        QTest::newRow("target not next to the origin")
            << none << none << QStringList{"march", "0", "13"} << "总统府与陆军总部不相邻" << 13;
        QTest::newRow("march onto the other side")
            << none << none << QStringList{"march", "0", "4"} << "广播电台有对方的单位，不能行军进入，请用进攻" << 4;
        QTest::newRow("attack on an own place")
            << none << none << QStringList{"attack", "0", "8"} << "大学城是你自己的地点，不能进攻" << 8;
        QTest::newRow("attack on the garrison")
            << none << none << QStringList{"attack", "0", "12"} << "戍卫营不能被进攻" << 12;
        QTest::newRow("influence where no militia is")
            << none << none << QStringList{"influence", "0", "2"} << "国民公园没有中立民兵，不能施加影响" << 2;
        QTest::newRow("an origin with no target")
            << "1:N0 7:N0 11:G1 10:N1*" << none << QStringList{"influence", "0"} << "总统府没有可影响的目标" << 0;
        QTest::newRow("a command with no origin")
            << "1:N0 7:N0" << none << QStringList{"influence"} << "没有可以施加影响的出发地" << -1;
        QTest::newRow("influence twice in a round")
            << none << "influence used" << QStringList{"influence"} << "本回合已使用过影响！" << -1;
        QTest::newRow("an attack without the points") << none << "points=1" << QStringList{"attack"} << "需要 2 行动点！" << -1;
        QTest::newRow("undo with no march") << none << none << QStringList{"ctrl+z"} << "本回合还没有可撤销的行军" << -1;
        QTest::newRow("undo after an influence")
            << none << none << QStringList{"march", "0", "8", "confirm", "influence", "0", "1", "confirm", "ctrl+z"}
            << "进攻或施加影响之后，之前的行军不能撤销" << -1;
    }
    void refused_and_why()
    {
        QFETCH(QString, board);
        QFETCH(QString, setup);
        QFETCH(QStringList, input);
        QFETCH(QString, words);
        QFETCH(int, marked);
        Match m;
        into_action(m, board);
        MatchState &st = m.c().state();
        if (setup.startsWith("points=")) st.points(Faction::GOVERNMENT) = setup.mid(7).toInt();
        if (setup == "influence used") st.influence_flag(Faction::GOVERNMENT) = true;
        RandomService::queue({6}); // an influence fails
        play(m, input);
        QVERIFY(m.hud().dice_label->isVisible());
        QCOMPARE(m.hud().dice_label->text(), words);
        QCOMPARE(m.screen.map_renderer()->refused_node, marked);
        // The words stay until the player acts, whatever the pace.
        Pacing::advance(60.0);
        QCOMPARE(m.hud().dice_label->text(), words);
        QVERIFY(m.hud().dice_label->isVisible());
    }

    // The refused ring belongs to the selection: it goes when the selection
    // ends, however it ends, and never outlives it on the map.
    void the_refused_ring_goes_with_the_selection_data()
    {
        QTest::addColumn<QStringList>("input");
        QTest::newRow("cancelled by Esc") << QStringList{"march", "0", "13", "esc"};
        QTest::newRow("another command") << QStringList{"march", "4", "attack"};
    }
    void the_refused_ring_goes_with_the_selection()
    {
        QFETCH(QStringList, input);
        Match m;
        into_action(m, QString());
        play(m, input.mid(0, input.size() - 1));
        QVERIFY(m.screen.map_renderer()->refused_node >= 0);
        play(m, input.mid(input.size() - 1));
        QCOMPARE(m.screen.map_renderer()->refused_node, -1);
    }

    // The keyboard steps only through origins that can go somewhere: the
    // army headquarters (1 unit, between militia and the coup's garrison)
    // has nowhere to march, so only the palace is offered.
    void the_keyboard_skips_origins_with_nowhere_to_go()
    {
        Match m;
        into_action(m, QString());
        play(m, {"march"});
        QCOMPARE(m.c().selection_candidates(), std::vector<int>{0});
        for (int i = 0; i < 3; ++i) {
            m.key(Qt::Key_Right);
            QCOMPARE(m.screen.keyboard_node(), 0);
        }
    }

    // By the mouse as by the keys, a command marks the origins it may start
    // from (only those with somewhere to go) and a reader hears them; the
    // marks go once an origin is picked or the selection ends.
    void the_possible_origins_are_marked()
    {
        Match m;
        into_action(m, QString());
        MapRenderer *map = m.screen.map_renderer();
        QAccessibleInterface *places = QAccessible::queryAccessibleInterface(map);
        const auto heard = [places](int i) { return places->child(i)->text(QAccessible::Name); };
        QCoreApplication::processEvents(); // what the duel said is out
        play(m, {"march"});
        QCOMPARE(map->origin_nodes, std::vector<int>{0});
        QVERIFY(heard(0).endsWith(QStringLiteral("可作为出发地")));
        QVERIFY(!heard(13).contains(QStringLiteral("出发地"))); // its unit has nowhere to go
        QCoreApplication::processEvents();
        Announcer *said = Announcer::of(&m.screen);
        QCOMPARE(QAccessible::queryAccessibleInterface(said)->text(QAccessible::Name),
                 QStringLiteral("选择出发节点；可作为出发地：总统府"));
        // A refused place leaves them; the origin picked takes them down.
        play(m, {"4"});
        QCOMPARE(map->origin_nodes, std::vector<int>{0});
        play(m, {"0"});
        QVERIFY(map->origin_nodes.empty());
        QVERIFY(!heard(0).contains(QStringLiteral("可作为出发地")));
        // The origin again: another may be picked, and they are back.
        play(m, {"0"});
        QCOMPARE(map->origin_nodes, std::vector<int>{0});
        play(m, {"esc"});
        QVERIFY(map->origin_nodes.empty());
    }
};

VALDMORA_TEST(TestRefusals)
#include "test_refusals.moc"
