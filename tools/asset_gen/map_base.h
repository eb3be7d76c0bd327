#pragma once

#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <array>

#include "prng.h"

class QPainter;

namespace CityMap {
constexpr int WIDTH = 1402;
constexpr int HEIGHT = 1122;

// The fourteen location points on the map image, in index order; every
// landmark is drawn around its point so the game's tokens sit on top of it.
constexpr std::array<QPointF, 14> POINTS{{
    {647, 421}, {654, 145}, {916, 207}, {1193, 140}, {919, 420}, {1221, 435}, {1027, 826},
    {802, 609}, {365, 574}, {689, 819}, {404, 831}, {401, 1015}, {274, 372}, {374, 142}}};

// Shapes shared by the layers: where water is and which ground the street
// grid must leave free for landmarks.
struct Layout {
    QPainterPath sea;
    QPainterPath river;       // filled river outline
    QPainterPath river_line;  // centre line, for waves
    QPainterPath rail;        // railway corridor
    QPainterPath reserved;    // landmark grounds (no street grid)
};

Layout make_layout();
QImage render(uint64_t seed);
// The map with a ring over each location point, for checking the landmarks by eye.
QImage render_check(const QImage &map);

void draw_ground_and_grid(QPainter &p, const Layout &lay, Prng &rng);
void draw_avenues(QPainter &p, const Layout &lay);
void draw_water(QPainter &p, const Layout &lay, Prng &rng);
void draw_railway(QPainter &p, const Layout &lay);
void draw_rail_bridge(QPainter &p);
void draw_grading(QPainter &p);
}
