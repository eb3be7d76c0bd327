/*
 * Stateless helpers that build, colour, size and paint parts of a screen. What must last is kept
 * on the screen itself: its entry control as a dynamic property, its arrow handling as a child
 * event filter. The builders finish through the same setters callers use later, so a new label or
 * confirm button and a changed one go through one path. For a short window, the result of
 * squeeze() is meant to be passed to squeezed() for each dimension.
 */
#include "screens/screen_util.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QVariant>
#include <algorithm>
#include <cmath>

#include "core/assets.h"
#include "ui/styled_button.h"
#include "ui/ui_scale.h"
#include "ui/ui_theme.h"

namespace {
class ArrowFocus : public QObject {
public:
    using QObject::QObject;

protected:
    // Installed on the screen, so it sees keys the screen gets itself or that a focused child
    // ignored and passed up; a child that uses the arrows keeps them. The Tab sent below may come
    // back through here, but it is no arrow and passes, so there is no loop.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        auto *ke = static_cast<QKeyEvent *>(event);
        const int k = ke->key();
        const bool forward = k == Qt::Key_Right || k == Qt::Key_Down;
        if (!forward && k != Qt::Key_Left && k != Qt::Key_Up) return false;
        if (ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
        // Handed to the focus as Tab, so the screen's own focus chain decides.
        QWidget *at = QApplication::focusWidget();
        if (!at) at = qobject_cast<QWidget *>(watched);
        if (!at) return false;
        QKeyEvent tab(QEvent::KeyPress, forward ? Qt::Key_Tab : Qt::Key_Backtab,
                      forward ? Qt::NoModifier : Qt::ShiftModifier);
        QCoreApplication::sendEvent(at, &tab);
        // The arrow is used up even if the focus did not move, so the screen never handles it as
        // well.
        return true;
    }
};
}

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
    // Text that looks like markup is shown as written.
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

void plate_words_over_the_moon(QPainter &p, const QWidget *screen, std::initializer_list<const QLabel *> labels)
{
    const double w = screen->width(), h = screen->height();
    const double r = 0.042 * h + UiScale::px(screen, 6);
    const QRectF moon(0.8 * w - r, 0.2 * h - r, 2 * r, 2 * r);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(UITheme::high_contrast() ? QColor(Qt::black) : QColor(8, 10, 24, 220));
    for (const QLabel *l : labels) {
        // mapTo() below needs the screen to be an ancestor of the label.
        if (!l || !l->isVisibleTo(screen) || l->text().isEmpty() || !screen->isAncestorOf(l)) continue;
        // The wrapped words' own rectangle, not the label's: a wide label with short text gets no
        // plate unless its words reach the moon.
        const QRect words = QFontMetrics(l->font()).boundingRect(l->contentsRect(), int(l->alignment()) | Qt::TextWordWrap,
                                                                 l->text());
        const int m = UiScale::px(screen, 8);
        // With m = 8 the plate reaches 8 px past the words at the sides and 2 px above and below.
        const QRect box = QRect(l->mapTo(screen, words.topLeft()), words.size()).adjusted(-m, -m / 4, m, m / 4);
        if (moon.intersects(box)) p.drawRoundedRect(box, m * 0.75, m * 0.75);
    }
    p.restore();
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

void set_entry_focus(QWidget *screen, QWidget *control)
{
    // A guarded pointer: once the control is deleted, entry_focus() gives null, as it does when
    // none was set.
    screen->setProperty("entry_focus", QVariant::fromValue(QPointer<QObject>(control)));
}

QWidget *entry_focus(const QWidget *screen)
{
    return qobject_cast<QWidget *>(screen->property("entry_focus").value<QPointer<QObject>>().data());
}

void arrows_move_focus(QWidget *screen) { screen->installEventFilter(new ArrowFocus(screen)); }
double squeeze(const QWidget *screen)
{
    // Unscaled height: 990 px at factor 1.5 counts as 660, halfway from 720 to 600, which gives
    // 0.5.
    const double base_h = screen->height() / UiScale::factor_of(screen);
    return std::clamp((UiScale::BASE_HEIGHT - base_h) / double(UiScale::BASE_HEIGHT - UiScale::SMALLEST_HEIGHT), 0.0,
                      1.0);
}

// For example, base 40 and give 10 at squeeze 0.5 make 35.
int squeezed(int base, int give, double squeeze) { return int(std::lround(base - give * squeeze)); }

void set_fixed_size(QWidget *w, QSize base)
{
    w->setFixedSize(base);
    UiScale::apply_one(w);
}

void set_minimum_size(QWidget *w, QSize base)
{
    w->setMinimumSize(base);
    UiScale::apply_one(w);
}
}
