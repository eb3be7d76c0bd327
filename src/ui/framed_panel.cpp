#include "ui/framed_panel.h"

#include <QMouseEvent>
#include <QPainter>

FramedPanel::FramedPanel(QWidget *parent, FrameStyle style) : QFrame(parent), style_(style)
{
    setContentsMargins(UITheme::BORDER_MARGIN_LEFT, UITheme::BORDER_MARGIN_TOP, UITheme::BORDER_MARGIN_RIGHT,
                       UITheme::BORDER_MARGIN_BOTTOM);
}

void FramedPanel::set_frame_style(const FrameStyle &style)
{
    style_ = style;
    update();
}

void FramedPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (UITheme::exists()) UITheme::instance().paint_frame(p, rect(), style_);
}

void FramedPanel::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton) emit pressed();
    QFrame::mousePressEvent(e);
}
