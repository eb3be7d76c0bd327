#include <QApplication>
#include <QPointer>
#include <QTest>

#include "core/pacing.h"

#include "board_setup.h"
#include "core/map_data.h"
#include "core/match_state.h"
#include "match_screen_fixture.h"
#include "screens/title_panels.h"
#include "test_registry.h"
#include "ui/accessible_widgets.h"
#include "ui/overlay_settlement.h"
#include "ui/overlay_slot_panel.h"
#include "ui/settings_panel.h"

namespace {
int ap(Match &m) { return m.c().state().points(Faction::GOVERNMENT); }
bool focus_inside(QWidget *w)
{
    QWidget *f = QApplication::focusWidget();
    return f && (f == w || w->isAncestorOf(f));
}
}

class TestMatchKeys : public QObject {
    Q_OBJECT
private slots:
    // After a march's 确 认 hid, Space (and Enter) used to press the button
    // that took its focus: 结束回合, with points left.
    void space_after_a_hidden_confirm_does_nothing()
    {
        Match m;
        m.play_into_action_phase();
        m.click_button(HudCommand::MARCH);
        m.click(m.node(0));
        m.click(m.node(2));
        HudButton *confirm = m.hud().button(HudCommand::CONFIRM);
        confirm->setFocus(Qt::TabFocusReason);
        m.key(Qt::Key_Space);
        QCOMPARE(ap(m), 4);
        QVERIFY(confirm->isHidden());
        for (int k : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Space}) m.key(k);
        QCOMPARE(ap(m), 4);
        QCOMPARE(m.c().state().phase, Phase::ACTION);
        QCOMPARE(m.c().state().turn_holder, Faction::GOVERNMENT);
    }

    // H asks for the hint in the player's turn: the line says it, and the
    // count goes up; in the card duel it does nothing.
    void h_asks_for_a_hint()
    {
        Match m;
        m.key(Qt::Key_H);
        QCOMPARE(m.c().state().hints_used, 0);
        m.play_into_action_phase();
        QVERIFY(m.hud().button(HudCommand::HINT)->isVisible());
        m.key(Qt::Key_H);
        Pacing::run_until_idle();
        QCOMPARE(m.c().state().hints_used, 1);
    }

    // Card, command, origin, target and 确 认, all from the keyboard.
    void a_march_from_the_keyboard()
    {
        Match m;
        m.c().state().hands[0] = {5, 3, 2};
        m.c().state().hands[1] = {2, 2, 2};
        m.screen.show_hand(m.c().state().hands[0]);
        RandomService::queue({0});
        m.key(Qt::Key_1);
        QCOMPARE(m.c().player_played(), 5);
        Pacing::advance(2.0);

        HudButton *march = m.hud().button(HudCommand::MARCH);
        march->setFocus(Qt::TabFocusReason);
        m.key(Qt::Key_Space);
        QVERIFY(m.c().is_moving());
        // The arrows step through the origins in turn and wrap; the map marks the one pointed at.
        const std::vector<int> origins = m.c().selection_candidates();
        QVERIFY(origins.size() >= 2);
        QSet<int> seen;
        for (size_t i = 0; i < origins.size(); ++i) {
            m.key(Qt::Key_Right);
            seen << m.screen.keyboard_node();
            QCOMPARE(m.screen.map_renderer()->focused_node, m.screen.keyboard_node());
        }
        QCOMPARE(seen, QSet<int>(origins.begin(), origins.end()));
        m.key(Qt::Key_Right);
        const int first = m.screen.keyboard_node();
        m.key(Qt::Key_Left);
        m.key(Qt::Key_Right);
        QCOMPARE(m.screen.keyboard_node(), first);

        // Tab goes to the same choices while a selection is under way.
        while (m.screen.keyboard_node() != 0) m.key(Qt::Key_Tab);
        m.key(Qt::Key_Return);
        QCOMPARE(m.c().pending_from(), 0);
        QCOMPARE(m.screen.keyboard_node(), -1);
        const std::vector<int> targets = m.c().reachable_nodes();
        QCOMPARE(m.c().selection_candidates(), targets);
        m.key(Qt::Key_Down);
        const int target = m.screen.keyboard_node();
        QVERIFY(std::find(targets.begin(), targets.end(), target) != targets.end());
        m.key(Qt::Key_Enter);
        QCOMPARE(m.c().pending_to(), target);
        QVERIFY(m.hud().button(HudCommand::CONFIRM)->isVisible());
        // An attack's odds are heard as well as seen: the preview is said
        // as it appears, in words without their markup.
        QCoreApplication::processEvents();
        m.screen.show_preview(QStringLiteral("[i]完胜[/i] [color=#ffcc44]27.8%[/color]"));
        QCoreApplication::processEvents();
        const Announcer *said = m.screen.window()->findChild<Announcer *>();
        QVERIFY(said);
        QCOMPARE(said->accessibleName(), QStringLiteral("完胜 27.8%"));
        m.screen.show_preview(QString());
        m.key(Qt::Key_Return); // 确 认
        QCOMPARE(ap(m), 4);
        QCOMPARE(m.c().state().location(target)->controller, Faction::GOVERNMENT);
        QVERIFY(m.sound.count(QStringLiteral("click")) >= 2);
    }

    // The command pressed from the keyboard, its places picked by the mouse:
    // Enter is then 确认, as the line says, not the command's button again
    // (which started the selection over).
    void enter_confirms_after_picks_by_the_mouse()
    {
        Match m;
        m.play_into_action_phase();
        m.hud().button(HudCommand::MARCH)->setFocus(Qt::TabFocusReason);
        m.key(Qt::Key_Space);
        QVERIFY(m.c().is_moving());
        m.click(m.node(0));
        m.click(m.node(2));
        QCOMPARE(m.c().pending_to(), 2);
        m.key(Qt::Key_Return);
        QCOMPARE(ap(m), 4);
        QCOMPARE(m.c().state().location(2)->controller, Faction::GOVERNMENT);
        QVERIFY(!m.c().is_moving());
    }

    // 出牌 plays nothing itself: it hands the keyboard to the hand, which
    // Tab then walks before the buttons below it.
    void play_card_leads_to_the_hand()
    {
        Match m;
        m.c().state().hands[0] = {5, 3, 2};
        m.screen.show_hand(m.c().state().hands[0]);
        const auto &cards = m.hud().card_buttons();
        m.click_button(HudCommand::PLAY_CARD);
        QCOMPARE(m.c().player_played(), 0);
        QCOMPARE(QApplication::focusWidget(), cards[0]);
        m.key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), cards[1]);
        m.key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), cards[2]);
        m.key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), m.hud().button(HudCommand::SAVE));
        m.key(Qt::Key_Backtab);
        m.key(Qt::Key_Space);
        QCOMPARE(m.c().player_played(), 2);
    }

    void digit_keys_pick_a_hand_card_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("played"); // 0: nothing
        QTest::newRow("1") << int(Qt::Key_1) << 5;
        QTest::newRow("3") << int(Qt::Key_3) << 2;
        QTest::newRow("4, with three cards") << int(Qt::Key_4) << 0;
        QTest::newRow("5") << int(Qt::Key_5) << 0;
    }
    void digit_keys_pick_a_hand_card()
    {
        QFETCH(int, key);
        QFETCH(int, played);
        Match m;
        m.c().state().hands[0] = {5, 3, 2};
        m.c().state().hands[1] = {2, 2, 2};
        m.screen.show_hand(m.c().state().hands[0]);
        RandomService::queue({0});
        m.key(key);
        QCOMPARE(m.c().player_played(), played);
    }

    void esc_cancels_then_opens_the_settings()
    {
        Match m;
        m.play_into_action_phase();
        m.click_button(HudCommand::MARCH);
        m.click(m.node(0));
        QVERIFY(!m.screen.map_renderer()->reachable_nodes.empty());
        m.key(Qt::Key_Escape);
        QVERIFY(!m.c().is_moving());
        QVERIFY(m.screen.map_renderer()->reachable_nodes.empty());
        QCOMPARE(m.screen.message_text(), QStringLiteral("已取消"));
        QVERIFY(!m.screen.settings_panel());

        // Nothing to cancel: the settings; Esc again closes them.
        m.key(Qt::Key_Escape);
        QPointer<SettingsPanel> settings = m.screen.settings_panel();
        QVERIFY(settings && !settings->is_closed());
        QVERIFY(focus_inside(settings));
        m.key(Qt::Key_Escape);
        QVERIFY(!settings || settings->is_closed());
        QCOMPARE(OverlayLayer::stack_of(&m.screen).size(), 0);
    }

    void esc_never_closes_the_settlement()
    {
        Match m;
        m.screen.show_settlement(SettlementInfo{});
        auto *s = qobject_cast<SettlementOverlay *>(OverlayLayer::top_of(&m.screen));
        QVERIFY(s);
        m.key(Qt::Key_Escape);
        QVERIFY(!s->is_closed());
        QVERIFY(!m.screen.settings_panel());
        // No key in its first second: an Enter meant for the last popup stays unheard.
        m.key(Qt::Key_Return);
        QVERIFY(m.host.switches.isEmpty());
        Pacing::advance(SettlementOverlay::KEY_GRACE_SECONDS);
        QVERIFY(s->takes_keys());
        m.key(Qt::Key_Return);
        QCOMPARE(m.host.switches, QList<ScreenId>{ScreenId::Title});
    }

    // Ctrl+S and F1 open their panels; while one is open no key reaches the
    // match beneath and Tab never leaves it.
    void panels_from_the_keyboard_hold_it_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("mods");
        QTest::newRow("Ctrl+S: the slots") << int(Qt::Key_S) << int(Qt::ControlModifier);
        QTest::newRow("F1: the rules") << int(Qt::Key_F1) << 0;
    }
    void panels_from_the_keyboard_hold_it()
    {
        QFETCH(int, key);
        QFETCH(int, mods);
        Match m;
        m.c().state().hands[0] = {5, 3, 2};
        m.screen.show_hand(m.c().state().hands[0]);
        m.hud().card_buttons()[0]->setFocus(Qt::TabFocusReason);
        m.key(key, Qt::KeyboardModifiers(mods));
        OverlayLayer *panel = OverlayLayer::top_of(&m.screen);
        QVERIFY(panel);
        if (key == Qt::Key_S) QVERIFY(qobject_cast<SlotPanel *>(panel));
        else QVERIFY(qobject_cast<InfoPanel *>(panel));
        for (int i = 0; i < 8; ++i) {
            m.key(i % 3 ? Qt::Key_Tab : Qt::Key_Down);
            QVERIFY(focus_inside(panel));
        }
        m.key(Qt::Key_1);
        QCOMPARE(m.c().player_played(), 0);
        QCOMPARE(m.c().state().phase, Phase::DRAW);
        m.key(Qt::Key_Escape);
        QVERIFY(panel->is_closed());
        // The keyboard is the match's again, where it was.
        QCOMPARE(QApplication::focusWidget(), m.hud().card_buttons()[0]);
    }
};

VALDMORA_TEST(TestMatchKeys)
#include "test_match_keys.moc"
