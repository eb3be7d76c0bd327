// The setup screens by keyboard alone, and what a screen reader hears of them.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include "core/game_settings.h"
#include "core/settings.h"
#include "recording_sound.h"
#include "screen_test_util.h"
#include "screens/character_card_panel.h"
#include "screens/character_select.h"
#include "screens/coup_placement.h"
#include "screens/event_schedule.h"
#include "screens/faction_select.h"
#include "test_registry.h"
#include "test_services.h"
#include "ui/accessible_widgets.h"
#include "ui/framed_panel.h"
#include "ui/styled_button.h"

namespace {
// One setup screen, shown and active, with what it needs around it. Members are destroyed in
// reverse order, so the screen goes first, while the services, the sound and the host it was given
// still exist.
template <class Screen>
struct Fixture {
    TestServices s;
    RecordingSound sound;
    FakeHost host;
    std::unique_ptr<Screen> screen;
    // The settings are written before the screen is made, so its constructor already finds the
    // side and the character. The window is then made active, since without an active window there
    // is no focus widget and the key helpers have nowhere to send a press.
    explicit Fixture(Faction f = Faction::GOVERNMENT, const QString &character = QStringLiteral("gov_krysh"))
    {
        GameSettings::instance().player_faction = f;
        GameSettings::instance().player_character_id = character;
        screen = std::make_unique<Screen>(host);
        screen->resize(1280, 720);
        screen->show();
        QApplication::setActiveWindow(screen.get());
        screen->setFocus();
    }
    // Sends the key to whatever holds the focus now, not to a chosen widget, so a press also tests
    // where the last step left the keyboard.
    static void key(int k, Qt::KeyboardModifiers mods = {})
    {
        QWidget *at = QApplication::focusWidget();
        QVERIFY(at);
        QTest::keyClick(at, Qt::Key(k), mods);
    }
    // Tab until `w` holds the focus; fails after a whole round of the chain.
    static bool tab_to(QWidget *w, int key = Qt::Key_Tab)
    {
        // No key is sent when the widget already has the focus. The limit of 40 presses ends the
        // walk for a widget the chain never reaches, which is how a test proves that something
        // can't be tabbed to.
        for (int i = 0; i < 40 && !w->hasFocus(); ++i) {
            QWidget *at = QApplication::focusWidget();
            if (!at) return false;
            QTest::keyClick(at, Qt::Key(key), key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        }
        return w->hasFocus();
    }
};

QAccessibleInterface *iface(QObject *o) { return QAccessible::queryAccessibleInterface(o); }
// There is no null check, so the object must have an accessible interface.
QString name_of(QObject *o) { return iface(o)->text(QAccessible::Name); }
// What the window's announcer said at the end of the last pass ("" for nothing yet).
QString announced(QWidget *w)
{
    // What was said goes out on a turn of the event loop, so the loop runs before the name is
    // read.
    QCoreApplication::processEvents();
    auto *a = w->window()->findChild<Announcer *>();
    return a ? name_of(a) : QString();
}
}

// Takes the faction, character, event and placement screens one at a time. Each case asserts both
// the effect in the screen or the settings and what a reader would get; a finished screen shows as
// the one entry in the host's list of switches.
class TestSetupAccess : public QObject {
    Q_OBJECT
private slots:
    void faction_buttons_say_what_they_do()
    {
        Fixture<FactionSelectScreen> fx;
        QStringList names;
        // Both buttons show the same word, so only the accessible name tells a listener which side
        // is meant.
        for (auto *b : buttons_with_text(fx.screen.get(), QStringLiteral("选择"))) {
            QCOMPARE(iface(b)->role(), QAccessible::Button);
            names << name_of(b);
        }
        // Sorted so that the order of the buttons on the screen doesn't matter; 变 has the lower
        // code point, so the coup comes first.
        names.sort();
        QCOMPARE(names, (QStringList{QStringLiteral("选择政变方"), QStringLiteral("选择政府方")}));
    }

    void strength_choice_exposes_checked()
    {
        Fixture<FactionSelectScreen> fx;
        // Collects the keys of all checked strengths, so comparing with a list of one also proves
        // the others are off. A wrong role or state returns a phrase instead, and the failed
        // comparison prints the reason.
        auto checked = [&] {
            QStringList on;
            for (AIStrength d : ALL_STRENGTHS) {
                auto *b = fx.screen->findChild<StyledButton *>(QStringLiteral("Strength_%1").arg(ai_strength_key(d)));
                if (iface(b)->role() != QAccessible::RadioButton) return QStringList{QStringLiteral("not a radio button")};
                const QAccessible::State st = iface(b)->state();
                if (!st.checkable) return QStringList{QStringLiteral("not checkable")};
                if (st.checked) on << ai_strength_key(d);
            }
            return on;
        };
        QCOMPARE(checked(), QStringList{ai_strength_key(AIStrength::NORMAL)});
        auto *hard = fx.screen->findChild<StyledButton *>(QStringLiteral("Strength_%1").arg(ai_strength_key(AIStrength::HARD)));
        left_click(hard);
        QCOMPARE(checked(), QStringList{ai_strength_key(AIStrength::HARD)});
        left_click(hard); // a second press keeps it chosen
        QCOMPARE(checked(), QStringList{ai_strength_key(AIStrength::HARD)});
    }

    void faction_by_arrows_and_enter()
    {
        Fixture<FactionSelectScreen> fx;
        auto *coup = fx.screen->findChild<StyledButton *>(QStringLiteral("ChooseFaction_%1").arg(faction_value(Faction::COUP)));
        // The arrows walk the same chain as Tab, both ways.
        for (int i = 0; i < 10 && !coup->hasFocus(); ++i) fx.key(Qt::Key_Right);
        QVERIFY(coup->hasFocus());
        // One step back leaves the button and one step forward returns to it, so Left undoes Right
        // and Down moves the same way as Right.
        fx.key(Qt::Key_Left);
        QVERIFY(!coup->hasFocus());
        fx.key(Qt::Key_Down);
        QVERIFY(coup->hasFocus());
        // Enter must reach the focused button and do the whole step: store the side and ask for
        // the next screen once.
        fx.key(Qt::Key_Return);
        QCOMPARE(GameSettings::instance().player_faction, Faction::COUP);
        QCOMPARE(fx.host.switches, std::vector<ScreenId>{ScreenId::CharacterSelect});
    }

    void character_draw_by_keyboard()
    {
        Fixture<CharacterSelectScreen> fx;
        CharacterCardPanel *second = fx.screen->card_panel(1);
        for (int i = 0; i < 3; ++i) {
            QAccessibleInterface *card = iface(fx.screen->card_panel(i));
            QCOMPARE(card->role(), QAccessible::Button);
            QCOMPARE(card->text(QAccessible::Name), QStringLiteral("角色卡 %1（未翻开）").arg(i + 1));
            QVERIFY(card->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        }
        QVERIFY(Fixture<CharacterSelectScreen>::tab_to(second));
        fx.key(Qt::Key_Space);
        QVERIFY(second->is_revealed());
        // Straight on to the card's own button, and the others are out of reach.
        QVERIFY(second->pick_button()->hasFocus());
        // Turning one card locks the other two. They leave the focus chain, and their names change
        // so that a reader hears why.
        for (int i : {0, 2}) {
            QCOMPARE(fx.screen->card_panel(i)->focusPolicy(), Qt::NoFocus);
            QVERIFY(name_of(fx.screen->card_panel(i)).contains(QStringLiteral("不可翻开")));
        }
        // Cards and characters share an index, so card 1 shows characters()[1].
        const QString who = fx.screen->characters()[1].name;
        QVERIFY(name_of(second).contains(who));
        QVERIFY(name_of(second->pick_button()).contains(who));
        // The button the focus moves to tells what the card says: a reader
        // hears the focused button, not the card around it.
        const QString about = iface(second->pick_button())->text(QAccessible::Description);
        QVERIFY2(about.contains(fx.screen->characters()[1].title) && about.contains(QStringLiteral("能力")), qPrintable(about));
        // The first Enter only picks the character and moves the focus to 确认选择; the second one
        // confirms. Stopping after the first would leave no screen switch.
        fx.key(Qt::Key_Return);
        QCOMPARE(fx.screen->selected_index(), 1);
        QVERIFY(button(fx.screen.get(), QStringLiteral("确认选择"))->hasFocus());
        fx.key(Qt::Key_Return);
        QCOMPARE(fx.host.switches, std::vector<ScreenId>{ScreenId::EventSchedule});
        QCOMPARE(GameSettings::instance().player_character_id, fx.screen->characters()[1].id);
    }

    // However the card was turned and picked, mouse or keys, the next Enter
    // confirms; the locked cards say so and why, and keep no keyboard.
    void character_draw_then_enter_data()
    {
        QTest::addColumn<bool>("flip_by_key");
        QTest::addColumn<bool>("pick_by_key");
        QTest::newRow("keys, keys") << true << true;
        QTest::newRow("mouse, mouse") << false << false;
        QTest::newRow("mouse, keys") << false << true;
        QTest::newRow("keys, mouse") << true << false;
    }
    // Runs once per row, covering the four pairings of mouse and keys. Each way must leave the
    // focus where a last Enter confirms.
    void character_draw_then_enter()
    {
        QFETCH(bool, flip_by_key);
        QFETCH(bool, pick_by_key);
        Fixture<CharacterSelectScreen> fx;
        // On entry the keyboard rests on the first card (the window hands it over).
        fx.screen->card_panel(0)->setFocus(Qt::TabFocusReason);
        CharacterCardPanel *third = fx.screen->card_panel(2);
        if (flip_by_key) {
            QVERIFY(Fixture<CharacterSelectScreen>::tab_to(third));
            fx.key(Qt::Key_Return);
        } else {
            left_click(third);
        }
        QVERIFY(third->is_revealed());
        for (int i : {0, 1}) {
            CharacterCardPanel *locked = fx.screen->card_panel(i);
            QVERIFY(!locked->hasFocus());
            const QLabel *words = locked->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
            bool says_locked = false;
            // The lock notice may sit at any depth, so all labels under the card are searched and
            // one match is enough. The invitation to turn the card must be gone from every one of
            // them.
            for (const QLabel *l : locked->findChildren<QLabel *>()) says_locked |= l->text().contains(QStringLiteral("已锁定"));
            QVERIFY(words && says_locked);
            for (const QLabel *l : locked->findChildren<QLabel *>()) QVERIFY(!l->text().contains(QStringLiteral("点击翻开")));
        }
        if (pick_by_key) {
            // If the turn already put the focus on this button, tab_to returns at once without a
            // press.
            QVERIFY(Fixture<CharacterSelectScreen>::tab_to(third->pick_button()));
            fx.key(Qt::Key_Return);
        } else {
            left_click(third->pick_button());
        }
        QCOMPARE(fx.screen->selected_index(), 2);
        // Sent without looking for the confirm button first: picking has to have moved the focus
        // there, even after a mouse click.
        fx.key(Qt::Key_Return);
        QCOMPARE(fx.host.switches, std::vector<ScreenId>{ScreenId::EventSchedule});
    }

    void character_press_action_reveals()
    {
        Fixture<CharacterSelectScreen> fx;
        // Calls the action directly, as assistive technology does, with no focus and no mouse
        // event involved. Only the card asked for may turn.
        iface(fx.screen->card_panel(2))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(fx.screen->card_panel(2)->is_revealed());
        QVERIFY(!fx.screen->card_panel(0)->is_revealed());
    }

    // Follows one schedule from empty to full: place, swap, take back, move, fill and confirm.
    // Slots count from 0 but the schedule is keyed by round from 1, so round_slot(0) is checked
    // through at(1). Later steps depend on what earlier ones left in the slots and on where the
    // focus rests.
    void event_schedule_by_keyboard()
    {
        Fixture<EventScheduleScreen> fx(Faction::COUP);
        EventScheduleScreen *s = fx.screen.get();
        FramedPanel *card0 = s->event_card(0), *slot0 = s->round_slot(0), *slot1 = s->round_slot(1);
        QCOMPARE(name_of(card0), QStringLiteral("事件卡：") + s->drawn_events()[0]->name);
        QCOMPARE(name_of(slot0), QStringLiteral("第1回合：空"));
        QVERIFY(iface(card0)->state().checkable);
        QVERIFY(!iface(card0)->state().checked);

        // Pick up, place; each is said aloud, as a reader hears no change of
        // a state or a name of its own.
        const QString first = s->drawn_events()[0]->name, second = s->drawn_events()[1]->name;
        QVERIFY(Fixture<EventScheduleScreen>::tab_to(card0));
        fx.key(Qt::Key_Return);
        QCOMPARE(s->selected_card_index(), 0);
        QVERIFY(iface(card0)->state().checked);
        // Only the start is compared, so the announcement may go on after the card's name.
        QVERIFY(announced(s).startsWith(QStringLiteral("已拿起：") + first));
        QVERIFY(Fixture<EventScheduleScreen>::tab_to(slot0));
        fx.key(Qt::Key_Return);
        QCOMPARE(s->event_schedule().at(1), s->drawn_events()[0]);
        QCOMPARE(name_of(slot0), QStringLiteral("第1回合：") + first);
        QCOMPARE(announced(s), first + QStringLiteral(" 已放入第1回合"));
        // Another card onto the filled slot: a swap, said whole.
        left_click(s->event_card(1));
        QVERIFY(announced(s).startsWith(QStringLiteral("已拿起：") + second));
        // The slot still holds the first card while the second is in hand, so this one click
        // returns the first and places the second.
        left_click(slot0);
        QCOMPARE(announced(s), QStringLiteral("已取回：%1；%2 已放入第1回合").arg(first, second));
        // Take back, then place on another round: a move.
        fx.key(Qt::Key_Return);
        // The Enter went to slot 0, which the click before had left focused. With no card in hand,
        // pressing a filled slot empties it, and the round's entry is erased rather than kept as
        // null.
        QVERIFY(!s->event_schedule().count(1));
        QCOMPARE(name_of(slot0), QStringLiteral("第1回合：空"));
        QCOMPARE(announced(s), QStringLiteral("已取回：") + second);
        // Backtab walks back from the slots to the cards, and so tests the chain in the other
        // direction.
        QVERIFY(Fixture<EventScheduleScreen>::tab_to(card0, Qt::Key_Backtab));
        fx.key(Qt::Key_Space);
        QVERIFY(Fixture<EventScheduleScreen>::tab_to(slot1));
        fx.key(Qt::Key_Space);
        QCOMPARE(s->event_schedule().at(2), s->drawn_events()[0]);

        // The rest, and confirm, without the mouse.
        const int cards[] = {1, 2, 3}, rounds[] = {0, 2, 3};
        // Card 0 already fills round 2. Card 1 goes to round 1, card 2 to round 3 and card 3 to
        // round 4, so every round ends with one card.
        for (int k = 0; k < 3; ++k) {
            QVERIFY(Fixture<EventScheduleScreen>::tab_to(s->event_card(cards[k]), Qt::Key_Backtab));
            fx.key(Qt::Key_Return);
            QVERIFY(Fixture<EventScheduleScreen>::tab_to(s->round_slot(rounds[k])));
            fx.key(Qt::Key_Return);
        }
        QCOMPARE(s->event_schedule().size(), size_t(4));
        auto *confirm = button(s, QStringLiteral("确认安排"));
        // Reached by Tab only after all four rounds are filled.
        QVERIFY(Fixture<EventScheduleScreen>::tab_to(confirm));
        fx.key(Qt::Key_Return);
        QCOMPARE(fx.host.switches, std::vector<ScreenId>{ScreenId::CoupPlacement});
    }

    // This character has 10 units to place, so the counts below run from 10 left down to 0. The
    // steps share one running placement and can't be reordered.
    void deployment_buttons_name_their_place()
    {
        Fixture<CoupPlacementScreen> fx(Faction::COUP, QStringLiteral("coup_sharov"));
        CoupPlacementScreen *s = fx.screen.get();
        QCOMPARE(name_of(s->plus_button(0)), QStringLiteral("皮亚港 增加一个单位"));
        QCOMPARE(name_of(s->minus_button(2)), QStringLiteral("奥里亚南站 减少一个单位"));
        // A "-" with nothing to take is greyed for the keyboard and the
        // reader alike: Tab passes it by.
        QVERIFY(!Fixture<CoupPlacementScreen>::tab_to(s->minus_button(1)));
        QVERIFY(iface(s->minus_button(1))->state().disabled);
        // Ten presses of 纳诺机场's "+" by keyboard; each count is said. The
        // last one greys every "+" and hands the keyboard to 确认部署.
        QVERIFY(Fixture<CoupPlacementScreen>::tab_to(s->plus_button(1)));
        fx.key(Qt::Key_Space);
        QCOMPARE(announced(s), QStringLiteral("纳诺机场 1 个单位，剩余 9"));
        // With one unit placed the "-" can be reached, though Tab passed it by at zero.
        QVERIFY(Fixture<CoupPlacementScreen>::tab_to(s->minus_button(1)));
        fx.key(Qt::Key_Space);
        // The "-" that took the last unit hands the keyboard to its "+".
        QCOMPARE(QApplication::focusWidget(), s->plus_button(1));
        // The focus is back on "+", so ten presses place all 10 units. The count must be exact:
        // the tenth moves the focus to the confirm button, and one more would press that.
        for (int i = 0; i < 10; ++i) fx.key(Qt::Key_Space);
        QCOMPARE(s->placed()[1], 10);
        QCOMPARE(name_of(s->entry_label(1)), QStringLiteral("纳诺机场 10 个单位"));
        // The presses ran without a turn of the event loop between them, so their messages can
        // come joined by "；". Only the last part holds the final count.
        QCOMPARE(announced(s).split(QStringLiteral("；")).last(), QStringLiteral("纳诺机场 10 个单位，剩余 0"));
        QVERIFY(iface(s->plus_button(1))->state().disabled);
        QCOMPARE(QApplication::focusWidget(), s->confirm_button());
        fx.key(Qt::Key_Return);
        QCOMPARE(fx.host.switches, std::vector<ScreenId>{ScreenId::Match});
    }
};

VALDMORA_TEST(TestSetupAccess)
#include "test_setup_access.moc"
