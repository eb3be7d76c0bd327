#pragma once

#include "match/match_view.h"
#include "ui/overlay_layer.h"

class QLabel;

// One settled fight: who attacked from where to where, the dice, the result.
// It stays until a left press (or Esc, Enter) closes it; the match waits.
class CombatPopup : public OverlayLayer {
    Q_OBJECT
public:
    static constexpr int DRAW_ORDER = 12;
    static constexpr double DIM = 0.75;

    CombatPopup(QWidget *parent, const CombatReport &r);

    // "A档(≥2.0)" .. "D档(<1.0)".
    static QString tier_popup_name(Tier tier);
    static QColor result_color(CombatResult result);
    // "攻方无损失 | 守方全歼 | 攻方选单位进入" and so on; a total victory whose
    // units have moved (units_in >= 0) says how many.
    static QString effect_line(CombatResult result, int units_in = -1);
    // The dice line, "🎲 攻方: %d   🎲 守方: %d   差值: %+d".
    static QString dice_line(const CombatReport &r);

protected:
    void on_press(Qt::MouseButton button) override;
    void on_escape() override { close_overlay(); }
    void on_enter() override { close_overlay(); }
    void retell() override;

private:
    CombatReport report_;
    QLabel *heading_ = nullptr, *sides_ = nullptr, *dice_ = nullptr, *strengths_ = nullptr, *shift_ = nullptr,
           *result_ = nullptr, *effect_ = nullptr, *hint_ = nullptr;
};
