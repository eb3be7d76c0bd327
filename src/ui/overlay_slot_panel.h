#pragma once

#include <QStringList>

#include "ui/overlay_layer.h"

// The save slots. A slot button emits slot_chosen(1..3) and closes the panel;
// "取消" closes it without a choice.
class SlotPanel : public OverlayLayer {
    Q_OBJECT
public:
    static constexpr int DRAW_ORDER = 15;
    static constexpr double DIM = 0.75;

    SlotPanel(QWidget *parent, const QStringList &labels);

signals:
    void slot_chosen(int slot);

protected:
    void on_escape() override { close_overlay(); }
};
