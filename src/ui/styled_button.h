#pragma once

#include <QAbstractButton>
#include <array>

#include "ui/ui_theme.h"

// A button drawn with four frame states and state text colours. Plays the
// click cue on press unless told not to.
//
// Keyboard: it takes focus by Tab only (a click leaves the focus where it
// is), shows it with the theme's ring, and is pressed by Space or Enter. A button that
// is hidden or disabled while it holds the focus hands it to its screen or
// overlay, never to the next button, so no key reaches a button the player
// did not pick.
class StyledButton : public QAbstractButton {
    Q_OBJECT
public:
    enum State { Normal = 0, Hover, Pressed, Disabled };

    explicit StyledButton(const QString &text = QString(), QWidget *parent = nullptr, bool use_gold_text = false);

    void set_frame(State state, const FrameStyle &style);
    const FrameStyle &frame(State state) const { return frames_[state]; }
    void set_text_colors(const QColor &normal, const QColor &hover, const QColor &disabled);
    void set_font_size(int px);
    // Chinese labels stand letter-spaced by this many spaces' width between
    // characters ("设  置" from the text "设置"); other languages are not spaced.
    void set_letter_spacing(double spaces);
    // The font the text is drawn in: font() with the letter spacing, if any.
    QFont text_font() const;
    void set_click_cue(bool enabled) { click_cue_ = enabled; }
    bool click_cue() const { return click_cue_; }
    // A checkable button is one of a row of choices (a radio button to
    // assistive technology) unless it is a switch of its own (a check box).
    void set_switch(bool on) { switch_ = on; }
    bool is_switch() const { return switch_; }
    // The choice Enter makes in its dialog; assistive technology hears it so.
    void set_default_choice(bool on) { default_choice_ = on; }
    bool is_default_choice() const { return default_choice_; }
    // Drawn pressed while on: the command whose choice is under way.
    void set_latched(bool on);
    bool latched() const { return latched_; }
    // Extra brightness multiplied into every frame (e.g. 1.1 on a picked card).
    void set_brightness(double b);

    State visual_state() const;
    QColor current_text_color() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // A button whose label may wrap (larger text, a small window) asks its
    // layout for the height of its lines; others keep their one line.
    void set_wraps(bool on) { wraps_ = on; }
    bool hasHeightForWidth() const override { return wraps_; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *) override;
    // The focus ring, for subclasses that paint themselves.
    void paint_focus(QPainter &p);
    void keyPressEvent(QKeyEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    bool focusNextPrevChild(bool next) override;
    void enterEvent(QEnterEvent *) override;
    void leaveEvent(QEvent *) override;

private:
    void give_up_focus();

    std::array<FrameStyle, 4> frames_;
    QColor text_normal_, text_hover_, text_disabled_;
    bool hovered_ = false;
    bool latched_ = false;
    bool click_cue_ = true;
    bool default_choice_ = false;
    bool switch_ = false;
    bool wraps_ = false;
    double brightness_ = 1.0;
    double letter_spaces_ = 0;
};
