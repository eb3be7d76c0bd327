#pragma once

#include "match/match_view.h"
#include "ui/overlay_layer.h"

// The end of the match. It stays until "返回主菜单", which emits
// return_requested(); leaving the screen is the receiver's business.
class SettlementOverlay : public OverlayLayer {
    Q_OBJECT
public:
    static constexpr int DRAW_ORDER = 10;
    static constexpr double DIM = 0.8;

    SettlementOverlay(QWidget *parent, const SettlementInfo &info);

signals:
    void return_requested();

protected:
    // Esc leaves it alone: the result stays until the player goes back.
    void on_enter() override { emit return_requested(); }
};
