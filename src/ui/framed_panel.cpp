/*
 * Draws a tinted frame and turns mouse, keyboard and assistive input into the one pressed()
 * signal. The setters for keyboard use and checked state also send accessibility events, because
 * the panel's accessible role, state and actions are computed from these fields on request.
 */
#include "ui/framed_panel.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "ui/accessible_widgets.h"

FramedPanel::FramedPanel(QWidget *parent, FrameStyle style) : QFrame(parent), style_(style)
{
    // The factory must be in place before a reader first asks for this panel's interface.
    Accessibility::install();
    setContentsMargins(UITheme::BORDER_MARGIN_LEFT, UITheme::BORDER_MARGIN_TOP, UITheme::BORDER_MARGIN_RIGHT,
                       UITheme::BORDER_MARGIN_BOTTOM);
}

QLabel *FramedPanel::plain_label(int px, const QColor &color, QWidget *parent, bool wrap)
{
    auto *l = new QLabel(parent);
    // Markup characters in the text show as typed instead of being read as rich text.
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(wrap);
    QFont f = l->font();
    f.setPixelSize(px);
    l->setFont(f);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, color);
    l->setPalette(pal);
    return l;
}

void FramedPanel::set_frame_style(const FrameStyle &style)
{
    style_ = style;
    update();
}

void FramedPanel::set_keyboard_press(bool on)
{
    if (on == keyboard_press_) return;
    keyboard_press_ = on;
    setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
    update();
    QAccessible::State changed;
    // The event's state marks which flags changed, not their new values, so this is set when the
    // stop is turned off too.
    changed.focusable = true;
    QAccessibleStateChangeEvent ev(this, changed);
    QAccessible::updateAccessibility(&ev);
}

void FramedPanel::set_checked_state(int state)
{
    if (state == checked_) return;
    checked_ = state;
    QAccessible::State changed;
    changed.checked = true;
    changed.checkable = true;
    QAccessibleStateChangeEvent ev(this, changed);
    QAccessible::updateAccessibility(&ev);
}

void FramedPanel::set_solid(bool on)
{
    solid_ = on;
    update();
}

void FramedPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The fill goes down before the frame, which would otherwise be covered by it.
    if (solid_ && UITheme::exists())
        p.fillRect(rect().adjusted(2, 2, -2, -2), UITheme::instance().panel_background(style_.modulate, UITheme::WINDOW_FILL));
    if (UITheme::exists()) UITheme::instance().paint_frame(p, rect(), style_);
    if (hasFocus()) UITheme::paint_focus_ring(p, rect());
}

void FramedPanel::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton) emit pressed();
    QFrame::mousePressEvent(e);
}

void FramedPanel::keyPressEvent(QKeyEvent *e)
{
    const int k = e->key();
    if (keyboard_press_ && (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space)) {
        // A held key presses once; its repeats are still accepted, so they do not travel on to the
        // parent widget.
        if (!e->isAutoRepeat()) emit pressed();
        e->accept();
        return;
    }
    QFrame::keyPressEvent(e);
}
