#pragma once

#include <QPixmap>
#include <QPointF>
#include <QWidget>
#include <array>
#include <vector>

#include "core/faction.h"
#include "core/map_data.h"

// The city map under the coup deployment: roads, every location by name, the
// government's and the militia's starting forces, and a marker per entry point
// with its count. Laid out for a 1280 x 620 box, which sits centred in whatever
// area the widget is given.
class CoupMapPreview : public QWidget {
    Q_OBJECT
public:
    static constexpr int BOX_W = 1280;
    static constexpr int BOX_H = 620;

    explicit CoupMapPreview(QWidget *parent = nullptr);

    void set_counts(const std::array<int, 3> &counts);
    const std::array<int, 3> &counts() const { return counts_; }
    bool has_map_image() const { return !map_.isNull(); }

    // Top-left of the box in widget coordinates; the box is BOX_W x BOX_H
    // times the interface scale.
    QPointF box_origin() const;
    // A location's fitted point in box coordinates.
    static QPointF fitted_point(int location);

    // The forces already on the board when the match starts, as the match lays them out.
    struct StartingForce {
        int location;
        Faction side;
        int units;
    };
    static std::vector<StartingForce> starting_forces();

protected:
    void paintEvent(QPaintEvent *) override;

private:
    void _draw_map(QPainter &p);
    void _draw_legend(QPainter &p);

    QPixmap map_;
    MapFit fit_;
    std::array<int, 3> counts_{};
};
