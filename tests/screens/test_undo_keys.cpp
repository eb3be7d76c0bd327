#include <QTest>

#include "match_screen_fixture.h"
#include "test_registry.h"
#include "ui/hud_buttons.h"

// 撤销 on the match screen: greyed with its reason until a march can be taken
// back, then pressed by the button or Ctrl+Z.
class TestUndoKeys : public QObject {
    Q_OBJECT
private slots:
    void button_and_ctrl_z()
    {
        Match m;
        m.play_into_action_phase();
        HudButton *undo = m.hud().button(HudCommand::UNDO);
        QVERIFY(undo->isVisible());
        QVERIFY(!undo->isEnabled());
        QCOMPARE(undo->toolTip(), QStringLiteral("本回合还没有可撤销的行军"));
        // Ctrl+Z on a greyed button says why on the message line.
        m.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m.screen.message_text(), QStringLiteral("本回合还没有可撤销的行军"));

        const std::vector<LocationState> board = m.c().state().locations;
        const int points = m.c().state().points(Faction::GOVERNMENT);
        m.c()._on_action_requested(HudCommand::MARCH);
        m.c()._on_node_clicked(0);
        m.c()._on_node_clicked(12);
        m.c()._on_confirm_action();
        QVERIFY(m.c().state().locations != board);
        QVERIFY(undo->isEnabled());
        m.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m.c().state().locations, board);
        QCOMPARE(m.c().state().points(Faction::GOVERNMENT), points);
        QVERIFY(!undo->isEnabled());
        QVERIFY(m.screen.message_text().startsWith(QStringLiteral("已撤销行军")));
    }
};

VALDMORA_TEST(TestUndoKeys)
#include "test_undo_keys.moc"
