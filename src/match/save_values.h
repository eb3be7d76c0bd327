#pragma once

#include <QJsonValue>
#include <QString>
#include <cmath>
#include <optional>

#include "core/faction.h"

// The value checks and limits every part of a save record's reading shares.
namespace SaveValues {
constexpr int LOCATIONS = 14;
// A card of 5 and an event's +2.
constexpr int MAX_POINTS = 7;
// Everything at the start (25 units), then per round at most one unit per
// point for both sides plus an event's one unit on each location.
constexpr int MAX_BOARD_UNITS = 25 + 9 * (2 * MAX_POINTS + LOCATIONS);

// Sets the reason and gives false, for `return fail(error, ...)`.
inline bool fail(QString *error, const QString &text)
{
    *error = text;
    return false;
}

// A whole number within lo..hi; anything else (a fraction, a text) is none.
inline std::optional<int> int_in(const QJsonValue &v, int lo, int hi)
{
    if (!v.isDouble()) return std::nullopt;
    const double d = v.toDouble();
    if (!(d >= lo && d <= hi) || d != std::floor(d)) return std::nullopt;
    return int(d);
}

inline std::optional<Faction> side_of(const QJsonValue &v, bool neutral_too = false)
{
    const std::optional<int> f = int_in(v, 0, neutral_too ? 2 : 1);
    if (!f) return std::nullopt;
    return static_cast<Faction>(*f);
}
}
