#pragma once

#include "ui/overlay_layer.h"

// A short notice in large green type; closes on any press or after 1.5 s.
class Toast : public OverlayLayer {
    Q_OBJECT
public:
    static constexpr int DRAW_ORDER = 16;
    static constexpr double DIM = 0.6;
    static constexpr double LIFETIME = 1.5;

    Toast(QWidget *parent, const QString &text);

protected:
    void on_press(Qt::MouseButton) override { close_overlay(); }
    void on_escape() override { close_overlay(); }
    void on_enter() override { close_overlay(); }
};
