#pragma once

#include <QColor>

#include "core/character_card.h"
#include "ui/framed_panel.h"

class QLabel;
class StyledButton;

// One face-down character card. Its tint works like a modulate over the whole
// panel: the frame and the face-down texts are multiplied by it.
class CharacterCardPanel : public FramedPanel {
    Q_OBJECT
public:
    CharacterCardPanel(QWidget *parent, const QColor &frame_tint);

    void set_frame_tint(const QColor &modulate);
    void set_tint(double r, double g, double b);
    // 1.5 down to 1 over 0.3 s, on the pacing clock.
    void flash();
    double flash_level() const { return flash_; }

    // Turns the card over; returns its pick button.
    StyledButton *reveal(const CharacterCard &card, const QColor &title_color);
    bool is_revealed() const { return pick_button_ != nullptr; }
    StyledButton *pick_button() const { return pick_button_; }
    void set_inert(bool inert);

private:
    void _restyle();

    QColor frame_tint_;
    double tint_[3] = {1, 1, 1};
    double flash_ = 1.0;
    int flash_generation_ = 0;
    QLabel *mark_ = nullptr;
    QLabel *hint_ = nullptr;
    StyledButton *pick_button_ = nullptr;
};
