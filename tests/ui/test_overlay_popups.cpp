/*
 * Checks the popups that tell the player something: event, combat, toast and dice roll. Each is
 * built on a plain widget, its labels are compared as a whole list in order, and then its colours,
 * draw order and dimming. What closes a popup is tested along two paths, time moved on through
 * Pacing and simulated presses, because a passing toast obeys both, a held toast and the event and
 * combat popups only a press, and the dice roll neither. Deferred deletions are flushed by hand
 * where a test needs the popup really gone.
 */
#include <QPointer>
#include <QTest>

#include "core/pacing.h"
#include "overlay_fixture.h"
#include "test_registry.h"
#include "test_services.h"
#include "match/match_texts.h"
#include "ui/framed_panel.h"
#include "ui/overlay_combat_popup.h"
#include "ui/overlay_dice_roll.h"
#include "ui/overlay_event_popup.h"
#include "ui/overlay_toast.h"

// Lets a whole report be a table cell, which Qt Test stores as a QVariant.
Q_DECLARE_METATYPE(CombatReport)

class TestOverlayPopups : public QObject {
    Q_OBJECT
private slots:
    void event_popup_texts()
    {
        TestServices s;
        QWidget screen;
        screen.resize(1280, 720);
        const QString desc = "独立广场的所有中立单位立即归政变方控制；若广场无中立单位，则政变方在任一己方区域增加1个单位";
        // The last argument picks the side's colour: true gives the coup's red, false the
        // government's blue, as the second popup below shows.
        auto *coup = new EventPopup(&screen, 3, "广场渗透", desc, true);
        QCOMPARE(label_texts(coup), (QStringList{"第 3 回合", "广场渗透", desc, "点击任意处，或按回车、空格继续"}));
        QCOMPARE(text_color(label_with(coup, "广场渗透")), QColor::fromRgbF(1, 0.3f, 0.3f));
        const QLabel *text = label_with(coup, desc);
        QVERIFY(text->wordWrap());
        QVERIFY(text->width() >= 450);
        // Sizes are compared with each other, not with fixed numbers, so the type can be rescaled
        // as long as the title stays larger.
        QVERIFY(label_with(coup, "广场渗透")->font().pixelSize() > text->font().pixelSize());
        QCOMPARE(coup->draw_order(), 10);
        QCOMPARE(coup->dim_opacity(), 0.5);

        auto *gov = new EventPopup(&screen, 7, "宵禁", "x", false);
        QCOMPARE(text_color(label_with(gov, "宵禁")), QColor::fromRgbF(0.3f, 0.55f, 1));
    }

    // A passing toast goes by itself; the event popup and a held toast (a
    // failure) wait for the player however long it takes.
    void popups_close_by_clock_or_press_data()
    {
        QTest::addColumn<QString>("kind");
        // A negative value selects the other branch of the test, which expects no timer at all.
        QTest::addColumn<double>("lifetime"); // < 0: never by the clock
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("press_closes");
        QTest::newRow("event popup, left press") << "event" << -1.0 << Qt::LeftButton << true;
        QTest::newRow("event popup, right press") << "event" << -1.0 << Qt::RightButton << false;
        QTest::newRow("combat popup, left press") << "combat" << -1.0 << Qt::LeftButton << true;
        QTest::newRow("combat popup, right press") << "combat" << -1.0 << Qt::RightButton << false;
        QTest::newRow("toast, left press") << "toast" << Toast::READ_TIME << Qt::LeftButton << true;
        // Toasts close by any of the three buttons, while the event and combat popups above ignore
        // the right one.
        QTest::newRow("toast, right press") << "toast" << Toast::READ_TIME << Qt::RightButton << true;
        QTest::newRow("toast, middle press") << "toast" << Toast::READ_TIME << Qt::MiddleButton << true;
        QTest::newRow("held toast, left press") << "held toast" << -1.0 << Qt::LeftButton << true;
        QTest::newRow("held toast, right press") << "held toast" << -1.0 << Qt::RightButton << true;
    }
    void popups_close_by_clock_or_press()
    {
        QFETCH(QString, kind);
        QFETCH(double, lifetime);
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, press_closes);
        TestServices s;
        QWidget screen;
        screen.resize(1280, 720);
        // The return type is written out because the branches return pointers to different
        // classes, from which a lambda cannot deduce one type.
        auto make = [&]() -> OverlayLayer * {
            if (kind == "event") return new EventPopup(&screen, 1, "突袭", "本回合第一次进攻的战力比档位提高一层", true);
            if (kind == "combat") return new CombatPopup(&screen, CombatReport{6, 2, 4, Tier::A, 0, CombatResult::TOTAL_VICTORY, 4, 2, {}, -1});
            if (kind == "held toast") return new Toast(&screen, "保存失败！", true);
            return new Toast(&screen, "槽位 1 保存成功！");
        };

        QPointer<OverlayLayer> a = make();
        if (lifetime < 0) {
            // Untouched: still open a minute on.
            Pacing::advance(60.0);
            QVERIFY(!a->is_closed());
            // Stronger than still being open: nothing is even waiting in Pacing that could close
            // it later.
            QCOMPARE(Pacing::pending(), 0);
            a->close_overlay();
        } else {
            // Untouched: open until the lifetime has passed, then closed.
            Pacing::advance(lifetime - 0.01);
            QVERIFY(!a->is_closed());
            Pacing::advance(0.01);
            QVERIFY(a->is_closed());
        }

        // Pressed: on a label too, which passes the press on.
        QPointer<OverlayLayer> b = make();
        QTest::mouseClick(b->findChildren<QLabel *>().first(), button);
        QCOMPARE(closed_or_gone(b), press_closes);
        // Deletes a closed popup before the timers run, so a timer that outlives its toast meets
        // the case where the toast is gone.
        flush_deletes();
        Pacing::run_until_idle(); // the abandoned or due timer does no harm
        // Only a press that closes leads to deletion. After an ignored press the popup must have
        // outlived every timer, and the next line looks at it only in that case.
        QCOMPARE(b.isNull(), press_closes);
        if (!press_closes) QVERIFY(!b->is_closed());
    }

    void toast_text_is_large_and_green()
    {
        TestServices s;
        QWidget screen;
        auto *t = new Toast(&screen, "槽位 1 保存成功！");
        QCOMPARE(label_texts(t), QStringList{"槽位 1 保存成功！"});
        QCOMPARE(text_color(label_with(t, "槽位 1 保存成功！")), QColor::fromRgbF(0.3f, 1, 0.4f));
        QVERIFY(label_with(t, "槽位 1 保存成功！")->font().pixelSize() >= 32);
        QCOMPARE(t->draw_order(), 16);
        QCOMPARE(t->dim_opacity(), 0.6);
        // A failure is no good news: not green, and it says how to go on.
        auto *held = new Toast(&screen, "保存失败！", true);
        QCOMPARE(label_texts(held), (QStringList{"保存失败！", "点击任意处，或按回车、空格继续"}));
        // Compared with the class's own constant, so the shade can change without touching this
        // test.
        QCOMPARE(text_color(label_with(held, "保存失败！")), Toast::HELD_COLOR);
    }

    void combat_popup_lines_data()
    {
        // A row such as {6, 2, 4, A, 0, TOTAL_VICTORY, 4, 2, {}, -1} reads: dice 6 and 2,
        // difference 4, tier, dice shift, result, strengths 4 and 2, sides, units entering. The
        // empty sides drop the route line, and -1 shows that the attacker has yet to choose.
        QTest::addColumn<CombatReport>("r");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QColor>("color");
        // The strengths are chosen to suit the tier: 4 / 2 is exactly 2.0, the lower bound of A.
        QTest::newRow("total victory") << CombatReport{6, 2, 4, Tier::A, 0, CombatResult::TOTAL_VICTORY, 4, 2, {}, -1}
            << QStringList{"战斗结算", "🎲 攻方: 6   🎲 守方: 2   差值: +4", "攻方 4 vs 守方 2  →  A档(≥2.0)",
                           "骰子偏移: 0 (有利→0 / 中性→1 / 不利→2)", "完胜", "攻方无损失 | 守方全歼 | 攻方选单位进入",
                           "点击任意处，或按回车、空格继续"}
            << QColor::fromRgbF(0.3f, 1, 0.4f);
        // 3 / 2 is 1.5, exactly where tier B begins.
        QTest::newRow("major victory, tier B") << CombatReport{3, 1, 2, Tier::B, 0, CombatResult::MAJOR_VICTORY, 3, 2, {}, -1}
            << QStringList{"战斗结算", "🎲 攻方: 3   🎲 守方: 1   差值: +2", "攻方 3 vs 守方 2  →  B档(≥1.5)",
                           "骰子偏移: 0 (有利→0 / 中性→1 / 不利→2)", "大胜", "攻方无损失 | 守方撤退 | 1个单位进入",
                           "点击任意处，或按回车、空格继续"}
            << QColor::fromRgbF(0.5f, 0.8f, 1);
        // Equal dice must show as "+0": the sign is written for zero as well as for a lead.
        QTest::newRow("minor victory, even dice") << CombatReport{4, 4, 0, Tier::C, 1, CombatResult::MINOR_VICTORY, 3, 3, {}, -1}
            << QStringList{"战斗结算", "🎲 攻方: 4   🎲 守方: 4   差值: +0", "攻方 3 vs 守方 3  →  C档(≥1.0)",
                           "骰子偏移: 1 (有利→0 / 中性→1 / 不利→2)", "小胜", "攻方损失1 | 守方撤退", "点击任意处，或按回车、空格继续"}
            << QColor::fromRgbF(1, 0.9f, 0.3f);
        // 1 / 2 is below 1.0 and so in tier D. The negative difference brings its own minus and
        // gets no plus.
        QTest::newRow("stalemate") << CombatReport{2, 3, -1, Tier::D, 1, CombatResult::STALEMATE, 1, 2, {}, -1}
            << QStringList{"战斗结算", "🎲 攻方: 2   🎲 守方: 3   差值: -1", "攻方 1 vs 守方 2  →  D档(<1.0)",
                           "骰子偏移: 1 (有利→0 / 中性→1 / 不利→2)", "僵持", "攻方损失1 | 守方损失1", "点击任意处，或按回车、空格继续"}
            << QColor::fromRgbF(0.8f, 0.5f, 0.3f);
        // With the sides filled in, a route line appears under the title, and the known count of 3
        // replaces the text about choosing.
        QTest::newRow("the computer's total victory, sides named")
            << CombatReport{5, 1, 4, Tier::A, 0, CombatResult::TOTAL_VICTORY, 4, 1, {Faction::COUP, 3, 2}, 3}
            << QStringList{"战斗结算", "政变方 皮亚港 → 国民公园", "🎲 攻方: 5   🎲 守方: 1   差值: +4",
                           "攻方 4 vs 守方 1  →  A档(≥2.0)", "骰子偏移: 0 (有利→0 / 中性→1 / 不利→2)", "完胜",
                           "攻方无损失 | 守方全歼 | 3个单位进入", "点击任意处，或按回车、空格继续"}
            << QColor::fromRgbF(0.3f, 1, 0.4f);
        // 2 / 2 is 1.0 and still tier C, while the dice shift of 2 is the unfavourable end of the
        // scale.
        QTest::newRow("defeat") << CombatReport{1, 6, -5, Tier::C, 2, CombatResult::DEFEAT, 2, 2, {}, -1}
            << QStringList{"战斗结算", "🎲 攻方: 1   🎲 守方: 6   差值: -5", "攻方 2 vs 守方 2  →  C档(≥1.0)",
                           "骰子偏移: 2 (有利→0 / 中性→1 / 不利→2)", "失败", "攻方损失1 | 守方无损失", "点击任意处，或按回车、空格继续"}
            << QColor::fromRgbF(1, 0.3f, 0.3f);
    }
    void combat_popup_lines()
    {
        QFETCH(CombatReport, r);
        QFETCH(QStringList, lines);
        QFETCH(QColor, color);
        TestServices s;
        QWidget screen;
        screen.resize(1280, 720);
        auto *p = new CombatPopup(&screen, r);
        QCOMPARE(label_texts(p), lines);
        // The result's label is found by the name MatchTexts gives it, which also ties the popup's
        // wording to that function.
        const QLabel *result = label_with(p, MatchTexts::result_name(r.result));
        QCOMPARE(text_color(result), color);
        // lines[1] is the dice line, or the route line in the row that names the sides; the result
        // must be larger than either.
        QVERIFY(result->font().pixelSize() > label_with(p, lines[1])->font().pixelSize());
        auto *panel = p->findChild<FramedPanel *>();
        QVERIFY(panel->width() >= 380 && panel->height() >= 320);
        QCOMPARE(p->draw_order(), 12);
        QCOMPARE(p->dim_opacity(), 0.75);
    }

    void combat_popup_has_no_timer_and_ignores_other_buttons()
    {
        TestServices s;
        QWidget screen;
        QPointer<CombatPopup> p = new CombatPopup(&screen, CombatReport{6, 2, 4, Tier::A, 0, CombatResult::TOTAL_VICTORY, 4, 2, {}, -1});
        // Ten minutes pass and then a right click, and neither may close it.
        Pacing::advance(600);
        QTest::mouseClick(p, Qt::RightButton);
        QVERIFY(!p->is_closed());
        // A left press on the panel closes it as well, not only one on the dimmed area around it.
        QTest::mouseClick(p->findChild<FramedPanel *>(), Qt::LeftButton);
        QVERIFY(closed_or_gone(p));
    }

    void dice_roll_line()
    {
        TestServices s;
        QWidget screen;
        auto *d = new DiceRollOverlay(&screen);
        d->set_line("政变方控制广播电台！\n掷骰子判定...");
        QCOMPARE(d->line(), QStringLiteral("政变方控制广播电台！\n掷骰子判定..."));
        // No colour was passed, so yellow is the default.
        QCOMPARE(d->line_color(), DiceRollOverlay::YELLOW);
        d->set_line("🎲 6 — 政变方胜利！", QColor::fromRgbF(1, 0.3f, 0.3f));
        // A new line replaces the old one: a single label is left, not two.
        QCOMPARE(label_texts(d), QStringList{"🎲 6 — 政变方胜利！"});
        QCOMPARE(d->line_color(), QColor::fromRgbF(1, 0.3f, 0.3f));
        // It takes no input and closes only when told.
        QTest::mouseClick(d, Qt::LeftButton);
        // A click and a minute of Pacing time both leave it open, so whoever opens it has to close
        // it.
        Pacing::advance(60);
        QVERIFY(!d->is_closed());
        QCOMPARE(d->draw_order(), 10);
        QCOMPARE(d->dim_opacity(), 0.75);
    }
};

VALDMORA_TEST(TestOverlayPopups)
#include "test_overlay_popups.moc"
