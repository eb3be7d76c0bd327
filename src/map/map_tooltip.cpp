// The map's hover tooltips: what a location is, who holds it and what part it
// plays in the rules.
#include <QToolTip>
#include <cmath>

#include "core/map_data.h"
#include "core/match_state.h"
#include "map/map_accessible.h"
#include "map/map_renderer.h"
#include "match/match_texts.h"
#include "ui/goal_panel.h"
#include "ui/overlay_layer.h"
#include "ui/rich_label.h"
#include "ui/ui_theme.h"

namespace {
const QColor TIP_BASE = QColor(22, 22, 34, 240);
const QColor TIP_TEXT = QColor(0xE8, 0xE8, 0xF0);
const QColor NEUTRAL_TEXT = QColor(0xB8, 0xB8, 0xC4);
const QColor ROLE_TEXT = QColor(0xE6, 0xD2, 0x96);
constexpr int TIP_FONT_PX = 14;

QString coloured(const QColor &c, const QString &text) { return QStringLiteral("[color=%1]%2[/color]").arg(c.name(), text); }

QString holder_line(const LocationState &loc)
{
    if (loc.has_neutral_units)
        return MapRenderer::tr("控制：%1 · 民兵 %2（可施加影响或进攻）")
            .arg(coloured(NEUTRAL_TEXT, faction_display_name(Faction::NEUTRAL)))
            .arg(loc.units);
    if (loc.controller == Faction::NEUTRAL)
        return MapRenderer::tr("控制：%1 · %2")
            .arg(coloured(NEUTRAL_TEXT, faction_display_name(Faction::NEUTRAL)),
                 loc.units > 0 ? MapRenderer::tr("%n 单位", nullptr, loc.units) : MapRenderer::tr("无人驻守，行军进入即占领"));
    return MapRenderer::tr("控制：%1 · %n 单位", nullptr, loc.units)
        .arg(coloured(UITheme::side_colors(loc.controller).light, faction_display_name(loc.controller)));
}
}

QString MapRenderer::tooltip_text(int index) const
{
    if (!MapData::exists() || index < 0 || index >= MapData::LOCATION_COUNT) return QString();
    const MapData &map = MapData::instance();
    QStringList lines{coloured(UITheme::text_gold, map.get_location_name(index))};
    if (const LocationState *loc = state_ ? state_->location(index) : nullptr) lines << holder_line(*loc);

    QStringList roads;
    for (int n : MapData::neighbors_view(index)) roads << map.get_location_name(n);
    lines << tr("道路：%1").arg(roads.join(tr("、")));

    QStringList roles;
    const std::vector<int> sets = victory_sets_of(index);
    if (!sets.empty()) {
        QStringList marks;
        for (int set : sets) marks << GoalPanel::set_mark(set);
        roles << tr("政变方胜利目标（第 %1 组）").arg(marks.join(tr("、")));
    }
    if (index == MapData::RADIO_STATION_INDEX)
        roles << tr("第%1回合结束时政变方未达成任何一组而控制此地，掷骰 6 点即胜")
                     .arg(MatchState::LAST_ROUND);
    for (int entry : MapData::COUP_ENTRY_POINTS)
        if (entry == index) roles << tr("政变方的入场点：开局在此部署");
    // The same words as an attack on it is refused with.
    if (map.is_garrison(index)) roles << MatchTexts::place_refusal(Refusal::GARRISON, Action::ATTACK, -1, index);
    for (const QString &r : roles) lines << coloured(ROLE_TEXT, QStringLiteral("• ") + r);
    return lines.join(QLatin1Char('\n'));
}

void MapRenderer::update_tooltip(const QWidget *under, QPointF global)
{
    // Only where the location itself is in sight: over the map or the HUD's
    // bare layer, never over a panel, a popup or a dialog.
    const bool open_map = under == this || (button_area_ && under == button_area_.data());
    const int hit = open_map && !OverlayLayer::is_on_open_layer(under) ? hovered_node : -1;
    if (hit < 0) hide_tooltip();
    else if (hit != tip_node_) show_tooltip(hit, global.toPoint());
}

void MapRenderer::show_tooltip(int index, QPoint global)
{
    static const bool styled = [] {
        QPalette pal = QToolTip::palette();
        pal.setColor(QPalette::ToolTipBase, TIP_BASE);
        pal.setColor(QPalette::ToolTipText, TIP_TEXT);
        QToolTip::setPalette(pal);
        return true;
    }();
    (void)styled;
    tip_node_ = index;
    tip_at_ = global;
    // Held where the location is: the tooltip stays while the pointer stays on it.
    // The tooltip is a window of its own: it takes the interface scale here.
    const QString html = QStringLiteral("<div style=\"font-size:%1px\">%2</div>")
                             .arg(int(std::lround(TIP_FONT_PX * ui_k_)))
                             .arg(RichLabel::to_html(tooltip_text(index)));
    QToolTip::showText(global + QPoint(14, 18), html, this, location_rect(index));
}

void MapRenderer::hide_tooltip()
{
    if (tip_node_ < 0) return;
    tip_node_ = -1;
    QToolTip::hideText();
}

void MapRenderer::location_changed(int index)
{
    update_location(index);
    MapAccessible::place_changed(this, index);
    // An open tooltip tells of the location as it is now.
    if (index == tip_node_ && QToolTip::isVisible()) show_tooltip(index, tip_at_);
}
