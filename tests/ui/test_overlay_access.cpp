// Popups and dialogs for the keyboard and for screen readers: each is a
// dialog with a title and a default button, closes or answers by keys, and
// never lets a stray key do what the player did not mean.
#include <QAccessible>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include "core/pacing.h"
#include "overlay_fixture.h"
#include "test_registry.h"
#include "test_services.h"
#include "ui/overlay_combat_popup.h"
#include "ui/overlay_confirm.h"
#include "ui/overlay_event_popup.h"
#include "ui/overlay_settlement.h"
#include "ui/overlay_unit_select.h"

namespace {
// A shown, active parent for the overlays under test. Members are built in the order declared and
// destroyed in reverse, so the services stand before the widget exists and outlast it together
// with the overlays parented to it.
struct Window {
    TestServices s;
    QWidget w;
    Window()
    {
        w.resize(1280, 720);
        w.show();
        // QApplication::focusWidget() looks in the active window only, so key() would find nothing
        // to send to without this and the setFocus() after it.
        QApplication::setActiveWindow(&w);
        w.setFocus();
    }
    // Sends to whatever holds the focus, so a test also proves where the focus is. The release
    // goes to the same widget even when the press moved the focus or closed the popup, so a key
    // handler must not delete that widget on the spot.
    static void key(int k, bool repeat = false)
    {
        QWidget *at = QApplication::focusWidget();
        // QVERIFY returns from this helper alone: with no focus widget the test is marked failed,
        // and its own body runs on.
        QVERIFY(at);
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, QString(), repeat);
        QApplication::sendEvent(at, &press);
        QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier, QString(), repeat);
        QApplication::sendEvent(at, &release);
    }
};

QAccessibleInterface *iface(QObject *o) { return QAccessible::queryAccessibleInterface(o); }

// The default buttons among the dialog's accessible children.
QStringList default_buttons(QAccessibleInterface *dialog)
{
    // Reads the default flag and the name through the accessible interface and not from the
    // widget, so the test sees what a screen reader would be told.
    QStringList names;
    for (StyledButton *b : dialog->object()->findChildren<StyledButton *>())
        if (iface(b)->state().defaultButton) names << iface(b)->text(QAccessible::Name);
    return names;
}
}

class TestOverlayAccess : public QObject {
    Q_OBJECT
private slots:
    void popups_are_dialogs_with_a_title_and_a_default_button()
    {
        Window win;
        auto *event = new EventPopup(&win.w, 3, QStringLiteral("突袭"), QStringLiteral("本回合第一次进攻提高一层"), true);
        QAccessibleInterface *d = iface(event);
        QCOMPARE(d->role(), QAccessible::Dialog);
        // The round passed as 3 makes the dialog's name, while the event's name is looked for in
        // the description.
        QCOMPARE(d->text(QAccessible::Name), QStringLiteral("第 3 回合"));
        QVERIFY(d->text(QAccessible::Description).contains(QStringLiteral("突袭")));
        QCOMPARE(default_buttons(d), QStringList{QStringLiteral("继续")});
        event->close_overlay();

        CombatReport r;
        r.result = CombatResult::TOTAL_VICTORY;
        auto *combat = new CombatPopup(&win.w, r);
        QCOMPARE(iface(combat)->text(QAccessible::Name), QStringLiteral("战斗结算"));
        QCOMPARE(default_buttons(iface(combat)), QStringList{QStringLiteral("继续")});
        combat->close_overlay();

        auto *ask = new ConfirmDialog(&win.w, QStringLiteral("返回主菜单？"));
        QCOMPARE(iface(ask)->role(), QAccessible::Dialog);
        QCOMPARE(iface(ask)->text(QAccessible::Name), QStringLiteral("返回主菜单？"));
        // Here the default button is the refusing one, unlike the single 继续 of the two popups
        // above.
        QCOMPARE(default_buttons(iface(ask)), QStringList{QStringLiteral("取消")});
    }

    void a_popup_closes_by_every_key_of_the_issue_data()
    {
        QTest::addColumn<int>("key");
        // Qt gives the main Enter (Key_Return) and the keypad's (Key_Enter) separate codes, so a
        // handler that knows one of them would still fail the other row.
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }
    void a_popup_closes_by_every_key_of_the_issue()
    {
        QFETCH(int, key);
        Window win;
        for (int kind = 0; kind < 2; ++kind) {
            QPointer<OverlayLayer> popup;
            if (kind == 0) popup = new EventPopup(&win.w, 1, QStringLiteral("突袭"), QStringLiteral("说明"), true);
            else popup = new CombatPopup(&win.w, CombatReport{});
            // The key goes to the focused widget, so a popup must take the focus as it opens. The
            // second round checks this again after the first popup has closed.
            QCOMPARE(QApplication::focusWidget(), popup.data());
            Window::key(key);
            QVERIFY(closed_or_gone(popup));
        }
        // Its 继续 closes it as a press does, for the mouse or a reader's action.
        QPointer<OverlayLayer> popup = new EventPopup(&win.w, 1, QStringLiteral("突袭"), QStringLiteral("说明"), true);
        // This is the path assistive tools use: the action is run on the button's interface, with
        // no mouse or key event involved.
        iface(button_with(popup, QStringLiteral("继续")))->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        QVERIFY(closed_or_gone(popup));
    }

    void a_confirmation_starts_on_the_safe_choice()
    {
        Window win;
        auto *ask = new ConfirmDialog(&win.w, QStringLiteral("返回主菜单？"), QString(), QStringLiteral("返回主菜单"));
        QSignalSpy yes(ask, &ConfirmDialog::accepted), no(ask, &ConfirmDialog::rejected);
        QCOMPARE(QApplication::focusWidget(), ask->cancel_button());
        // Enter lands on the focused 取消: `rejected` fires once and `accepted` not at all.
        Window::key(Qt::Key_Return); // meant for something else: nothing is lost
        QCOMPARE(yes.count(), 0);
        QCOMPARE(no.count(), 1);

        // A fresh dialog, since the first has already been answered.
        auto *again = new ConfirmDialog(&win.w, QStringLiteral("返回主菜单？"));
        QSignalSpy yes2(again, &ConfirmDialog::accepted);
        Window::key(Qt::Key_Left); // to 确定, on purpose
        QCOMPARE(QApplication::focusWidget(), again->accept_button());
        Window::key(Qt::Key_Return);
        QCOMPARE(yes2.count(), 1);
    }

    void unit_choice_counts_by_arrows_and_enter_confirms()
    {
        Window win;
        // The count for 4 units runs 3 at the start, 4 after Right, 2 after two Lefts, then 3
        // after the Right pressed on 确认, and 3 is what the signal carries.
        auto *d = new UnitSelectDialog(&win.w, QStringLiteral("皮亚港"), QStringLiteral("国民公园"), 4);
        QSignalSpy confirmed(d, &UnitSelectDialog::confirmed);
        QCOMPARE(d->chosen(), 3);
        // Right used to put the ring on "−", and every Enter then lowered the count.
        Window::key(Qt::Key_Right);
        QCOMPARE(d->chosen(), 4);
        Window::key(Qt::Key_Left);
        Window::key(Qt::Key_Left);
        QCOMPARE(d->chosen(), 2);
        Window::key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), button_with(d, QStringLiteral("确认")));
        // Arrows change the count even with the focus on 确认, and leave the focus there, so the
        // Enter that follows still confirms.
        Window::key(Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), button_with(d, QStringLiteral("确认")));
        QCOMPARE(d->chosen(), 3);
        Window::key(Qt::Key_Return);
        QCOMPARE(confirmed.count(), 1);
        QCOMPARE(confirmed.first().first().toInt(), 3);
        // The button shows only a sign, so its accessible name has to be words.
        QCOMPARE(iface(button_with(d, QStringLiteral(" - ")))->text(QAccessible::Name), QStringLiteral("减少一个单位"));
    }

    void the_settlement_waits_a_second_and_ignores_held_keys()
    {
        Window win;
        auto *s = new SettlementOverlay(&win.w, SettlementInfo{});
        QSignalSpy back(s, &SettlementOverlay::return_requested), again(s, &SettlementOverlay::again_requested);
        QVERIFY(!s->takes_keys());
        // Both Enter keys, Space and Tab are tried while keys are not yet taken. Tab matters too:
        // if it moved the focus now, the later Enter could land on another button.
        for (int k : {int(Qt::Key_Return), int(Qt::Key_Enter), int(Qt::Key_Space), int(Qt::Key_Tab)}) Window::key(k);
        QCOMPARE(back.count() + again.count(), 0);
        // Advancing by the constant itself keeps the test right if the delay is changed.
        Pacing::advance(SettlementOverlay::KEY_GRACE_SECONDS);
        QVERIFY(s->takes_keys());
        // An Enter held since before it opened repeats: a repeat is never taken.
        Window::key(Qt::Key_Return, true);
        // Keys are taken by now, so it is the repeat flag alone that keeps this Enter from
        // counting.
        QCOMPARE(back.count(), 0);
        Window::key(Qt::Key_Return);
        QCOMPARE(back.count(), 1);
        QCOMPARE(default_buttons(iface(s)), QStringList{QStringLiteral("返回主菜单")});
    }
};

VALDMORA_TEST(TestOverlayAccess)
#include "test_overlay_access.moc"
