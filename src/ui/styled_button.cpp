#include "ui/styled_button.h"

#include <QKeyEvent>
#include <algorithm>
#include <QMouseEvent>
#include <QPainter>

#include "sound/sfx.h"
#include "ui/accessible_widgets.h"
#include "ui/overlay_layer.h"

StyledButton::StyledButton(const QString &text, QWidget *parent, bool use_gold_text) : QAbstractButton(parent)
{
    setText(text);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::TabFocus);
    OverlayLayer::remember_focus(); // where a closing popup hands the keyboard back
    Accessibility::install();
    UITheme::apply_button_style(this, use_gold_text);
    // pressed() also comes from the keyboard and from click(), so every way of
    // pressing the button is heard.
    connect(this, &QAbstractButton::pressed, this, [this] {
        if (click_cue_ && SFX::exists()) SFX::instance().play_click();
    });
}

void StyledButton::set_frame(State state, const FrameStyle &style)
{
    frames_[state] = style;
    update();
}

void StyledButton::set_text_colors(const QColor &normal, const QColor &hover, const QColor &disabled)
{
    text_normal_ = normal;
    text_hover_ = hover;
    text_disabled_ = disabled;
    update();
}

void StyledButton::set_font_size(int px)
{
    QFont f = font();
    f.setPixelSize(px);
    setFont(f);
    updateGeometry();
}

void StyledButton::set_letter_spacing(double spaces)
{
    letter_spaces_ = spaces;
    updateGeometry();
    update();
}

QFont StyledButton::text_font() const { return UITheme::letter_spaced(font(), text(), letter_spaces_); }

void StyledButton::set_brightness(double b)
{
    brightness_ = b;
    update();
}

StyledButton::State StyledButton::visual_state() const
{
    if (!isEnabled()) return Disabled;
    if (isDown() || latched_) return Pressed;
    if (hovered_) return Hover;
    return Normal;
}

QColor StyledButton::current_text_color() const
{
    switch (visual_state()) {
    case Disabled: return text_disabled_;
    case Hover:
    case Pressed: return text_hover_;
    case Normal: break;
    }
    return text_normal_;
}

QSize StyledButton::sizeHint() const
{
    const QFontMetrics fm(text_font());
    const QSize ts = fm.size(Qt::TextShowMnemonic, text().isEmpty() ? QStringLiteral(" ") : text());
    return QSize(ts.width() + 40, ts.height() + 20).expandedTo(minimumSize());
}

QSize StyledButton::minimumSizeHint() const { return sizeHint(); }

int StyledButton::heightForWidth(int width) const
{
    // The room paintEvent() gives the text, and the same 20 px of frame as sizeHint().
    const QRect room(0, 0, std::max(1, width - 16), QWIDGETSIZE_MAX);
    const QRect text = fontMetrics().boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, this->text());
    return std::max(sizeHint().height(), std::min(text.height() + 20, maximumHeight()));
}

void StyledButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    FrameStyle style = frames_[visual_state()];
    style.brightness *= brightness_;
    if (UITheme::exists()) UITheme::instance().paint_frame(p, rect(), style);
    p.setPen(current_text_color());
    const QFont f = text_font();
    p.setFont(f);
    // The spacing follows the last character too: half of it back keeps the text centred.
    const qreal half = f.letterSpacing() / 2;
    p.drawText(QRectF(rect().adjusted(8, 4, -8, -4)).translated(half, 0), Qt::AlignCenter | Qt::TextWordWrap, text());
    paint_focus(p);
}

void StyledButton::paint_focus(QPainter &p)
{
    if (hasFocus()) UITheme::paint_focus_ring(p, rect());
}

void StyledButton::keyPressEvent(QKeyEvent *e)
{
    // Arrows belong to the screen or overlay (they step through targets or
    // buttons there), not to the button's own focus moves.
    switch (e->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: e->ignore(); return;
    // Enter presses the button that shows the focus, as Space does.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (e->isAutoRepeat()) return;
        click();
        return;
    default: QAbstractButton::keyPressEvent(e);
    }
}

void StyledButton::hideEvent(QHideEvent *e)
{
    // Also sent when a parent is hidden, before Qt would pass the focus on.
    if (hasFocus()) give_up_focus();
    QAbstractButton::hideEvent(e);
}

bool StyledButton::focusNextPrevChild(bool next)
{
    // Qt calls this on a focused button being hidden or disabled.
    if (!isVisible() || !isEnabled()) {
        give_up_focus();
        return true;
    }
    return QAbstractButton::focusNextPrevChild(next);
}

void StyledButton::give_up_focus()
{
    QWidget *home = OverlayLayer::focus_home(this);
    if (home && home != this && home->isVisible()) home->setFocus(Qt::OtherFocusReason);
    else clearFocus();
}

void StyledButton::enterEvent(QEnterEvent *e)
{
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(e);
}

void StyledButton::leaveEvent(QEvent *e)
{
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(e);
}


void StyledButton::set_latched(bool on)
{
    if (latched_ == on) return;
    latched_ = on;
    update();
}
