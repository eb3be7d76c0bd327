/*
 * Asks one question on a layer over the parent and reports the answer through a signal. The
 * constructor lays out a solid panel with the question, a possible detail and two buttons, then
 * has retell() put in the words, as a change of language does again later. Button clicks, Esc and
 * Enter on the layer all end in answer(), which closes the dialog before it emits.
 */
#include "ui/overlay_confirm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/framed_panel.h"
#include "ui/styled_button.h"

ConfirmDialog::ConfirmDialog(QWidget *parent, Wording question, Wording detail, Wording accept_text,
                             Wording cancel_text)
    : OverlayLayer(parent, DRAW_ORDER, DIM), question_(std::move(question)), detail_(std::move(detail)),
      accept_text_(std::move(accept_text)), cancel_text_(std::move(cancel_text))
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
    QLabel *q = question_label_ = make_label(QString(), 24, QColor::fromRgbF(1, 0.84f, 0), panel);
    q->setObjectName(QStringLiteral("ConfirmQuestion"));
    q->setWordWrap(true);
    q->setMaximumWidth(560);
    v->addWidget(q);
    // The label is made only if there is detail as the dialog opens; otherwise detail_label_ stays
    // null, which retell() tests for.
    if (!detail_().isEmpty()) {
        QLabel *d = detail_label_ = make_label(QString(), 17, QColor::fromRgbF(0.85f, 0.85f, 0.9f), panel);
        d->setObjectName(QStringLiteral("ConfirmDetail"));
        d->setWordWrap(true);
        d->setMaximumWidth(560);
        v->addWidget(d);
    }
    v->addWidget(make_separator(panel));
    auto *row = new QHBoxLayout;
    row->setSpacing(24);
    accept_ = new StyledButton(QString(), panel, true);
    cancel_ = new StyledButton(QString(), panel);
    // Must follow the creation of the labels and both buttons: retell() uses all but detail_label_
    // unchecked.
    retell();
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

void ConfirmDialog::retell()
{
    question_label_->setText(question_());
    if (detail_label_) detail_label_->setText(detail_());
    const QString accept = accept_text_(), cancel = cancel_text_();
    accept_->setText(accept.isEmpty() ? tr("确定") : accept);
    cancel_->setText(cancel.isEmpty() ? tr("取消") : cancel);
}

ConfirmDialog *ConfirmDialog::open_on(const QWidget *parent)
{
    for (OverlayLayer *l : stack_of(parent))
        if (auto *d = qobject_cast<ConfirmDialog *>(l)) return d;
    return nullptr;
}

void ConfirmDialog::answer(bool yes)
{
    // A closed layer lives on until its deferred deletion, so a late click or key could still
    // arrive; it must not emit a second answer.
    if (is_closed()) return;
    // Closed first, so a slot on either signal no longer finds this dialog through open_on() and
    // can open another. Deletion is deferred, so emitting afterwards still works.
    close_overlay();
    if (yes) emit accepted();
    else emit rejected();
}
