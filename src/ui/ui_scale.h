#pragma once

#include <QSize>

class QWidget;
class QLayout;

// The interface scale: every screen is built for a 1280 x 720 window, and a
// larger window shows the same screen larger rather than as a small island.
//
// The window sets a factor on its widget tree; apply() multiplies, from the
// values the code set, every explicit font size, minimum and maximum size,
// layout margin, spacing and fixed spacer. So screens keep building in plain
// 1280 x 720 pixels; code that lays out by hand reads factor_of() itself.
namespace UiScale {
constexpr int BASE_WIDTH = 1280;
constexpr int BASE_HEIGHT = 720;
// The smallest window a screen that shrinks its layout is built to fill at 1.0.
constexpr int SMALLEST_WIDTH = 1024;
constexpr int SMALLEST_HEIGHT = 600;

// `percent` 0 (automatic): as large as the window holds a 1280 x 720 screen,
// that is, with the window's height for 16:9 (720 px = 1.0). Below that a
// screen whose layout shrinks down to `smallest` keeps 1.0 and only a window
// smaller than `smallest` scales it down; a screen that does not shrink
// (smallest 1280 x 720) scales down at once. A fixed percent is reduced to
// what the window holds, so nothing is cut off; it never goes below 1 for a
// window at least `smallest`.
double factor_for(QSize window, int percent, QSize smallest = QSize(BASE_WIDTH, BASE_HEIGHT));

// The smallest layout a screen fills at 1.0 (base pixels): a property of the
// screen's root widget, 1280 x 720 unless the screen says otherwise.
void set_smallest_layout(QWidget *screen, QSize smallest);
QSize smallest_layout(const QWidget *screen);

// The factor in force for `w`: its window's, 1 when none was set.
double factor_of(const QWidget *w);
// Sets the factor on `window` and rescales its whole widget tree.
void set_factor(QWidget *window, double factor);
// Text alone grows by a further factor (the larger-text setting, 1 when
// unset); set_factor() then applies it with the interface scale.
void set_text_factor(QWidget *window, double factor);
double text_factor_of(const QWidget *w);
// Rescales `w` alone to the factor of its window (a widget made later).
void apply_one(QWidget *w);

// A box layout's spacing in pixels, chosen for now (a tight panel): a later
// rescale still scales the base the code set, not this.
void hold_spacing(QLayout *l, int px);

// round(v * factor_of(w)).
int px(const QWidget *w, double v);
}
