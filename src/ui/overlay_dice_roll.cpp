/*
 * Shows one line of text over the dimmed parent, keeping its wording beside the label so a change
 * of language can say it again.
 */
#include "ui/overlay_dice_roll.h"

#include <QLabel>

DiceRollOverlay::DiceRollOverlay(QWidget *parent) : OverlayLayer(parent, DRAW_ORDER, DIM)
{
    line_ = make_label(QString(), 48, YELLOW, this);
    line_->setMinimumWidth(480);
    set_content(line_);
}

void DiceRollOverlay::set_line(Wording text, const QColor &color)
{
    text_ = std::move(text);
    line_->setText(text_());
    // The colour lives only in the label's palette: line_color() reads it back and retell() leaves
    // it alone.
    QPalette pal = line_->palette();
    pal.setColor(QPalette::WindowText, color);
    line_->setPalette(pal);
}

void DiceRollOverlay::retell() { line_->setText(text_()); }

QString DiceRollOverlay::line() const { return line_->text(); }
QColor DiceRollOverlay::line_color() const { return line_->palette().color(QPalette::WindowText); }
