#pragma once

#include <QStringList>

#include "ui/overlay_layer.h"
#include "ui/wording.h"

class StyledButton;

// The save slots. A slot button emits slot_chosen(1..3) and closes the panel;
// "取消" closes it without a choice.
class SlotPanel : public OverlayLayer {
    Q_OBJECT
public:
    static constexpr int DRAW_ORDER = 15;
    static constexpr double DIM = 0.75;

    // One slot button a label, slots 1, 2, ... in order.
    SlotPanel(QWidget *parent, const QList<Wording> &labels);

signals:
    void slot_chosen(int slot);

protected:
    void on_escape() override { close_overlay(); }
    void retell() override;

private:
    QList<Wording> labels_;
    QLabel *title_ = nullptr;
    QList<StyledButton *> slots_;
    StyledButton *cancel_ = nullptr;
};
