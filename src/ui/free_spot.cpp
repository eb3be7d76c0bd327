/*
 * Places a rectangle by trying a finite set of positions instead of every pixel. starts() lists
 * the useful coordinates for each axis, and the fixed-size find() tests their combinations against
 * the grown obstacles and keeps the one nearest the anchor. The other find() repeats this for
 * shrinking widths and stops at the first that fits.
 */
#include "ui/free_spot.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace FreeSpot {
namespace {
// A free rectangle can always slide until it touches the area's edge or a
// kept-clear rectangle on each axis, or lie at the anchor: those are the
// positions worth trying.
std::vector<int> starts(int lo, int hi, int size, double anchor, const std::vector<QRect> &clear, bool x_axis)
{
    // Both ends are inclusive: with lo 0, hi 99 and size 30 the last start is 70, covering 70 to
    // 99.
    std::vector<int> out{lo, hi - size + 1, int(std::lround(anchor - size / 2.0))};
    for (const QRect &r : clear) {
        out.push_back((x_axis ? r.right() : r.bottom()) + 1);
        out.push_back((x_axis ? r.left() : r.top()) - size);
    }
    std::vector<int> inside;
    for (int v : out)
        if (v >= lo && v + size - 1 <= hi) inside.push_back(v);
    std::sort(inside.begin(), inside.end());
    inside.erase(std::unique(inside.begin(), inside.end()), inside.end());
    return inside;
}

double distance(const QRect &r, QPointF anchor)
{
    // From the anchor to the rectangle's middle.
    const QPointF c = QRectF(r).center();
    return std::hypot(c.x() - anchor.x(), c.y() - anchor.y());
}
}

std::optional<QRect> find(const QRect &area, QSize size, const std::vector<QRect> &keep_clear, QPointF anchor, int gap)
{
    if (size.width() > area.width() || size.height() > area.height() || size.isEmpty()) return std::nullopt;
    std::vector<QRect> clear;
    // Empty rectangles are dropped before growing, since the gap could give them an area and make
    // them block space.
    for (const QRect &r : keep_clear)
        if (!r.isEmpty()) clear.push_back(r.adjusted(-gap, -gap, gap, gap));
    std::optional<QRect> best;
    double best_d = std::numeric_limits<double>::max();
    for (int x : starts(area.left(), area.right(), size.width(), anchor.x(), clear, true))
        for (int y : starts(area.top(), area.bottom(), size.height(), anchor.y(), clear, false)) {
            const QRect r(QPoint(x, y), size);
            if (std::any_of(clear.begin(), clear.end(), [&](const QRect &c) { return c.intersects(r); })) continue;
            const double d = distance(r, anchor);
            // Strictly nearer only, so on a tie the first candidate stays: the leftmost, then the
            // topmost.
            if (d < best_d) {
                best_d = d;
                best = r;
            }
        }
    return best;
}

std::optional<QRect> find(const QRect &area, int widest, int narrowest, const std::function<int(int)> &height_for,
                          const std::vector<QRect> &keep_clear, QPointF anchor, int gap)
{
    widest = std::min(widest, area.width());
    // From 300 down to 180 the step is 10; the minimum of 4 keeps the loop moving when the range
    // is small.
    const int step = std::max(4, (widest - narrowest) / 12);
    for (int w = widest; w >= narrowest; w -= step)
        if (auto r = find(area, QSize(w, height_for(w)), keep_clear, anchor, gap)) return r;
    return std::nullopt;
}
}
