/*
 * Paints the eastern landmarks: park, harbour, radio station, airport and police yard. The
 * functions place things by fixed map coordinates and layer them from the ground up, so many
 * details depend on later shapes hiding the ends of earlier ones. Two outlines are built by
 * functions of their own, which the drawings call too, so the ground has a single definition.
 * Ships and runways are instead drawn in local coordinates and turned into place by the painter.
 * Random numbers choose trees, windows and containers, and the generator's state carries on into
 * the next landmark.
 */
#include <QLinearGradient>
#include <QPainter>
#include <cmath>

#include "map_landmarks.h"
#include "paint_util.h"

using namespace Paint;

namespace Landmarks {
QPainterPath park_shape()
{
    return smooth_closed({{800, 140}, {866, 116}, {958, 120}, {1030, 150}, {1044, 214},
                          {1012, 286}, {930, 302}, {850, 292}, {800, 244}});
}

// The lower edge slopes, and the container stacks on it have fixed positions. The lowest left one
// ends at (1140, 136), about 5 px above the edge there, so check the stacks when moving a corner.
QPainterPath harbour_shape()
{
    return polygon({{1118, 124}, {1132, 92}, {1256, 92}, {1266, 202}, {1188, 178}});
}

void park(QPainter &p, Prng &rng)
{
    const QPainterPath shape = park_shape();
    fill(p, shape, rgba(18, 33, 24));
    p.setPen(QPen(rgba(30, 46, 34), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    QPainterPath pond;
    pond.addEllipse(QPointF(984, 252), 30, 16);
    QPainterPath open;
    open.addEllipse(QPointF(916, 207), 34, 34);
    // Pond and clearing are cut out of the planting area, but only tree centres are tested, so
    // crowns may lean in by up to 7.5 px. The paths and pond are painted afterwards to cover that.
    trees(p, shape.subtracted(pond.united(open)), 260, rng, 3, 7.5);
    // Winding paths meeting at the pavilion.
    const QColor path = rgba(46, 52, 46);
    p.setPen(QPen(path, 3, Qt::SolidLine, Qt::RoundCap));
    // All five paths meet at (916, 207), where the pavilion disc later hides the joint.
    p.drawPath(smooth_open({{806, 200}, {850, 186}, {880, 204}, {916, 207}}));
    p.drawPath(smooth_open({{916, 207}, {960, 176}, {1000, 168}, {1036, 180}}));
    p.drawPath(smooth_open({{916, 207}, {900, 250}, {930, 280}, {936, 300}}));
    p.drawPath(smooth_open({{916, 207}, {930, 160}, {900, 130}, {880, 118}}));
    // Ends at x = 960, past the pond's left tip at 954, so the water filled next covers the end
    // and the path seems to stop at the bank.
    p.drawPath(smooth_open({{916, 207}, {950, 236}, {960, 252}}));
    fill(p, pond, rgba(14, 30, 48));
    p.setPen(QPen(rgba(60, 90, 120, 90), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(984, 252), 30, 16);
    disc(p, QPointF(916, 207), 26, rgba(40, 46, 42));
    ring(p, QPointF(916, 207), 26, rgba(62, 70, 62), 1.5);
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        // Radius 30 sets the lamps outside the pavilion's 26 px edge but inside the 34 px
        // clearing.
        glow(p, QPointF(916 + std::cos(a) * 30, 207 + std::sin(a) * 30), 5, rgba(255, 220, 160, 160));
    }
}

namespace {
// A ship seen from above, bow towards +x before rotation.
void ship(QPainter &p, QPointF c, double len, double w, double degrees)
{
    p.save();
    p.translate(c);
    p.rotate(degrees);
    // A square stern with straight sides that taper from 0.3 of the length to the bow.
    const QPainterPath hull = polygon({{-len / 2, -w / 2}, {len * 0.3, -w / 2}, {len / 2, 0},
                                       {len * 0.3, w / 2}, {-len / 2, w / 2}});
    fill(p, hull.translated(1.5, 2), rgba(4, 8, 16, 150));
    fill(p, hull, rgba(34, 36, 44));
    p.setPen(QPen(rgba(86, 90, 104), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(hull);
    p.fillRect(QRectF(-len / 2 + 3, -w / 2 + 2, len * 0.22, w - 4), rgba(64, 66, 76));   // bridge
    // Hatches start just past the bridge and stop before the taper. With len 40 they sit at -8, -2
    // and 4, while the bridge ends at -8.2.
    for (double x = -len / 2 + len * 0.3; x < len * 0.25; x += 6)                         // hatches
        p.fillRect(QRectF(x, -w / 2 + 2.5, 4, w - 5), rgba(44, 46, 56));
    disc(p, QPointF(-len / 2 + 5, 0), 1.3, rgba(255, 226, 170, 220));
    disc(p, QPointF(len / 2 - 2, 0), 1.1, rgba(255, 255, 255, 200));
    p.restore();
}
}

void harbour(QPainter &p, Prng &rng)
{
    // Breakwater with a lighthouse at its head.
    p.setPen(QPen(rgba(54, 58, 66), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The curve's last point is also the lighthouse position, so the two must move together.
    p.drawPath(smooth_open({{1312, 214}, {1300, 150}, {1290, 90}, {1268, 42}}));
    glow(p, QPointF(1268, 42), 18, rgba(255, 240, 190, 170));
    disc(p, QPointF(1268, 42), 2.5, rgba(255, 246, 220));
    const QPainterPath quay = harbour_shape();
    fill(p, quay, rgba(40, 42, 48));
    p.setPen(QPen(rgba(84, 86, 94), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(quay);
    // Finger piers with moored ships.
    for (int k = 0; k < 3; ++k) {
        const double x = 1146 + k * 38;
        // Piers reach y = 94, 2 px onto the quay, so no water shows between them.
        p.fillRect(QRectF(x, 40, 10, 54), rgba(48, 50, 56));
        p.fillRect(QRectF(x, 40, 10, 1.5), rgba(90, 92, 100));
        for (double y = 46; y < 92; y += 12) disc(p, QPointF(x + 5, y), 1, rgba(255, 220, 160, 150));
        // The second berth is left empty. A ship 11 px wide at x + 19 lies 3.5 px off its pier and
        // covers y = 42 to 82, short of the quay.
        if (k != 1) ship(p, QPointF(x + 19, 62), 40, 11, -90);
    }
    ship(p, QPointF(1330, 128), 46, 12, -70);   // waiting at anchor
    ship(p, QPointF(1372, 40), 36, 10, 160);
    // Container stacks and cranes on the quay.
    static const QColor boxes[] = {rgba(70, 42, 40), rgba(40, 52, 72), rgba(44, 62, 50), rgba(74, 64, 44)};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 7; ++c) {
            // About a quarter of the 21 places stay empty, and a colour is drawn only for the
            // others, so the use of random numbers varies from one seed to another.
            if (rng.chance(0.25)) continue;
            p.fillRect(QRectF(1140 + c * 14, 112 + r * 9, 12, 6), boxes[rng.irange(0, 3)]);
        }
    for (int k = 0; k < 3; ++k) {
        const double x = 1150 + k * 38;
        // Cranes stand at y = 100, between the quay's upper edge at 92 and the first containers at
        // 112.
        line(p, QPointF(x, 100), QPointF(x + 24, 100), rgba(120, 110, 70), 2);
        line(p, QPointF(x + 6, 96), QPointF(x + 6, 104), rgba(120, 110, 70), 2);
        disc(p, QPointF(x + 24, 100), 1.5, rgba(255, 80, 60, 200));
    }
    for (int k = 0; k < 5; ++k) glow(p, QPointF(1136 + k * 28, 150 + k * 5), 7, rgba(255, 220, 160, 150));
}

void radio(QPainter &p, Prng &rng)
{
    const QPointF mast(919, 420);
    const QRectF yard(858, 368, 128, 108);
    p.fillRect(yard, rgba(24, 26, 32));
    p.setPen(QPen(rgba(70, 74, 86, 170), 1.2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(yard);
    // The rings stand for radio waves only in looks: the outer one, at 74 px, runs beyond the yard
    // fence above and below.
    for (int r : {58, 74}) {
        p.setPen(QPen(rgba(120, 170, 230, r == 58 ? 55 : 35), 1.2, Qt::DashLine));
        p.drawEllipse(mast, r, r);
    }
    building(p, QRectF(866, 376, 38, 22), rgba(50, 52, 62));
    building(p, QRectF(936, 376, 42, 22), rgba(50, 52, 62));
    windows_row(p, QRectF(866, 376, 38, 22), rng, 0.35, false);
    windows_row(p, QRectF(936, 376, 42, 22), rng, 0.35, false);
    for (int i = 0; i < 3; ++i) {                                   // guy wires
        // Screen y points down, so -90 degrees is straight up, and the other two wires go down to
        // the right and left. The upper one passes between the two buildings.
        const double a = (-90 + i * 120) * M_PI / 180;
        const QPointF anchor = mast + QPointF(std::cos(a) * 50, std::sin(a) * 50);
        line(p, mast, anchor, rgba(150, 160, 180, 120), 1);
        p.fillRect(QRectF(anchor.x() - 3, anchor.y() - 3, 6, 6), rgba(70, 74, 86));
    }
    disc(p, mast, 6, rgba(120, 124, 136));
    // A small relay mast whose warning light shows beside the token.
    line(p, QPointF(972, 462), QPointF(950, 450), rgba(140, 150, 170, 110), 1);
    disc(p, QPointF(972, 462), 3, rgba(90, 94, 104));
    // About 68 px from the main mast, which is what keeps the red light clear of the middle.
    glow(p, QPointF(972, 462), 10, rgba(255, 60, 50, 220));
}

void airport(QPainter &p, Prng &rng)
{
    (void)rng;
    QPainterPath field;
    // The field ends at x = 1408, 6 px past the map's width, so its right border falls off the
    // image.
    field.addRoundedRect(QRectF(1052, 296, 356, 292), 14, 14);
    fill(p, field, rgba(20, 26, 24));
    p.setPen(QPen(rgba(70, 76, 70, 140), 1.2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawPath(field);
    struct Runway { QPointF a, b; double w; };
    const Runway runways[] = {{{1078, 548}, {1394, 506}, 22}, {{1096, 336}, {1386, 388}, 18}};
    // Taxiways first so the runways sit over them.
    const QColor taxi = rgba(40, 42, 48);
    // Each point lies on a runway. Clamping x to 1170 and 1270 bends the four taxiways to two
    // meeting points at y = 450, which the apron later covers: 1160 and 1150 both end at 1170.
    for (QPointF t : {QPointF(1160, 536), QPointF(1290, 520), QPointF(1150, 350), QPointF(1300, 374)})
        line(p, t, QPointF(std::clamp(t.x(), 1170.0, 1270.0), 450), taxi, 7);
    for (const Runway &r : runways) {
        const QPointF d = r.b - r.a;
        const double len = std::hypot(d.x(), d.y());
        const double ang = std::atan2(d.y(), d.x()) * 180 / M_PI;
        p.save();
        // From here the runway starts at the origin and runs along x, so the markings need only
        // its length and width. For the first runway that is about 319 px, tilted by about -7.6
        // degrees.
        p.translate(r.a);
        p.rotate(ang);
        p.fillRect(QRectF(0, -r.w / 2, len, r.w), rgba(44, 46, 52));
        p.setPen(QPen(rgba(150, 150, 150, 110), 1.5, Qt::CustomDashLine));
        QPen dash(rgba(160, 160, 160, 110), 1.5);
        // Qt counts dash lengths in pen widths, so 6 at a width of 1.5 is 9 px of line and 9 px of
        // gap.
        dash.setDashPattern({6, 6});
        p.setPen(dash);
        // The 14 px inset keeps the centre line clear of the threshold stripes, which end at 11.
        p.drawLine(QPointF(14, 0), QPointF(len - 14, 0));
        // The stripe count follows the width: 22 px gives six, 18 px gives five.
        for (double y = -r.w / 2 + 3; y < r.w / 2 - 2; y += 3) {  // threshold stripes
            p.fillRect(QRectF(3, y, 8, 1.5), rgba(170, 170, 170, 110));
            p.fillRect(QRectF(len - 11, y, 8, 1.5), rgba(170, 170, 170, 110));
        }
        for (double x = 0; x <= len; x += 16)
            for (double y : {-r.w / 2 - 1.5, r.w / 2 + 1.5}) disc(p, QPointF(x, y), 1.1, rgba(255, 236, 190, 150));
        p.restore();
    }
    // Hangars on the west side, and blue lamps down the taxiways.
    for (int k = 0; k < 3; ++k) {
        const QRectF hangar(1070 + k * 30, 420, 24, 30);
        building(p, hangar, rgba(46, 50, 56));
        for (double y = hangar.top() + 4; y < hangar.bottom() - 2; y += 5)
            line(p, QPointF(hangar.left() + 2, y), QPointF(hangar.right() - 2, y), rgba(58, 62, 70), 1, Qt::FlatCap);
    }
    // Repeats the taxiway points and the clamp from above; change both places together or the
    // lamps leave the tarmac.
    for (QPointF t : {QPointF(1160, 536), QPointF(1290, 520), QPointF(1150, 350), QPointF(1300, 374)}) {
        const QPointF e(std::clamp(t.x(), 1170.0, 1270.0), 450);
        // Steps by fraction of the length, so every taxiway has eight lamps, from 0.1 to 0.94, and
        // none at its ends.
        for (double k = 0.1; k < 0.95; k += 0.12) disc(p, t + (e - t) * k, 1.1, rgba(110, 160, 255, 170));
    }
    // Apron, parked aircraft, terminal and tower.
    p.fillRect(QRectF(1150, 443, 144, 36), rgba(36, 38, 44));
    for (int k = 0; k < 5; ++k) {
        const QPointF c(1166 + k * 28, 464);
        // The tail bar sits at the lower end, so the aircraft face the terminal above them.
        line(p, c + QPointF(0, -8), c + QPointF(0, 9), rgba(150, 154, 164), 3);
        line(p, c + QPointF(-9, 0), c + QPointF(9, 0), rgba(150, 154, 164), 2.5);
        line(p, c + QPointF(-4, 8), c + QPointF(4, 8), rgba(150, 154, 164), 1.5);
    }
    building(p, QRectF(1158, 414, 128, 28), rgba(56, 58, 68));
    windows_row(p, QRectF(1160, 416, 124, 6), rng, 0.7, false);
    windows_row(p, QRectF(1160, 434, 124, 6), rng, 0.7, true);
    disc(p, QPointF(1306, 424), 7, rgba(60, 64, 74));
    glow(p, QPointF(1306, 424), 14, rgba(120, 220, 160, 140));
    glow(p, QPointF(1221, 435), 100, rgba(200, 220, 255, 26));
}

void police(QPainter &p, Prng &rng)
{
    const QRectF yard(958, 768, 140, 118);
    p.fillRect(yard, rgba(24, 28, 38));
    p.setPen(QPen(rgba(80, 88, 110), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(yard);
    glow(p, QPointF(1027, 826), 110, rgba(70, 120, 230, 36));
    // Cross-shaped headquarters.
    const QColor roof = rgba(52, 58, 74);
    building(p, QRectF(980, 808, 94, 36), roof);
    building(p, QRectF(1008, 782, 38, 90), roof);
    // Repaints the first arm because the second one's shadow and edge strips fall across it.
    // Without this the crossing would show a seam. It must come before the windows, which it would
    // wipe out.
    p.fillRect(QRectF(980, 808, 94, 36), roof);
    windows_row(p, QRectF(982, 810, 90, 32), rng, 0.3, false);
    windows_row(p, QRectF(1010, 784, 34, 86), rng, 0.3, false);
    // Patrol cars with their lamps, and a helipad.
    for (int k = 0; k < 6; ++k) {
        const QRectF car(964 + k * 12, 772, 7, 11);
        p.fillRect(car, rgba(70, 76, 96));
        // Lamp colours alternate by index: even cars red, odd cars blue.
        disc(p, car.center(), 1.3, k % 2 ? rgba(80, 140, 255, 230) : rgba(255, 70, 60, 230));
    }
    // Fits in the lower right corner, clear of both arms, which end at x = 1046 and y = 844 on
    // that side.
    disc(p, QPointF(1076, 866), 13, rgba(40, 44, 54));
    p.setPen(QPen(rgba(150, 156, 170, 110), 1.2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(1076, 866), 10, 10);
    for (QPointF g : {yard.topLeft(), yard.topRight(), yard.bottomLeft(), yard.bottomRight()})
        glow(p, g, 12, rgba(150, 190, 255, 130));
}
}
