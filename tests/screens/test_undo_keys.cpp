#include <QLabel>
#include <QTest>

#include "match_screen_fixture.h"
#include "test_registry.h"
#include "core/settings.h"
#include "ui/hud_buttons.h"
#include "ui/overlay_confirm.h"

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
        m.c().give_command(HudCommand::MARCH);
        m.c().pick_place(0);
        m.c().pick_place(12);
        m.c().confirm();
        QVERIFY(m.c().state().locations != board);
        QVERIFY(undo->isEnabled());
        m.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m.c().state().locations, board);
        QCOMPARE(m.c().state().points(Faction::GOVERNMENT), points);
        QVERIFY(!undo->isEnabled());
        QVERIFY(m.screen.message_text().startsWith(QStringLiteral("已撤销行军")));
    }

    // 结束回合 with points left asks once a turn: 取消 keeps the turn, a
    // second press ends it; with the setting off it never asks.
    void ending_the_turn_with_points_left_asks_once()
    {
        QFETCH(bool, asks);
        Match m;
        if (Settings::exists()) Settings::instance().set_confirm_end_turn(asks);
        m.play_into_action_phase();
        m.click_button(HudCommand::END_TURN);
        ConfirmDialog *ask = ConfirmDialog::open_on(&m.screen);
        QCOMPARE(ask != nullptr, asks && Settings::exists());
        if (ask) {
            QVERIFY(ask->findChild<QLabel *>(QStringLiteral("ConfirmQuestion"))->text().startsWith(QStringLiteral("还有 5 点行动点")));
            m.key(Qt::Key_Escape);
            QCOMPARE(m.c().state().turn_holder, Faction::GOVERNMENT);
            QCOMPARE(m.c().state().points(Faction::GOVERNMENT), 5);
            m.click_button(HudCommand::END_TURN);
            QVERIFY(!ConfirmDialog::open_on(&m.screen));
        }
        QCOMPARE(m.c().state().points(Faction::GOVERNMENT), 0);
        if (Settings::exists()) Settings::instance().set_confirm_end_turn(true);
    }
    void ending_the_turn_with_points_left_asks_once_data()
    {
        QTest::addColumn<bool>("asks");
        QTest::newRow("asking") << true;
        QTest::newRow("set not to ask") << false;
    }
};

VALDMORA_TEST(TestUndoKeys)
#include "test_undo_keys.moc"
