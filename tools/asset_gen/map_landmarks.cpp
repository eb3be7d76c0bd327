/*
 * Paints the central and western landmarks of the city map in fixed map pixels, and sets the order
 * in which the landmarks of both regions are drawn. One random generator runs through the drawings
 * in turn, so a change in how many numbers one of them takes alters the trees, windows and blocks
 * of those after it. Paint only ever covers what is already there, so a drawing broadly goes from
 * ground and trees to roofs, and then to lit windows and lamps. Small helpers for trees, windows
 * and roofs are shared with the eastern landmarks.
 */
#include "map_landmarks.h"

#include <QPainter>
#include <QRadialGradient>
#include <cmath>

#include "paint_util.h"

using namespace Paint;

namespace Landmarks {
// The calls share one generator, so their order is part of the result: moving a call that takes
// random numbers changes its own details and those of the calls it passes.
void draw_all(QPainter &p, const CityMap::Layout &lay, Prng &rng)
{
    (void)lay;
    park(p, rng);
    old_quarter(p, rng);
    university(p, rng);
    garrison(p, rng);
    army_hq(p, rng);
    parliament(p, rng);
    palace(p, rng);
    square(p, rng);
    radio(p, rng);
    airport(p, rng);
    police(p, rng);
    harbour(p, rng);
    station(p, rng);
    // Takes no generator, so changes inside the bridge cannot disturb the random details of other
    // landmarks.
    bridge(p);
}

// Scatters trees by rejection: each try picks a point in the bounding box and is dropped if it
// misses the area. count is therefore the number of tries, not of trees. The ring around the
// square fills about 23% of its box, so 80 tries leave about 18 trees there. Only the centre is
// tested, so a crown can hang over the edge by up to rmax.
void trees(QPainter &p, const QPainterPath &area, int count, Prng &rng, double rmin, double rmax)
{
    const QRectF box = area.boundingRect();
    for (int i = 0; i < count; ++i) {
        const QPointF c(rng.range(box.left(), box.right()), rng.range(box.top(), box.bottom()));
        if (!area.contains(c)) continue;
        const double r = rng.range(rmin, rmax);
        // Shadow, crown, then a paler spot up and to the left, so the light seems to come from the
        // top left, as it does on the buildings.
        disc(p, c + QPointF(1.2, 1.5), r, rgba(8, 14, 10, 150));
        disc(p, c, r, rgba(22 + rng.irange(0, 8), 44 + rng.irange(0, 12), 30 + rng.irange(0, 8)));
        disc(p, c - QPointF(r * 0.3, r * 0.3), r * 0.45, rgba(40, 66, 46, 90));
    }
}

// Walks a grid of 2 px windows, 4 px apart across and 5 px down, and lights each cell with chance
// p_lit. The limits keep a margin inside r, so a strip less than 5 px high gets no window at all.
// The palace front, 102 by 8, gives one row of 25 cells, of which about 14 light up at 0.55.
void windows_row(QPainter &p, QRectF r, Prng &rng, double p_lit, bool warm)
{
    p.save();
    // Without smoothing, and with corners rounded down below, windows stay crisp 2 px squares when
    // the painter is not rotated or scaled. The save and restore pair hands the caller its old
    // setting back.
    p.setRenderHint(QPainter::Antialiasing, false);
    for (double y = r.top() + 2; y + 2 <= r.bottom() - 1; y += 5)
        for (double x = r.left() + 2; x + 2 <= r.right() - 1; x += 4)
            if (rng.chance(p_lit)) {
                // The brightness is drawn only for lit cells, so the quantity of random numbers
                // used depends on how many windows light up.
                const QColor c = warm ? rgba(255, 200, 120, rng.irange(90, 170)) : rgba(210, 225, 255, rng.irange(70, 130));
                p.fillRect(QRectF(std::floor(x), std::floor(y), 2, 2), c);
            }
    p.restore();
}

// Draws a flat roof with a shadow 2 px down and to the right, and thin edge strips on the two
// opposite sides. The shadow lands on whatever is already painted, including a neighbouring roof,
// so the order of touching buildings shows. It uses fillRect alone and leaves the caller's pen and
// brush as they were.
void building(QPainter &p, const QRectF &r, const QColor &roof)
{
    p.fillRect(r.translated(2, 2), rgba(6, 8, 12, 140));
    p.fillRect(r, roof);
    p.fillRect(QRectF(r.left(), r.top(), r.width(), 1.2), shade(roof, 14));
    p.fillRect(QRectF(r.left(), r.top(), 1.2, r.height()), shade(roof, 8));
}

void palace(QPainter &p, Prng &rng)
{
    const QRectF grounds(540, 334, 214, 174);
    QPainterPath g;
    g.addRoundedRect(grounds, 8, 8);
    fill(p, g, rgba(18, 30, 24));
    p.setPen(QPen(rgba(70, 70, 76), 2));
    // An outline call also fills with the current brush, so without this the border would paint
    // over the grounds.
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(grounds, 8, 8);
    // Formal gardens: mirrored parterres either side of the axis.
    for (int side : {-1, 1})
        for (int k = 0; k < 2; ++k) {
            // A bed is placed by its left edge, so the left side subtracts the 22 px width to
            // mirror properly. For k = 0 the beds span 585 to 607 and 687 to 709, each starting 40
            // px from the axis at 647.
            const QRectF bed(647 + side * (40 + k * 28) - (side < 0 ? 22 : 0), 462, 22, 34);
            p.fillRect(bed, rgba(26, 46, 32));
            p.setPen(QPen(rgba(40, 64, 46), 1));
            p.drawLine(bed.topLeft(), bed.bottomRight());
            p.drawLine(bed.topRight(), bed.bottomLeft());
        }
    p.fillRect(QRectF(637, 440, 20, 68), rgba(46, 46, 50));          // axis path
    p.fillRect(QRectF(546, 352, 202, 8), rgba(34, 36, 40));          // rear drive
    trees(p, [] { QPainterPath t; t.addRect(QRectF(548, 340, 198, 12)); return t; }(), 40, rng, 3, 5);
    // Lawns and tree rows down both sides of the grounds.
    for (double x : {545.0, 741.0}) {
        p.fillRect(QRectF(x, 366, 9, 130), rgba(22, 38, 28));
        // These rows are evenly spaced and use no random numbers: y runs from 372 to 482, twelve
        // trees a side.
        for (double y = 372; y < 492; y += 10) disc(p, QPointF(x + 4.5, y), 3.4, rgba(26, 48, 32));
    }
    // Laid before the roofs so that it lights the grounds and not the palace itself.
    glow(p, QPointF(647, 421), 130, rgba(255, 200, 120, 40));
    // H-shaped palace.
    const QColor roof = rgba(58, 58, 66);
    // The centre block runs 4 px under each wing (592 to 596 and 698 to 702), so no gap shows at
    // the joints. The whole H is centred on x = 647.
    building(p, QRectF(592, 399, 110, 40), roof);
    building(p, QRectF(570, 372, 26, 94), roof);
    building(p, QRectF(698, 372, 26, 94), roof);
    p.fillRect(QRectF(636, 390, 22, 10), shade(roof, 10));          // portico
    // Roof ridges and a cupola over the centre.
    line(p, QPointF(598, 419), QPointF(696, 419), shade(roof, 16), 1.2, Qt::FlatCap);
    line(p, QPointF(583, 376), QPointF(583, 462), shade(roof, 16), 1.2, Qt::FlatCap);
    line(p, QPointF(711, 376), QPointF(711, 462), shade(roof, 16), 1.2, Qt::FlatCap);
    disc(p, QPointF(647, 419), 13, shade(roof, 12));
    ring(p, QPointF(647, 419), 13, shade(roof, 26), 1.2);
    windows_row(p, QRectF(596, 400, 102, 8), rng, 0.55, true);
    windows_row(p, QRectF(572, 374, 22, 90), rng, 0.35, true);
    windows_row(p, QRectF(700, 374, 22, 90), rng, 0.35, true);
    disc(p, QPointF(647, 478), 9, rgba(16, 30, 46));               // fountain
    ring(p, QPointF(647, 478), 9, rgba(64, 68, 78), 1.5);
    disc(p, QPointF(647, 478), 2, rgba(140, 170, 200, 110));
    // Lamps at x = 631 and 663 flank the 20 px path, just inside the lower edge of the grounds.
    for (int side : {-1, 1})                                          // gate lamps
        glow(p, QPointF(647 + side * 16, 506), 9, rgba(255, 210, 140, 170));
}

// Builds up in layers around one centre: court, lawn with trees, wings, round drum, columns, dome.
// The drum has radius 44 and reaches x = 610 to 698, which covers the inner 4 px of both wings and
// hides their ends.
void parliament(QPainter &p, Prng &rng)
{
    const QPointF c(654, 145);
    QPainterPath court;
    court.addEllipse(c, 92, 74);
    fill(p, court, rgba(34, 38, 48));
    QPainterPath lawn;
    lawn.addEllipse(c, 84, 66);
    QPainterPath inner;
    inner.addEllipse(c, 52, 52);
    fill(p, lawn.subtracted(inner), rgba(20, 34, 26));
    trees(p, lawn.subtracted(inner), 70, rng, 2.5, 4.5);
    p.fillRect(QRectF(644, 190, 20, 32), rgba(44, 46, 54));          // steps to the avenue
    glow(p, c, 110, rgba(180, 200, 255, 30));
    const QColor roof = rgba(56, 60, 72);
    building(p, QRectF(566, 128, 48, 36), roof);                      // wings
    building(p, QRectF(694, 128, 48, 36), roof);
    windows_row(p, QRectF(568, 130, 44, 32), rng, 0.4, false);
    windows_row(p, QRectF(696, 130, 44, 32), rng, 0.4, false);
    disc(p, c + QPointF(2, 3), 44, rgba(5, 6, 10, 150));
    disc(p, c, 44, rgba(50, 54, 66));
    for (int i = 0; i < 28; ++i) {                                    // colonnade
        const double a = i * 2 * M_PI / 28;
        // Radius 40 puts the columns on the open rim between the dome at 33 and the drum's edge at
        // 44.
        disc(p, c + QPointF(std::cos(a) * 40, std::sin(a) * 40), 1.6, rgba(160, 160, 170, 180));
    }
    // The gradient centre is moved up and left to match the light on the roofs. The far edge of
    // the dome lies about 47 px from it, beyond the radius of 40, where Qt simply carries on the
    // last colour.
    QRadialGradient dome(c - QPointF(10, 10), 40);
    dome.setColorAt(0, rgba(110, 118, 138));
    dome.setColorAt(1, rgba(44, 50, 64));
    p.setPen(Qt::NoPen);
    p.setBrush(dome);
    p.drawEllipse(c, 33, 33);
    for (int i = 0; i < 12; ++i) {                                    // dome ribs
        const double a = i * 2 * M_PI / 12;
        // Ribs begin at radius 8, just clear of the 7 px cap drawn last.
        line(p, c + QPointF(std::cos(a) * 8, std::sin(a) * 8), c + QPointF(std::cos(a) * 33, std::sin(a) * 33),
             rgba(30, 34, 44, 120), 1);
    }
    disc(p, c, 7, rgba(140, 146, 160));
}

void square(QPainter &p, Prng &rng)
{
    const QPointF c(802, 609);
    QPainterPath ring_trees, inner;
    ring_trees.addEllipse(c, 76, 76);
    inner.addEllipse(c, 64, 64);
    fill(p, ring_trees, rgba(20, 32, 26));
    trees(p, ring_trees.subtracted(inner), 80, rng, 2.5, 4);
    // Must follow the trees: crowns centred just outside radius 64 lean inwards by up to 4 px, and
    // the paving trims them to a clean circle.
    disc(p, c, 64, rgba(46, 48, 56));
    for (int r : {54, 40, 26}) ring(p, c, r, rgba(62, 64, 74), 1.2);
    for (int i = 0; i < 16; ++i) {
        const double a = i * M_PI / 8;
        // Spokes start at 16 because the monument's base covers everything up to 15.
        line(p, c + QPointF(std::cos(a) * 16, std::sin(a) * 16), c + QPointF(std::cos(a) * 64, std::sin(a) * 64),
             rgba(60, 62, 72, 150), 1);
    }
    ring(p, c, 64, rgba(80, 82, 92), 1.5);
    for (int i = 0; i < 12; ++i) {                                    // lamps on the rim
        // The 0.26 is about 15 degrees, half the 30 degree spacing, so no lamp falls on the
        // horizontal or vertical axis.
        const double a = i * M_PI / 6 + 0.26;
        glow(p, c + QPointF(std::cos(a) * 59, std::sin(a) * 59), 6, rgba(255, 214, 150, 200));
    }
    // The monument on its stepped base.
    disc(p, c, 15, rgba(58, 60, 68));
    ring(p, c, 15, rgba(84, 86, 96), 1.2);
    p.fillRect(QRectF(c.x() - 8, c.y() - 8, 16, 16), rgba(78, 80, 90));
    p.fillRect(QRectF(c.x() - 4, c.y() - 4, 8, 8), rgba(130, 132, 142));
}

// Trees go down before the halls, which then cover any that fall on their sites. Only the middle,
// with the quad and main hall, is kept free of tree centres.
void university(QPainter &p, Prng &rng)
{
    const QRectF campus(250, 484, 232, 182);
    QPainterPath g;
    g.addRoundedRect(campus, 12, 12);
    fill(p, g, rgba(18, 30, 23));
    // Quad south of the main hall, crossed by two diagonal paths.
    const QRectF quad(310, 584, 110, 64);
    p.fillRect(quad, rgba(24, 42, 30));
    line(p, quad.topLeft(), quad.bottomRight(), rgba(48, 52, 50), 2.5);
    line(p, quad.topRight(), quad.bottomLeft(), rgba(48, 52, 50), 2.5);
    // Runs the full depth on purpose of order: the main hall, painted later, hides the part from y
    // = 546 to 576.
    line(p, QPointF(365, 540), QPointF(365, 664), rgba(48, 52, 50), 3);
    QPainterPath outer;
    outer.addRoundedRect(campus.adjusted(4, 4, -4, -4), 10, 10);
    QPainterPath keep;
    keep.addRect(QRectF(296, 520, 140, 134));
    trees(p, outer.subtracted(keep), 90, rng, 2.5, 5);
    const QColor roof = rgba(52, 46, 46);
    const QRectF halls[] = {{262, 498, 36, 70}, {262, 584, 36, 66}, {432, 498, 38, 64}, {432, 580, 38, 70},
                            {310, 494, 40, 20}, {380, 494, 40, 20}};
    for (const QRectF &h : halls) {
        // Each hall takes a small random roof tint and one coin toss for warm or cool light, so a
        // hall's windows share one colour family.
        building(p, h, shade(roof, rng.irange(-4, 4)));
        windows_row(p, h.adjusted(1, 1, -1, -1), rng, 0.22, rng.chance(0.5));
    }
    // Main hall with its clock tower over the point.
    building(p, QRectF(318, 546, 94, 30), rgba(62, 54, 52));
    windows_row(p, QRectF(320, 548, 90, 26), rng, 0.35, true);
    p.fillRect(QRectF(357, 554, 16, 16), rgba(84, 74, 70));
    disc(p, QPointF(365, 562), 4, rgba(230, 220, 180, 200));
    glow(p, QPointF(365, 574), 90, rgba(255, 210, 150, 26));
}

// Fills an ellipse with a loose grid of distorted blocks, then covers its cut edge with the ring
// road. Spacing is drawn afresh after each block and row, so columns do not line up from row to
// row.
void old_quarter(QPainter &p, Prng &rng)
{
    const QPointF c(690, 824);
    QPainterPath area;
    area.addEllipse(c, 136, 104);
    fill(p, area, rgba(27, 26, 31));
    p.save();
    // The clip is set before the translate and rotate, so it stays an upright ellipse in map
    // coordinates while the blocks inside it tilt by 9 degrees.
    p.setClipPath(area);
    p.translate(c);
    p.rotate(-9);
    // Small crooked blocks on narrow lanes.
    for (double y = -120; y < 120; y += rng.range(22, 30))
        for (double x = -150; x < 150; x += rng.range(20, 30)) {
            const double w = rng.range(14, 24), h = rng.range(13, 20);
            const double j = 2.5;
            // Each corner shifts by up to 2.5 px on its own, which makes the blocks crooked. The
            // corners must stay in this order round the block, or the outline would cross itself.
            std::vector<QPointF> q{{x + rng.range(-j, j), y + rng.range(-j, j)},
                                   {x + w + rng.range(-j, j), y + rng.range(-j, j)},
                                   {x + w + rng.range(-j, j), y + h + rng.range(-j, j)},
                                   {x + rng.range(-j, j), y + h + rng.range(-j, j)}};
            const QColor roof = rgba(38 + rng.irange(-4, 4), 33 + rng.irange(-3, 3), 36 + rng.irange(-3, 3));
            fill(p, polygon(q).translated(1.2, 1.2), rgba(10, 8, 10, 110));
            fill(p, polygon(q), roof);
            // At most four windows, placed at least 2 px from the block's nominal edges before
            // rounding down. With w = 14 the offset is 2 to 10, so a 2 px window ends by 12.
            const int n = rng.irange(0, 4);
            for (int k = 0; k < n; ++k)
                p.fillRect(QRectF(std::floor(x + rng.range(2, w - 4)), std::floor(y + rng.range(2, h - 4)), 2, 2),
                           rgba(255, 190, 100, rng.irange(90, 180)));
        }
    // The tilt, shift and clip must end here: the road lies partly outside the clip, and c would
    // otherwise be added twice.
    p.restore();
    // The ring road where the old walls stood.
    p.setBrush(Qt::NoBrush);
    // A dark 11 px stroke under a 7 px one leaves a 2 px kerb on each side. The wide stroke also
    // hides the ragged clip edge at 136.
    p.setPen(QPen(rgba(14, 17, 24), 11));
    p.drawEllipse(c, 138, 106);
    p.setPen(QPen(rgba(38, 43, 56), 7));
    p.drawEllipse(c, 138, 106);
    for (int i = 0; i < 60; ++i) {
        const double a = i * 2 * M_PI / 60;
        // Uses the road's own two radii, 138 and 106, to keep the lamps on its centre line.
        disc(p, c + QPointF(std::cos(a) * 138, std::sin(a) * 106), 1.2, rgba(255, 214, 150, 130));
    }
    // The little church square at the point.
    disc(p, c, 28, rgba(52, 46, 44));
    ring(p, c, 28, rgba(74, 66, 60), 1.5);
    disc(p, c, 6, rgba(22, 40, 60));
    glow(p, c, 60, rgba(255, 190, 110, 45));
}

// Draws a level bridge about its own centre and lets the painter turn it, so local x runs along
// the deck and y across it. At 104 degrees the deck's ends fall near (415, 793) and (393, 879).
void bridge(QPainter &p)
{
    const QPointF c(404, 836);
    const double angle = 14 + 90;  // across the river
    p.save();
    p.translate(c);
    p.rotate(angle);
    p.fillRect(QRectF(-46, -13, 92, 26), rgba(6, 12, 20, 170));     // shadow on the water
    // Piers are 28 px long against a 20 px deck, so 4 px stays visible on each side once the deck
    // covers them.
    for (int x : {-14, 14}) p.fillRect(QRectF(x - 3, -14, 6, 28), rgba(40, 44, 52));  // piers
    p.fillRect(QRectF(-44, -10, 88, 20), rgba(62, 64, 72));
    p.fillRect(QRectF(-44, -10, 88, 2), rgba(110, 112, 120));
    p.fillRect(QRectF(-44, 8, 88, 2), rgba(110, 112, 120));
    // Five steps from -38 to 38 give ten lamps, set on the middle of the 2 px edge strips.
    for (double x = -38; x <= 38; x += 19)
        for (int y : {-9, 9}) glow(p, QPointF(x, y), 5, rgba(255, 214, 150, 200));
    p.restore();
}

void station(QPainter &p, Prng &rng)
{
    const QRectF forecourt(322, 962, 162, 30);
    p.fillRect(forecourt, rgba(42, 42, 48));
    // Platform canopies over the tracks.
    for (int k = 0; k < 3; ++k)
        p.fillRect(QRectF(300, 1036 + k * 13, 220, 6), rgba(48, 50, 58));
    // Annexes and a taxi rank either side of the hall.
    building(p, QRectF(322, 996, 12, 32), rgba(48, 46, 50));
    building(p, QRectF(468, 996, 14, 32), rgba(48, 46, 50));
    for (int k = 0; k < 4; ++k) p.fillRect(QRectF(326 + k * 10, 968, 6, 10), rgba(110, 96, 50));
    // Hall with a barrel roof.
    const QRectF hall(338, 988, 126, 48);
    building(p, hall, rgba(58, 54, 56));
    for (double x = hall.left() + 6; x < hall.right(); x += 8)
        line(p, QPointF(x, hall.top() + 2), QPointF(x, hall.bottom() - 2), rgba(80, 76, 78), 1.2, Qt::FlatCap);
    // A strip 6 px high has room for exactly one row of windows.
    windows_row(p, QRectF(338, 988, 126, 6), rng, 0.6, true);
    disc(p, QPointF(401, 975), 6, rgba(230, 220, 180, 180));     // clock over the entrance
    glow(p, QPointF(401, 1000), 80, rgba(255, 210, 150, 40));
}

void garrison(QPainter &p, Prng &rng)
{
    const QRectF camp(182, 296, 186, 154);
    p.fillRect(camp, rgba(24, 28, 22));
    p.setPen(QPen(rgba(92, 96, 80, 160), 1.5, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(camp);
    // Parade ground at the point.
    const QRectF parade(226, 340, 96, 64);
    // Centred on (274, 372), so the middle of the camp stays open.
    p.fillRect(parade, rgba(40, 42, 36));
    p.setPen(QPen(rgba(70, 72, 60), 1));
    p.drawRect(parade.adjusted(5, 5, -5, -5));
    // Rows of barracks around it.
    const QColor roof = rgba(44, 50, 38);
    for (int k = 0; k < 4; ++k) {
        building(p, QRectF(192, 306 + k * 36, 26, 12), roof);
        building(p, QRectF(330, 306 + k * 36, 28, 12), roof);
        // Each block has two rows of six cells, so a chance of 0.25 lights about three windows.
        windows_row(p, QRectF(192, 306 + k * 36, 26, 12), rng, 0.25, true);
        windows_row(p, QRectF(330, 306 + k * 36, 28, 12), rng, 0.25, true);
    }
    for (int k = 0; k < 3; ++k) building(p, QRectF(232 + k * 30, 412, 24, 12), roof);
    for (int k = 0; k < 4; ++k) building(p, QRectF(230 + k * 24, 308, 18, 10), roof);
    // Vehicles lined up by the gate.
    for (int k = 0; k < 6; ++k) p.fillRect(QRectF(232 + k * 15, 430, 9, 5), rgba(60, 66, 50));
    // Watchtowers at the corners with lamps.
    for (QPointF t : {camp.topLeft(), camp.topRight(), camp.bottomLeft(), camp.bottomRight()}) {
        p.fillRect(QRectF(t.x() - 4, t.y() - 4, 8, 8), rgba(70, 74, 62));
        glow(p, t, 16, rgba(255, 230, 170, 110));
    }
}

void army_hq(QPainter &p, Prng &rng)
{
    const QRectF grounds(286, 74, 182, 138);
    p.fillRect(grounds, rgba(22, 28, 24));
    p.setPen(QPen(rgba(86, 90, 80, 180), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(grounds);
    QPainterPath rim;
    rim.addRect(grounds.adjusted(3, 3, -3, -3));
    QPainterPath keep;
    // Tree centres stay in the band outside this rectangle. It starts 6 px left of the offices and
    // 4 px above them, so crowns of at most 4 px do not reach under the roofs.
    keep.addRect(grounds.adjusted(22, 18, -22, -18));
    trees(p, rim.subtracted(keep), 60, rng, 2.5, 4);
    // A square ring of offices around a courtyard.
    const QRectF outer(314, 96, 120, 92);
    building(p, outer, rgba(52, 56, 50));
    // The ring is one solid roof with a courtyard painted on top, not four wings. It leaves 22 px
    // of roof at the sides and 20 px above and below.
    p.fillRect(outer.adjusted(22, 20, -22, -20), rgba(30, 40, 32));
    p.fillRect(outer.adjusted(27, 25, -27, -25), rgba(40, 50, 40));
    windows_row(p, QRectF(outer.left() + 2, outer.top() + 2, outer.width() - 4, 16), rng, 0.35, false);
    windows_row(p, QRectF(outer.left() + 2, outer.bottom() - 18, outer.width() - 4, 16), rng, 0.35, false);
    // The side strips start and stop where the courtyard does, so they do not overlap the top and
    // bottom strips and double the lights at the corners.
    windows_row(p, QRectF(outer.left() + 2, outer.top() + 20, 18, outer.height() - 40), rng, 0.3, false);
    windows_row(p, QRectF(outer.right() - 20, outer.top() + 20, 18, outer.height() - 40), rng, 0.3, false);
    // Starts 2 px inside the roof edge at y = 188, which hides the building's shadow where the
    // drive meets it.
    p.fillRect(QRectF(362, 186, 24, 26), rgba(44, 46, 48));           // gate drive
    for (int side : {-1, 1}) glow(p, QPointF(374 + side * 16, 210), 8, rgba(255, 220, 160, 170));
}
}
