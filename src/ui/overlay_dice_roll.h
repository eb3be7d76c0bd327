#pragma once

#include "ui/overlay_layer.h"
#include "ui/wording.h"

class QLabel;

// The radio-station roll: one large centred line that the match controller
// replaces step by step, and closes when the roll is done.
class DiceRollOverlay : public OverlayLayer {
    Q_OBJECT
public:
    static constexpr int DRAW_ORDER = 10;
    static constexpr double DIM = 0.75;
    static inline const QColor YELLOW = QColor::fromRgbF(1, 0.9f, 0.3f);

    explicit DiceRollOverlay(QWidget *parent);

    void set_line(Wording text, const QColor &color = YELLOW);
    QString line() const;
    QColor line_color() const;

protected:
    void retell() override;

private:
    Wording text_;
    QLabel *line_ = nullptr;
};
