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
    // Its size in a window of 720 px or more.
    static constexpr int WIDTH = 300, HEIGHT = 430;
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
    // Face down for good: another card was turned over.
    void set_locked();
    // Its place in the row (0-2), for the name a screen reader gives it.
    void set_position(int i);
    void set_picked(bool picked);

private:
    void _restyle();
    void _name_for_access();

    QColor frame_tint_;
    double tint_[3] = {1, 1, 1};
    double flash_ = 1.0;
    int flash_generation_ = 0;
    QLabel *mark_ = nullptr;
    QLabel *hint_ = nullptr;
    StyledButton *pick_button_ = nullptr;
    int position_ = 0;
    bool inert_ = false;
    bool picked_ = false;
    bool locked_ = false;
    QString character_name_;
};
