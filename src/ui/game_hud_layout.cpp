#include "ui/game_hud.h"

#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/map_data.h"
#include "ui/goal_panel.h"
#include "ui/match_log_panel.h"
#include "ui/rich_label.h"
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
    const int floor_w = compact_ ? COMPACT_PANEL_WIDTH : PANEL_FLOOR_WIDTH;
    const int min_w = compact_ ? COMPACT_PANEL_WIDTH : PANEL_MIN_WIDTH;
    auto panel_width = [&](double room) {
        return std::max(bar, std::max(UiScale::px(this, floor_w), std::min(UiScale::px(this, min_w), int(room))));
    };
    const int lw_base = panel_width(west - clearance);
    const int pw = panel_width(w - east - clearance);

    // Long character and event texts wrap into more lines than a short window
    // holds: the left panel then widens, within the same clearance.
    const int cap = std::max(
        lw_base, std::min(UiScale::px(this, compact_ ? COMPACT_PANEL_MAX_WIDTH : LEFT_PANEL_MAX_WIDTH), int(west - clearance)));
    const int lw = settle_left_width(lw_base, cap);
    left_->setGeometry(0, 0, lw, int(h));
    right_->setGeometry(int(w) - pw, 0, pw, int(h));
    // Decided here: left to itself, the scroll area keeps a bar it no longer
    // needs (the bar's own width makes the text wrap longer).
    left_area_->setVerticalScrollBarPolicy(left_content_height(lw) > h ? Qt::ScrollBarAsNeeded
                                                                       : Qt::ScrollBarAlwaysOff);
    QLayout *right_stack = right_area_->widget()->layout();
    right_stack->invalidate();
    const int right_needed = right_stack->totalHeightForWidth(pw - 20) + 20;
    right_area_->setVerticalScrollBarPolicy(right_needed > h ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    place_goal();
    place_message();
    place_drawers();
}

// The left panel's width for this window: at least `lw_base`, at most `cap`,
// and kept through the match once an event's text has widened it.
int GameHud::settle_left_width(int lw_base, int cap)
{
    const double w = width(), h = height();
    // Text changes reach the layouts' size caches only through posted layout
    // requests; refresh the two text panels' entries now so the measure is current.
    if (character_panel_) character_panel_->updateGeometry();
    log_panel_->updateGeometry();
    left_stack_->invalidate();
    // One width through the match: wide enough for every event it can show.
    const auto fitting = [&] {
        int lw = lw_base;
        while (lw < cap && left_content_height(lw) > h) lw = std::min(cap, lw + 12);
        return lw;
    };
    if (left_width_key_ != QSize(int(w), int(h)) || left_width_ < lw_base) {
        left_width_key_ = QSize(int(w), int(h));
        left_width_ = lw_base;
        const QString shown = log_label_->bbcode();
        for (const QString &probe : log_probes_) {
            log_label_->set_bbcode(probe);
            log_panel_->updateGeometry();
            left_stack_->invalidate();
            left_width_ = std::max(left_width_, fitting());
        }
        log_label_->set_bbcode(shown);
        log_panel_->updateGeometry();
        left_stack_->invalidate();
    }
    left_width_ = std::max(left_width_, fitting());
    return left_width_;
}

void GameHud::place_goal()
{
    // The map's bottom right holds no location: the panel sits there, as
    // wide as the room between the panels allows.
    const int margin = UiScale::px(this, 8);
    const int right = right_->geometry().left() - margin;
    const int room = right - (left_->geometry().right() + 1 + margin);
    const int gw = std::max(0, std::min(UiScale::px(this, GoalPanel::WIDTH), room));
    const int gh = goal_->hasHeightForWidth() ? goal_->heightForWidth(gw) : goal_->sizeHint().height();
    goal_->setGeometry(right - gw, height() - margin - gh, gw, gh);
}

void GameHud::place_message()
{
    // The box is 400 x 50 at the window's middle; a longer line widens it
    // about the same middle instead of being cut.
    const double centre = bar_w_ + map_w_ / 2.0;
    const int text_w = dice_label->fontMetrics().horizontalAdvance(dice_label->text()) + 32;
    const int bw = std::max(UiScale::px(this, MESSAGE_W), text_w);
    const int bh = UiScale::px(this, MESSAGE_H);
    const int left = int(std::lround(centre - bw / 2.0));
    // Near the top, unless that covers a highlighted place: then the first
    // height down the map that covers none (the top when none is free).
    int top = int(std::lround(0.1 * height()));
    for (double at : {0.1, 0.02, 0.85, 0.3, 0.5, 0.7}) {
        const int t = int(std::lround(at * height()));
        const QRect line(left, t, bw, bh);
        const QRectF box = QRectF(line).adjusted(-message_clear_radius_, -message_clear_radius_,
                                                 message_clear_radius_, message_clear_radius_);
        // Nor over the goal panel.
        if (goal_ && goal_->isVisible() && goal_->geometry().intersects(line)) continue;
        if (std::none_of(message_clear_.begin(), message_clear_.end(), [&](QPointF p) { return box.contains(p); })) {
            top = t;
            break;
        }
    }
    dice_label->setGeometry(left, top, bw, bh);
}

void GameHud::keep_message_clear(const std::vector<QPointF> &points, double radius)
{
    message_clear_ = points;
    message_clear_radius_ = radius;
    place_message();
}
