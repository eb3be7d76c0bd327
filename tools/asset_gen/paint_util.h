#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <initializer_list>
#include <vector>

class Prng;

namespace Paint {
QColor rgba(int r, int g, int b, int a = 255);
QColor shade(const QColor &c, int delta);
QColor mix(const QColor &a, const QColor &b, double t);

QPainterPath polygon(std::initializer_list<QPointF> pts);
QPainterPath polygon(const std::vector<QPointF> &pts);
// A closed curve through the points (midpoint quadratic smoothing).
QPainterPath smooth_closed(const std::vector<QPointF> &pts);
QPainterPath smooth_open(const std::vector<QPointF> &pts);

void fill(QPainter &p, const QPainterPath &path, const QColor &c);
void disc(QPainter &p, QPointF c, double r, const QColor &col);
void ring(QPainter &p, QPointF c, double r, const QColor &col, double width);
void line(QPainter &p, QPointF a, QPointF b, const QColor &col, double width, Qt::PenCapStyle cap = Qt::RoundCap);
// A soft radial glow: colour at the centre fading to nothing at radius r.
void glow(QPainter &p, QPointF c, double r, const QColor &col);
// Rotated rectangle of size (w, h) centred on c.
QPainterPath rotated_rect(QPointF c, double w, double h, double degrees);
}
