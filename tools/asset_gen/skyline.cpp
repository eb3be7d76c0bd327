/*
 * Paints a night skyline from back to front, each step covering part of the one before: sky,
 * searchlights, far row, mist, middle row, rotunda, front row and a dark fade at the ground. The
 * mood picks the palette and decides whether the moon, searchlights and rotunda appear. One Prng
 * seeded by the caller runs through the sky and then the rows, so adding, removing or moving a
 * draw changes the random shapes that come after it.
 */
#include "skyline.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>

#include "paint_util.h"
#include "prng.h"

using namespace Paint;

namespace Skyline {
namespace {
// The layers run from the far row to the front one, each darker than the last. The alpha of glow
// sets the strength of both the horizon light and the mist.
struct Palette {
    QColor sky_top, sky_horizon, glow;
    QColor layers[3];
};

Palette palette(Mood m)
{
    switch (m) {
    case Mood::Alarm:
        return {rgba(4, 4, 10), rgba(46, 20, 30), rgba(255, 90, 40, 90),
                {rgba(26, 16, 28), rgba(13, 10, 18), rgba(5, 4, 8)}};
    case Mood::Ember:
        return {rgba(5, 6, 12), rgba(42, 26, 38), rgba(255, 140, 70, 75),
                {rgba(22, 18, 32), rgba(12, 11, 20), rgba(5, 5, 9)}};
    case Mood::Calm:
        break;
    }
    return {rgba(3, 5, 12), rgba(18, 24, 46), rgba(110, 140, 255, 45),
            {rgba(16, 20, 38), rgba(9, 11, 23), rgba(4, 5, 10)}};
}

void sky(QPainter &p, const Palette &pal, Mood mood, int w, int h, Prng &rng)
{
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, pal.sky_top);
    // A straight blend would be about 65% of the way to the horizon colour here (0.55 / 0.85).
    // Holding it at 45% keeps the upper sky darker.
    g.setColorAt(0.55, mix(pal.sky_top, pal.sky_horizon, 0.45));
    g.setColorAt(0.85, pal.sky_horizon);
    g.setColorAt(1, pal.sky_horizon);
    p.fillRect(QRectF(0, 0, w, h), g);
    QRadialGradient hg(QPointF(w * 0.5, h * 0.95), w * 0.6);
    hg.setColorAt(0, pal.glow);
    QColor clear = pal.glow;
    clear.setAlpha(0);
    hg.setColorAt(1, clear);
    p.fillRect(QRectF(0, 0, w, h), hg);
    for (int i = 0; i < 220; ++i) {
        // The power crowds stars towards the top: a draw of 0.5 becomes about 0.33, which puts the
        // star near 0.2 h instead of 0.31 h.
        const QPointF c(rng.range(0, w), std::pow(rng.uniform(), 1.6) * h * 0.62);
        // Stars fade as they near the bottom of their band at 0.62 h. Halfway down, the alpha lies
        // between 30 and 100.
        const int a = int((1 - c.y() / (h * 0.62)) * rng.range(60, 200));
        disc(p, c, rng.range(0.5, 1.3), rgba(220, 225, 255, a));
    }
    if (mood == Mood::Calm) {
        const QPointF moon(w * 0.8, h * 0.2);
        glow(p, moon, h * 0.22, rgba(170, 190, 255, 50));
        disc(p, moon, h * 0.042, rgba(226, 228, 214));
        // The three darker spots scale with h like the moon and stay inside its 0.042 h radius;
        // the farthest reaches about 0.026 h from its centre.
        disc(p, moon + QPointF(-h * 0.012, h * 0.008), h * 0.009, rgba(200, 202, 192));
        disc(p, moon + QPointF(h * 0.014, -h * 0.01), h * 0.006, rgba(204, 206, 196));
        disc(p, moon + QPointF(h * 0.01, h * 0.018), h * 0.005, rgba(206, 208, 198));
    }
}

void searchlights(QPainter &p, int w, int h)
{
    struct Beam { double x, angle, alpha; };
    // Angles are in degrees with y pointing down, so -90 is straight up, -62 leans right and -118
    // leans left. x is a fraction of the width.
    const Beam beams[] = {{0.22, -62, 46}, {0.58, -104, 38}, {0.83, -118, 50}, {0.12, -80, 26}};
    for (const Beam &b : beams) {
        // The feet sit below the far row's highest possible roofline of 0.78 h, so the buildings
        // painted next cover them except in the gaps between blocks.
        const QPointF base(w * b.x, h * 0.86);
        const double len = h * 1.3;
        const double a = b.angle * M_PI / 180, spread = 0.045;
        const QPointF tip1 = base + QPointF(std::cos(a - spread) * len, std::sin(a - spread) * len);
        const QPointF tip2 = base + QPointF(std::cos(a + spread) * len, std::sin(a + spread) * len);
        QLinearGradient g(base, (tip1 + tip2) / 2);
        g.setColorAt(0, rgba(230, 230, 255, int(b.alpha)));
        g.setColorAt(1, rgba(230, 230, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPolygon(QPolygonF({base, tip1, tip2}));
    }
}

// Sizes are multiples of scale around the centre line cx, measured up from base. Later parts
// overlap earlier ones, so the painting order matters.
void rotunda(QPainter &p, const QColor &col, double cx, double base, double scale, bool lit)
{
    const double s = scale;
    p.setPen(Qt::NoPen);
    p.setBrush(col);
    p.drawRect(QRectF(cx - 260 * s, base - 70 * s, 520 * s, 70 * s));   // wings
    p.drawRect(QRectF(cx - 120 * s, base - 130 * s, 240 * s, 130 * s));  // drum
    QPainterPath dome;
    dome.moveTo(cx - 110 * s, base - 130 * s);
    // With both control points at 250, the curve peaks at 130 + 0.75 * 120 = 220 above base. The
    // lantern starts at 218 and the flagpole at 260, each sinking 2 units into the part below so
    // that no gap shows.
    dome.cubicTo(cx - 110 * s, base - 250 * s, cx + 110 * s, base - 250 * s, cx + 110 * s, base - 130 * s);
    dome.closeSubpath();
    p.drawPath(dome);
    // Rim light from the glow behind, so the silhouette reads.
    p.setPen(QPen(lit ? rgba(255, 150, 100, 90) : rgba(255, 190, 140, 60), 2 * s));
    p.setBrush(Qt::NoBrush);
    p.drawPath(dome);
    p.drawLine(QPointF(cx - 260 * s, base - 70 * s), QPointF(cx - 120 * s, base - 70 * s));
    p.drawLine(QPointF(cx + 120 * s, base - 70 * s), QPointF(cx + 260 * s, base - 70 * s));
    p.setPen(Qt::NoPen);
    p.setBrush(col);
    p.drawRect(QRectF(cx - 14 * s, base - 262 * s, 28 * s, 44 * s));     // lantern
    p.drawRect(QRectF(cx - 2 * s, base - 300 * s, 4 * s, 40 * s));        // flagpole
    QPainterPath flag = polygon({{cx + 2 * s, base - 300 * s}, {cx + 46 * s, base - 292 * s}, {cx + 2 * s, base - 282 * s}});
    p.fillPath(flag, lit ? rgba(120, 30, 30) : shade(col, 10));
    if (lit) {
        // Floodlit colonnade.
        for (int i = 0; i < 11; ++i) {
            const double x = cx - 100 * s + i * 20 * s;
            p.fillRect(QRectF(x, base - 120 * s, 6 * s, 110 * s), rgba(70, 50, 46));
        }
        glow(p, QPointF(cx, base - 160 * s), 180 * s, rgba(255, 170, 110, 30));
    }
}

// gap_lo..gap_hi: an x range kept low so a landmark behind stays in view.
void layer(QPainter &p, const QColor &col, int w, int h, double top_lo, double top_hi, double win, Prng &rng,
           double gap_lo = 0, double gap_hi = 0, double gap_top = 0.95)
{
    // Starts left of the image so that the first block can be cut by the edge. The loop ends
    // because every block is at least 24 px wide.
    double x = -20;
    while (x < w + 20) {
        const double bw = rng.range(40, 130) * (0.6 + win);
        double top = h * rng.range(top_lo, top_hi);
        // A larger y is lower on the image, so max can only lower a roof. A block that merely
        // touches the range is lowered whole, and the extra draw happens only for such blocks.
        if (x + bw > gap_lo && x < gap_hi) top = std::max(top, h * rng.range(gap_top, gap_top + 0.02));
        // Whole pixel edges keep the antialiased sides crisp, and the height carries the block
        // down to the bottom of the image.
        const QRectF b(std::floor(x), std::floor(top), std::ceil(bw), h - std::floor(top));
        p.fillRect(b, col);
        // One draw picks the roof: 18% setback, 8% antenna, 5% pitched, the rest flat. The extra 1
        // px on setbacks and antennas sinks them into the block and hides the seam.
        const double kind = rng.uniform();
        if (kind < 0.18) {  // setback
            p.fillRect(QRectF(b.left() + bw * 0.2, b.top() - bw * 0.35, bw * 0.6, bw * 0.35 + 1), col);
        } else if (kind < 0.26) {  // antenna with a warning light
            const QPointF tip(b.center().x(), b.top() - bw * 0.9);
            p.fillRect(QRectF(tip.x() - 1.5, tip.y(), 3, bw * 0.9 + 1), col);
            glow(p, tip, 7, rgba(255, 50, 40, 200));
        } else if (kind < 0.31) {  // pitched roof
            p.fillPath(polygon({b.topLeft(), {b.center().x(), b.top() - bw * 0.3}, b.topRight()}), col);
        }
        if (win > 0) {
            // Window cells grow with win and are in pixels, whatever the image size: 10 x 14 at
            // win 1, holding windows of 4.5 x 6.
            const double cw = 5 + 5 * win, ch = 8 + 6 * win;
            const double ww = 2 + 2.5 * win, wh = 3 + 3 * win;
            // Drawn once per building, so some blocks are nearly dark and others busy.
            const double lit_p = rng.range(0.04, 0.22);
            for (double y = b.top() + ch * 0.7; y < h - ch; y += ch)
                for (double wx = b.left() + cw * 0.6; wx < b.right() - ww - 2; wx += cw)
                    if (rng.chance(lit_p)) {
                        const bool warm = rng.chance(0.8);
                        const int a = rng.irange(90, 210);
                        p.fillRect(QRectF(std::floor(wx), std::floor(y), ww, wh),
                                   warm ? rgba(255, 196, 110, a) : rgba(200, 220, 255, a * 3 / 4));
                    }
        }
        x += bw + rng.range(0, 12);
    }
}
}

QImage render(Mood mood, int w, int h, uint64_t seed)
{
    // The new image holds no defined pixels; sky() must come first because it fills the whole
    // area.
    QImage img(w, h, QImage::Format_RGB32);
    Prng rng(seed);
    const Palette pal = palette(mood);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    sky(p, pal, mood, w, h, rng);
    if (mood == Mood::Alarm) searchlights(p, w, h);
    layer(p, pal.layers[0], w, h, 0.60, 0.78, 0, rng);
    // Mist between the far and the middle rows.
    QLinearGradient mist(0, h * 0.7, 0, h);
    QColor m = pal.glow;
    m.setAlpha(0);
    mist.setColorAt(0, m);
    // The mist peaks at 0.85 h with a third of the glow's alpha, 30 for Alarm, and is clear at
    // both ends so no edge shows.
    m.setAlpha(pal.glow.alpha() / 3);
    mist.setColorAt(0.5, m);
    m.setAlpha(0);
    mist.setColorAt(1, m);
    p.fillRect(QRectF(0, h * 0.7, w, h * 0.3), mist);
    // Half the width of the low range. At height 1080 it is 300 px, against 234 px for half the
    // rotunda (260 * 0.9).
    const double gap = 300 * h / 1080.0;
    if (mood != Mood::Calm)
        layer(p, pal.layers[1], w, h, 0.68, 0.86, 0.35, rng, w * 0.5 - gap, w * 0.5 + gap, 0.86);
    else
        layer(p, pal.layers[1], w, h, 0.68, 0.86, 0.35, rng);
    // Painted in the middle row's colour, so its foot at 0.9 h merges with the lowered blocks
    // there. The front row comes later and stays below 0.95 h in this range.
    if (mood != Mood::Calm) rotunda(p, pal.layers[1], w * 0.5, h * 0.9, h / 1080.0 * 0.9, mood == Mood::Alarm);
    if (mood != Mood::Calm)
        layer(p, pal.layers[2], w, h, 0.82, 0.94, 1.0, rng, w * 0.5 - gap, w * 0.5 + gap, 0.95);
    else
        layer(p, pal.layers[2], w, h, 0.82, 0.94, 1.0, rng);
    QLinearGradient ground(0, h * 0.9, 0, h);
    ground.setColorAt(0, rgba(0, 0, 0, 0));
    ground.setColorAt(1, rgba(0, 0, 0, 200));
    p.fillRect(QRectF(0, h * 0.9, w, h * 0.1), ground);
    p.end();
    return img;
}
}
