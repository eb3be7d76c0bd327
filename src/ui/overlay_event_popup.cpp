#include "ui/overlay_event_popup.h"

#include <QLabel>
#include <QVBoxLayout>

#include "ui/framed_panel.h"
#include "ui/ui_theme.h"

EventPopup::EventPopup(QWidget *parent, int round, const QString &name, const QString &desc, bool coup_card)
    : OverlayLayer(parent, DRAW_ORDER, DIM)
{
    // On a panel, as the combat popup is: the map's names and badges beneath
    // would otherwise run through the texts.
    auto *column = new FramedPanel(this, UITheme::border_style());
    auto *v = new QVBoxLayout(column);
    v->setContentsMargins(36, 24, 36, 24);
    v->setSpacing(16);
    v->addWidget(make_label(tr("第 %1 回合").arg(round), 24, QColor::fromRgbF(0.9f, 0.9f, 0.95f), column));
    const QColor side = UITheme::side_colors(coup_card ? Faction::COUP : Faction::GOVERNMENT).light;
    v->addWidget(make_label(name, 44, side, column));
    QLabel *text = make_label(desc, 20, QColor::fromRgbF(0.85f, 0.85f, 0.9f), column);
    text->setWordWrap(true);
    text->setMinimumWidth(520);
    text->setMaximumWidth(620);
    v->addWidget(text, 0, Qt::AlignHCenter);
    v->addSpacing(12);
    v->addWidget(make_label(tr("点击任意处继续"), 16, QColor::fromRgbF(0.6f, 0.6f, 0.7f), column));
    add_continue_button(v, column);
    set_content(column);
}

void EventPopup::on_press(Qt::MouseButton button)
{
    if (button == Qt::LeftButton) close_overlay();
}
