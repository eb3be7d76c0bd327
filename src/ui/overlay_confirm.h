#pragma once

#include "ui/overlay_layer.h"

class StyledButton;

// A question before something that cannot be undone: the question, an
// optional line of detail, and "确定" / "取消" (or the caller's words). It
// lies above every other overlay. Enter accepts, Esc cancels; either way it
// closes and emits once.
class ConfirmDialog : public OverlayLayer {
    Q_OBJECT
public:
    static constexpr int DRAW_ORDER = 20;
    static constexpr double DIM = 0.7;

    ConfirmDialog(QWidget *parent, const QString &question, const QString &detail = QString(),
                  // Empty: 确定 and 取消.
                  const QString &accept_text = QString(), const QString &cancel_text = QString());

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

private:
    void answer(bool yes);

    StyledButton *accept_ = nullptr;
    StyledButton *cancel_ = nullptr;
};
