#pragma once

#include <QWidget>
#include <array>
#include <optional>
#include <vector>

#include "core/faction.h"

// The settlement's chart: how many locations each side held after every
// round, one line per side in its colour, rounds 1-9 across, 0-14 up. A round
// without figures (played before a resume from an older save) is left out
// and marked 无记录. With the 局势 estimates given, a dashed line in the
// player's colour shows the player's chance to win after each action
// (0-100 % on the right), the actions of a round spread over its column.
class HoldingsChart : public QWidget {
    Q_OBJECT
public:
    explicit HoldingsChart(const std::vector<std::optional<std::array<int, 2>>> &holdings, QWidget *parent = nullptr);

    const std::vector<std::optional<std::array<int, 2>>> &holdings() const { return holdings_; }
    // round, the coup's chance in thousandths, in order (MatchState::standing).
    void set_standing(const std::vector<std::array<int, 2>> &standing, Faction player);
    const std::vector<std::array<int, 2>> &standing() const { return standing_; }
    // Where the k-th estimate is drawn, in widget coordinates.
    QPointF standing_point(size_t k) const;
    // The point of round `round` (1-based) for a side slot, in widget
    // coordinates; on the axis for a round without figures.
    QPointF point_of(int round, size_t side) const;
    // The plot's area, inside the tick labels and the legend.
    QRectF plot_rect() const;
    // Off, the chart paints everything but its words and figures: what lies
    // behind them, to measure how they read. On by default.
    void set_words_drawn(bool drawn);

    // 200 px tall where there is room; in a short window (大字体 at 1024 x
    // 600) down to what its words need around a small plot.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    std::vector<std::optional<std::array<int, 2>>> holdings_;
    std::vector<std::array<int, 2>> standing_;
    Faction player_ = Faction::GOVERNMENT;
    bool words_drawn_ = true;
};
