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

// The setup screens' night picture, stretched over the screen, has its moon
// at (0.8 w, 0.2 h), 0.042 h across. A line of help that reaches it (a
// longer language's) gets a dark plate under its words, or they would be
// light on light.
void plate_words_over_the_moon(QPainter &p, const QWidget *screen, std::initializer_list<const QLabel *> labels);

// The confirm button of the setup screens: standard frames, text_gold once
// enabled, the disabled look until then.
StyledButton *confirm_button(const QString &text, QWidget *parent);
void set_confirm_enabled(StyledButton *btn, bool enabled);

// The control a screen's keyboard starts on, focused (its ring shown) as the
// screen is entered; none: the screen itself holds the keyboard.
void set_entry_focus(QWidget *screen, QWidget *control);
QWidget *entry_focus(const QWidget *screen);

// The arrows step the keyboard focus through the screen's controls as Tab and
// Shift+Tab do (Right/Down forward, Left/Up back).
void arrows_move_focus(QWidget *screen);

// For a screen laid out for a 720 px high window: 0 while it is at least
// that high (in the interface's own pixels), rising to 1 at 600, so its
// parts can give up height in step.
double squeeze(const QWidget *screen);
// `base` shrunk by `give * squeeze`, rounded: a size at 0, a smaller one at 1.
int squeezed(int base, int give, double squeeze);
// A fixed or minimum size in the interface's own pixels, scaled at once
// (the scale otherwise catches up only when the widget is polished again).
void set_fixed_size(QWidget *w, QSize base);
void set_minimum_size(QWidget *w, QSize base);
}
