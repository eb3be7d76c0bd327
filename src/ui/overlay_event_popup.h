#pragma once

#include "ui/overlay_layer.h"

// The round's event: round, name in the side's colour, rule text. It stays
// until a left press (or Esc, Enter) closes it; the match waits.
class EventPopup : public OverlayLayer {
    Q_OBJECT
public:
    static constexpr int DRAW_ORDER = 10;
    static constexpr double DIM = 0.5;

    EventPopup(QWidget *parent, int round, const QString &name, const QString &desc, bool coup_card);

protected:
    void on_press(Qt::MouseButton button) override;
    void on_escape() override { close_overlay(); }
    void on_enter() override { close_overlay(); }
};
