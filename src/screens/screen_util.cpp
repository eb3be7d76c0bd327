#include "screens/screen_util.h"

#include "core/assets.h"
#include "ui/styled_button.h"
#include "ui/ui_theme.h"

namespace ScreenUtil {
QString css(const QColor &c)
{
    if (c.alpha() == 255) return c.name(QColor::HexRgb);
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alphaF());
}

QLabel *label(const QString &text, QWidget *parent, const QColor &color, int pixel_size, bool bold,
              Qt::Alignment align)
{
    auto *l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    QFont f = l->font();
    f.setPixelSize(pixel_size);
    f.setBold(bold);
    l->setFont(f);
    l->setAlignment(align);
    set_label_color(l, color);
    return l;
}

void set_label_color(QLabel *l, const QColor &color)
{
    // A palette colour, not a style sheet: each sheet costs the first frame a
    // style of its own. Labels draw no background of their own either way.
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, color);
    l->setPalette(pal);
}

QPixmap load_image(const QString &relative)
{
    QPixmap pm;
    if (Assets::exists(relative)) pm.load(Assets::path(relative));
    return pm;
}

StyledButton *confirm_button(const QString &text, QWidget *parent)
{
    auto *b = new StyledButton(text, parent);
    set_confirm_enabled(b, false);
    return b;
}

void set_confirm_enabled(StyledButton *btn, bool enabled)
{
    // The frames stay the standard four; only the text differs from the plain
    // button style: gold whatever the pointer does.
    btn->set_text_colors(UITheme::text_gold, UITheme::text_gold, UITheme::text_disabled);
    btn->setEnabled(enabled);
}
}
