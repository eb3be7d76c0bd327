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
    static constexpr int MIN_WIDTH = 200;

    explicit PreviewPanel(QWidget *parent = nullptr);

    // "" hides the panel.
    void set_text(const QString &bbcode);
    // How much of the text it shows, for a window with no room for the
    // whole: the first line (what, where, the cost) and the chances' lines
    // with what each result does, or with the chances alone.
    enum class Detail { WHOLE, CHANCES, TERSE };
    void set_detail(Detail detail);
    Detail detail() const { return detail_; }
    RichLabel *label() const { return label_; }

    // Lays the panel inside `area`, meeting none of `keep_clear`, as near
    // `anchor` as it can be, narrower (and taller) if it must be. False, and
    // the panel not moved, when no such spot exists.
    bool place(const QRect &area, const std::vector<QRect> &keep_clear, QPointF anchor);
    // Its height at a width, with the text as it now is (whole or brief).
    int height_for(int width) const;

private:
    RichLabel *label_ = nullptr;
    QString text_;
    Detail detail_ = Detail::WHOLE;
};
