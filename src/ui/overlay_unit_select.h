#pragma once

#include "ui/overlay_layer.h"

class QLabel;
class StyledButton;

// After a total victory: how many units enter the target, 0..total, starting
// at total. No cancel: "确认" emits confirmed(n) and closes the dialog.
class UnitSelectDialog : public OverlayLayer {
    Q_OBJECT
public:
    static constexpr int DRAW_ORDER = 10;
    static constexpr double DIM = 0.6;

    UnitSelectDialog(QWidget *parent, const QString &target_name, int total);

    int chosen() const { return chosen_; }
    int total() const { return total_; }

signals:
    void confirmed(int n);

protected:
    // No cancel here: Esc does nothing, Enter confirms, + and - count.
    void on_enter() override { confirm(); }
    void keyPressEvent(QKeyEvent *e) override;

private:
    void set_chosen(int n);
    void confirm();

    int total_;
    int chosen_;
    QLabel *number_ = nullptr;
};
