#include "ui/game_hud.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineF>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/map_data.h"
#include "ui/framed_panel.h"
#include "ui/free_spot.h"
#include "ui/goal_panel.h"
#include "ui/hud_buttons.h"
#include "ui/match_log_panel.h"
#include "ui/rich_label.h"
#include "ui/standing_bar.h"
#include "ui/ui_scale.h"

// Where the HUD's parts sit in the window: the side panels' widths, the goal
// panel and the message line.

void GameHud::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    layout_hud();
}

int GameHud::left_content_height(int panel_width) const
{
    const int inner = panel_width - UITheme::BORDER_MARGIN_LEFT - UITheme::BORDER_MARGIN_RIGHT;
    return left_stack_->totalHeightForWidth(inner) + UITheme::BORDER_MARGIN_TOP + UITheme::BORDER_MARGIN_BOTTOM;
}

void GameHud::layout_hud()
{
    if (!left_stack_ || width() <= 0 || height() <= 0) return;
    const double w = width(), h = height();
    const double k = UiScale::factor_of(this);
    fold(w < UiScale::BASE_WIDTH * k - 0.5 || h < UiScale::BASE_HEIGHT * k - 0.5);
    const MapFit fit = MapFit::compute(w, h);
    scale_ = fit.scale;
    map_w_ = fit.map_width();
    bar_w_ = std::max(0.0, (w - map_w_) / 2.0);
    // A panel wider than its bar lies over the map's edge; it keeps the edge
    // locations (the garrison in the west, the airport in the east) and their
    // marks in sight, down to the width its buttons need.
    double west = w, east = 0;
    for (int i = 0; i < MapData::LOCATION_COUNT; ++i) {
        const double x = fit.to_view(MapData::image_point(i)).x();
        west = std::min(west, x);
        east = std::max(east, x);
    }
    const int bar = int(std::floor(bar_w_));
    const double clearance = LOCATION_CLEARANCE * UiScale::factor_of(this); // the marks grow with the scale
    // Compact panels are fixed for the window and the text size: 大字体's
    // larger words get panels as much wider, whatever they show.
    const double text = compact_ ? UiScale::text_factor_of(this) : 1.0;
    const double floor_w = compact_ ? COMPACT_PANEL_WIDTH * text : PANEL_FLOOR_WIDTH;
    const double min_w = compact_ ? COMPACT_PANEL_WIDTH * text : PANEL_MIN_WIDTH;
    auto panel_width = [&](double room) {
        return std::max(bar, std::max(UiScale::px(this, floor_w), std::min(UiScale::px(this, min_w), int(room))));
    };
    // Long character and event texts wrap into more lines than a short window
    // holds: the left panel is then wider, within the same clearance. Its
    // width is fixed by the window alone: wide enough for the roster's and
    // the catalogue's longest texts, whatever this match shows.
    const int lw_base = panel_width(west - clearance);
    const int cap = std::max(lw_base, std::min(UiScale::px(this, LEFT_PANEL_MAX_WIDTH), int(west - clearance)));
    const int lw = settle_left_width(lw_base, cap);
    const int pw = panel_width(w - east - clearance);
    left_->setGeometry(0, 0, lw, int(h));
    right_->setGeometry(int(w) - pw, 0, pw, int(h));
    // Decided here: left to itself, the scroll area keeps a bar it no longer
    // needs (the bar's own width makes the text wrap longer).
    left_area_->setVerticalScrollBarPolicy(left_content_height(lw) > h ? Qt::ScrollBarAsNeeded
                                                                       : Qt::ScrollBarAlwaysOff);
    QLayout *right_stack = right_area_->widget()->layout();
    // The readouts fitted to the panel's width first: their lines are part of its height.
    right_->layout()->activate();
    wrap_readouts();
    const int right_needed = fit_right_panel(pw, int(h));
    right_area_->setVerticalScrollBarPolicy(right_needed > h ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // The readouts' widths as this layout leaves them.
    right_->layout()->activate();
    right_stack->activate();
    wrap_readouts();
    place_goal();
    place_message();
    place_drawers();
}

int GameHud::fit_right_panel(int pw, int h)
{
    // 大字体 makes the hand, eight lines of the 战报 and the three buttons
    // taller than the window: the rows close up first, down to a quarter of their
    // gap, then the hand's title goes (the message line says the same).
    // Only then does the panel scroll.
    auto *stack = static_cast<QBoxLayout *>(right_area_->widget()->layout());
    const int inner = pw - UITheme::BORDER_MARGIN_LEFT - UITheme::BORDER_MARGIN_RIGHT;
    const int frame = UITheme::BORDER_MARGIN_TOP + UITheme::BORDER_MARGIN_BOTTOM;
    const auto needed = [&] {
        stack->invalidate();
        // The record asks for its eight lines as a minimum, above its hint.
        return std::max(stack->totalHeightForWidth(inner), stack->totalMinimumSize().height()) + frame;
    };
    const int gap = UiScale::px(this, compact_ ? 4 : 8);
    const auto close_up = [&](int over) {
        int gaps = -1;
        for (int i = 0; i < stack->count(); ++i) gaps += stack->itemAt(i)->isEmpty() ? 0 : 1;
        const int closer = over > 0 && gaps > 0 ? gap - (over + gaps - 1) / gaps : gap;
        UiScale::hold_spacing(stack, std::max((gap + 3) / 4, closer));
    };
    const bool hand = !hand_list_->isHidden();
    hand_title_->setVisible(hand);
    UiScale::hold_spacing(stack, gap);
    int need = needed();
    if (need > h) {
        close_up(need - h);
        need = needed();
    }
    if (need > h && hand) {
        hand_title_->hide();
        UiScale::hold_spacing(stack, gap);
        close_up(needed() - h);
        need = needed();
    }
    return need;
}

void GameHud::wrap_readouts()
{
    // A wrapped label breaks Chinese between any two characters ("行动/阶段"),
    // and one that does not wrap widens the whole panel past its frame
    // (English with 大字体): the lines are broken here instead, at the
    // spaces between words, and only where the text does not fit on one line.
    // Measured from the panel's frame, set at once, rather than from its
    // view, resized later; the panel scrolls only where the layout asked for
    // a bar, and its width is not the text's.
    const QScrollBar *bar = right_area_->verticalScrollBar();
    const bool scrolls = right_area_->verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded;
    const int room = right_->contentsRect().width() - (scrolls ? bar->sizeHint().width() : 0);
    for (QLabel *l : {turn_label_, phase_label_, points_title_, gov_ap_, coup_ap_, hand_title_}) {
        const QString flat = QString(l->text()).replace(QLatin1Char('\n'), QLatin1Char(' '));
        const QFontMetrics fm = l->fontMetrics();
        QString text = flat;
        if (room > 0 && fm.horizontalAdvance(flat) > room) {
            QStringList lines;
            for (const QString &word : flat.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                if (!lines.isEmpty() && fm.horizontalAdvance(lines.last() + QLatin1Char(' ') + word) <= room)
                    lines.last() += QLatin1Char(' ') + word;
                else
                    lines << word;
            }
            text = lines.join(QLatin1Char('\n'));
        }
        if (text != l->text()) l->setText(text);
    }
}

// The left panel's width for this window: at least `lw_base`, at most `cap`,
// the narrowest that holds the longest texts of every match.
int GameHud::settle_left_width(int lw_base, int cap)
{
    const double h = height();
    // Text changes reach the layouts' size caches only through posted layout
    // requests; refresh the text panels' entries so the measure is current.
    const auto measure = [&] {
        for (QWidget *panel : {static_cast<QWidget *>(character_panel_.data()), static_cast<QWidget *>(log_panel_)}) {
            if (!panel) continue;
            panel->layout()->invalidate();
            panel->updateGeometry();
        }
        left_stack_->invalidate();
    };
    measure();
    // Compact: the character texts are in their drawer and the panel is
    // narrow, so the map keeps its size. Its width follows the window and
    // the text scale alone (大字体's larger words get a panel as much wider),
    // never what it shows: an event's text wraps inside, and the panel
    // scrolls in a window too low for it.
    if (compact_) {
        const int scaled = UiScale::px(this, COMPACT_LEFT_WIDTH * UiScale::text_factor_of(this));
        return std::clamp(scaled, lw_base, cap);
    }
    const bool with_characters = p_label_ && a_label_;
    const LongestTexts t = longest_texts();
    // Chosen anew when the window, the text size (大字体) or the language
    // (the longest texts' own words) changes, never for the match's texts.
    const LeftWidthKey key{size(), UiScale::factor_of(this), UiScale::text_factor_of(this), with_characters,
                           t.government + t.coup + t.event};
    if (left_width_key_ == key && left_width_ >= lw_base) return left_width_;
    left_width_key_ = key;
    const QString shown_log = log_label_->bbcode();
    const QString shown_p = with_characters ? p_label_->bbcode() : QString();
    const QString shown_a = with_characters ? a_label_->bbcode() : QString();
    log_label_->set_bbcode(t.event);
    if (with_characters) {
        p_label_->set_bbcode(t.government);
        a_label_->set_bbcode(t.coup);
    }
    measure();
    int lw = lw_base;
    while (lw < cap && left_content_height(lw) > h) lw = std::min(cap, lw + 12);
    log_label_->set_bbcode(shown_log);
    if (with_characters) {
        p_label_->set_bbcode(shown_p);
        a_label_->set_bbcode(shown_a);
    }
    measure();
    left_width_ = lw;
    return lw;
}

void GameHud::place_goal()
{
    // Between the side panels, bottom right where the map is empty there;
    // otherwise the empty spot nearest to it, narrower if it must be. Where
    // none holds it, it folds to one line in an empty spot, and opens whole
    // over the map only while the player asks.
    const int margin = UiScale::px(this, 8);
    const int left = left_->geometry().right() + 1 + margin;
    const int right = right_->geometry().left() - margin;
    const int room = std::max(0, right - left);
    const int widest = std::min(UiScale::px(this, GoalPanel::WIDTH), room);
    const auto height_for = [this](int w) {
        return goal_->hasHeightForWidth() ? goal_->heightForWidth(w) : goal_->sizeHint().height();
    };
    const QRect area(left, margin, room, std::max(0, height() - 2 * margin));
    const QPointF home(right, height() - margin);
    const int gap = UiScale::px(this, 2);
    const bool asked = goal_->opened();
    goal_->lay_out_as_whole(true);
    if (!places_.empty()) {
        // As wide as it can be, and whole if it can be: the sets alone where
        // the map is too full for the end rule's line too.
        const int narrowest = std::min(widest, goal_->narrowest_width());
        const int step = std::max(4, (widest - narrowest) / 12);
        for (int gw = widest; gw >= narrowest; gw -= step)
            for (const bool brief : {false, true}) {
                goal_->set_brief(brief);
                goal_->lay_out_as_whole(true);
                const auto spot = FreeSpot::find(area, QSize(gw, height_for(gw)), places_, home, gap);
                if (spot) {
                    goal_->set_folded(false);
                    goal_->lay_out_as_whole(false);
                    goal_->setGeometry(*spot);
                    return;
                }
            }
    }
    goal_->set_brief(false);
    if (places_.empty()) {
        // Nothing known to keep clear of yet: whole, at home.
        goal_->set_folded(false);
        goal_->lay_out_as_whole(false);
        const int gh = height_for(widest);
        goal_->setGeometry(right - widest, height() - margin - gh, widest, gh);
        return;
    }
    goal_->set_folded(true);
    goal_->set_opened(asked);
    goal_->lay_out_as_whole(false);
    if (goal_->opened()) {
        const int gh = std::min(height_for(widest), height() - 2 * margin);
        goal_->setGeometry(right - widest, height() - margin - gh, widest, gh);
        goal_->raise();
        return;
    }
    const QSize line = goal_->sizeHint().boundedTo(QSize(room, height()));
    const auto spot = FreeSpot::find(area, line, places_, home, gap);
    goal_->setGeometry(spot ? *spot : QRect(QPoint(right - line.width(), height() - margin - line.height()), line));
}

void GameHud::place_message()
{
    // The box is 400 x 50 near the top of the map's middle; a longer line
    // widens it about the same middle instead of being cut. Over the map it
    // keeps off every place and the goal panel: the empty spot nearest to
    // there, slimmer, on two lines, or in smaller type if it must be.
    if (dice_label->textFormat() != Qt::PlainText) {
        dice_label->setTextFormat(Qt::PlainText);
        dice_label->setText(message_);
    }
    const double centre = bar_w_ + map_w_ / 2.0;
    const int pad = 32;
    const int bh = UiScale::px(this, MESSAGE_H);
    const QPointF anchor(centre, 0.1 * height() + bh / 2.0); // the middle of the box at its home
    const QFontMetrics fm = dice_label->fontMetrics();
    const int bw = std::max(UiScale::px(this, MESSAGE_W), fm.horizontalAdvance(message_) + pad);
    if (!places_.empty()) {
        std::vector<QRect> clear = places_;
        if (goal_ && goal_->isVisible()) clear.push_back(goal_->geometry());
        const int left = left_->geometry().right() + 1, right = right_->geometry().left();
        const QRect area(left, 0, std::max(0, right - left), height());
        const int gap = UiScale::px(this, 2);
        const auto height_for = [&](int w) { return std::max(bh, dice_label->heightForWidth(w - pad) + bh / 3); };
        const int slim = fm.height() + UiScale::px(this, 2);
        // The box as it is, or as slim as the text where that keeps it
        // nearer the top (a full box far down the map reads as something
        // else), then the text on two lines.
        auto spot = FreeSpot::find(area, QSize(bw, bh), clear, anchor, gap);
        if (slim < bh) {
            const auto slimmer = FreeSpot::find(area, QSize(bw, slim), clear, anchor, gap);
            const auto off = [&](const QRect &r) { return QLineF(QPointF(r.center()), anchor).length(); };
            if (slimmer && (!spot || off(*slimmer) + bh < off(*spot))) spot = slimmer;
        }
        if (!spot) spot = FreeSpot::find(area, bw, std::min(bw, UiScale::px(this, MESSAGE_W) * 3 / 4), height_for, clear,
                                         anchor, gap);
        // A long line in a full map: smaller type, on one slim line. Set in
        // the text, so the label keeps its own type for the next line.
        for (const double shrink : {0.85, 0.72, 0.6}) {
            if (spot) break;
            QFont small = dice_label->font();
            small.setPixelSize(std::max(10, int(std::lround(dice_label->font().pixelSize() * shrink))));
            const QFontMetrics sm(small);
            spot = FreeSpot::find(area, QSize(sm.horizontalAdvance(message_) + pad, sm.height() + UiScale::px(this, 2)),
                                  clear, anchor, gap);
            if (spot) {
                dice_label->setTextFormat(Qt::RichText);
                dice_label->setText(QStringLiteral("<span style=\"font-size:%1px\">%2</span>")
                                        .arg(small.pixelSize())
                                        .arg(message_.toHtmlEscaped()));
            }
        }
        if (spot) {
            dice_label->setGeometry(*spot);
            return;
        }
    }
    dice_label->setGeometry(int(std::lround(centre - bw / 2.0)), int(std::lround(0.1 * height())), bw, bh);
}

std::vector<QRect> GameHud::kept_in_sight(bool with_readouts)
{
    // Where the texts stand now, not when the next posted layout pass comes.
    if (with_readouts)
        for (const QScrollArea *area : {left_area_, right_area_}) area->widget()->layout()->activate();
    std::vector<QRect> out;
    const auto add = [&](const QWidget *w) {
        if (w && w->isVisible()) out.push_back(QRect(w->mapTo(this, QPoint(0, 0)), w->size()));
    };
    for (const HudButton *b : findChildren<HudButton *>()) add(b);
    for (const CardButton *b : cards_) add(b);
    if (!with_readouts) return out;
    // The side panels' texts, as far as their panels show them.
    for (const QScrollArea *area : {left_area_, right_area_}) {
        const QRect shown(area->viewport()->mapTo(this, QPoint(0, 0)), area->viewport()->size());
        std::vector<const QWidget *> texts{standing_, match_log_};
        for (const QLabel *l : area->widget()->findChildren<QLabel *>())
            if (!l->text().isEmpty()) texts.push_back(l);
        for (const QWidget *w : texts) {
            if (!w->isVisible() || !area->widget()->isAncestorOf(w)) continue;
            const QRect r = QRect(w->mapTo(this, QPoint(0, 0)), w->size()).intersected(shown);
            if (!r.isEmpty()) out.push_back(r);
        }
    }
    return out;
}

void GameHud::keep_clear_of(const std::vector<QRect> &places)
{
    places_ = places;
    place_goal();
    place_message();
}
