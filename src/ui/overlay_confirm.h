#pragma once

#include "ui/overlay_layer.h"
#include "ui/wording.h"

class QLabel;
class StyledButton;

// A question before something that cannot be undone: the question, an
// optional line of detail, and "确定" / "取消" (or the caller's words). It
// lies above every other overlay. Enter accepts, Esc cancels; either way it
// closes and emits once. Words made anew (a function) follow a change of
// language while it is open.
class ConfirmDialog : public OverlayLayer {
    Q_OBJECT
public:
    static constexpr int DRAW_ORDER = 20;
    static constexpr double DIM = 0.7;

    ConfirmDialog(QWidget *parent, Wording question, Wording detail = {},
                  // Empty: 确定 and 取消.
                  Wording accept_text = {}, Wording cancel_text = {});

    StyledButton *accept_button() const { return accept_; }
    StyledButton *cancel_button() const { return cancel_; }

    // The dialog open on `parent`, if any.
    static ConfirmDialog *open_on(const QWidget *parent);

signals:
    void accepted();
    void rejected();

protected:
    void on_escape() override { answer(false); }
    void on_enter() override { answer(true); }
    void retell() override;

private:
    void answer(bool yes);

    Wording question_, detail_, accept_text_, cancel_text_;
    QLabel *question_label_ = nullptr;
    QLabel *detail_label_ = nullptr;
    StyledButton *accept_ = nullptr;
    StyledButton *cancel_ = nullptr;
};
