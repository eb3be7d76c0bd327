/*
 * Declares the landmark drawings, the helpers they share and two ground outlines, all in map
 * pixels; draw_all runs the drawings in their set order.
 */
#pragma once

#include <QPainterPath>

#include "map_base.h"

class QPainter;

// One drawing per location, each centred on its point.
namespace Landmarks {
// Returns the same path that park() fills and plants, so other users of the outline stay in step
// with the drawing.
QPainterPath park_shape();
QPainterPath harbour_shape();

void draw_all(QPainter &p, const CityMap::Layout &lay, Prng &rng);

// Centre and west.
void palace(QPainter &p, Prng &rng);
void parliament(QPainter &p, Prng &rng);
void square(QPainter &p, Prng &rng);
void university(QPainter &p, Prng &rng);
void old_quarter(QPainter &p, Prng &rng);
void bridge(QPainter &p);
void station(QPainter &p, Prng &rng);
void garrison(QPainter &p, Prng &rng);
void army_hq(QPainter &p, Prng &rng);
// East.
void park(QPainter &p, Prng &rng);
void harbour(QPainter &p, Prng &rng);
void radio(QPainter &p, Prng &rng);
void airport(QPainter &p, Prng &rng);
void police(QPainter &p, Prng &rng);

// Shared pieces.
void trees(QPainter &p, const QPainterPath &area, int count, Prng &rng, double rmin, double rmax);
// p_lit is a chance from 0 to 1 per window.
void windows_row(QPainter &p, QRectF r, Prng &rng, double p_lit, bool warm);
void building(QPainter &p, const QRectF &r, const QColor &roof);
}
