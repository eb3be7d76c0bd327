#pragma once

#include "ui/overlay_layer.h"
#include "ui/wording.h"

class QLabel;

// The round's event: round, name in the side's colour, rule text. It stays
// until a left press (or Esc, Enter) closes it; the match waits.
class EventPopup : public OverlayLayer {
    Q_OBJECT
public:
    static constexpr int DRAW_ORDER = 10;
    static constexpr double DIM = 0.5;

    EventPopup(QWidget *parent, int round, Wording name, Wording desc, bool coup_card);

protected:
    void on_press(Qt::MouseButton button) override;
    void on_escape() override { close_overlay(); }
    void on_enter() override { close_overlay(); }
    void retell() override;

private:
    int round_;
    Wording name_, desc_;
    QLabel *round_label_ = nullptr, *name_label_ = nullptr, *text_ = nullptr, *hint_ = nullptr;
};
