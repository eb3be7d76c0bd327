#pragma once

#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QString>

class QPainter;
class StyledButton;

// Small pieces the setup screens share.
namespace ScreenUtil {
// "#rrggbb" or "rgba(...)" for a style sheet.
QString css(const QColor &c);
QLabel *label(const QString &text, QWidget *parent, const QColor &color, int pixel_size, bool bold = false,
              Qt::Alignment align = Qt::AlignCenter);
void set_label_color(QLabel *l, const QColor &color);

// The image from assets/, or a null pixmap when the file is missing.
QPixmap load_image(const QString &relative);

// The confirm button of the setup screens: standard frames, text_gold once
// enabled, the disabled look until then.
StyledButton *confirm_button(const QString &text, QWidget *parent);
void set_confirm_enabled(StyledButton *btn, bool enabled);

// The arrows step the keyboard focus through the screen's controls as Tab and
// Shift+Tab do (Right/Down forward, Left/Up back).
void arrows_move_focus(QWidget *screen);
}
