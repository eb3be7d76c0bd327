#include "ui/overlay_dice_roll.h"

#include <QLabel>

DiceRollOverlay::DiceRollOverlay(QWidget *parent) : OverlayLayer(parent, DRAW_ORDER, DIM)
{
    line_ = make_label(QString(), 48, YELLOW, this);
    line_->setMinimumWidth(480);
    set_content(line_);
}

void DiceRollOverlay::set_line(const QString &text, const QColor &color)
{
    line_->setText(text);
    QPalette pal = line_->palette();
    pal.setColor(QPalette::WindowText, color);
    line_->setPalette(pal);
}

QString DiceRollOverlay::line() const { return line_->text(); }
QColor DiceRollOverlay::line_color() const { return line_->palette().color(QPalette::WindowText); }
