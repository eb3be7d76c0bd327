#include "ui/overlay_confirm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/framed_panel.h"
#include "ui/styled_button.h"

ConfirmDialog::ConfirmDialog(QWidget *parent, const QString &question, const QString &detail,
                             const QString &accept_text, const QString &cancel_text)
    : OverlayLayer(parent, DRAW_ORDER, DIM)
{
    auto *panel = new FramedPanel(this, UITheme::border_style());
    panel->setMinimumWidth(420);
    // Solid behind the frame: the menu or the map beneath must not show
    // through the question.
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, QColor(16, 16, 30));
    panel->setPalette(pal);
    auto *v = new QVBoxLayout(panel);
    v->setContentsMargins(32, 24, 32, 22);
    v->setSpacing(14);
    QLabel *q = make_label(question, 24, QColor::fromRgbF(1, 0.84f, 0), panel);
    q->setObjectName(QStringLiteral("ConfirmQuestion"));
    q->setWordWrap(true);
    q->setMaximumWidth(560);
    v->addWidget(q);
    if (!detail.isEmpty()) {
        QLabel *d = make_label(detail, 17, QColor::fromRgbF(0.85f, 0.85f, 0.9f), panel);
        d->setObjectName(QStringLiteral("ConfirmDetail"));
        d->setWordWrap(true);
        d->setMaximumWidth(560);
        v->addWidget(d);
    }
    v->addWidget(make_separator(panel));
    auto *row = new QHBoxLayout;
    row->setSpacing(24);
    accept_ = new StyledButton(accept_text.isEmpty() ? tr("确定") : accept_text, panel, true);
    cancel_ = new StyledButton(cancel_text.isEmpty() ? tr("取消") : cancel_text, panel);
    for (StyledButton *b : {accept_, cancel_}) b->setMinimumSize(150, 44);
    row->addStretch(1);
    row->addWidget(accept_);
    row->addWidget(cancel_);
    row->addStretch(1);
    v->addLayout(row);
    set_content(panel);
    connect(accept_, &StyledButton::clicked, this, [this] { answer(true); });
    connect(cancel_, &StyledButton::clicked, this, [this] { answer(false); });
    // The keyboard starts on the safe answer: an Enter meant for something
    // else never quits, deletes or overwrites.
    cancel_->set_default_choice(true);
    if (hasFocus() || top_of(parent) == this) cancel_->setFocus(Qt::TabFocusReason);
}

ConfirmDialog *ConfirmDialog::open_on(const QWidget *parent)
{
    for (OverlayLayer *l : stack_of(parent))
        if (auto *d = qobject_cast<ConfirmDialog *>(l)) return d;
    return nullptr;
}

void ConfirmDialog::answer(bool yes)
{
    if (is_closed()) return;
    close_overlay();
    if (yes) emit accepted();
    else emit rejected();
}
