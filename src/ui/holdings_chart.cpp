#include "ui/holdings_chart.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "core/map_data.h"
#include "core/match_state.h"
#include "ui/ui_theme.h"

namespace {
const QColor AXIS = QColor(255, 240, 210, 90);
const QColor GRID = QColor(255, 240, 210, 35);
const QColor TICK_TEXT = QColor(0xD8, 0xD8, 0xE2); // the map shows faintly through the panel behind
const QColor FIGURE_PLATE = QColor(12, 10, 18, 215);
const QColor NO_FIGURES = QColor(0xC8, 0xC8, 0xD4, 130);
constexpr int TOP_VALUE = MapData::LOCATION_COUNT;
constexpr int MIN_PLOT_HEIGHT = 72;
}

HoldingsChart::HoldingsChart(const std::vector<std::optional<std::array<int, 2>>> &holdings, QWidget *parent)
    : QWidget(parent), holdings_(holdings)
{
    setObjectName(QStringLiteral("HoldingsChart"));
    QFont f = font();
    f.setPixelSize(13);
    setFont(f);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    resize(sizeHint()); // its figures have places before a layout gives it its size
}

QSize HoldingsChart::sizeHint() const { return {380, 200}; }

QSize HoldingsChart::minimumSizeHint() const
{
    // The legend above and the rounds below (plot_rect's margins), and a plot
    // that still shows a rise from a fall.
    const QFontMetricsF fm(font());
    const double margins = fm.height() * (standing_.empty() ? 4 : 5) + 10;
    return {380, int(std::ceil(margins)) + MIN_PLOT_HEIGHT};
}

void HoldingsChart::set_words_drawn(bool drawn)
{
    words_drawn_ = drawn;
    update();
}

void HoldingsChart::set_standing(const std::vector<std::array<int, 2>> &standing, Faction player)
{
    standing_ = standing;
    player_ = player;
    updateGeometry(); // the chances' legend takes a line
    update();
}

QPointF HoldingsChart::standing_point(size_t k) const
{
    const QRectF r = plot_rect();
    const double step = r.width() / MatchState::LAST_ROUND;
    const int round = std::clamp(standing_[k][0], 1, MatchState::LAST_ROUND);
    // The k-th of the round's n estimates, spread evenly over its column.
    size_t first = k, last = k;
    while (first > 0 && standing_[first - 1][0] == standing_[k][0]) --first;
    while (last + 1 < standing_.size() && standing_[last + 1][0] == standing_[k][0]) ++last;
    const double at = (double(k - first) + 0.5) / double(last - first + 1);
    const int coup = std::clamp(standing_[k][1], 0, 1000);
    const double mine = (player_ == Faction::COUP ? coup : 1000 - coup) / 1000.0;
    return {r.left() + (round - 1 + at) * step, r.bottom() - r.height() * mine};
}

QRectF HoldingsChart::plot_rect() const
{
    // Room for the tick labels on the left and below, the legend above.
    const QFontMetricsF fm(font());
    const double left = fm.horizontalAdvance(QStringLiteral("14")) + 8;
    // Legend, then room for a value label above the top line; below, the
    // label under the lowest line and the rounds.
    // The chances' legend takes a line of its own under the first.
    const double top = fm.height() * (standing_.empty() ? 2 : 3) + 6;
    const double bottom = fm.height() * 2 + 4;
    // The chances' scale on the right, when there are any.
    const double right = standing_.empty() ? 8 : fm.horizontalAdvance(QStringLiteral("100%")) + 8;
    return QRectF(left, top, width() - left - right, height() - top - bottom);
}

QPointF HoldingsChart::point_of(int round, size_t side) const
{
    const QRectF r = plot_rect();
    // Each round in the middle of its own column: round 1's figures keep off
    // the value labels at the left edge.
    const double step = r.width() / MatchState::LAST_ROUND;
    const bool known = round >= 1 && round <= int(holdings_.size()) && holdings_[size_t(round - 1)];
    const int held = known ? (*holdings_[size_t(round - 1)])[side] : 0;
    return {r.left() + (round - 0.5) * step, r.bottom() - r.height() * held / TOP_VALUE};
}

void HoldingsChart::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(font());
    const QFontMetricsF fm(font());
    const QRectF r = plot_rect();
    const auto write = [&p, this](QPointF at, const QString &t) {
        if (words_drawn_) p.drawText(at, t);
    };

    // Grid at 0, 7 and 14 locations; a tick label under every round.
    for (int v : {0, TOP_VALUE / 2, TOP_VALUE}) {
        const double y = r.bottom() - r.height() * v / TOP_VALUE;
        p.setPen(QPen(v == 0 ? AXIS : GRID, 1));
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
        p.setPen(TICK_TEXT);
        const QString t = QString::number(v);
        write(QPointF(r.left() - 6 - fm.horizontalAdvance(t), y + fm.ascent() / 2 - 1), t);
    }
    for (int round = 1; round <= MatchState::LAST_ROUND; ++round) {
        const double x = point_of(round, 0).x();
        const QString t = QString::number(round);
        write(QPointF(x - fm.horizontalAdvance(t) / 2, r.bottom() + fm.height() + fm.ascent() + 2), t);
    }

    // The legend, then a line and dots per side.
    double lx = r.left();
    const Faction sides[2] = {Faction::GOVERNMENT, Faction::COUP};
    for (size_t side = 0; side < 2; ++side) {
        const QColor c = UITheme::side_colors(sides[side]).light;
        const double y = fm.ascent();
        p.setPen(QPen(c, 2.5));
        p.drawLine(QPointF(lx, y - fm.ascent() / 3), QPointF(lx + 16, y - fm.ascent() / 3));
        p.setPen(TICK_TEXT);
        const QString name = tr("%1控制的地点").arg(faction_display_name(sides[side]));
        write(QPointF(lx + 22, y), name);
        lx += 22 + fm.horizontalAdvance(name) + 18;
    }
    write(QPointF(lx, fm.ascent()), tr("每回合结束时"));

    // 局势: the player's chance after each action, dashed, on its own scale.
    if (!standing_.empty()) {
        const QColor c = UITheme::side_colors(player_).light;
        for (int pct : {0, 50, 100}) {
            const QString t = QStringLiteral("%1%").arg(pct);
            p.setPen(TICK_TEXT);
            write(QPointF(r.right() + 6, r.bottom() - r.height() * pct / 100.0 + fm.ascent() / 2 - 1), t);
        }
        QPainterPath line;
        for (size_t k = 0; k < standing_.size(); ++k) {
            if (k == 0) line.moveTo(standing_point(k));
            else line.lineTo(standing_point(k));
        }
        QPen pen(c, 1.5, Qt::DashLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPath(line);
        // Its legend on a line of its own, under the sides'.
        const double y = fm.height() + fm.ascent() + 3;
        p.drawLine(QPointF(r.left(), y - fm.ascent() / 3), QPointF(r.left() + 16, y - fm.ascent() / 3));
        p.setPen(TICK_TEXT);
        write(QPointF(r.left() + 22, y), tr("你的胜率（局势，每次行动后）"));
    }

    // Rounds without figures: no line, no dots, a dim note over their span.
    const auto unknown = [this](int round) { return !holdings_[size_t(round - 1)]; };
    const int rounds = int(holdings_.size());
    for (int round = 1; round <= rounds; ++round) {
        if (!unknown(round)) continue;
        int last = round;
        while (last < rounds && unknown(last + 1)) ++last;
        const double step = r.width() / MatchState::LAST_ROUND; // between two rounds
        const QString t = tr("无记录");
        const double w = fm.horizontalAdvance(t);
        const double first_x = point_of(round, 0).x(), last_x = point_of(last, 0).x();
        // Clear of the tick labels on the left and of the next round's figures.
        const double x = std::clamp((first_x + last_x - w) / 2, r.left() + 2,
                                    std::max(r.left() + 2, last_x + step - w - 12));
        p.setPen(NO_FIGURES);
        write(QPointF(x, r.top() + fm.ascent() + 2), t);
        round = last;
    }

    for (size_t side = 0; side < 2; ++side) {
        const QColor c = UITheme::side_colors(sides[side]).light;
        QPainterPath line;
        for (int round = 1; round <= rounds; ++round) {
            if (unknown(round)) continue;
            const QPointF pt = point_of(round, side);
            if (round == 1 || unknown(round - 1)) line.moveTo(pt);
            else line.lineTo(pt);
        }
        p.setPen(QPen(c, 2.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(line);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        for (int round = 1; round <= rounds; ++round)
            if (!unknown(round)) p.drawEllipse(point_of(round, side), 3.5, 3.5);
    }

    // Each round's figures: the higher side's above its dot, the lower's
    // below; one figure when they are level. Bold: a thin figure in a side's
    // colour never reaches its full colour.
    QFont bold = font();
    bold.setBold(true);
    p.setFont(bold);
    const QFontMetricsF bm(bold);
    for (int round = 1; round <= rounds; ++round) {
        if (unknown(round)) continue;
        const auto &h = *holdings_[size_t(round - 1)];
        const size_t high = h[1] > h[0] ? 1 : 0;
        for (size_t side : {high, 1 - high}) {
            if (side != high && h[0] == h[1]) break;
            const bool above = side == high;
            const QPointF pt = point_of(round, side);
            const QString t = QString::number(h[side]);
            const double y = above ? pt.y() - 6 : pt.y() + bm.ascent() + 4;
            const QPointF at(pt.x() - bm.horizontalAdvance(t) / 2, y);
            // On a dark plate: the lines (the dashed one above all) may run
            // through a figure, and the plate keeps it clear of them.
            p.setPen(Qt::NoPen);
            p.setBrush(UITheme::high_contrast() ? QColor(Qt::black) : FIGURE_PLATE);
            p.drawRoundedRect(QRectF(at.x() - 2, y - bm.ascent(), bm.horizontalAdvance(t) + 4, bm.ascent() + bm.descent()),
                              3, 3);
            p.setPen(h[0] == h[1] ? TICK_TEXT : UITheme::side_colors(sides[side]).light);
            write(at, t);
        }
    }
}
