#pragma once

#include <QPixmap>
#include <QPointF>
#include <QWidget>
#include <array>

#include "core/map_data.h"

// The city map under the coup deployment: roads, the other locations and a
// marker per entry point with its count. Laid out for a 1280 x 620 box, which
// sits centred in whatever area the widget is given.
class CoupMapPreview : public QWidget {
    Q_OBJECT
public:
    static constexpr int BOX_W = 1280;
    static constexpr int BOX_H = 620;

    explicit CoupMapPreview(QWidget *parent = nullptr);

    void set_counts(const std::array<int, 3> &counts);
    const std::array<int, 3> &counts() const { return counts_; }
    bool has_map_image() const { return !map_.isNull(); }

    // Top-left of the box in widget coordinates.
    QPointF box_origin() const;
    // A location's fitted point in box coordinates.
    static QPointF fitted_point(int location);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    void _draw_map(QPainter &p);

    QPixmap map_;
    MapFit fit_;
    std::array<int, 3> counts_{};
};
