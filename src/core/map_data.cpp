/*
 * Keeps the board in one constant table: each location's name, neighbours and position on the map
 * image. The static lookups read that table and check the index first, while the constructor fills
 * location_names and adjacency from it, with names in the language in effect at that moment.
 * MapFit works out the scale and offset that centre the image in a view, so an image point appears
 * at point * scale + offset.
 */
#include "core/map_data.h"

#include <QCoreApplication>
#include <algorithm>

#include "core/log.h"

namespace {
// Links are listed from both ends: row 3 names 2 and row 2 names 3. A new link needs an entry in
// both rows, with both counts raised.
struct Node {
    const char *name;
    std::array<int, 6> nbr;
    // Unused slots of nbr are filled with 0, which is also a real location, so only the first
    // nbr_count entries may be read.
    int nbr_count;
    double x, y;
};

// index: name, neighbours (ascending), point on the map image
constexpr std::array<Node, 14> NODES{{
    {QT_TRANSLATE_NOOP("MapData", "总统府"), {1, 2, 4, 7, 8, 12}, 6, 647, 421},
    {QT_TRANSLATE_NOOP("MapData", "圆厅议会"), {0, 2, 13}, 3, 654, 145},
    {QT_TRANSLATE_NOOP("MapData", "国民公园"), {0, 1, 3, 4, 5}, 5, 916, 207},
    {QT_TRANSLATE_NOOP("MapData", "皮亚港"), {2}, 1, 1193, 140},
    {QT_TRANSLATE_NOOP("MapData", "广播电台"), {0, 2, 5}, 3, 919, 420},
    {QT_TRANSLATE_NOOP("MapData", "纳诺机场"), {2, 4, 6}, 3, 1221, 435},
    {QT_TRANSLATE_NOOP("MapData", "警察厅"), {5, 7, 9}, 3, 1027, 826},
    {QT_TRANSLATE_NOOP("MapData", "独立广场"), {0, 6, 9}, 3, 802, 609},
    {QT_TRANSLATE_NOOP("MapData", "大学城"), {0, 10, 12}, 3, 365, 574},
    {QT_TRANSLATE_NOOP("MapData", "老居民区"), {6, 7, 10}, 3, 689, 819},
    {QT_TRANSLATE_NOOP("MapData", "一号桥梁"), {8, 9, 11}, 3, 404, 831},
    {QT_TRANSLATE_NOOP("MapData", "奥里亚南站"), {10}, 1, 401, 1015},
    {QT_TRANSLATE_NOOP("MapData", "戍卫营"), {0, 8, 13}, 3, 274, 372},
    {QT_TRANSLATE_NOOP("MapData", "陆军总部"), {1, 12}, 2, 374, 142},
}};
}

MapFit MapFit::compute(double view_w, double view_h)
{
    MapFit fit;
    // The smaller ratio keeps the whole image visible. With a width ratio of 0.5 and a height
    // ratio of 0.8 the scale is 0.5, and the spare height is split equally above and below.
    fit.scale = std::min(view_w / MapData::MAP_IMG_W, view_h / MapData::MAP_IMG_H);
    fit.offset = QPointF((view_w - MapData::MAP_IMG_W * fit.scale) / 2.0,
                         (view_h - MapData::MAP_IMG_H * fit.scale) / 2.0);
    return fit;
}

double MapFit::map_width() const { return MapData::MAP_IMG_W * scale; }
double MapFit::map_height() const { return MapData::MAP_IMG_H * scale; }

MapData::MapData()
{
    for (const Node &n : NODES) {
        location_names << QCoreApplication::translate("MapData", n.name);
        adjacency.emplace_back(n.nbr.begin(), n.nbr.begin() + n.nbr_count);
    }
    Log::info("MapData", QStringLiteral("地图数据已加载"));
}

QString MapData::get_location_name(int index)
{
    // A bad index gets a translated placeholder, so callers can show the result without checking
    // it.
    if (index < 0 || index >= LOCATION_COUNT) return QCoreApplication::translate("MapData", "未知地点");
    return QCoreApplication::translate("MapData", NODES[size_t(index)].name);
}

QString MapData::set_names(const PlaceSet &set)
{
    QStringList names;
    for (int i : set.view()) names << name(i);
    return names.join(QLatin1Char('+'));
}

// An owning copy of neighbors_view, for callers that want to keep or change the list; a bad index
// gives an empty one.
std::vector<int> MapData::get_neighbors(int index)
{
    const std::span<const int> n = neighbors_view(index);
    return {n.begin(), n.end()};
}

// Points into the constant table, so it allocates nothing and stays valid for the run. Index 3
// gives just {2}, and a bad index gives an empty span.
std::span<const int> MapData::neighbors_view(int index)
{
    if (index < 0 || index >= LOCATION_COUNT) return {};
    const Node &n = NODES[size_t(index)];
    return std::span<const int>(n.nbr.data(), size_t(n.nbr_count));
}

// In pixels of the unscaled image, before any MapFit is applied. A bad index gives (0, 0), the
// image's corner.
QPointF MapData::image_point(int index)
{
    if (index < 0 || index >= LOCATION_COUNT) return {};
    return QPointF(NODES[size_t(index)].x, NODES[size_t(index)].y);
}
