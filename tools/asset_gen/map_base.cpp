/*
 * Paints the city map background in code, from fixed shapes and one seed. render() asks
 * make_layout() for the sea, river, railway and reserved plots, then runs the drawing steps over a
 * single painter, each covering part of what is already there. The street grid is clipped away
 * from those shapes, and the landmarks are drawn after it. One Prng is passed by reference through
 * the random steps, so an added, removed or reordered draw changes everything random that follows.
 * Coordinates are map pixels with y pointing down.
 */
#include "map_base.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <cmath>
#include <vector>

#include "map_landmarks.h"
#include "paint_util.h"

using namespace Paint;

namespace CityMap {
namespace {
// The whole ground is filled with this first; streets are simply what the blocks leave uncovered.
const QColor STREET = rgba(33, 38, 50);
const QColor LOT = rgba(19, 23, 32);

// Turns a line into a fillable area, so that it can be subtracted from other paths or used as a
// clip. The width is the total: 36 reaches 18 to either side.
QPainterPath stroke(const QPainterPath &path, double width)
{
    QPainterPathStroker s;
    s.setWidth(width);
    s.setCapStyle(Qt::RoundCap);
    s.setJoinStyle(Qt::RoundJoin);
    return s.createStroke(path);
}

// The course starts left of the map so that its end is not seen. The tree gaps in draw_water() and
// the span in draw_rail_bridge() are fixed numbers that match these points, so move them together.
std::vector<QPointF> river_points()
{
    return {{-30, 722}, {80, 742}, {190, 776}, {300, 810}, {404, 838}, {492, 866},
            {560, 912}, {598, 980}, {612, 1050}, {616, 1150}};
}

// District colour of building roofs: cool offices in the north, warmer old
// streets in the south, olive around the military grounds, grey by the port.
QColor roof_colour(QPointF c)
{
    struct Tint { QPointF at; double radius; QColor colour; };
    static const Tint tints[] = {
        {{689, 830}, 260, rgba(40, 34, 36)},  {{300, 260}, 230, rgba(30, 36, 33)},
        {{1180, 300}, 300, rgba(33, 35, 40)}, {{650, 250}, 260, rgba(30, 36, 52)},
        {{380, 1000}, 230, rgba(36, 34, 40)}};
    QColor base = rgba(30, 35, 48);
    for (const Tint &t : tints) {
        // The weight (1 - d)² is 1 at the centre of a tint, 0.25 halfway out and 0 at the rim, so
        // districts fade in without an edge. Where circles overlap, the tints are applied in table
        // order.
        const double d = std::hypot(c.x() - t.at.x(), c.y() - t.at.y()) / t.radius;
        if (d < 1) base = mix(base, t.colour, (1 - d) * (1 - d));
    }
    return base;
}

// More lights towards the centre of town.
double downtown(QPointF c)
{
    // A bell curve around (700, 520): 1.35 in the middle, about 1.0 at 380 pixels and close to
    // 0.45 far out.
    const double d = std::hypot(c.x() - 700, c.y() - 520);
    return 0.45 + 0.9 * std::exp(-d * d / (2 * 380.0 * 380.0));
}

void light_windows(QPainter &p, const QRectF &r, Prng &rng, double density, bool warm)
{
    // Below 6 pixels the ranges for x and y further down, from 2 inside one edge to 4 inside the
    // other, would run backwards.
    if (r.width() < 6 || r.height() < 6) return;
    // About one light per 160 square pixels before scaling: a 40x40 roof at density 1 gets between
    // 3 and 14. The cut to int leaves many small roofs dark.
    const int n = int(r.width() * r.height() / 160.0 * density * rng.range(0.3, 1.4));
    for (int i = 0; i < n; ++i) {
        // Whole pixels keep the tiny lights sharp instead of smearing them over two columns.
        const double x = std::floor(rng.range(r.left() + 2, r.right() - 4));
        const double y = std::floor(rng.range(r.top() + 2, r.bottom() - 4));
        const bool w = warm ? rng.chance(0.85) : rng.chance(0.45);
        const QColor c = w ? rgba(255, 196, 110, rng.irange(70, 150)) : rgba(200, 220, 255, rng.irange(50, 110));
        p.fillRect(QRectF(x, y, rng.chance(0.3) ? 3 : 2, 2), c);
    }
}

// How finely a block is cut into lots: warehouses by the airport and the
// police yards in the east, small houses in the south and west.
double grain(QPointF c)
{
    // The result scales the area above which a lot is split, so a larger value means larger lots:
    // 2.2 turns the 500 to 1500 limit into 1100 to 3300, 0.6 into 300 to 900. The first matching
    // rule wins.
    if (c.x() > 1000 && c.y() > 560) return 2.2;
    if (c.y() > 640 || c.x() < 220) return 0.6;
    return 1.0;
}

// Splits a rectangle across its longer side until it is small enough, then paints it as a garden
// or a roof. The depth limit of 3 allows at most eight lots per block.
void draw_lot(QPainter &p, QRectF r, Prng &rng, int depth)
{
    const double area = r.width() * r.height();
    const double g = grain(r.center());
    // The limit is drawn anew on each call, so equal rectangles do not all split alike.
    if (depth < 3 && area > rng.range(500, 1500) * g && r.width() > 12 && r.height() > 12) {
        const double t = rng.range(0.35, 0.65);
        if (r.width() > r.height()) {
            const double x = r.left() + r.width() * t;
            draw_lot(p, QRectF(r.left(), r.top(), x - r.left(), r.height()), rng, depth + 1);
            draw_lot(p, QRectF(x, r.top(), r.right() - x, r.height()), rng, depth + 1);
        } else {
            const double y = r.top() + r.height() * t;
            draw_lot(p, QRectF(r.left(), r.top(), r.width(), y - r.top()), rng, depth + 1);
            draw_lot(p, QRectF(r.left(), y, r.width(), r.bottom() - y), rng, depth + 1);
        }
        return;
    }
    // Neighbouring lots share an edge exactly; this inset on both sides leaves a two pixel gap of
    // LOT colour between roofs.
    const QRectF b = r.adjusted(1, 1, -1, -1);
    if (b.width() < 3 || b.height() < 3) return;
    if (rng.chance(0.07)) {  // a courtyard garden
        p.fillRect(b, rgba(20, 34, 26));
        return;
    }
    const QColor roof = shade(roof_colour(b.center()), rng.irange(-5, 6));
    p.fillRect(b, roof);
    // A lighter top row and a darker bottom row give the flat roof some relief.
    p.fillRect(QRectF(b.left(), b.top(), b.width(), 1), shade(roof, 7));
    p.fillRect(QRectF(b.left(), b.bottom() - 1, b.width(), 1), shade(roof, -6));
    // Centred on the same point as the first roof tint but reaching a little further. Inside it
    // windows are denser and warm; outside it, warm light is used only south of y 560.
    const bool old_town = std::hypot(b.center().x() - 689, b.center().y() - 830) < 300;
    light_windows(p, b, rng, (old_town ? 0.8 : 0.5) * downtown(b.center()), old_town || b.center().y() > 560);
}

// One block of the street grid: mostly subdivided lots, now and then a pocket
// park, a paved car park or one large building, so the grid does not repeat.
void draw_block(QPainter &p, const QRectF &block, Prng &rng)
{
    p.fillRect(block, LOT);
    const QRectF inner = block.adjusted(1, 1, -1, -1);
    // One draw picks the kind by cumulative limits: 5 % park, 3 % car park, 9 % large building,
    // and lots for the other 83 %.
    const double kind = rng.uniform();
    if (kind < 0.05) {
        p.fillRect(inner, rgba(18, 31, 23));
        QPainterPath area;
        area.addRect(inner.adjusted(2, 2, -2, -2));
        Landmarks::trees(p, area, int(inner.width() * inner.height() / 90), rng, 2.5, 4.5);
    } else if (kind < 0.08) {
        p.fillRect(inner, rgba(27, 30, 38));
        for (double x = inner.left() + 4; x < inner.right() - 3; x += 5)
            p.fillRect(QRectF(x, inner.top() + 3, 1, inner.height() - 6), rgba(38, 42, 52));
    } else if (kind < 0.17) {
        const QRectF b = inner.adjusted(2, 2, -2, -2);
        const QColor roof = shade(roof_colour(b.center()), rng.irange(0, 8));
        // The shadow goes down first, shifted by 2, and the inset of 2 above leaves it room inside
        // the block.
        p.fillRect(b.translated(2, 2), rgba(6, 8, 12, 120));
        p.fillRect(b, roof);
        p.fillRect(QRectF(b.left(), b.top(), b.width(), 1), shade(roof, 10));
        // Taking 30 % off each side leaves a raised middle part of 40 % of the width and height.
        p.fillRect(b.adjusted(b.width() * 0.3, b.height() * 0.3, -b.width() * 0.3, -b.height() * 0.3), shade(roof, 5));
        light_windows(p, b, rng, 0.35 * downtown(b.center()), false);
    } else {
        draw_lot(p, inner, rng, 0);
    }
}
}

// Pure geometry: it paints nothing and draws no random numbers, so the result is the same for
// every seed.
Layout make_layout()
{
    Layout lay;
    // The outline runs above the top edge and far to the right, so that only the coast shows as a
    // shoreline.
    lay.sea = smooth_closed({{960, -40}, {975, 30}, {1020, 78}, {1080, 104}, {1130, 122}, {1190, 168},
                             {1250, 192}, {1310, 214}, {1370, 248}, {1440, 262}, {1440, -40}});
    lay.river_line = smooth_open(river_points());
    lay.river = stroke(lay.river_line, 36);
    QPainterPath rail;
    rail.addRect(QRectF(-10, 1032, WIDTH + 20, 46));
    lay.rail = rail;

    // Plots kept free of the street grid for the landmarks. A QPainterPath fills odd-even by
    // default, so ground covered by two plots would count as outside; keep them apart.
    QPainterPath r;
    r.addRoundedRect(QRectF(536, 330, 222, 182), 10, 10);  // palace
    r.addEllipse(QPointF(654, 150), 96, 78);                // parliament
    r.addEllipse(QPointF(802, 609), 78, 78);                // square
    r.addRoundedRect(QRectF(282, 70, 190, 146), 8, 8);      // army HQ
    r.addRoundedRect(QRectF(176, 290, 198, 166), 8, 8);     // garrison
    r.addRoundedRect(QRectF(246, 480, 240, 190), 12, 12);   // university
    r.addRoundedRect(QRectF(854, 364, 136, 116), 8, 8);     // radio
    r.addRoundedRect(QRectF(955, 764, 146, 126), 8, 8);     // police
    r.addEllipse(QPointF(690, 824), 140, 108);              // old quarter
    r.addRoundedRect(QRectF(318, 960, 170, 72), 6, 6);      // station
    r.addRoundedRect(QRectF(1050, 292, 360, 300), 14, 14);  // airport
    r.addPath(Landmarks::park_shape());
    r.addPath(Landmarks::harbour_shape());
    lay.reserved = r;
    return lay;
}

void draw_ground_and_grid(QPainter &p, const Layout &lay, Prng &rng)
{
    p.fillRect(QRectF(0, 0, WIDTH, HEIGHT), STREET);
    QPainterPath free_land;
    free_land.addRect(QRectF(0, 0, WIDTH, HEIGHT));
    // Both waters get a margin: 9 pixels beyond the shore and 27 from the middle of the river,
    // which makes room for the embankments and for the trees 24 pixels out.
    free_land = free_land.subtracted(stroke(lay.sea, 18).united(lay.sea));
    free_land = free_land.subtracted(stroke(lay.river_line, 54));
    free_land = free_land.subtracted(lay.rail);
    free_land = free_land.subtracted(lay.reserved);

    p.save();
    // Blocks are drawn whole and cut by this clip, so their shape and kind do not depend on how
    // much of them is visible.
    p.setClipPath(free_land);
    // Off for crisp block edges; restore() at the end brings back smoothing for the later steps.
    p.setRenderHint(QPainter::Antialiasing, false);
    std::vector<double> xs, ys;
    for (double x = -30; x < WIDTH + 40; x += rng.range(54, 76)) xs.push_back(x);
    for (double y = -30; y < HEIGHT + 40; y += rng.range(48, 66)) ys.push_back(y);
    for (size_t i = 0; i + 1 < xs.size(); ++i)
        for (size_t j = 0; j + 1 < ys.size(); ++j) {
            // Every third line is a wider street.
            const double gl = (i % 3 == 0) ? 6 : 3.5, gr = ((i + 1) % 3 == 0) ? 6 : 3.5;
            const double gt = (j % 3 == 0) ? 6 : 3.5, gb = ((j + 1) % 3 == 0) ? 6 : 3.5;
            QRectF block(xs[i] + gl, ys[j] + gt, xs[i + 1] - xs[i] - gl - gr, ys[j + 1] - ys[j] - gt - gb);
            block = QRectF(std::round(block.left()), std::round(block.top()), std::round(block.width()),
                           std::round(block.height()));
            draw_block(p, block, rng);
        }
    p.restore();
}

void draw_avenues(QPainter &p, const Layout &lay)
{
    // Pairs of indices into POINTS. The highest is 13, so reordering or shortening POINTS reroutes
    // or breaks these roads.
    static const int roads[][2] = {{0, 1}, {0, 2}, {0, 4}, {0, 7}, {0, 8}, {0, 12}, {1, 2},
                                   {1, 13}, {2, 3}, {2, 4}, {2, 5}, {4, 5}, {5, 6}, {6, 7},
                                   {6, 9}, {7, 9}, {8, 10}, {8, 12}, {9, 10}, {10, 11}, {12, 13}};
    QPainterPath all;
    for (const auto &r : roads) {
        all.moveTo(POINTS[r[0]]);
        all.lineTo(POINTS[r[1]]);
    }
    QPainterPath land;
    land.addRect(QRectF(0, 0, WIDTH, HEIGHT));
    // Roads stop at the water's edge here; nothing of them is painted across the river or the sea.
    land = land.subtracted(lay.sea).subtracted(lay.river);
    p.save();
    p.setClipPath(land);
    p.setBrush(Qt::NoBrush);
    // The whole network is painted once per layer: dark casing, road surface, faint glow, dashed
    // centre line. Road by road, the casing of one would cut across the surface of another at each
    // junction. Casing 15 under surface 11 leaves a 2 pixel kerb on both sides.
    p.setPen(QPen(rgba(14, 17, 24), 15, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(all);
    p.setPen(QPen(rgba(38, 43, 56), 11, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(all);
    p.setPen(QPen(rgba(255, 200, 120, 10), 24, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(all);
    p.setPen(QPen(rgba(70, 76, 92, 90), 1, Qt::DashLine));
    p.drawPath(all);
    // Street lamps down both kerbs.
    for (const auto &r : roads) {
        const QPointF a = POINTS[r[0]], b = POINTS[r[1]];
        const QPointF d = b - a;
        const double len = std::hypot(d.x(), d.y());
        // At right angles to the road and 7 long, which puts the lamps on the kerb, just outside
        // the 5.5 pixel half-width of the surface.
        const QPointF n(-d.y() / len * 7, d.x() / len * 7);
        // Lamps keep 40 pixels away from both ends, so a road of 80 or less has none and one of
        // 100 gets a single pair.
        for (double s = 40; s < len - 40; s += 22) {
            const QPointF c = a + d * (s / len);
            disc(p, c + n, 1.1, rgba(255, 214, 150, 120));
            disc(p, c - n, 1.1, rgba(255, 214, 150, 120));
        }
    }
    p.restore();
}

void draw_water(QPainter &p, const Layout &lay, Prng &rng)
{
    // Embankments first, then the water on top.
    p.setBrush(Qt::NoBrush);
    // Half of this pen lies inside the sea and is covered by the fill below, leaving 4 pixels of
    // bank. For the river, 44 under 34 leaves 5 on each side.
    p.setPen(QPen(rgba(44, 50, 62), 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(lay.sea);
    p.setPen(QPen(rgba(44, 50, 62), 44, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPath(lay.river_line);

    QLinearGradient sea_g(QPointF(1100, 150), QPointF(1402, 0));
    sea_g.setColorAt(0, rgba(13, 28, 46));
    sea_g.setColorAt(1, rgba(8, 18, 32));
    p.fillPath(lay.sea, sea_g);
    p.setPen(QPen(rgba(12, 26, 44), 34, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPath(lay.river_line);
    // A lighter, narrower band suggests the deeper middle of the river.
    p.setPen(QPen(rgba(15, 32, 52), 20, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPath(lay.river_line);

    // Waves: short arcs on a jittered lattice, faint so tokens stay on top.
    p.save();
    p.setClipPath(lay.sea);
    for (double y = 8; y < 300; y += 17)
        for (double x = 960; x < WIDTH + 10; x += 30) {
            // Odd rows shift by 15, half the column step, so the waves do not line up: y 8 is row
            // 0, y 25 is row 1.
            const QPointF c(x + rng.range(-9, 9) + (int(y / 17) % 2) * 15, y + rng.range(-4, 4));
            // Checked after two draws but before the two that a kept wave needs, so changing the
            // sea's shape also changes the random sequence for the rest of the map.
            if (!lay.sea.contains(c)) continue;
            const double w = rng.range(5, 11);
            QPainterPath wave;
            wave.moveTo(c.x() - w, c.y());
            wave.quadTo(c.x(), c.y() - 3, c.x() + w, c.y());
            p.setPen(QPen(rgba(110, 150, 200, rng.irange(30, 60)), 1.1));
            p.drawPath(wave);
        }
    p.restore();
    p.save();
    p.setClipPath(lay.river);
    const double len = lay.river_line.length();
    for (double s = 10; s < len; s += 26) {
        // A path's percentage is not proportional to its length along curves, so the even spacing
        // is converted first.
        const double t = lay.river_line.percentAtLength(s);
        const QPointF c = lay.river_line.pointAtPercent(t);
        const double ang = lay.river_line.angleAtPercent(t);
        const double off = rng.range(-8, 8);
        // Qt path angles run counterclockwise while y points down, so the sideways direction is
        // (sin, cos): at angle 0 the river runs right and the offset goes straight down.
        const QPointF n(std::sin(ang * M_PI / 180) * off, std::cos(ang * M_PI / 180) * off);
        p.save();
        p.translate(c + n);
        // Negated because the painter rotates clockwise for positive angles.
        p.rotate(-ang);
        QPainterPath wave;
        wave.moveTo(-6, 0);
        wave.quadTo(0, -2.5, 6, 0);
        p.setPen(QPen(rgba(110, 150, 200, 45), 1.0));
        p.drawPath(wave);
        p.restore();
    }
    p.restore();
    // Trees along both embankments, leaving the two bridges clear.
    for (double s = 6; s < len; s += 13) {
        const double t = lay.river_line.percentAtLength(s);
        const QPointF c = lay.river_line.pointAtPercent(t);
        // Clears 40 pixels around the road bridge at (404, 836) and 40 above and below y 1055, the
        // middle of the railway band.
        if (std::hypot(c.x() - 404, c.y() - 836) < 40 || std::abs(c.y() - 1055) < 40) continue;
        const double a = lay.river_line.angleAtPercent(t) * M_PI / 180;
        const QPointF n(std::sin(a), std::cos(a));
        for (int side : {-1, 1}) {
            // 24 from the middle line is just past the 22 pixel half-width of the embankment.
            const QPointF tc = c + n * (side * 24.0);
            const double r = rng.range(2.5, 3.8);
            disc(p, tc + QPointF(1, 1.2), r, rgba(6, 10, 8, 140));
            disc(p, tc, r, rgba(22, 42, 30));
        }
    }
    // A faint shoreline glint.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(rgba(90, 120, 160, 60), 1.2));
    p.drawPath(lay.sea);
}

void draw_railway(QPainter &p, const Layout &lay)
{
    p.fillPath(lay.rail, rgba(22, 24, 30));
    for (int k = 0; k < 6; ++k) {
        // Six tracks at y 1038 to 1073, within the band of 1032 to 1078 set in make_layout().
        const double y = 1038 + k * 7;
        p.setPen(QPen(rgba(58, 60, 68), 1.2));
        p.drawLine(QPointF(0, y), QPointF(WIDTH, y));
        p.setPen(QPen(rgba(40, 42, 50), 1, Qt::DotLine));
        p.drawLine(QPointF(0, y + 2), QPointF(WIDTH, y + 2));
    }
}

// Needed because the river is painted over the railway. It repeats the track positions of
// draw_railway(), and the two must stay equal or the rails break at the bridge ends.
void draw_rail_bridge(QPainter &p)
{
    // Girder bridge where the tracks cross the river.
    const QRectF span(588, 1030, 54, 50);
    p.fillRect(span.translated(2, 3), rgba(4, 10, 18, 150));
    p.fillRect(span, rgba(20, 22, 28));
    for (int k = 0; k < 6; ++k) {
        const double y = 1038 + k * 7;
        p.setPen(QPen(rgba(58, 60, 68), 1.2));
        p.drawLine(QPointF(span.left(), y), QPointF(span.right(), y));
    }
    p.setPen(QPen(rgba(62, 66, 78), 2));
    p.drawLine(span.topLeft(), span.topRight());
    p.drawLine(span.bottomLeft(), span.bottomRight());
    for (double x = span.left(); x < span.right() - 4; x += 8) {
        p.setPen(QPen(rgba(44, 48, 58), 1));
        p.drawLine(QPointF(x, span.top()), QPointF(x + 8, span.bottom()));
    }
}

void draw_grading(QPainter &p)
{
    // Clear up to 60 % of the radius, 540 pixels from the centre, then darkening outwards to alpha
    // 110 at 900.
    QRadialGradient vig(QPointF(WIDTH / 2.0, HEIGHT / 2.0), 900);
    vig.setColorAt(0, rgba(0, 0, 0, 0));
    vig.setColorAt(0.6, rgba(0, 0, 0, 0));
    vig.setColorAt(1, rgba(0, 0, 8, 110));
    p.fillRect(QRectF(0, 0, WIDTH, HEIGHT), vig);
}

QImage render(uint64_t seed)
{
    // The new image is uninitialised; the first drawing step fills all of it.
    QImage img(WIDTH, HEIGHT, QImage::Format_RGB32);
    Prng rng(seed);
    const Layout lay = make_layout();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The order matters: water covers the ends of the avenues and the railway, the bridge then
    // restores the tracks, landmarks go on top of all that, and the grading comes last to darken
    // everything alike.
    draw_ground_and_grid(p, lay, rng);
    draw_avenues(p, lay);
    draw_railway(p, lay);
    draw_water(p, lay, rng);
    draw_rail_bridge(p);
    Landmarks::draw_all(p, lay, rng);
    draw_grading(p);
    p.end();
    return img;
}

// Works on a copy, so the map passed in stays as it was.
QImage render_check(const QImage &map)
{
    QImage img = map.convertToFormat(QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (const QPointF &c : POINTS) {
        disc(p, c, 22, rgba(60, 110, 230, 150));
        ring(p, c, 22, rgba(255, 255, 255, 200), 1.5);
    }
    return img;
}
}
