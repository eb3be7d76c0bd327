#include <QAccessible>
#include <QTest>

#include "core/settings.h"
#include "match_screen_fixture.h"
#include "test_registry.h"
#include "ui/overlay_combat_popup.h"

// What the HUD's controls show of the moment: a control that can do nothing
// now looks greyed, says why, and is greyed for the keyboard and for
// assistive technology too.
namespace {
const HudCommand TURN_COMMANDS[] = {HudCommand::MARCH, HudCommand::ATTACK, HudCommand::INFLUENCE,
                                    HudCommand::END_TURN, HudCommand::HINT};

bool heard_disabled(QWidget *w) { return QAccessible::queryAccessibleInterface(w)->state().disabled; }
}

class TestHudStates : public QObject {
    Q_OBJECT
private slots:
    // 行军, 进攻, 施加影响, 结束回合 and 提示 act only in the player's own
    // turn: through the computer's they are greyed with the reason, and
    // they come back with the player's next turn.
    void the_turns_commands_wait_for_the_players_turn()
    {
        Match m;
        if (Settings::exists()) Settings::instance().set_confirm_end_turn(false);
        m.play_into_action_phase();
        for (HudCommand c : TURN_COMMANDS) {
            HudButton *b = m.hud().button(c);
            QVERIFY(b->isVisible());
            QVERIFY(b->isEnabled());
            QCOMPARE(b->toolTip(), GameHud::key_hint(c));
        }
        m.click_button(HudCommand::END_TURN);
        QCOMPARE(m.c().state().turn_holder, Faction::COUP);
        QCOMPARE(m.c().state().phase, Phase::ACTION);
        for (HudCommand c : TURN_COMMANDS) {
            HudButton *b = m.hud().button(c);
            QVERIFY2(!b->isEnabled(), qPrintable(b->text()));
            QVERIFY(heard_disabled(b));
            QCOMPARE(b->toolTip(), QStringLiteral("电脑正在行动，请等待你的回合"));
        }
        // The computer's turn ends, the next round's duel puts the player first.
        Pacing::advance(30.0);
        QCOMPARE(m.c().state().phase, Phase::DRAW);
        m.play_into_action_phase();
        QCOMPARE(m.c().state().turn_holder, Faction::GOVERNMENT);
        for (HudCommand c : TURN_COMMANDS) {
            HudButton *b = m.hud().button(c);
            QVERIFY(b->isEnabled());
            QVERIFY(!heard_disabled(b));
            QCOMPARE(b->toolTip(), GameHud::key_hint(c));
        }
        if (Settings::exists()) Settings::instance().set_confirm_end_turn(true);
    }

    // A hand card is heard as it reads on screen: whose it is and its
    // value, then whether it can be played now, by which key, and what its
    // value does. Once one is played, none can be.
    void the_hands_cards_are_heard_as_they_read()
    {
        Match m;
        MatchState &st = m.c().state();
        QCOMPARE(st.phase, Phase::DRAW);
        st.hands[0] = {4, 2};
        st.hands[1] = {2, 2};
        m.screen.show_hand(st.hands[0]);
        const auto cards = m.hud().card_buttons();
        const QString what = QStringLiteral("点数高的一方先手，打出的点数就是本回合的行动点");
        const auto iface = [](QWidget *w) { return QAccessible::queryAccessibleInterface(w); };
        QCOMPARE(iface(cards[0])->text(QAccessible::Name), QStringLiteral("政府方力量牌 4 点"));
        QCOMPARE(iface(cards[1])->text(QAccessible::Name), QStringLiteral("政府方力量牌 2 点"));
        QCOMPARE(iface(cards[1])->text(QAccessible::Description), QStringLiteral("可以打出（数字键 2）；") + what);
        RandomService::queue({0});
        m.key(Qt::Key_2);
        QCOMPARE(st.played[0], 2);
        QCOMPARE(iface(cards[0])->text(QAccessible::Description), QStringLiteral("现在不能打出；") + what);
    }

    // An attack chosen by keys alone: the keyboard goes from 进攻 on to the
    // map, the combat popup takes it, and closing the popup hands it back to
    // 进攻, not to the screen, whose whole group a reader would say again.
    void a_closed_popup_hands_the_keyboard_back_to_its_command()
    {
        Match m;
        m.play_into_action_phase();
        HudButton *attack = m.hud().button(HudCommand::ATTACK);
        for (int i = 0; i < 20 && QApplication::focusWidget() != attack; ++i) m.key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), attack);
        m.key(Qt::Key_Space);
        m.key(Qt::Key_Right);
        m.key(Qt::Key_Return); // the origin
        m.key(Qt::Key_Right);
        m.key(Qt::Key_Return); // the target
        QVERIFY(m.c().pending_to() >= 0);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(&m.screen));
        RandomService::queue({6, 1});
        m.key(Qt::Key_Return); // 确认
        QVERIFY(qobject_cast<CombatPopup *>(OverlayLayer::top_of(&m.screen)));
        m.key(Qt::Key_Return);
        QVERIFY(!OverlayLayer::top_of(&m.screen));
        QCOMPARE(QApplication::focusWidget(), attack);
    }
};

VALDMORA_TEST(TestHudStates)
#include "test_hud_states.moc"
