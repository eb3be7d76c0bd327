#pragma once

#include <QWidget>
#include <array>
#include <optional>
#include <vector>

// The settlement's chart: how many locations each side held after every
// round, one line per side in its colour, rounds 1-9 across, 0-14 up. A round
// without figures (played before a resume from an older save) is left out
// and marked 无记录.
class HoldingsChart : public QWidget {
    Q_OBJECT
public:
    explicit HoldingsChart(const std::vector<std::optional<std::array<int, 2>>> &holdings, QWidget *parent = nullptr);

    const std::vector<std::optional<std::array<int, 2>>> &holdings() const { return holdings_; }
    // The point of round `round` (1-based) for a side slot, in widget
    // coordinates; on the axis for a round without figures.
    QPointF point_of(int round, size_t side) const;
    // The plot's area, inside the tick labels and the legend.
    QRectF plot_rect() const;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    std::vector<std::optional<std::array<int, 2>>> holdings_;
};
