/*
 * Measures contrast between two colours and darkens a background until text reads on it. Luminance
 * ignores opacity, so a translucent colour has to go through over() first to be measured as seen.
 */
#include "ui/contrast.h"

#include <algorithm>
#include <cmath>

namespace Contrast {
double luminance(const QColor &c)
{
    auto lin = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
}

double ratio(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor over(const QColor &top, const QColor &under)
{
    const double a = top.alphaF();
    return QColor::fromRgbF(float(top.redF() * a + under.redF() * (1 - a)), float(top.greenF() * a + under.greenF() * (1 - a)),
                            float(top.blueF() * a + under.blueF() * (1 - a)));
}

QColor deepened(const QColor &under, const QColor &text, double target)
{
    QColor c = under;
    // Each step scales the original colour, not the last result, so rounding does not build up. An
    // unreachable target ends the loop near black.
    for (double k = 1.0; k > 0.0 && ratio(text, c) < target; k -= 0.01)
        c = QColor::fromRgbF(float(under.redF() * k), float(under.greenF() * k), float(under.blueF() * k), float(under.alphaF()));
    return c;
}
}
