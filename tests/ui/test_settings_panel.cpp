/*
 * Drives the settings panel with simulated clicks and key presses, then checks the result in three
 * places: the Settings singleton, the frame tint of the buttons and the accessibility tree. Each
 * test sets up TestServices before it touches the panel, which sits on a bare 1280x720 widget in
 * place of the game screen. Buttons are looked up by row caption and choice caption, so the tests
 * are tied to the exact Chinese wording.
 */
#include <QAccessible>
#include <QPointer>
#include <QTest>

#include "core/pacing.h"
#include "core/settings.h"
#include "overlay_fixture.h"
#include "recording_sound.h"
#include "test_registry.h"
#include "test_services.h"
#include "ui/settings_panel.h"

namespace {
// A failed QVERIFY in here returns from this helper alone: the test is marked as failed, but the
// calling slot runs on to its next line.
void press(StyledButton *b)
{
    QVERIFY(b);
    QVERIFY(b->isEnabled());
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
}
// Reads the tint stored in the button's Normal style, so a mark can be checked without showing or
// painting anything.
bool marked(StyledButton *b) { return b->frame(StyledButton::Normal).modulate == UITheme::TINT_SELECTED; }
}

class TestSettingsPanel : public QObject {
    Q_OBJECT
private slots:
    void display_aids_switch_on_and_off_and_say_so()
    {
        TestServices s;
        Settings &settings = Settings::instance();
        QWidget screen;
        screen.resize(1280, 720);
        auto *panel = new SettingsPanel(&screen);
        const char *row = "辅助显示";
        for (const char *name : {"色盲友好", "高对比度", "大字体"}) {
            StyledButton *b = panel->choice(row, name);
            QVERIFY(b);
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(b);
            // The spoken name is row, space, choice: the captions alone would not tell a listener
            // which row a choice such as 开 belongs to.
            QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("辅助显示 ") + QString::fromUtf8(name));
            QCOMPARE(iface->role(), QAccessible::CheckBox); // a switch of its own
            QVERIFY(iface->state().checkable);
            QVERIFY(!iface->state().checked);
            press(b);
            QVERIFY(marked(b));
            QVERIFY(iface->state().checked);
        }
        // All three are still on after the loop, so pressing one switch does not release the
        // others as it would in a one-of-many row.
        QVERIFY(settings.colour_blind() && settings.high_contrast() && settings.large_text());
        // A second press on the same switch turns it off again.
        press(panel->choice(row, "高对比度"));
        QVERIFY(!settings.high_contrast());
        QVERIFY(!marked(panel->choice(row, "高对比度")));
        // Every other choice is heard with its row and checked when current.
        QVERIFY(QAccessible::queryAccessibleInterface(panel->choice("规则", "完整规则"))->state().checked);
        // The rule sets exclude each other, hence the radio button role here against the check box
        // role of the display aids.
        QCOMPARE(QAccessible::queryAccessibleInterface(panel->choice("规则", "完整规则"))->role(), QAccessible::RadioButton);
        QVERIFY(!QAccessible::queryAccessibleInterface(panel->choice("规则", "经典规则"))->state().checked);
    }

    void every_choice_applies_at_once_and_is_marked()
    {
        TestServices s;
        RecordingSound sound;
        Settings &settings = Settings::instance();
        QWidget screen;
        screen.resize(1280, 720);
        auto *panel = new SettingsPanel(&screen);
        QCOMPARE(panel->draw_order(), SettingsPanel::DRAW_ORDER);
        QVERIFY(label_with(panel, QStringLiteral("设置")));
        // The defaults are the marked choices.
        QVERIFY(marked(panel->choice("游戏速度", "正常")));
        QVERIFY(!marked(panel->choice("游戏速度", "快")));
        QVERIFY(marked(panel->choice("界面缩放", "自动")));
        QVERIFY(marked(panel->choice("静音", "关")));
        QVERIFY(marked(panel->choice("全屏", "关")));
        QVERIFY(marked(panel->choice("规则", "完整规则")));
        QCOMPARE(panel->volume_label()->text(), QStringLiteral("80%"));

        press(panel->choice("游戏速度", "极快"));
        QCOMPARE(settings.speed(), Settings::Speed::Instant);
        QVERIFY(marked(panel->choice("游戏速度", "极快")));
        QVERIFY(!marked(panel->choice("游戏速度", "正常")));
        press(panel->choice("界面缩放", "150%"));
        QCOMPARE(settings.scale_percent(), 150);
        press(panel->choice("静音", "开"));
        QVERIFY(settings.muted());
        QCOMPARE(sound.volumes.value("click"), 0.0);
        press(panel->choice("全屏", "开"));
        QVERIFY(settings.fullscreen());
        press(panel->choice("规则", "经典规则"));
        QCOMPARE(settings.rules(), Settings::RuleSet::Classic);
        QVERIFY(marked(panel->choice("规则", "经典规则")));
        QVERIFY(!marked(panel->choice("规则", "完整规则")));
        // A change made elsewhere (F11) shows on the open panel.
        settings.set_fullscreen(false);
        QVERIFY(marked(panel->choice("全屏", "关")));
        // Choosing never touches the pace of the test's virtual clock.
        QCOMPARE(Pacing::scale(), 0.0);
    }

    void volume_steps_by_ten_within_0_and_100()
    {
        TestServices s;
        Settings &settings = Settings::instance();
        QWidget screen;
        screen.resize(1280, 720);
        auto *panel = new SettingsPanel(&screen);
        StyledButton *up = panel->choice("音量", "＋"), *down = panel->choice("音量", "－");
        // From the default of 80 two steps go 80, 90, 100, which is the upper end; the button must
        // then be disabled.
        press(up);
        press(up);
        QCOMPARE(settings.volume(), 100);
        QVERIFY(!up->isEnabled());
        QCOMPARE(panel->volume_label()->text(), QStringLiteral("100%"));
        // Ten steps go from 100 to 0. press() insists on an enabled button before each click, so
        // this also proves that the minus button stays usable down to 10.
        for (int i = 0; i < 10; ++i) press(down);
        QCOMPARE(settings.volume(), 0);
        QVERIFY(!down->isEnabled());
        QVERIFY(up->isEnabled());
    }

    void close_and_escape_close_it()
    {
        TestServices s;
        QWidget screen;
        screen.resize(1280, 720);
        // Closing may destroy the panel, so a QPointer, which turns null by itself, is used; a raw
        // pointer could dangle in the checks below.
        QPointer<SettingsPanel> panel = new SettingsPanel(&screen);
        press(panel->close_button());
        QVERIFY(!panel || panel->is_closed());
        // Once pending deletions have run the panel must be gone, not merely hidden.
        flush_deletes();
        QVERIFY(!panel);

        screen.show();
        panel = new SettingsPanel(&screen);
        QTest::keyClick(panel, Qt::Key_Escape);
        QVERIFY(!panel || panel->is_closed());
    }
};

VALDMORA_TEST(TestSettingsPanel)
#include "test_settings_panel.moc"
