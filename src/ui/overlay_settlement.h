#pragma once

#include "match/match_view.h"
#include "ui/overlay_layer.h"

class HoldingsChart;
class QLabel;
class StyledButton;

// The end of the match: who won, whether the player did, and the match's
// report (the locations held after every round, each side's actions and
// dice). It stays until "返回主菜单", which emits return_requested(), or
// "再来一局", which emits again_requested(); leaving the screen is the
// receiver's business.
class SettlementOverlay : public OverlayLayer {
    Q_OBJECT
public:
    static constexpr int DRAW_ORDER = 10;
    static constexpr double DIM = 0.8;

    SettlementOverlay(QWidget *parent, const SettlementInfo &info);

    HoldingsChart *chart() const { return chart_; }

    // Keys wait this long after it opens (real seconds, whatever the pace):
    // an Enter meant for the last popup must not leave before the result is seen.
    static constexpr double KEY_GRACE_SECONDS = 1.0;
    bool takes_keys() const { return takes_keys_; }

signals:
    void return_requested();
    void again_requested();

protected:
    // Esc leaves it alone: the result stays until the player goes back.
    void on_enter() override { emit return_requested(); }
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The result and the report made again from the match's figures.
    void retell() override;

private:
    QWidget *make_report(const SettlementInfo &info, QWidget *parent);
    // The report's words, from the figures.
    void say_report();

    SettlementInfo info_;
    HoldingsChart *chart_ = nullptr;
    QLabel *heading_ = nullptr, *outcome_ = nullptr, *player_result_ = nullptr, *detail_ = nullptr,
           *counts_ = nullptr, *hints_ = nullptr, *report_heading_ = nullptr, *note_ = nullptr;
    QLabel *side_heads_[2] = {nullptr, nullptr};
    std::vector<std::array<QLabel *, 3>> rows_; // label, government, coup
    StyledButton *again_ = nullptr, *back_ = nullptr;
    bool takes_keys_ = false;
};
