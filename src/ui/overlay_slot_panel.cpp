/*
 * Builds a column of slot buttons and turns a click on one into its slot number, with every
 * caption filled in by retell() from functions that are called afresh each time.
 */
#include "ui/overlay_slot_panel.h"

#include <QLabel>
#include <QVBoxLayout>

#include "ui/framed_panel.h"
#include "ui/styled_button.h"

SlotPanel::SlotPanel(QWidget *parent, const QList<Wording> &labels)
    : OverlayLayer(parent, DRAW_ORDER, DIM), labels_(labels)
{
    auto *panel = new FramedPanel(this, UITheme::border_style());
    panel->setMinimumSize(420, 380);
    auto *v = new QVBoxLayout(panel);
    v->setContentsMargins(28, 22, 28, 22);
    v->setSpacing(14);
    title_ = make_label(QString(), 26, QColor::fromRgbF(1, 0.84f, 0), panel);
    v->addWidget(title_);
    v->addWidget(make_separator(panel));
    for (int i = 0; i < labels.size(); ++i) {
        auto *slot = new StyledButton(QString(), panel);
        slots_ << slot;
        slot->setMinimumSize(440, 52);
        v->addWidget(slot);
        // Slots count from 1 and the loop from 0, so the button at index 0 emits slot_chosen(1).
        // Each handler keeps its own copy of n.
        const int n = i + 1;
        connect(slot, &StyledButton::clicked, this, [this, n] {
            if (is_closed()) return;
            close_overlay();
            emit slot_chosen(n);
        });
    }
    v->addSpacing(6);
    auto *cancel = cancel_ = new StyledButton(QString(), panel);
    cancel->setMinimumSize(160, 44);
    v->addWidget(cancel, 0, Qt::AlignHCenter);
    // The buttons are made without text; this fills them, and needs title_, slots_ and cancel_
    // already set.
    retell();
    set_content(panel);
    connect(cancel, &StyledButton::clicked, this, &SlotPanel::close_overlay);
}

void SlotPanel::retell()
{
    title_->setText(tr("选择保存槽位"));
    for (qsizetype i = 0; i < slots_.size(); ++i) slots_[i]->setText(labels_[i]());
    cancel_->setText(tr("取消"));
}
