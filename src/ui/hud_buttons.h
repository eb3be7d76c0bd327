#pragma once

#include "core/faction.h"
#include "ui/styled_button.h"

// A command button of the match HUD: standard frame tints, warm text that turns
// gold under the pointer, at least 170 x 42.
class HudButton : public StyledButton {
    Q_OBJECT
public:
    static inline const QColor TEXT = QColor::fromRgbF(1.0f, 0.92f, 0.7f);
    static inline const QColor TEXT_HOVER = QColor::fromRgbF(1.0f, 0.84f, 0.0f);

    explicit HudButton(const QString &text, QWidget *parent = nullptr);
};

// A strength card of the hand list, framed in the player's faction colour.
// A tint multiplies the whole card (frame and text), as the pick marks it.
class CardButton : public StyledButton {
    Q_OBJECT
public:
    CardButton(int value, const QColor &faction_color, QWidget *parent = nullptr);

    int value() const { return value_; }
    // What a screen reader hears: whose card and its value, as the card reads
    // ("政府方力量牌 3 点"), then whether it can be played now and by which
    // key, and what its value does. `key` 0: none.
    void describe(Faction side, bool playable, int key);
    // picked: tinted (1.1, 1.1, 1.0) with the selection frame; otherwise greyed to 0.5.
    void mark(bool picked);
    bool picked() const { return picked_; }
    // The whole-card multiplier, (1, 1, 1) until marked.
    std::array<double, 3> tint() const { return tint_; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    void say();

    int value_;
    Faction side_ = Faction::NEUTRAL; // NEUTRAL: not described
    bool playable_ = false;
    int key_ = 0;
    bool picked_ = false;
    std::array<double, 3> tint_{1.0, 1.0, 1.0};
};
