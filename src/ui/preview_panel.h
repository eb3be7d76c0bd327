#pragma once

#include <QPointF>
#include <QRect>
#include <vector>

#include "ui/framed_panel.h"

class RichLabel;

// The action preview before 确认: a framed text over the map, set in a corner
// of the free map area that keeps clear of the places it talks about.
class PreviewPanel : public FramedPanel {
    Q_OBJECT
public:
    static constexpr int MAX_WIDTH = 470;
    static constexpr double CLEARANCE = 40.0; // from a kept-clear place's centre

    explicit PreviewPanel(QWidget *parent = nullptr);

    // "" hides the panel.
    void set_text(const QString &bbcode);
    RichLabel *label() const { return label_; }

    // Lays the panel inside `area` at the corner (bottom right, bottom left,
    // top right, top left, in that order of preference) covering the fewest
    // of `keep_clear`, and among those the fewest of `rather_clear` (the
    // other places on the map).
    void place(const QRect &area, const std::vector<QPointF> &keep_clear,
               const std::vector<QPointF> &rather_clear = {});

private:
    RichLabel *label_ = nullptr;
};
