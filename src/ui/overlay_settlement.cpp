#include "ui/overlay_settlement.h"

#include <QLabel>
#include <QVBoxLayout>

#include "ui/framed_panel.h"
#include "ui/styled_button.h"

SettlementOverlay::SettlementOverlay(QWidget *parent, const SettlementInfo &info)
    : OverlayLayer(parent, DRAW_ORDER, DIM)
{
    const QColor winner = UITheme::side_colors(info.coup_wins ? Faction::COUP : Faction::GOVERNMENT).light;
    QColor tint = winner;
    tint.setAlphaF(0.7f);
    auto *panel = new FramedPanel(this, UITheme::border_style(tint));
    panel->setMinimumSize(560, 300);
    auto *v = new QVBoxLayout(panel);
    v->setContentsMargins(36, 24, 36, 24);
    v->setSpacing(14);
    const QColor text = QColor::fromRgbF(0.9f, 0.9f, 0.95f);
    v->addWidget(make_label(QStringLiteral("游 戏 结 束"), 30, QColor::fromRgbF(1, 0.84f, 0), panel));
    v->addWidget(make_label(info.result_text, 40, winner, panel));
    QLabel *detail = make_label(info.detail_text, 20, text, panel);
    detail->setWordWrap(true);
    detail->setMinimumWidth(480); // all three combinations fit on one line
    v->addWidget(detail);
    v->addWidget(make_separator(panel));
    v->addWidget(make_label(info.counts_text, 20, text, panel));
    v->addSpacing(6);
    auto *back = new StyledButton(QStringLiteral("返回主菜单"), panel, true);
    back->setMinimumSize(200, 48);
    v->addWidget(back, 0, Qt::AlignHCenter);
    set_content(panel);
    connect(back, &StyledButton::clicked, this, &SettlementOverlay::return_requested);
}
