#pragma once

#include <QColor>

// Text contrast by the WCAG 2 formula: relative luminance of sRGB colours and
// the ratio (L1 + 0.05) / (L2 + 0.05), 1 to 21. Body text needs 4.5:1.
namespace Contrast {
constexpr double TEXT_MINIMUM = 4.5;

double luminance(const QColor &c);
double ratio(const QColor &a, const QColor &b);
// `top` (with its opacity) laid over the opaque `under`.
QColor over(const QColor &top, const QColor &under);
// `under` made darker, its hue and opacity kept, just enough for `text` to
// read at `target` on it; unchanged where it already does.
QColor deepened(const QColor &under, const QColor &text, double target);
}
