#include "screens/match_layout.h"

#include <algorithm>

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
    std::vector<int> marked = map_.reachable_nodes;
    for (int i : {map_.pending_target, map_.selected_node, map_.move_mark_from(), map_.move_mark_to()})
        if (i >= 0) marked.push_back(i);
    std::vector<QPointF> points;
    const auto &pos = map_.node_positions();
    for (int i : marked)
        if (i >= 0 && size_t(i) < pos.size())
            points.push_back(hud_.mapFrom(&screen_, map_.mapTo(&screen_, pos[size_t(i)].toPoint())));
    // A ring reaches NODE_RADIUS + 12 at the interface scale, the name hangs below.
    hud_.keep_message_clear(points, (MapRenderer::NODE_RADIUS + 12) * UiScale::factor_of(&map_));
}

void MatchLayout::place_preview()
{
    if (!preview_.isVisible()) return;
    const int left = hud_.left_panel()->geometry().right() + 1;
    const int right = hud_.right_panel()->geometry().left();
    std::vector<QPointF> keep;
    const auto &pos = map_.node_positions();
    const auto add = [&](int i) {
        if (i >= 0 && size_t(i) < pos.size()) keep.push_back(pos[size_t(i)]);
    };
    add(match_.pending_from());
    add(match_.pending_to());
    for (int n : match_.selection_candidates()) add(n);
    // The goal panel keeps its place at the bottom: the preview goes above it.
    const QWidget *goal = hud_.goal_panel();
    const int bottom = goal->isVisible() ? goal->geometry().top() : screen_.height();
    preview_.place(QRect(left, 0, std::max(0, right - left), bottom), keep, pos);
}
