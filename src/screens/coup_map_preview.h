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
// area the widget is given. In an area smaller than the box at the interface
// scale, the map and its points shrink to fit while the markers and names keep
// their size, clear of the top bar and of the confirm button.
class CoupMapPreview : public QWidget {
    Q_OBJECT
public:
    static constexpr int BOX_W = 1280;
    static constexpr int BOX_H = 620;

    explicit CoupMapPreview(QWidget *parent = nullptr);

    void set_counts(const std::array<int, 3> &counts);
    const std::array<int, 3> &counts() const { return counts_; }
    bool has_map_image() const { return !map_.isNull(); }

    // What the placement screen lays over the preview: a bar of this height
    // across the top, and a button this size centred on the bottom edge, this far above it.
    void set_covers(int top_bar_h, QSize bottom_button, int button_gap);

    // Top-left of the box in widget coordinates; the box is BOX_W x BOX_H
    // times map_scale().
    QPointF box_origin() const;
    // Box coordinates to widget pixels: the interface scale, or less where the
    // area is smaller than the box.
    double map_scale() const;
    // A location's point in widget coordinates.
    QPointF point_in_widget(int location) const;
    // A location's fitted point in box coordinates.
    static QPointF fitted_point(int location);

    // The forces already on the board when the match starts, as the match lays them out.
    struct StartingForce {
        int location;
        Faction side;
        int units;
    };
    static std::vector<StartingForce> starting_forces();

    // Off, the preview paints everything but its words (names, counts, the
    // legend's text): what lies behind them, to measure how they read.
    void set_words_drawn(bool drawn);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    void _draw_map(QPainter &p);
    void _draw_legend(QPainter &p);
    struct Placement {
        double scale;
        QPointF origin;
    };
    Placement _placement() const;
    // The vertical room a location's marker and name take above and below
    // its point, in base pixels.
    static double _reach_above(int location);
    static double _reach_below(int location);
    QPointF _point(int location) const; // in the painter's space (origin, then the interface scale)

    int top_bar_h_ = 0, button_gap_ = 0;
    QSize button_;
    double spread_ = 1.0; // map_scale / interface scale, while painting

    QPixmap map_;
    MapFit fit_;
    std::array<int, 3> counts_{};
    bool words_drawn_ = true;
};
