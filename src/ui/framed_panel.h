#pragma once

#include <QFrame>

class QLabel;

#include "ui/ui_theme.h"

// A panel drawn with the border nine-patch in a tint; content inset 10 px.
//
// A panel that acts when pressed (a card, a slot) can be made a keyboard stop:
// Tab reaches it, Enter or Space press it as a click does, the theme's ring
// shows the focus, and assistive technology hears it as a button with a press
// action (and, where it is a choice, as checked or not).
class FramedPanel : public QFrame {
    Q_OBJECT
public:
    explicit FramedPanel(QWidget *parent = nullptr, FrameStyle style = UITheme::border_style());

    void set_frame_style(const FrameStyle &style);
    const FrameStyle &frame_style() const { return style_; }

    // Opaque: the frame over a solid fill of the colour it shows on the
    // window, so nothing beneath shows through its translucent middle.
    void set_solid(bool on);

    void set_keyboard_press(bool on);
    bool keyboard_press() const { return keyboard_press_; }
    // -1: not a choice; 0 or 1: a choice, chosen or not.
    void set_checked_state(int state);
    int checked_state() const { return checked_; }

signals:
    // Left-button press anywhere on the panel (cards and slots use it), or
    // Enter/Space on a keyboard stop.
    void pressed();

protected:
    // A plain-text label of the panel's: its pixel size and colour, wrapped
    // when asked (the goal panel's and the tutorial's lines).
    static QLabel *plain_label(int px, const QColor &color, QWidget *parent, bool wrap = false);

    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    FrameStyle style_;
    bool keyboard_press_ = false;
    bool solid_ = false;
    int checked_ = -1;
};
