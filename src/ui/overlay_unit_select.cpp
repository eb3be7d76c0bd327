/*
 * Lets the player split a fixed number of units between going in and staying behind. The buttons
 * and the counting keys all go through set_chosen(), which keeps the count in range and rewrites
 * the lines that depend on it. Enter and the button both end in confirm(), which sends the count
 * out.
 */
#include "ui/overlay_unit_select.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/framed_panel.h"
#include "ui/styled_button.h"

namespace {
const QColor GIVE_UP_RED = QColor::fromRgbF(1.0f, 0.3f, 0.3f);
}

// A negative total counts as 0. chosen_ is worked out from the clamped total_, which is declared
// before it and so is set first: a total of 3 starts at 2, a total of 1 or 0 starts at 0.
UnitSelectDialog::UnitSelectDialog(QWidget *parent, Wording origin_name, Wording target_name, int total)
    : OverlayLayer(parent, DRAW_ORDER, DIM), origin_(std::move(origin_name)), target_(std::move(target_name)),
      total_(std::max(0, total)),
      // All at once would give the origin up unasked.
      chosen_(std::max(0, total_ - 1))
{
    auto *panel = new FramedPanel(this, UITheme::border_style());
    panel->setMinimumSize(350, 180);
    auto *v = new QVBoxLayout(panel);
    v->setContentsMargins(28, 20, 28, 20);
    v->setSpacing(16);
    title_ = make_label(QString(), 20, QColor::fromRgbF(1, 0.84f, 0), panel);
    v->addWidget(title_);

    auto *row = new QHBoxLayout;
    row->setSpacing(18);
    auto *minus = minus_ = new StyledButton(QStringLiteral(" - "), panel);
    auto *plus = plus_ = new StyledButton(QStringLiteral(" + "), panel);
    minus->setMinimumSize(64, 44);
    plus->setMinimumSize(64, 44);
    // The arrows count, as on a spin box: the keyboard stays on 确认, so an
    // Enter always confirms and never lowers the count.
    minus->setFocusPolicy(Qt::NoFocus);
    plus->setFocusPolicy(Qt::NoFocus);
    number_ = make_label(QString::number(chosen_), 32, QColor::fromRgbF(0.95f, 0.95f, 1), panel);
    number_->setMinimumWidth(60);
    row->addStretch();
    row->addWidget(minus);
    row->addWidget(number_);
    row->addWidget(plus);
    row->addStretch();
    v->addLayout(row);

    stays_ = make_label(QString(), 18, QColor::fromRgbF(0.9f, 0.9f, 0.95f), panel);
    give_up_ = make_label(QString(), 18, GIVE_UP_RED, panel);
    // The warning keeps its line while hidden: the buttons stay where they are.
    QSizePolicy keep = give_up_->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    give_up_->setSizePolicy(keep);
    v->addWidget(stays_);
    v->addWidget(give_up_);

    auto *ok = ok_ = new StyledButton(QString(), panel, true);
    ok->setMinimumSize(160, 44);
    ok->set_default_choice(true);
    v->addWidget(ok, 0, Qt::AlignHCenter);
    retell();
    set_content(panel);

    connect(minus, &StyledButton::clicked, this, [this] { set_chosen(chosen_ - 1); });
    connect(plus, &StyledButton::clicked, this, [this] { set_chosen(chosen_ + 1); });
    connect(ok, &StyledButton::clicked, this, &UnitSelectDialog::confirm);
}

void UnitSelectDialog::keyPressEvent(QKeyEvent *e)
{
    const int k = e->key();
    // Key_Equal counts up too, as many layouts put + on the shifted = key.
    if (k == Qt::Key_Plus || k == Qt::Key_Equal || k == Qt::Key_Right || k == Qt::Key_Up) set_chosen(chosen_ + 1);
    else if (k == Qt::Key_Minus || k == Qt::Key_Left || k == Qt::Key_Down) set_chosen(chosen_ - 1);
    else OverlayLayer::keyPressEvent(e);
}

void UnitSelectDialog::retell()
{
    title_->setText(tr("完胜！选择进入 %1 的单位数（0~%2）").arg(target_()).arg(total_));
    minus_->setAccessibleName(tr("减少一个单位"));
    plus_->setAccessibleName(tr("增加一个单位"));
    give_up_->setText(tr("将放弃 %1").arg(origin_()));
    ok_->setText(tr("确认"));
    // The count stays the same; the call rewrites the lines and the accessible name that contain
    // it.
    set_chosen(chosen_);
}

void UnitSelectDialog::set_chosen(int n)
{
    // Callers may pass one step too far: with a total of 3, a request for 4 stays at 3 and one for
    // -1 becomes 0.
    chosen_ = std::clamp(n, 0, total_);
    number_->setText(QString::number(chosen_));
    const int left = total_ - chosen_;
    number_->setAccessibleName(tr("进入 %n 个单位，留守 %1 个", nullptr, chosen_).arg(left));
    stays_->setText(tr("留守 %1：%n 单位", nullptr, left).arg(origin_()));
    // With a total of 3, choosing 3 leaves 0 and shows the warning; choosing 2 leaves 1 and hides
    // it.
    give_up_->setVisible(left <= 0);
}

void UnitSelectDialog::confirm()
{
    // Drops a confirm that arrives once the dialog is closed.
    if (is_closed()) return;
    // The receiver may close it too: close_overlay() is idempotent.
    close_overlay();
    emit confirmed(chosen_);
}
