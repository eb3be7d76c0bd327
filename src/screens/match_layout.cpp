#include "screens/match_layout.h"

#include <algorithm>
#include <cmath>

#include <QLabel>

#include "map/map_renderer.h"
#include "match/match_controller.h"
#include "ui/framed_panel.h"
#include "ui/game_hud.h"
#include "ui/goal_panel.h"
#include "ui/preview_panel.h"
#include "ui/ui_scale.h"

MatchLayout::MatchLayout(QWidget &screen, MapRenderer &map, GameHud &hud, PreviewPanel &preview,
                         const MatchController &match)
    : screen_(screen), map_(map), hud_(hud), preview_(preview), match_(match)
{
}

void MatchLayout::fit()
{
    map_.setGeometry(screen_.rect());
    hud_.setGeometry(screen_.rect());
    place_preview();
}

void MatchLayout::keep_message_clear()
{
    // The HUD's panels over the map keep off every place (the marks of a
    // selection ring the tokens, a little wider).
    std::vector<QRect> places;
    const int ring = int(std::ceil(6 * UiScale::factor_of(&map_)));
    for (const QRect &r : map_.place_rects())
        places.push_back(
            QRect(hud_.mapFrom(&screen_, map_.mapTo(&screen_, r.topLeft())), r.size()).adjusted(-ring, -ring, ring, ring));
    if (places != hud_.kept_clear()) hud_.keep_clear_of(places);
}

void MatchLayout::place_preview()
{
    if (!preview_.isVisible()) return;
    const int left = hud_.left_panel()->geometry().right() + 1;
    const int right = hud_.right_panel()->geometry().left();
    const QRect area(left, 0, std::max(0, right - left), screen_.height());
    const auto to_screen = [&](const QRect &r) { return QRect(hud_.mapTo(&screen_, r.topLeft()), r.size()); };
    // Never over a place, the goal panel or the message line.
    std::vector<QRect> keep;
    for (const QRect &r : hud_.kept_clear()) keep.push_back(to_screen(r));
    for (const QWidget *w : {static_cast<const QWidget *>(hud_.goal_panel()), static_cast<const QWidget *>(hud_.dice_label)})
        if (w->isVisible()) keep.push_back(to_screen(w->geometry()));
    // As far from the chosen target as the map allows.
    const auto &pos = map_.node_positions();
    const int target = match_.pending_to();
    QPointF anchor = area.bottomRight();
    if (target >= 0 && size_t(target) < pos.size()) {
        const QPointF t = map_.mapTo(&screen_, pos[size_t(target)].toPoint());
        anchor = QPointF(t.x() < area.center().x() ? area.right() : area.left(),
                         t.y() < area.center().y() ? area.bottom() : area.top());
    }
    // On the map where it holds the preview, else beside it, opaque, where
    // it covers none of the panels' texts and buttons (the round, the
    // points, the characters, the event, the 战报), from the lower left,
    // where the panels are emptiest: the whole first, then the chances with
    // what each result does, then the chances alone.
    std::vector<QRect> beside = keep, buttons = keep;
    for (const QRect &r : hud_.kept_in_sight(true)) beside.push_back(to_screen(r));
    for (const QRect &r : hud_.kept_in_sight(false)) buttons.push_back(to_screen(r));
    const QRect all = screen_.rect();
    const QPointF lower_left(0, all.height());
    using Detail = PreviewPanel::Detail;
    for (const Detail detail : {Detail::WHOLE, Detail::CHANCES, Detail::TERSE}) {
        preview_.set_detail(detail);
        preview_.set_solid(false);
        if (preview_.place(area, keep, anchor)) return;
        preview_.set_solid(true);
        if (preview_.place(all, beside, lower_left)) return;
    }
    // Only a window too small for that has it over the panels' texts, never
    // over a button.
    if (preview_.place(all, buttons, lower_left)) return;
    preview_.set_detail(Detail::WHOLE);
    preview_.set_solid(false);
    preview_.place(area, {}, anchor);
}
