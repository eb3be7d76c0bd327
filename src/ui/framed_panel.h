#pragma once

#include <QFrame>

#include "ui/ui_theme.h"

// A panel drawn with the border nine-patch in a tint; content inset 10 px.
class FramedPanel : public QFrame {
    Q_OBJECT
public:
    explicit FramedPanel(QWidget *parent = nullptr, FrameStyle style = UITheme::border_style());

    void set_frame_style(const FrameStyle &style);
    const FrameStyle &frame_style() const { return style_; }

signals:
    // Left-button press anywhere on the panel (cards and slots use it).
    void pressed();

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;

private:
    FrameStyle style_;
};
