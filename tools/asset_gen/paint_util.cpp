/*
 * Supplies the colour arithmetic, outlines and soft shapes that the image painters are built from.
 * The path functions return a QPainterPath that the caller can fill, map or combine. In contrast,
 * disc, ring, line and glow draw at once and leave their pen or brush on the painter, so a caller
 * must set its own before its next shape.
 */
#include "paint_util.h"

#include <QRadialGradient>
#include <QTransform>
#include <algorithm>

namespace Paint {
QColor rgba(int r, int g, int b, int a) { return QColor(r, g, b, a); }

QColor shade(const QColor &c, int delta)
{
    auto cl = [](int v) { return std::clamp(v, 0, 255); };
    return QColor(cl(c.red() + delta), cl(c.green() + delta), cl(c.blue() + delta), c.alpha());
}

QColor mix(const QColor &a, const QColor &b, double t)
{
    // Adding 0.5 rounds to nearest: 4 to 46 at 0.45 gives 23.4, cut to 23. t is not clamped, so
    // keep it within 0 to 1.
    auto m = [t](int x, int y) { return int(x + (y - x) * t + 0.5); };
    return QColor(m(a.red(), b.red()), m(a.green(), b.green()), m(a.blue(), b.blue()), m(a.alpha(), b.alpha()));
}

QPainterPath polygon(std::initializer_list<QPointF> pts) { return polygon(std::vector<QPointF>(pts)); }

QPainterPath polygon(const std::vector<QPointF> &pts)
{
    QPainterPath path;
    if (pts.empty()) return path;
    path.moveTo(pts.front());
    for (size_t i = 1; i < pts.size(); ++i) path.lineTo(pts[i]);
    path.closeSubpath();
    return path;
}

QPainterPath smooth_closed(const std::vector<QPointF> &pts)
{
    QPainterPath path;
    const size_t n = pts.size();
    if (n < 3) return polygon(pts);
    path.moveTo((pts[n - 1] + pts[0]) / 2);
    // Points act as control points and each piece ends halfway to the next one, so neighbouring
    // pieces join without a corner. The modulo brings the last piece back to the starting
    // midpoint.
    for (size_t i = 0; i < n; ++i) path.quadTo(pts[i], (pts[i] + pts[(i + 1) % n]) / 2);
    path.closeSubpath();
    return path;
}

QPainterPath smooth_open(const std::vector<QPointF> &pts)
{
    QPainterPath path;
    if (pts.empty()) return path;
    path.moveTo(pts.front());
    // Only inner points bend the curve; the straight line below reaches the true last point.
    for (size_t i = 1; i + 1 < pts.size(); ++i) path.quadTo(pts[i], (pts[i] + pts[i + 1]) / 2);
    if (pts.size() > 1) path.lineTo(pts.back());
    return path;
}

void fill(QPainter &p, const QPainterPath &path, const QColor &c) { p.fillPath(path, c); }

void disc(QPainter &p, QPointF c, double r, const QColor &col)
{
    p.setPen(Qt::NoPen);
    p.setBrush(col);
    p.drawEllipse(c, r, r);
}

void ring(QPainter &p, QPointF c, double r, const QColor &col, double width)
{
    p.setPen(QPen(col, width));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r, r);
}

void line(QPainter &p, QPointF a, QPointF b, const QColor &col, double width, Qt::PenCapStyle cap)
{
    p.setPen(QPen(col, width, Qt::SolidLine, cap, Qt::RoundJoin));
    p.drawLine(a, b);
}

void glow(QPainter &p, QPointF c, double r, const QColor &col)
{
    QRadialGradient g(c, r);
    QColor edge = col;
    edge.setAlpha(0);
    QColor mid = col;
    mid.setAlpha(col.alpha() / 3);
    g.setColorAt(0, col);
    g.setColorAt(0.45, mid);
    g.setColorAt(1, edge);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

QPainterPath rotated_rect(QPointF c, double w, double h, double degrees)
{
    QPainterPath path;
    path.addRect(QRectF(-w / 2, -h / 2, w, h));
    QTransform t;
    // The transform added last applies first: the rectangle turns about its own centre at the
    // origin, then moves to c.
    t.translate(c.x(), c.y());
    t.rotate(degrees);
    return t.map(path);
}
}
