/*
 * Shows the round's event on a framed panel until the player dismisses it. The constructor keeps
 * the round number and both wordings, builds the labels empty and has retell() fill them, so
 * opening and a change of language share one path. A left press, Esc, Enter and the continue
 * button all lead to close_overlay().
 */
#include "ui/overlay_event_popup.h"

#include <QLabel>
#include <QVBoxLayout>

#include "ui/framed_panel.h"
#include "ui/ui_theme.h"

EventPopup::EventPopup(QWidget *parent, int round, Wording name, Wording desc, bool coup_card)
    : OverlayLayer(parent, DRAW_ORDER, DIM), round_(round), name_(std::move(name)), desc_(std::move(desc))
{
    // On a panel, as the combat popup is: the map's names and badges beneath
    // would otherwise run through the texts.
    auto *column = new FramedPanel(this, UITheme::border_style());
    auto *v = new QVBoxLayout(column);
    v->setContentsMargins(36, 24, 36, 24);
    v->setSpacing(16);
    round_label_ = make_label(QString(), 24, QColor::fromRgbF(0.9f, 0.9f, 0.95f), column);
    v->addWidget(round_label_);
    const QColor side = UITheme::side_colors(coup_card ? Faction::COUP : Faction::GOVERNMENT).light;
    name_label_ = make_label(QString(), 44, side, column);
    v->addWidget(name_label_);
    QLabel *text = text_ = make_label(QString(), 20, QColor::fromRgbF(0.85f, 0.85f, 0.9f), column);
    text->setWordWrap(true);
    // Between 520 and 620 pixels wide, so long rule text wraps instead of widening the panel.
    text->setMinimumWidth(520);
    text->setMaximumWidth(620);
    v->addWidget(text, 0, Qt::AlignHCenter);
    v->addSpacing(12);
    hint_ = make_label(QString(), 16, QColor::fromRgbF(0.6f, 0.6f, 0.7f), column);
    v->addWidget(hint_);
    add_continue_button(v, column);
    // Only once all four labels exist, since retell() uses them unchecked.
    retell();
    set_content(column);
}

void EventPopup::retell()
{
    round_label_->setText(tr("第 %1 回合").arg(round_));
    name_label_->setText(name_());
    text_->setText(desc_());
    hint_->setText(tr("点击任意处，或按回车、空格继续"));
}

void EventPopup::on_press(Qt::MouseButton button)
{
    if (button == Qt::LeftButton) close_overlay();
}
