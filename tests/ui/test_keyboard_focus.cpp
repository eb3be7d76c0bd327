#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "overlay_fixture.h"
#include "test_registry.h"
#include "test_services.h"
#include "ui/hud_buttons.h"
#include "ui/overlay_slot_panel.h"
#include "ui/overlay_unit_select.h"

namespace {
// A window with a column of buttons, the way a screen holds its controls.
struct Screen {
    QWidget window;
    QList<StyledButton *> buttons;
    QList<QSignalSpy *> spies;
    explicit Screen(int n = 3)
    {
        window.resize(800, 600);
        auto *col = new QVBoxLayout(&window);
        for (int i = 0; i < n; ++i) {
            auto *b = new StyledButton(QStringLiteral("按钮%1").arg(i), &window);
            col->addWidget(b);
            buttons << b;
            spies << new QSignalSpy(b, &QAbstractButton::clicked);
        }
        window.show();
        QApplication::setActiveWindow(&window);
        window.setFocus();
    }
    ~Screen() { qDeleteAll(spies); }
    int clicks() const
    {
        int n = 0;
        for (auto *s : spies) n += int(s->count());
        return n;
    }
    static void key(int k, Qt::KeyboardModifiers mods = {})
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(k), mods);
    }
};

bool has_gold_near_left_edge(const QImage &img)
{
    for (int x = 2; x < 9; ++x) {
        const QColor c = img.pixelColor(x, img.height() / 2);
        if (c.red() > 200 && c.green() > 170 && c.blue() < 90) return true;
    }
    return false;
}

// An overlay with two buttons that counts its Esc and Enter.
class TwoButtonLayer : public OverlayLayer {
public:
    int escapes = 0, enters = 0;
    StyledButton *a, *b;
    explicit TwoButtonLayer(QWidget *parent, int order = 10) : OverlayLayer(parent, order, 0.5)
    {
        auto *panel = new QWidget(this);
        auto *v = new QVBoxLayout(panel);
        a = new StyledButton(QStringLiteral("甲"), panel);
        b = new StyledButton(QStringLiteral("乙"), panel);
        v->addWidget(a);
        v->addWidget(b);
        set_content(panel);
    }

protected:
    void on_escape() override { ++escapes; }
    void on_enter() override { ++enters; }
};
}

class TestKeyboardFocus : public QObject {
    Q_OBJECT
private slots:
    void every_kind_of_button_rings_its_focus_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("styled") << 0;
        QTest::newRow("hud command") << 1;
        QTest::newRow("hand card") << 2;
    }
    void every_kind_of_button_rings_its_focus()
    {
        QFETCH(int, kind);
        TestServices s;
        Screen sc(0);
        StyledButton *b = kind == 0   ? new StyledButton(QStringLiteral("关闭"), &sc.window)
                          : kind == 1 ? static_cast<StyledButton *>(new HudButton(QStringLiteral("行军"), &sc.window))
                                      : new CardButton(4, QColor(50, 110, 230), &sc.window);
        b->setGeometry(20, 20, 200, 50);
        b->show();
        QVERIFY(!has_gold_near_left_edge(b->grab().toImage()));
        QTest::keyClick(&sc.window, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), b);
        QVERIFY(has_gold_near_left_edge(b->grab().toImage()));
        // A click leaves the focus where it is: only the keyboard moves it.
        auto *other = new StyledButton(QStringLiteral("其他"), &sc.window);
        other->setGeometry(20, 100, 200, 50);
        other->show();
        QTest::mouseClick(other, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), b);
    }

    // After a march's 确认 hid, Space used to press the next button (结束回合).
    void a_button_hidden_or_disabled_in_focus_takes_no_key_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("hidden") << 0;
        QTest::newRow("its parent hidden") << 1;
        QTest::newRow("disabled") << 2;
    }
    void a_button_hidden_or_disabled_in_focus_takes_no_key()
    {
        QFETCH(int, how);
        TestServices s;
        Screen sc(0);
        auto *group = new QWidget(&sc.window);
        auto *v = new QVBoxLayout(group);
        auto *confirm = new StyledButton(QStringLiteral("确认"), group);
        v->addWidget(confirm);
        auto *end_turn = new StyledButton(QStringLiteral("结束回合"), &sc.window);
        sc.window.layout()->addWidget(group);
        sc.window.layout()->addWidget(end_turn);
        group->show();
        end_turn->show();
        QSignalSpy ended(end_turn, &QAbstractButton::clicked);
        confirm->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), confirm);

        if (how == 0) confirm->hide();
        else if (how == 1) group->hide();
        else confirm->setEnabled(false);
        QCOMPARE(QApplication::focusWidget(), &sc.window);
        Screen::key(Qt::Key_Space);
        Screen::key(Qt::Key_Return);
        QCOMPARE(ended.count(), 0);
    }

    void an_open_overlay_holds_the_keyboard()
    {
        TestServices s;
        Screen sc;
        sc.buttons[1]->setFocus(Qt::TabFocusReason);
        auto *layer = new TwoButtonLayer(&sc.window);
        QCOMPARE(QApplication::focusWidget(), layer);
        Screen::key(Qt::Key_Space); // the layer itself: nothing beneath is pressed
        QCOMPARE(sc.clicks(), 0);

        // Tab, Shift+Tab and the arrows cycle through the layer's own buttons.
        QSet<QWidget *> reached;
        for (int i = 0; i < 6; ++i) {
            Screen::key(i % 2 ? Qt::Key_Down : Qt::Key_Tab);
            reached << QApplication::focusWidget();
        }
        Screen::key(Qt::Key_Backtab);
        reached << QApplication::focusWidget();
        QCOMPARE(reached, (QSet<QWidget *>{layer->a, layer->b}));

        // Enter presses the focused button; Space too; Esc goes to the layer.
        QSignalSpy a_clicked(layer->a, &QAbstractButton::clicked);
        layer->a->setFocus(Qt::TabFocusReason);
        Screen::key(Qt::Key_Return);
        Screen::key(Qt::Key_Space);
        QCOMPARE(a_clicked.count(), 2);
        QCOMPARE(layer->enters, 0);
        Screen::key(Qt::Key_Escape);
        QCOMPARE(layer->escapes, 1);
        // A digit or a letter over a layer is not the screen's either.
        Screen::key(Qt::Key_1);
        QCOMPARE(sc.clicks(), 0);

        // Closing gives the focus back to what held it.
        layer->close_overlay();
        QCOMPARE(QApplication::focusWidget(), sc.buttons[1]);
    }

    // A layer that closes while only the screen holds the focus (the
    // keyboard went on to the map, or its button went away) hands it back
    // to the control the keyboard was on, if that can still take it: the
    // screen taking it would have a reader say the whole screen again.
    void closing_returns_to_the_control_the_keyboard_was_on_data()
    {
        QTest::addColumn<int>("since"); // 0 unchanged, 1 hidden, 2 disabled, 3 the focus moved to another control
        QTest::addColumn<int>("back_to"); // a button's index; -1 the screen
        QTest::newRow("still there") << 0 << 1;
        QTest::newRow("hidden since") << 1 << -1;
        QTest::newRow("greyed since") << 2 << -1;
        QTest::newRow("another control since") << 3 << 2;
    }
    void closing_returns_to_the_control_the_keyboard_was_on()
    {
        QFETCH(int, since);
        QFETCH(int, back_to);
        TestServices s;
        Screen sc;
        sc.buttons[1]->setFocus(Qt::TabFocusReason);
        if (since == 3) sc.buttons[2]->setFocus(Qt::TabFocusReason);
        sc.window.setFocus(); // on to the map, which the screen itself holds
        struct CountFocus : QObject {
            int ins = 0;
            bool eventFilter(QObject *, QEvent *e) override
            {
                ins += e->type() == QEvent::FocusIn;
                return false;
            }
        } count;
        sc.window.installEventFilter(&count);
        auto *layer = new TwoButtonLayer(&sc.window);
        if (since == 1) sc.buttons[1]->hide();
        if (since == 2) sc.buttons[1]->setEnabled(false);
        layer->close_overlay();
        QWidget *expected = back_to < 0 ? &sc.window : sc.buttons[back_to];
        QCOMPARE(QApplication::focusWidget(), expected);
        // Nothing but that control is told it has the focus.
        QCOMPARE(count.ins, back_to < 0 ? 1 : 0);
    }

    void enter_without_a_focused_button_is_the_layers()
    {
        TestServices s;
        Screen sc;
        auto *layer = new TwoButtonLayer(&sc.window);
        QSignalSpy a_clicked(layer->a, &QAbstractButton::clicked);
        Screen::key(Qt::Key_Enter);
        QCOMPARE(layer->enters, 1);
        QCOMPARE(a_clicked.count(), 0);
    }

    void the_top_layer_keeps_the_keyboard_through_opens_and_closes()
    {
        TestServices s;
        Screen sc;
        auto *panel = new TwoButtonLayer(&sc.window, 15);
        panel->b->setFocus(Qt::TabFocusReason);
        // Opened beneath the panel (an event popup under the slot panel): no focus.
        auto *below = new TwoButtonLayer(&sc.window, 10);
        QCOMPARE(QApplication::focusWidget(), panel->b);
        // A toast on top takes it, and gives it back to the panel's button.
        auto *toast = new TwoButtonLayer(&sc.window, 16);
        QCOMPARE(QApplication::focusWidget(), toast);
        toast->close_overlay();
        QCOMPARE(QApplication::focusWidget(), panel->b);
        // The panel closes: the layer now on top has it, not the screen beneath.
        panel->close_overlay();
        QCOMPARE(QApplication::focusWidget(), below);
        for (int i = 0; i < 5; ++i) {
            Screen::key(Qt::Key_Tab);
            QVERIFY(below->isAncestorOf(QApplication::focusWidget()));
        }
        below->close_overlay();
        QCOMPARE(QApplication::focusWidget(), &sc.window);
        flush_deletes();
    }

    void game_overlays_answer_esc_and_enter()
    {
        TestServices s;
        Screen sc;
        QPointer<SlotPanel> panel = new SlotPanel(&sc.window, {QStringLiteral("槽位 1 — 空")});
        QSignalSpy chosen(panel.data(), &SlotPanel::slot_chosen);
        Screen::key(Qt::Key_Escape);
        QVERIFY(closed_or_gone(panel));
        QCOMPARE(chosen.count(), 0);

        // The unit choice has no cancel: Esc leaves it, - counts down, Enter confirms.
        QPointer<UnitSelectDialog> units =
            new UnitSelectDialog(&sc.window, QStringLiteral("总统府"), QStringLiteral("广场"), 3);
        QSignalSpy confirmed(units.data(), &UnitSelectDialog::confirmed);
        Screen::key(Qt::Key_Escape);
        QVERIFY(!units->is_closed());
        Screen::key(Qt::Key_Minus);
        Screen::key(Qt::Key_Return);
        QCOMPARE(confirmed.count(), 1);
        QCOMPARE(confirmed.at(0).at(0).toInt(), 1); // from all but one
        QVERIFY(closed_or_gone(units));
        flush_deletes();
    }
};

VALDMORA_TEST(TestKeyboardFocus)
#include "test_keyboard_focus.moc"
