/*
 * Tests the styled button, the rich text label and the preview panel. Button states are provoked
 * with synthetic events and setDown(), then read back as state, colour, grabbed pixels or recorded
 * sound cues. Label markup is judged by loading the generated HTML into a QTextDocument, so what
 * counts is the text and format Qt makes of it, not the HTML itself. The preview test switches one
 * panel between its levels of detail and compares the markup that is left.
 */
#include <QEnterEvent>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include "core/assets.h"
#include "recording_sound.h"
#include "test_registry.h"
#include "test_services.h"
#include "ui/preview_panel.h"
#include "ui/rich_label.h"
#include "ui/styled_button.h"
#include "ui/ui_theme.h"

namespace {
// Sends the event straight to the widget, with no real pointer and no visible window needed.
// sendEvent() delivers before it returns, so the new state can be checked on the next line and the
// event can live on the stack.
void hover(QWidget *w, bool on)
{
    if (on) {
        QEnterEvent e(QPointF(5, 5), QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(w, &e);
    } else {
        QEvent e(QEvent::Leave);
        QApplication::sendEvent(w, &e);
    }
}

// The character format at the first occurrence of `needle` in the rendered label.
QTextCharFormat format_at(const QString &bbcode, const QString &needle)
{
    QTextDocument doc;
    doc.setHtml(RichLabel::to_html(bbcode));
    const int at = int(doc.toPlainText().indexOf(needle));
    QTextCursor c(&doc);
    // charFormat() describes the character before the cursor, so the cursor goes one past the
    // start: for a match at index 3 it stands at 4 and reads character 3. The needle must occur in
    // the text.
    c.setPosition(at + 1);
    return c.charFormat();
}
}

class TestWidgets : public QObject {
    Q_OBJECT
private slots:
    void button_frames_follow_the_standard_tints()
    {
        TestServices s;
        StyledButton b("确认");
        QCOMPARE(b.frame(StyledButton::Normal).modulate, UITheme::TINT_NORMAL);
        QCOMPARE(b.frame(StyledButton::Hover).modulate, QColor(Qt::white));
        QCOMPARE(b.frame(StyledButton::Pressed).modulate, UITheme::TINT_PRESSED);
        QCOMPARE(b.frame(StyledButton::Disabled).modulate, UITheme::TINT_DISABLED);
        // QCOMPARE compares floats approximately, which absorbs the rounding of QColor's 16-bit
        // channels.
        QCOMPARE(UITheme::TINT_NORMAL.redF(), 0.88f);
        QCOMPARE(UITheme::TINT_PRESSED.greenF(), 0.62f);
        QCOMPARE(UITheme::TINT_DISABLED.blueF(), 0.4f);
        QCOMPARE(b.font().pixelSize(), 18);
    }

    // The second colour applies while hovered and while pressed; a gold button swaps the two
    // colours of a plain one.
    void button_text_colours_data()
    {
        QTest::addColumn<bool>("gold");
        QTest::addColumn<QColor>("normal");
        QTest::addColumn<QColor>("under_pointer");
        QTest::newRow("plain") << false << UITheme::text_primary << UITheme::text_gold;
        QTest::newRow("gold text") << true << UITheme::text_gold << UITheme::text_primary;
    }
    void button_text_colours()
    {
        QFETCH(bool, gold);
        QFETCH(QColor, normal);
        QFETCH(QColor, under_pointer);
        TestServices s;
        RecordingSound rec;
        StyledButton b("选择", nullptr, gold);
        b.resize(160, 50);
        QCOMPARE(b.visual_state(), StyledButton::Normal);
        QCOMPARE(b.current_text_color(), normal);
        hover(&b, true);
        QCOMPARE(b.visual_state(), StyledButton::Hover);
        QCOMPARE(b.current_text_color(), under_pointer);
        // Still hovered at this point, so this shows that pressed wins over hover.
        b.setDown(true);
        QCOMPARE(b.visual_state(), StyledButton::Pressed);
        QCOMPARE(b.current_text_color(), under_pointer);
        b.setDown(false);
        hover(&b, false);
        QCOMPARE(b.current_text_color(), normal);
        b.setEnabled(false);
        // The enter event arrives at a disabled button, which must stay Disabled and not light up.
        hover(&b, true);
        QCOMPARE(b.visual_state(), StyledButton::Disabled);
        QCOMPARE(b.current_text_color(), UITheme::text_disabled);
        QCOMPARE(QColor(UITheme::text_disabled).name(), QString("#808099"));
    }

    void disabled_button_draws_the_dark_frame()
    {
        TestServices s;
        QImage border(Assets::path("ui/ui_border.png"));
        if (border.isNull()) QSKIP("no border image");
        StyledButton b("确认");
        b.resize(160, 50);
        // grab() renders the widget without showing it, so no window has to be exposed first.
        const QImage enabled = b.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        b.setEnabled(false);
        const QImage disabled = b.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        // An opaque pixel of the frame's edge: the disabled frame shows it at 0.4.
        border = border.convertToFormat(QImage::Format_ARGB32);
        QPoint at(-1, -1);
        // Stops at the first match within the 10x10 corner, which the frame draws unscaled, so the
        // same coordinates hold in the source and in both grabs. The pixel must be opaque so that
        // no background mixes in, and bright enough to tell the tints apart: a red of 100 gives 88
        // enabled and 40 disabled.
        for (int y = 0; y < 10 && at.x() < 0; ++y)
            for (int x = 0; x < 10 && at.x() < 0; ++x)
                if (qAlpha(border.pixel(x, y)) == 255 && qRed(border.pixel(x, y)) > 60) at = QPoint(x, y);
        if (at.x() < 0) QSKIP("the border image has no bright opaque corner pixel");
        const QRgb src = border.pixel(at), on = enabled.pixel(at), off = disabled.pixel(at);
        QVERIFY(qAbs(qRed(on) - int(qRed(src) * 0.88 + 0.5)) <= 1);
        QVERIFY(qAbs(qRed(off) - int(qRed(src) * 0.4 + 0.5)) <= 1);
        QVERIFY(qAbs(qBlue(off) - int(qBlue(src) * 0.4 + 0.5)) <= 1);
    }

    void pressing_a_button_plays_the_click_cue()
    {
        TestServices s;
        RecordingSound rec;
        StyledButton b("开始游戏");
        b.resize(160, 50);
        // One click by mouse and one by code must each give a cue, hence the count of 2.
        QTest::mouseClick(&b, Qt::LeftButton);
        b.click();
        QCOMPARE(rec.count("click"), 2);

        StyledButton card("3");
        card.resize(60, 80);
        // With its cue switched off the button adds nothing, and the count stays at 2.
        card.set_click_cue(false);
        QTest::mouseClick(&card, Qt::LeftButton);
        QCOMPARE(rec.count("click"), 2);

        b.setEnabled(false);
        QTest::mouseClick(&b, Qt::LeftButton);
        QCOMPARE(rec.count("click"), 2);
    }

    // Among these rows only [color=#rrggbb] and [i] act as tags; named colours, [b], HTML tags and
    // entities must show up literally. An unclosed colour tag vanishes from the text just like a
    // closed one.
    void rich_label_reads_its_tags_data()
    {
        QTest::addColumn<QString>("bbcode");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << "第1回合" << "第1回合";
        QTest::newRow("colour") << "[color=#ff5050]政变方[/color]行动" << "政变方行动";
        QTest::newRow("italic") << "[i]无事件[/i]" << "无事件";
        QTest::newRow("markup-looking text stays text") << "a<b>c</b> & d" << "a<b>c</b> & d";
        QTest::newRow("html entity stays text") << "&lt;" << "&lt;";
        QTest::newRow("unknown tags stay text") << "[b]粗[/b] [color=red]x" << "[b]粗[/b] [color=red]x";
        QTest::newRow("lines and spaces kept") << "一\n二  三" << "一\n二  三";
        QTest::newRow("unclosed colour") << "[color=#00ff00]绿" << "绿";
    }
    void rich_label_reads_its_tags()
    {
        QFETCH(QString, bbcode);
        QFETCH(QString, shown);
        QTextDocument doc;
        doc.setHtml(RichLabel::to_html(bbcode));
        // toPlainText() turns paragraph and line separators into \n and non-breaking spaces into
        // plain ones, so the check does not depend on how the HTML preserves breaks and double
        // spaces.
        QCOMPARE(doc.toPlainText(), shown);
        RichLabel label(bbcode);
        QCOMPARE(label.plain_text(), shown);
    }

    void rich_label_colours_and_slants()
    {
        const QString text = "[color=#ff5050]政变方[/color]与[i]政府方[/i]";
        QCOMPARE(format_at(text, "政变方").foreground().color(), QColor("#ff5050"));
        QVERIFY(!format_at(text, "政变方").fontItalic());
        QVERIFY(format_at(text, "政府方").fontItalic());
        // The character between the two tags must have dropped the red, which shows that the
        // closing tag ends the colour.
        QVERIFY(format_at(text, "与").foreground().color() != QColor("#ff5050"));
    }

    // A preview with no room for the whole keeps its first line and the
    // chances' lines, then the chances alone; in either language.
    void preview_narrows_to_its_chances_data()
    {
        // In the expected texts the first line always stays, the chances are the lines with a
        // percentage, and the terse form also cuts them from the colon on, be it full-width or
        // ASCII.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("chances");
        QTest::addColumn<QString>("terse");
        QTest::newRow("attack")
            << "[color=#ff5050]政变方[/color] 皮亚港 → 国民公园  (2 行动点)\n攻方战力 2：2单位\n比值 2.00 → A档\n"
               "[color=#55ff55]完胜[/color] 72.2%（26/36）：守方全歼\n[color=#5599ff]大胜[/color] 27.8%（10/36）：守方1单位撤往圆厅议会"
            << "[color=#ff5050]政变方[/color] 皮亚港 → 国民公园  (2 行动点)\n[color=#55ff55]完胜[/color] 72.2%（26/36）：守方全歼\n"
               "[color=#5599ff]大胜[/color] 27.8%（10/36）：守方1单位撤往圆厅议会"
            << "[color=#ff5050]政变方[/color] 皮亚港 → 国民公园  (2 行动点)\n[color=#55ff55]完胜[/color] 72.2%（26/36）\n"
               "[color=#5599ff]大胜[/color] 27.8%（10/36）";
        // The failure line gives its die range but no percentage, so it is dropped along with the
        // other details.
        QTest::newRow("influence")
            << "政变方 施加影响 → 独立广场  (1 行动点)\n成功率 50%（掷出 1–3）：独立广场 的 1 单位民兵归你\n失败（4–6）：点数照付"
            << "政变方 施加影响 → 独立广场  (1 行动点)\n成功率 50%（掷出 1–3）：独立广场 的 1 单位民兵归你"
            << "政变方 施加影响 → 独立广场  (1 行动点)\n成功率 50%（掷出 1–3）";
        QTest::newRow("English")
            << "Coup Pia Harbour → People's Park  (2 AP)\nRatio 2.00 → tier A\nTotal victory 72.2% (26/36): all defenders lost"
            << "Coup Pia Harbour → People's Park  (2 AP)\nTotal victory 72.2% (26/36): all defenders lost"
            << "Coup Pia Harbour → People's Park  (2 AP)\nTotal victory 72.2% (26/36)";
        // Without any percentage line both narrow forms shrink to the first line alone.
        QTest::newRow("a march has no chances") << "政变方 行军 皮亚港 → 国民公园  (1 行动点)\n2 单位"
                                                << "政变方 行军 皮亚港 → 国民公园  (1 行动点)"
                                                << "政变方 行军 皮亚港 → 国民公园  (1 行动点)";
    }
    void preview_narrows_to_its_chances()
    {
        QFETCH(QString, text);
        QFETCH(QString, chances);
        QFETCH(QString, terse);
        PreviewPanel p;
        p.set_text(text);
        p.set_detail(PreviewPanel::Detail::CHANCES);
        QCOMPARE(p.label()->bbcode(), chances);
        p.set_detail(PreviewPanel::Detail::TERSE);
        QCOMPARE(p.label()->bbcode(), terse);
        // Going back from the tersest form must restore every line, so the panel has to keep the
        // full text and not trim it in place.
        p.set_detail(PreviewPanel::Detail::WHOLE);
        QCOMPARE(p.label()->bbcode(), text);
        // A new text comes whole.
        p.set_detail(PreviewPanel::Detail::TERSE);
        // Set while the panel is terse, so this proves that new text resets the level of detail
        // even when the text itself is the same.
        p.set_text(text);
        QCOMPARE(p.detail(), PreviewPanel::Detail::WHOLE);
        QCOMPARE(p.label()->bbcode(), text);
    }
};

VALDMORA_TEST(TestWidgets)
#include "test_widgets.moc"
