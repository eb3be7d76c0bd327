#include "ui/overlay_settlement.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/ui_scale.h"

#include "core/pacing.h"
#include "match/match_end.h"
#include "ui/framed_panel.h"
#include "core/settings.h"
#include "ui/holdings_chart.h"
#include "ui/styled_button.h"

namespace {
const QColor TEXT = QColor::fromRgbF(0.9f, 0.9f, 0.95f);
const QColor GOLD = QColor::fromRgbF(1, 0.84f, 0);
const QColor DIM_TEXT = QColor(0xB0, 0xB0, 0xC0);
const QColor LOSS = QColor(0xC8, 0xC8, 0xD4);
constexpr int REPORT_MAX_WIDTH = 480;
}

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

    // The result on the left, the report on the right.
    auto *columns = new QHBoxLayout;
    columns->setSpacing(32);
    auto *result = new QVBoxLayout;
    result->setSpacing(14);
    auto *heading = make_label(QString(), 30, GOLD, panel);
    UITheme::set_spaced_text(heading, tr("游戏结束"), 1);
    result->addWidget(heading);
    // Larger text in a narrow window: the result and its detail wrap rather than run out of the panel.
    QLabel *outcome = make_label(info.result_text, 40, winner, panel);
    outcome->setWordWrap(true);
    result->addWidget(outcome);
    result->addWidget(make_label(info.player_result, 34, info.player_won() ? UITheme::text_gold : LOSS, panel));
    QLabel *detail = make_label(info.detail_text, 20, TEXT, panel);
    detail->setWordWrap(true);
    // All three combinations fit on one line at the normal text size.
    detail->setMinimumWidth(int(480 / UiScale::text_factor_of(parent)));
    result->addWidget(detail);
    result->addWidget(make_separator(panel));
    result->addWidget(make_label(info.counts_text, 20, TEXT, panel));
    QLabel *hints = make_label(info.hints_text, 18, TEXT, panel);
    hints->setObjectName(QStringLiteral("SettlementHints"));
    result->addWidget(hints);
    result->addStretch(1);
    columns->addLayout(result);
    columns->addWidget(make_report(info, panel));
    v->addLayout(columns);

    v->addSpacing(6);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(24);
    auto *again = new StyledButton(tr("再来一局"), panel, true);
    auto *back = new StyledButton(tr("返回主菜单"), panel, true);
    for (StyledButton *b : {again, back}) b->setMinimumSize(200, 48);
    buttons->addStretch(1);
    buttons->addWidget(again);
    buttons->addWidget(back);
    buttons->addStretch(1);
    v->addLayout(buttons);
    set_content(panel);
    connect(again, &StyledButton::clicked, this, &SettlementOverlay::again_requested);
    connect(back, &StyledButton::clicked, this, &SettlementOverlay::return_requested);
    back->set_default_choice(true);
    // Its buttons hear no key before the grace is over (a key held since
    // before it opened repeats, and a repeat is never taken).
    for (StyledButton *b : {again, back}) b->installEventFilter(this);
    const double pace = Pacing::scale();
    Pacing::wait(this, pace > 0 ? KEY_GRACE_SECONDS / pace : KEY_GRACE_SECONDS, [this] { takes_keys_ = true; });
}

bool SettlementOverlay::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type t = event->type();
    if ((t == QEvent::KeyPress || t == QEvent::KeyRelease) && qobject_cast<StyledButton *>(watched)) {
        auto *ke = static_cast<QKeyEvent *>(event);
        if (!takes_keys_ || ke->isAutoRepeat()) return true;
    }
    return OverlayLayer::eventFilter(watched, event);
}

void SettlementOverlay::keyPressEvent(QKeyEvent *e)
{
    if (!takes_keys_ || e->isAutoRepeat()) {
        e->accept();
        return;
    }
    OverlayLayer::keyPressEvent(e);
}

void SettlementOverlay::keyReleaseEvent(QKeyEvent *e) { e->accept(); }

bool SettlementOverlay::focusNextPrevChild(bool next)
{
    if (!takes_keys_) return true; // Tab waits too
    return OverlayLayer::focusNextPrevChild(next);
}

QWidget *SettlementOverlay::make_report(const SettlementInfo &info, QWidget *parent)
{
    auto *box = new QWidget(parent);
    box->setObjectName(QStringLiteral("SettlementReport"));
    // The wrapped note would otherwise ask for the whole window's width.
    box->setMaximumWidth(REPORT_MAX_WIDTH);
    auto *v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(8);
    v->addWidget(make_label(tr("对局报告"), 22, UITheme::text_gold, box));
    chart_ = new HoldingsChart(info.holdings, box);
    // 局势, while the player has it shown.
    if (!Settings::exists() || Settings::instance().standing()) chart_->set_standing(info.standing, info.player_faction);
    v->addWidget(chart_);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(18);
    grid->setVerticalSpacing(4);
    const Faction sides[2] = {Faction::GOVERNMENT, Faction::COUP};
    for (size_t s = 0; s < 2; ++s)
        grid->addWidget(make_label(MatchEnd::side_heading(sides[s], info.player_faction), 16,
                                   UITheme::side_colors(sides[s]).light, box),
                        0, int(s) + 1);
    int row = 1;
    for (const MatchEnd::ReportRow &r : MatchEnd::report_rows(info.sides)) {
        QLabel *label = make_label(r.label, 15, DIM_TEXT, box);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(label, row, 0);
        for (size_t s = 0; s < 2; ++s) grid->addWidget(make_label(r.sides[s], 15, TEXT, box), row, int(s) + 1);
        ++row;
    }
    v->addLayout(grid);
    QLabel *note = make_label(MatchEnd::dice_note(), 13, DIM_TEXT, box);
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    v->addWidget(note);
    v->addStretch(1);
    return box;
}
