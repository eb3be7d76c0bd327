#pragma once

#include <QWidget>
#include <array>
#include <vector>

// The settlement's chart: how many locations each side held after every
// round, one line per side in its colour, rounds 1-9 across, 0-14 up.
class HoldingsChart : public QWidget {
    Q_OBJECT
public:
    explicit HoldingsChart(const std::vector<std::array<int, 2>> &holdings, QWidget *parent = nullptr);

    const std::vector<std::array<int, 2>> &holdings() const { return holdings_; }
    // The point of round `round` (1-based) for a side slot, in widget coordinates.
    QPointF point_of(int round, size_t side) const;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QRectF plot_rect() const;
    std::vector<std::array<int, 2>> holdings_;
};
