/*
 * Turns one border image into the frames of panels and buttons by multiplying its pixels with a
 * tint, and works out the colours those panels show so that text can be measured against them. The
 * constructor loads the image; paint_frame() then gets a tinted copy from tinted_border(), which
 * makes it on first use and keeps it, and stretches it over the target. A single high-contrast
 * flag, shared by the whole program, switches both painting and colour calculation to solid
 * panels. Without an image, both fall back to flat colours.
 */
#include "ui/ui_theme.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <qdrawutil.h>

#include "core/assets.h"
#include "ui/contrast.h"
#include "core/log.h"
#include "ui/styled_button.h"

namespace {
// Read anew on every paint and colour query. Setting it repaints nothing by itself.
bool g_high_contrast = false;

// A tint's own hue at full strength: the outline of a solid panel.
QColor outline_of(const QColor &tint)
{
    // Dividing by the largest channel brings that one to 1: SLOT_TINT's 0.12, 0.12, 0.25 become
    // 0.48, 0.48, 1. The 1e-6 floor keeps black from dividing by zero. The tint's opacity is
    // dropped, so the outline is opaque.
    const float peak = std::max({tint.redF(), tint.greenF(), tint.blueF(), 1e-6f});
    return QColor::fromRgbF(float(tint.redF() / peak), float(tint.greenF() / peak), float(tint.blueF() / peak));
}
}

void UITheme::set_high_contrast(bool on) { g_high_contrast = on; }
bool UITheme::high_contrast() { return g_high_contrast; }

UITheme::UITheme()
{
    const QString file = Assets::path("ui/ui_border.png");
    // A failed load leaves border_ null, and the conversion below keeps it null; the drawing code
    // tests for that instead of stopping at start-up.
    if (!border_.load(file)) Log::warn("UITheme", QStringLiteral("缺少边框图片: ") + file);
    border_ = border_.convertToFormat(QImage::Format_ARGB32);
    Log::info("UITheme", QStringLiteral("界面主题已加载"));
}

FrameStyle UITheme::border_style(QColor modulate)
{
    FrameStyle s;
    s.modulate = modulate;
    return s;
}

void UITheme::apply_button_style(QAbstractButton *btn, bool use_gold_text)
{
    auto *b = qobject_cast<StyledButton *>(btn);
    // The cast also yields null for a null `btn`, so that is accepted too.
    if (!b) return;
    b->set_frame(StyledButton::Normal, border_style(TINT_NORMAL));
    b->set_frame(StyledButton::Hover, border_style(TINT_HOVER));
    b->set_frame(StyledButton::Pressed, border_style(TINT_PRESSED));
    b->set_frame(StyledButton::Disabled, border_style(TINT_DISABLED));
    // The flag swaps the first two colours, so both remain in use on the button either way.
    b->set_text_colors(use_gold_text ? text_gold : text_primary, use_gold_text ? text_primary : text_gold,
                       text_disabled);
    b->set_font_size(FONT_SIZE_BUTTON);
}

QImage UITheme::tint_image(const QImage &src, double r, double g, double b, double a)
{
    // Straight (not premultiplied) colour, so each channel and the opacity are
    // multiplied exactly as the frame image stores them.
    QImage img = src.convertToFormat(QImage::Format_ARGB32);
    // Adding 0.5 rounds to the nearest value before the clamp: 201 * 0.5 gives 101, and 200 * 1.5
    // = 300 stops at 255.
    auto mul = [](int c, double f) { return std::clamp(int(c * f + 0.5), 0, 255); };
    for (int y = 0; y < img.height(); ++y) {
        // scanLine() detaches the copy, so `src` stays unchanged even when the conversion had
        // nothing to do and shared its pixels.
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb px = line[x];
            line[x] = qRgba(mul(qRed(px), r), mul(qGreen(px), g), mul(qBlue(px), b), mul(qAlpha(px), a));
        }
    }
    return img;
}

QPixmap UITheme::tinted_border(const QColor &modulate, double brightness)
{
    // The key holds all 16 bits of each channel, opacity included, plus the brightness: opaque
    // white at 1 is "ffffffffffffffff/1". Entries are never evicted, so each new tint or
    // brightness adds a pixmap for the theme's lifetime.
    const QString key = QStringLiteral("%1/%2").arg(modulate.rgba64(), 16, 16, QLatin1Char('0')).arg(brightness);
    auto it = cache_.constFind(key);
    if (it != cache_.constEnd()) return *it;
    QPixmap pm;
    // Brightness scales the colours but not the opacity, so a flash does not make the frame more
    // solid. With no image the null pixmap is cached as well.
    if (!border_.isNull())
        pm = QPixmap::fromImage(tint_image(border_, modulate.redF() * brightness, modulate.greenF() * brightness,
                                           modulate.blueF() * brightness, modulate.alphaF()));
    cache_.insert(key, pm);
    return pm;
}

void UITheme::paint_focus_ring(QPainter &p, const QRect &rect)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    // For a rect 100 px wide the ring runs from 4.5 to 95.5. The dark pen then covers 2.5 to 6.5
    // and the gold one 3.5 to 5.5, leaving 1 px of dark on either side, all within the 10 px
    // border.
    const QRectF r = QRectF(rect).adjusted(4.5, 4.5, -4.5, -4.5);
    p.setPen(QPen(QColor(0, 0, 0, 150), 4.0));
    p.drawRoundedRect(r, 4, 4);
    // Dashed, as the map's keyboard ring is: a chosen option's frame is solid
    // and as yellow, and the two must differ in more than colour.
    QPen ring(FOCUS_RING, 2.0);
    // Dash lengths count in pen widths: at 2 px this is a 6 px dash and a 4 px gap, before the
    // default square caps lengthen each dash by 1 px at both ends. The dark line shows through the
    // gaps.
    ring.setDashPattern({3.0, 2.0});
    p.setPen(ring);
    p.drawRoundedRect(r, 4, 4);
    p.restore();
}

QColor UITheme::panel_background(const QColor &tint, const QColor &behind) const
{
    const QColor middle = border_.isNull() ? QColor(30, 30, 38, 215)
                                           : border_.pixelColor(border_.width() / 2, border_.height() / 2);
    const QColor tinted = QColor::fromRgbF(float(middle.redF() * tint.redF()), float(middle.greenF() * tint.greenF()),
                                           float(middle.blueF() * tint.blueF()), float(middle.alphaF() * tint.alphaF()));
    // `behind` is ignored here, so a panel has the same colour wherever it is nested.
    if (g_high_contrast) return Contrast::over(tinted, Qt::black);
    return Contrast::over(tinted, behind);
}

std::vector<UITheme::TextPair> UITheme::text_pairs() const
{
    // The HUD colour comes first because the log and the buttons lie on it. The results depend on
    // the loaded image and the high-contrast flag, so a table taken before a switch no longer
    // holds after it.
    const QColor hud = panel_background(HUD_PANEL_TINT, WINDOW_FILL);
    const QColor log = panel_background(HUD_INNER_TINT, hud);
    const QColor button = panel_background(TINT_NORMAL, hud);
    const QColor slot = panel_background(SLOT_TINT, SETUP_BACKDROP);
    std::vector<TextPair> pairs{
        {"HUD titles", HUD_TITLE, hud},
        {"HUD message line", HUD_MESSAGE, hud},
        {"button text", text_primary, button},
        {"button text, gold", text_gold, button},
        {"disabled button text on the panel", text_disabled, hud},
        {"empty round slot", EMPTY_SLOT_TEXT, slot},
    };
    // Five pairs per side join the six above, 16 in all; the neutral faction has none.
    for (Faction f : {Faction::GOVERNMENT, Faction::COUP}) {
        const SideColors &c = side_colors(f);
        pairs.push_back({"HUD action points and phase", c.text, hud});
        pairs.push_back({"side names on panels", c.light, hud});
        pairs.push_back({"match record lines", c.light, log});
        pairs.push_back({"event line markup", c.markup, log});
        pairs.push_back({"attack preview side names", c.preview, hud});
    }
    return pairs;
}

void UITheme::paint_frame(QPainter &p, const QRect &rect, const FrameStyle &style)
{
    if (g_high_contrast) {
        // Solid, no translucency: the tinted middle on black, and a 2 px outline
        // in the tint's own hue at full strength.
        QColor fill = panel_background(style.modulate, Qt::black);
        // Capped per channel, as a flash can pass full strength: 0.8 * 1.5 = 1.2 becomes 1.
        if (style.brightness != 1.0)
            fill = QColor::fromRgbF(float(std::min(1.0, fill.redF() * style.brightness)),
                                    float(std::min(1.0, fill.greenF() * style.brightness)),
                                    float(std::min(1.0, fill.blueF() * style.brightness)));
        p.fillRect(rect, fill);
        p.save();
        p.setPen(QPen(outline_of(style.modulate), 2.0));
        p.setBrush(Qt::NoBrush);
        // A 2 px pen straddles its path, so the inset of 1 keeps the outline inside `rect`.
        p.drawRect(QRectF(rect).adjusted(1, 1, -1, -1));
        p.restore();
        return;
    }
    const QPixmap pm = tinted_border(style.modulate, style.brightness);
    if (pm.isNull()) {
        // No border image: a flat translucent panel in the tint keeps the screen usable.
        QColor fill = style.modulate;
        // A quarter of the tint keeps the panel dark behind light text: 0.88 becomes 0.22, or 0.33
        // with a 1.5 flash.
        fill.setRgbF(std::min(1.0, fill.redF() * 0.25 * style.brightness),
                     std::min(1.0, fill.greenF() * 0.25 * style.brightness),
                     std::min(1.0, fill.blueF() * 0.25 * style.brightness), fill.alphaF() * 0.85);
        p.fillRect(rect, fill);
        return;
    }
    // The corners keep their 10 px size while the edges and middle stretch, so one pixmap serves
    // every rect size.
    const QMargins m(BORDER_MARGIN_LEFT, BORDER_MARGIN_TOP, BORDER_MARGIN_RIGHT, BORDER_MARGIN_BOTTOM);
    qDrawBorderPixmap(&p, rect, m, pm);
}


QFont UITheme::letter_spaced(const QFont &font, const QString &text, double spaces)
{
    // all_of() is true for an empty range, hence the separate test. A single Latin letter or digit
    // is enough to turn the spacing off: "战报" is spaced, "战报 2" is not.
    const bool chinese = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c.script() == QChar::Script_Han || c.isSpace() || c.isPunct();
    });
    if (spaces <= 0 || !chinese) return font;
    QFont f = font;
    f.setLetterSpacing(QFont::AbsoluteSpacing, QFontMetricsF(font).horizontalAdvance(QLatin1Char(' ')) * spaces);
    return f;
}

void UITheme::set_spaced_text(QLabel *label, const QString &text, double spaces)
{
    QFont plain = label->font();
    // letter_spaced() may return its font unchanged, so spacing left by an earlier Chinese text
    // has to be cleared first or it would carry over to the next text.
    plain.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    const QFont f = letter_spaced(plain, text, spaces);
    label->setFont(f);
    label->setText(text);
    const QMargins m = label->contentsMargins();
    // The amount added last time is remembered on the label and taken off before the new one goes
    // on, so repeated calls do not pile up. With a margin of 4 and a spacing of 8 the left side
    // goes to 12, stays 12 for another Chinese text and returns to 4 for an English one. This
    // holds only while the left margin still contains the recorded amount.
    const int before = label->property("spaced_left").toInt();
    const int now = int(std::lround(f.letterSpacing()));
    label->setContentsMargins(m.left() - before + now, m.top(), m.right(), m.bottom());
    label->setProperty("spaced_left", now);
}
