#pragma once

#include "ui/overlay_layer.h"

// A short notice in large type over the dimmed screen. A passing one (a save
// made) closes on any press or key, or after READ_TIME at every pace of the
// game: the pace times the computer, never what the player must read. A held
// one (a save that failed) stays until the player presses or a key, and says
// so on a line of its own.
class Toast : public OverlayLayer {
    Q_OBJECT
public:
    static constexpr int DRAW_ORDER = 16;
    static constexpr double DIM = 0.6;
    static constexpr double READ_TIME = 2.5;
    static inline const QColor PASSING_COLOR = QColor::fromRgbF(0.3f, 1.0f, 0.4f);
    static inline const QColor HELD_COLOR = QColor(255, 128, 112);

    Toast(QWidget *parent, const QString &text, bool held = false);
    bool held() const { return held_; }

protected:
    void on_press(Qt::MouseButton) override { close_overlay(); }
    void on_escape() override { close_overlay(); }
    void on_enter() override { close_overlay(); }
    void keyPressEvent(QKeyEvent *e) override;
    void retell() override;

private:
    bool held_;
    QLabel *hint_ = nullptr;
};
