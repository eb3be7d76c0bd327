#pragma once

#include <QPointF>
#include <QRect>
#include <functional>
#include <optional>
#include <vector>

// Where a panel can lie over the map without hiding any place: the rectangle
// inside `area` that meets none of `keep_clear` (each grown by `gap`), its
// middle as near `anchor` as it can be. Widths are tried from `widest` down to
// `narrowest`; `height_for` gives the panel's height at a width.
namespace FreeSpot {
std::optional<QRect> find(const QRect &area, int widest, int narrowest, const std::function<int(int)> &height_for,
                          const std::vector<QRect> &keep_clear, QPointF anchor, int gap = 0);
// One size only.
std::optional<QRect> find(const QRect &area, QSize size, const std::vector<QRect> &keep_clear, QPointF anchor,
                          int gap = 0);
}
