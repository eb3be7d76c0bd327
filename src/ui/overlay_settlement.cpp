/*
 * Builds the end-of-match layer: the result on the left, a report with chart and table on the
 * right, and two buttons below that emit requests to the owner. The layer keeps its own copy of
 * the settlement info, from which retell() and say_report() write the words again after a change
 * of language. For a short grace after opening, takes_keys_ is false, and the event filter, the
 * key handler and the Tab handler each hold the keyboard back. The mouse is not held back by it.
 */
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
    : OverlayLayer(parent, DRAW_ORDER, DIM), info_(info)
{
    const QColor winner = UITheme::side_colors(info.coup_wins ? Faction::COUP : Faction::GOVERNMENT).light;
    // Only the frame gets the 0.7 opacity; winner itself stays as it is for the outcome text.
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
    auto *heading = heading_ = make_label(QString(), 30, GOLD, panel);
    UITheme::set_spaced_text(heading, tr("游戏结束"), 1);
    result->addWidget(heading);
    // Larger text in a narrow window: the result and its detail wrap rather than run out of the panel.
    QLabel *outcome = outcome_ = make_label(info.result_text, 40, winner, panel);
    outcome->setWordWrap(true);
    result->addWidget(outcome);
    player_result_ = make_label(info.player_result, 34, info.player_won() ? UITheme::text_gold : LOSS, panel);
    result->addWidget(player_result_);
    // The minimum width below shrinks as the text grows: a text factor of 1.5 gives 480 / 1.5 =
    // 320 pixels, and the wrapping takes up the rest.
    QLabel *detail = detail_ = make_label(info.detail_text, 20, TEXT, panel);
    detail->setWordWrap(true);
    // All three combinations fit on one line at the normal text size.
    detail->setMinimumWidth(int(480 / UiScale::text_factor_of(parent)));
    result->addWidget(detail);
    result->addWidget(make_separator(panel));
    counts_ = make_label(info.counts_text, 20, TEXT, panel);
    result->addWidget(counts_);
    QLabel *hints = hints_ = make_label(info.hints_text, 18, TEXT, panel);
    hints->setObjectName(QStringLiteral("SettlementHints"));
    result->addWidget(hints);
    // Takes the spare height when the report is the taller column, so the result stays at the top.
    result->addStretch(1);
    columns->addLayout(result);
    columns->addWidget(make_report(info, panel));
    v->addLayout(columns);

    v->addSpacing(6);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(24);
    auto *again = again_ = new StyledButton(tr("再来一局"), panel, true);
    auto *back = back_ = new StyledButton(tr("返回主菜单"), panel, true);
    for (StyledButton *b : {again, back}) b->setMinimumSize(200, 48);
    buttons->addStretch(1);
    buttons->addWidget(again);
    buttons->addWidget(back);
    buttons->addStretch(1);
    v->addLayout(buttons);
    set_content(panel);
    // The clicks are only passed on as signals; neither connection closes the layer.
    connect(again, &StyledButton::clicked, this, &SettlementOverlay::again_requested);
    connect(back, &StyledButton::clicked, this, &SettlementOverlay::return_requested);
    back->set_default_choice(true);
    // Its buttons hear no key before the grace is over (a key held since
    // before it opened repeats, and a repeat is never taken).
    for (StyledButton *b : {again, back}) b->installEventFilter(this);
    // A pace of 0 cannot be divided by, so the grace is then passed on unchanged; a pace of 2
    // passes half of it.
    const double pace = Pacing::scale();
    Pacing::wait(this, pace > 0 ? KEY_GRACE_SECONDS / pace : KEY_GRACE_SECONDS, [this] { takes_keys_ = true; });
}

void SettlementOverlay::retell()
{
    // Has to come first: the labels below take their words from info_. Colours are not touched, as
    // the result itself does not change.
    MatchEnd::say(info_);
    UITheme::set_spaced_text(heading_, tr("游戏结束"), 1);
    outcome_->setText(info_.result_text);
    player_result_->setText(info_.player_result);
    detail_->setText(info_.detail_text);
    counts_->setText(info_.counts_text);
    hints_->setText(info_.hints_text);
    again_->setText(tr("再来一局"));
    back_->setText(tr("返回主菜单"));
    say_report();
    chart_->update(); // its legend is drawn in the language of the moment
}

bool SettlementOverlay::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type t = event->type();
    // Key events go to the focused button before the layer, so keyPressEvent() alone could not
    // hold them back. Returning true drops the event: everything during the grace, and
    // auto-repeats after it too.
    if ((t == QEvent::KeyPress || t == QEvent::KeyRelease) && qobject_cast<StyledButton *>(watched)) {
        auto *ke = static_cast<QKeyEvent *>(event);
        if (!takes_keys_ || ke->isAutoRepeat()) return true;
    }
    // The base class watches the parent through this same filter, to follow its resizes and keep
    // the layers on top, so other events must go on to it.
    return OverlayLayer::eventFilter(watched, event);
}

void SettlementOverlay::keyPressEvent(QKeyEvent *e)
{
    // The base handler ignores repeats for Enter only; here a held arrow key does not run through
    // the buttons either. Accepting the event keeps it from the parent.
    if (!takes_keys_ || e->isAutoRepeat()) {
        e->accept();
        return;
    }
    OverlayLayer::keyPressEvent(e);
}

void SettlementOverlay::keyReleaseEvent(QKeyEvent *e) { e->accept(); }

bool SettlementOverlay::focusNextPrevChild(bool next)
{
    // Qt handles Tab before keyPressEvent() is called, so it needs its own gate. Returning true
    // tells Qt the move is dealt with, and the focus stays where it is.
    if (!takes_keys_) return true; // Tab waits too
    return OverlayLayer::focusNextPrevChild(next);
}

// Creates the report's widgets with empty labels and leaves the words to say_report(). It runs
// inside the constructor, where info_ is already set, so `info` and info_ hold the same data.
QWidget *SettlementOverlay::make_report(const SettlementInfo &info, QWidget *parent)
{
    auto *box = new QWidget(parent);
    box->setObjectName(QStringLiteral("SettlementReport"));
    // The wrapped note would otherwise ask for the whole window's width.
    box->setMaximumWidth(REPORT_MAX_WIDTH);
    // 大字体: the rows stand closer, so the chart keeps room for its plot in a short window.
    const bool large = UiScale::text_factor_of(parent) > 1.0;
    auto *v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(large ? 4 : 8);
    report_heading_ = make_label(QString(), 22, UITheme::text_gold, box);
    v->addWidget(report_heading_);
    chart_ = new HoldingsChart(info.holdings, box);
    // 局势, while the player has it shown.
    if (!Settings::exists() || Settings::instance().standing()) chart_->set_standing(info.standing, info.player_faction);
    v->addWidget(chart_);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(18);
    grid->setVerticalSpacing(large ? 0 : 4);
    const Faction sides[2] = {Faction::GOVERNMENT, Faction::COUP};
    for (size_t s = 0; s < 2; ++s) {
        side_heads_[s] = make_label(QString(), 16, UITheme::side_colors(sides[s]).light, box);
        grid->addWidget(side_heads_[s], 0, int(s) + 1);
    }
    // Only the number of rows matters here; say_report() asks for the rows again to get their
    // texts.
    const size_t row_count = MatchEnd::report_rows(info.sides).size();
    for (size_t row = 0; row < row_count; ++row) {
        QLabel *label = make_label(QString(), 15, DIM_TEXT, box);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(label, int(row) + 1, 0);
        // Index 0 is the row's label, 1 the government's value, 2 the coup's. Grid row 0 holds the
        // side headings, so the coup's value in report row 2 sits at grid row 3, column 2.
        std::array<QLabel *, 3> cells{label, nullptr, nullptr};
        for (size_t s = 0; s < 2; ++s) {
            cells[s + 1] = make_label(QString(), 15, TEXT, box);
            grid->addWidget(cells[s + 1], int(row) + 1, int(s) + 1);
        }
        rows_.push_back(cells);
    }
    v->addLayout(grid);
    QLabel *note = note_ = make_label(QString(), 13, DIM_TEXT, box);
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    v->addWidget(note);
    v->addStretch(1);
    // Last, because it writes to the heading, the side headings, the table cells and the note made
    // above.
    say_report();
    return box;
}

void SettlementOverlay::say_report()
{
    report_heading_->setText(tr("对局报告"));
    // The same order as in make_report(): the index s picks the heading, the table column and the
    // value in each report row.
    const Faction sides[2] = {Faction::GOVERNMENT, Faction::COUP};
    for (size_t s = 0; s < 2; ++s) side_heads_[s]->setText(MatchEnd::side_heading(sides[s], info_.player_faction));
    const std::vector<MatchEnd::ReportRow> rows = MatchEnd::report_rows(info_.sides);
    // Bounded by both lists: should the number of rows ever differ from when the table was built,
    // extra rows are left out and surplus labels keep their old text.
    for (size_t row = 0; row < rows.size() && row < rows_.size(); ++row) {
        rows_[row][0]->setText(rows[row].label);
        for (size_t s = 0; s < 2; ++s) rows_[row][s + 1]->setText(rows[row].sides[s]);
    }
    note_->setText(MatchEnd::dice_note());
}
