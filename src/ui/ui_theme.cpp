#include "ui/ui_theme.h"

#include <QAbstractButton>
#include <QPainter>
#include <algorithm>
#include <qdrawutil.h>

#include "core/assets.h"
#include "core/log.h"
#include "ui/styled_button.h"

UITheme::UITheme()
{
    const QString file = Assets::path("ui/ui_border.png");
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
    if (!b) return;
    b->set_frame(StyledButton::Normal, border_style(TINT_NORMAL));
    b->set_frame(StyledButton::Hover, border_style(TINT_HOVER));
    b->set_frame(StyledButton::Pressed, border_style(TINT_PRESSED));
    b->set_frame(StyledButton::Disabled, border_style(TINT_DISABLED));
    b->set_text_colors(use_gold_text ? text_gold : text_primary, use_gold_text ? text_primary : text_gold,
                       text_disabled);
    b->set_font_size(FONT_SIZE_BUTTON);
}

QImage UITheme::tint_image(const QImage &src, double r, double g, double b, double a)
{
    // Straight (not premultiplied) colour, so each channel and the opacity are
    // multiplied exactly as the frame image stores them.
    QImage img = src.convertToFormat(QImage::Format_ARGB32);
    auto mul = [](int c, double f) { return std::clamp(int(c * f + 0.5), 0, 255); };
    for (int y = 0; y < img.height(); ++y) {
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
    const QString key = QStringLiteral("%1/%2").arg(modulate.rgba64(), 16, 16, QLatin1Char('0')).arg(brightness);
    auto it = cache_.constFind(key);
    if (it != cache_.constEnd()) return *it;
    QPixmap pm;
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
    const QRectF r = QRectF(rect).adjusted(4.5, 4.5, -4.5, -4.5);
    p.setPen(QPen(QColor(0, 0, 0, 150), 4.0));
    p.drawRoundedRect(r, 4, 4);
    p.setPen(QPen(FOCUS_RING, 2.0));
    p.drawRoundedRect(r, 4, 4);
    p.restore();
}

void UITheme::paint_frame(QPainter &p, const QRect &rect, const FrameStyle &style)
{
    const QPixmap pm = tinted_border(style.modulate, style.brightness);
    if (pm.isNull()) {
        // No border image: a flat translucent panel in the tint keeps the screen usable.
        QColor fill = style.modulate;
        fill.setRgbF(std::min(1.0, fill.redF() * 0.25 * style.brightness),
                     std::min(1.0, fill.greenF() * 0.25 * style.brightness),
                     std::min(1.0, fill.blueF() * 0.25 * style.brightness), fill.alphaF() * 0.85);
        p.fillRect(rect, fill);
        return;
    }
    const QMargins m(BORDER_MARGIN_LEFT, BORDER_MARGIN_TOP, BORDER_MARGIN_RIGHT, BORDER_MARGIN_BOTTOM);
    qDrawBorderPixmap(&p, rect, m, pm);
}

