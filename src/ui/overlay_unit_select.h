#pragma once

#include "ui/overlay_layer.h"
#include "ui/wording.h"

class QLabel;
class StyledButton;

// After a total victory: how many of the origin's `total` units enter the
// target, 0..total. It starts at the most that still keeps the origin held
// (all but one), says what stays behind and, in red, "将放弃 <origin>" while
// the choice would empty it. No cancel: "确认" emits confirmed(n) and closes
// the dialog.
class UnitSelectDialog : public OverlayLayer {
    Q_OBJECT
public:
    static constexpr int DRAW_ORDER = 10;
    static constexpr double DIM = 0.6;

    // The places' names as the language of the moment says them.
    UnitSelectDialog(QWidget *parent, Wording origin_name, Wording target_name, int total);

    int chosen() const { return chosen_; }
    int total() const { return total_; }
    // "留守 总统府：2 单位"; "将放弃 总统府", shown only while the origin would be given up.
    QLabel *stays_label() const { return stays_; }
    QLabel *give_up_label() const { return give_up_; }

signals:
    void confirmed(int n);

protected:
    // No cancel here: Esc does nothing, Enter confirms, + and - count.
    void on_enter() override { confirm(); }
    void keyPressEvent(QKeyEvent *e) override;
    void retell() override;

private:
    void set_chosen(int n);
    void confirm();

    Wording origin_, target_;
    QLabel *title_ = nullptr;
    StyledButton *minus_ = nullptr;
    StyledButton *plus_ = nullptr;
    StyledButton *ok_ = nullptr;
    int total_;
    int chosen_;
    QLabel *number_ = nullptr;
    QLabel *stays_ = nullptr;
    QLabel *give_up_ = nullptr;
};
