/*
 * Checks three overlays by building each on a plain parent widget, pressing its buttons with
 * simulated clicks and reading back labels, colours, signals and click sounds. The unit choice and
 * the slot choice report through a signal and close, while the settlement signals and stays open.
 * Cases with several inputs are table-driven: a `_data` slot fills the rows and the slot of the
 * same name runs once for each. The settlement's holdings chart is checked by geometry and, for
 * rounds without figures, by the pixels it draws.
 */
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include "overlay_fixture.h"
#include "recording_sound.h"
#include "test_registry.h"
#include "test_services.h"
#include "ui/framed_panel.h"
#include "ui/holdings_chart.h"
#include "ui/overlay_settlement.h"
#include "ui/overlay_slot_panel.h"
#include "ui/overlay_unit_select.h"

// Qt Test keeps table cells as QVariant, so a type of our own must be declared before addColumn
// and QFETCH can use it.
Q_DECLARE_METATYPE(SettlementInfo)

namespace {
// Fills only the winner and the three texts. A test that checks the player's own result sets
// player_faction and player_result itself.
SettlementInfo settlement(bool coup_wins, const QString &result, const QString &detail, const QString &counts)
{
    SettlementInfo info;
    info.coup_wins = coup_wins;
    info.result_text = result;
    info.detail_text = detail;
    info.counts_text = counts;
    return info;
}

// Each round's locations held, after `unknown` rounds without figures.
std::vector<std::optional<std::array<int, 2>>> figures(std::initializer_list<std::array<int, 2>> known, int unknown = 0)
{
    // The sized constructor makes `unknown` empty optionals and the known pairs follow, so round r
    // is at index r - 1. With 6 known pairs and unknown = 3 there are 9 entries: rounds 1 to 3
    // empty, 4 to 9 filled.
    std::vector<std::optional<std::array<int, 2>>> out(static_cast<size_t>(unknown));
    out.insert(out.end(), known.begin(), known.end());
    return out;
}

// Some pixel within `radius` of `at` is close to `c`.
bool drawn_near(const QImage &img, QPointF at, const QColor &c, int radius = 3)
{
    // Covers a square, not a circle: radius 3 looks at 7 by 7 pixels, radius 2 at 5 by 5.
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint p = at.toPoint() + QPoint(dx, dy);
            // A point near the edge has neighbours outside the image, which have no pixel to read.
            if (!img.rect().contains(p)) continue;
            const QColor px = img.pixelColor(p);
            // The three channel differences are summed, which leaves room for antialiased edges:
            // 20 + 20 + 19 = 59 still matches, 20 + 20 + 20 = 60 does not.
            if (qAbs(px.red() - c.red()) + qAbs(px.green() - c.green()) + qAbs(px.blue() - c.blue()) < 60) return true;
        }
    return false;
}
}

class TestOverlayDialogs : public QObject {
    Q_OBJECT
private slots:
    // It starts at all but one, so the origin stays held unless the player
    // asks for more; the line below says what stays and warns when nothing does.
    void unit_select_stays_within_0_and_total_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("presses"); // '-' and '+', in order
        QTest::addColumn<int>("chosen");
        QTest::newRow("starts at all but one") << 4 << "" << 3;
        QTest::newRow("plus to all gives the origin up") << 4 << "+" << 4;
        // Starts at 3, goes to 4, and the second press is held at 4.
        QTest::newRow("plus at total stays") << 4 << "++" << 4;
        // Starts at 2, so the five presses give 1, 0, 0, 0, 0.
        QTest::newRow("down to 0 and no further") << 3 << "-----" << 0;
        // The press spent at the bound is not remembered: 2 goes to 1, 0, 0, and two presses up
        // give 1, 2.
        QTest::newRow("down and back up") << 3 << "---++" << 2;
        QTest::newRow("one unit starts at none") << 1 << "" << 0;
        // Starts at 0, where minus does nothing, so a single plus reaches the total.
        QTest::newRow("one unit, all of it") << 1 << "-+" << 1;
    }
    void unit_select_stays_within_0_and_total()
    {
        QFETCH(int, total);
        QFETCH(QString, presses);
        QFETCH(int, chosen);
        TestServices s;
        RecordingSound sound;
        QWidget screen;
        screen.resize(1280, 720);
        // A QPointer turns null if the dialog is deleted after confirming, so it can still be
        // examined then.
        QPointer<UnitSelectDialog> d = new UnitSelectDialog(&screen, "总统府", "广播电台", total);
        QSignalSpy confirmed(d.data(), &UnitSelectDialog::confirmed);
        for (QChar c : presses) QTest::mouseClick(button_with(d, c == '-' ? " - " : " + "), Qt::LeftButton);
        QCOMPARE(d->chosen(), chosen);
        QVERIFY(label_with(d, QString::number(chosen)));
        QCOMPARE(d->stays_label()->text(), QString("留守 总统府：%1 单位").arg(total - chosen));
        // The screen is never shown here, so isVisible() would be false in every row. isHidden()
        // tells whether the label itself was hidden.
        QCOMPARE(!d->give_up_label()->isHidden(), chosen == total);
        QCOMPARE(sound.count("click"), int(presses.size())); // every press is heard, even at a bound
        // Changing the count must not confirm anything; only 确认 below emits the signal.
        QVERIFY(confirmed.isEmpty());

        QTest::mouseClick(button_with(d, "确认"), Qt::LeftButton);
        QCOMPARE(confirmed.count(), 1);
        QCOMPARE(confirmed[0][0].toInt(), chosen);
        QVERIFY(closed_or_gone(d));
        QCOMPARE(sound.count("click"), int(presses.size()) + 1);
    }

    void unit_select_layout()
    {
        TestServices s;
        QWidget screen;
        screen.resize(1280, 720);
        auto *d = new UnitSelectDialog(&screen, "总统府", "广播电台", 5);
        // The texts include the warning although it is hidden. Of 5 units the count starts at 4,
        // which leaves 1 behind.
        QCOMPARE(label_texts(d), (QStringList{"完胜！选择进入 广播电台 的单位数（0~5）", "4", "留守 总统府：1 单位",
                                              "将放弃 总统府"}));
        QCOMPARE(text_color(d->give_up_label()), QColor::fromRgbF(1, 0.3f, 0.3f));
        QVERIFY(d->give_up_label()->isHidden());
        // The warning has its room while hidden: showing it moves no button.
        const QPoint ok_at = button_with(d, "确认")->mapTo(d, QPoint(0, 0));
        // From 4 to 5 of 5: nothing stays, so the warning appears.
        QTest::mouseClick(button_with(d, " + "), Qt::LeftButton);
        QVERIFY(!d->give_up_label()->isHidden());
        // Positions are taken relative to the dialog, so a shift of any container between it and
        // the button would show up as well.
        QCOMPARE(button_with(d, "确认")->mapTo(d, QPoint(0, 0)), ok_at);
        QCOMPARE(button_with(d, "确认")->current_text_color(), UITheme::text_gold);
        QCOMPARE(button_with(d, " - ")->current_text_color(), UITheme::text_primary);
        QCOMPARE(button_with(d, " + ")->current_text_color(), UITheme::text_primary);
        QCOMPARE(d->findChildren<StyledButton *>().size(), 3); // no cancel
        auto *panel = d->findChild<FramedPanel *>();
        QVERIFY(panel->width() >= 350 && panel->height() >= 180);
        QCOMPARE(d->draw_order(), 10);
        QCOMPARE(d->dim_opacity(), 0.6);
        // Clicks beside the panel do not close it.
        QTest::mouseClick(d, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!d->is_closed());
    }

    void slot_panel_choices_data()
    {
        QTest::addColumn<QString>("press");
        // Slots are numbered from 1 in the signal, so 0 is free to mean that no signal is
        // expected.
        QTest::addColumn<int>("slot"); // 0: none
        QTest::newRow("slot 1") << "槽位 1 — 空" << 1;
        QTest::newRow("slot 3, filled") << "槽位 3 — 第7回合 政变方  2026/3/1 09:05" << 3;
        QTest::newRow("cancel") << "取消" << 0;
    }
    void slot_panel_choices()
    {
        QFETCH(QString, press);
        QFETCH(int, slot);
        TestServices s;
        RecordingSound sound;
        QWidget screen;
        screen.resize(1280, 720);
        const QStringList labels{"槽位 1 — 空", "槽位 2 — 空", "槽位 3 — 第7回合 政变方  2026/3/1 09:05"};
        QPointer<SlotPanel> p = new SlotPanel(&screen, {labels[0], labels[1], labels[2]});
        QCOMPARE(label_texts(p), QStringList{"选择保存槽位"});
        QStringList buttons;
        for (auto *b : p->findChildren<StyledButton *>()) buttons << b->text();
        // Compares the whole list, so an extra button or a changed order fails too; 取消 comes after
        // the slots.
        QCOMPARE(buttons, labels + QStringList{"取消"});
        auto *panel = p->findChild<FramedPanel *>();
        QVERIFY(panel->width() >= 420 && panel->height() >= 380);
        QCOMPARE(p->draw_order(), 15);
        QCOMPARE(p->dim_opacity(), 0.75);

        QSignalSpy chosen(p.data(), &SlotPanel::slot_chosen);
        QTest::mouseClick(button_with(p, press), Qt::LeftButton);
        // Cancelling closes the panel and sounds like any press, but must not emit slot_chosen.
        QCOMPARE(chosen.count(), slot ? 1 : 0);
        if (slot) QCOMPARE(chosen[0][0].toInt(), slot);
        QVERIFY(closed_or_gone(p));
        QCOMPARE(sound.count("click"), 1);
    }

    void settlement_texts_and_return_data()
    {
        QTest::addColumn<SettlementInfo>("info");
        QTest::addColumn<QColor>("color"); // the winner's colour
        SettlementInfo coup = settlement(true, "政变方胜利！", "达成条件: 总统府+广播电台；总统府+圆厅议会",
                                         "政府方: 2 区域  政变方: 5 区域");
        coup.player_faction = Faction::COUP;
        coup.player_result = "你赢了！";
        // The player is the coup in both rows, so this one separates the winner's colour from the
        // player's: the result must be blue although the player's side is red.
        SettlementInfo gov =
            settlement(false, "政府方胜利！成功守住政权", "政变方未达成任何胜利条件", "政府方: 3 区域  政变方: 3 区域");
        gov.player_faction = Faction::COUP;
        gov.player_result = "你输了";
        QTest::newRow("coup") << coup << QColor::fromRgbF(1, 0.3f, 0.3f);
        QTest::newRow("government") << gov << QColor::fromRgbF(0.3f, 0.55f, 1);
    }
    void settlement_texts_and_return()
    {
        QFETCH(SettlementInfo, info);
        QFETCH(QColor, color);
        TestServices s;
        RecordingSound sound;
        QWidget screen;
        screen.resize(1280, 720);
        auto *o = new SettlementOverlay(&screen, info);
        // Only the first five labels are compared, in order from the title to the counts;
        // settlement_report looks at the rest.
        QCOMPARE(label_texts(o).mid(0, 5), (QStringList{"游戏结束", info.result_text, info.player_result,
                                                         info.detail_text, info.counts_text}));
        QCOMPARE(text_color(label_with(o, info.result_text)), color);
        // The player's own result: gold for a win, plain for a loss.
        QCOMPARE(text_color(label_with(o, info.player_result)) == UITheme::text_gold, info.player_won());
        auto *panel = o->findChild<FramedPanel *>();
        QVERIFY(panel->width() >= 480 && panel->height() >= 300);
        QColor tint = color;
        // The frame carries the winner's colour at 70% opacity, so the expected tint is built from
        // the same row colour.
        tint.setAlphaF(0.7f);
        QCOMPARE(panel->frame_style().modulate, tint);
        QCOMPARE(o->draw_order(), 10);
        QCOMPARE(o->dim_opacity(), 0.8);

        // Only its buttons lead on.
        QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!o->is_closed());
        QSignalSpy back(o, &SettlementOverlay::return_requested);
        QSignalSpy again(o, &SettlementOverlay::again_requested);
        StyledButton *b = button_with(o, "返回主菜单");
        QCOMPARE(b->current_text_color(), UITheme::text_gold);
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(back.count(), 1);
        QCOMPARE(sound.count("click"), 1);
        // The overlay is still usable after 返回主菜单: its buttons only emit signals and leave closing
        // to whoever listens. The counts below also show that neither button sets off the other's
        // signal.
        QTest::mouseClick(button_with(o, "再来一局"), Qt::LeftButton);
        QCOMPARE(again.count(), 1);
        QCOMPARE(back.count(), 1);
        QCOMPARE(sound.count("click"), 2);
    }

    // The report beside the result: the chart of every round's holdings and
    // the table of both sides' figures, headed by whose side is whose.
    void settlement_report()
    {
        TestServices s;
        QWidget screen;
        screen.resize(1280, 720);
        SettlementInfo info =
            settlement(false, "政府方胜利！成功守住政权", "政变方未达成任何胜利条件", "政府方: 4 区域  政变方: 3 区域");
        info.player_faction = Faction::GOVERNMENT;
        info.player_result = "你赢了！";
        // One pair per round, government first, nine rounds in all. Round 3 is a tie and round 4
        // is 5 to 3; the position checks below rely on both.
        info.holdings = figures({{3, 3}, {4, 3}, {4, 4}, {5, 3}, {4, 3}, {4, 3}, {4, 3}, {4, 3}, {4, 3}});
        // Side 0 is the government and side 1 the coup. Two marches must read "2 / 0 / 0", and the
        // single attack of the other side "0 / 1 / 0".
        info.sides[0].marches = 2;
        info.sides[1].attacks = 1;
        auto *o = new SettlementOverlay(&screen, info);
        QCOMPARE(o->chart()->holdings(), info.holdings);
        const QStringList labels = label_texts(o);
        for (const char *t : {"对局报告", "政府方（你）", "政变方（电脑）", "行军 / 进攻 / 影响", "2 / 0 / 0", "0 / 1 / 0"})
            QVERIFY2(labels.contains(QString::fromUtf8(t)), t);
        // More locations sit higher; a later round further right.
        QVERIFY(o->chart()->point_of(4, 0).y() < o->chart()->point_of(4, 1).y());
        // Both sides hold 4 at round 3, so equal figures must give exactly the same height.
        QVERIFY(o->chart()->point_of(3, 0).y() == o->chart()->point_of(3, 1).y());
        QVERIFY(o->chart()->point_of(2, 0).x() < o->chart()->point_of(3, 0).x());
        // The whole panel stays inside the smallest window.
        screen.show();
        // Lets the layout give the panel its final size and place before the geometry is read.
        QCoreApplication::processEvents();
        const QRect panel = o->findChild<FramedPanel *>()->geometry();
        QVERIFY2(o->rect().contains(panel), qPrintable(QStringLiteral("%1x%2").arg(panel.width()).arg(panel.height())));
    }

    // A match resumed from a save without the figures: the rounds before it
    // are left out, never drawn as some number, and the lines start after them.
    void the_chart_leaves_out_rounds_without_figures()
    {
        TestServices s;
        // Three empty rounds and six known ones make rounds 1 to 9. None of the known pairs is a
        // tie, so neither side's point can lie on top of the other's.
        HoldingsChart chart(figures({{4, 3}, {5, 3}, {5, 4}, {4, 3}, {4, 3}, {6, 2}}, 3));
        chart.resize(420, 220);
        const QImage img = chart.grab().toImage();
        for (size_t side = 0; side < 2; ++side) {
            const QColor c = UITheme::side_colors(side == 0 ? Faction::GOVERNMENT : Faction::COUP).light;
            // Nothing of the side's colour anywhere up the plot at those rounds.
            const QRectF plot = chart.plot_rect();
            for (int round = 1; round <= 3; ++round) {
                // Only the x of this point is used; the loop below walks the whole height instead
                // of trusting one y.
                const double x = chart.point_of(round, side).x();
                // Steps of 2 with a radius of 2 overlap, so no row is skipped. Going 4 past the
                // bottom also catches a line drawn along the lower edge, as a round wrongly
                // counted as 0 might be.
                for (double y = plot.top(); y <= plot.bottom() + 4; y += 2)
                    QVERIFY2(!drawn_near(img, QPointF(x, y), c, 2),
                             qPrintable(QStringLiteral("round %1 at y %2").arg(round).arg(y)));
            }
            // The counterpart of the check above: an empty chart would pass that one, so the same
            // colour has to be found at each known round.
            for (int round = 4; round <= 9; ++round)
                QVERIFY2(drawn_near(img, chart.point_of(round, side), c), qPrintable(QStringLiteral("round %1").arg(round)));
        }
    }
};

// The test class is declared in a .cpp file, so moc's output has to be included after it, at the
// end.
VALDMORA_TEST(TestOverlayDialogs)
#include "test_overlay_dialogs.moc"
