#pragma once

#include <QObject>
#include <functional>

// Every pause of the game goes through here. `context` is the object that
// waits: when it is destroyed the wait is abandoned.
//
// At scale > 0 a wait is a one-shot QTimer of seconds * scale. At scale 0
// waits go onto a virtual clock instead, which only moves when a test, a tool
// or a benchmark advances it, so a whole match runs in milliseconds without
// ever sleeping and with the waits firing in the order real time would give.
namespace Pacing {
void set_scale(double scale);
double scale();

void wait(QObject *context, double seconds, std::function<void()> fn);
// A wait the pace does not scale: the time a player needs to read something,
// which is the same at every speed. On the virtual clock at scale 0 as well.
void wait_unpaced(QObject *context, double seconds, std::function<void()> fn);

// Virtual clock (scale 0 only).
double now();
int pending();
// Fires, in time order, every wait due within the next `seconds`.
void advance(double seconds);
// Fires waits in time order until none is left or `max_fired` have fired.
// Returns the number fired.
int run_until_idle(int max_fired = 10'000'000);
// Drops every pending wait and sets the clock back to 0.
void reset();
}
