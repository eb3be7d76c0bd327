/*
 * Runs callbacks after a delay, either on real one-shot timers or, at scale 0, from a virtual
 * queue ordered by due time. The scale is looked at when a wait starts, so changing it later does
 * not move waits already placed. Queued waits run only inside advance or run_until_idle.
 */
#include "core/pacing.h"

#include <QPointer>
#include <QTimer>
#include <cmath>
#include <cstdint>
#include <queue>
#include <vector>

namespace {
struct Wait {
    double due;
    std::uint64_t seq;
    QPointer<QObject> context;
    // Tells a wait started without a context from one whose context has since been destroyed;
    // QPointer is null in both cases.
    bool has_context;
    std::function<void()> fn;
};
struct Later {
    bool operator()(const Wait &a, const Wait &b) const
    {
        // priority_queue keeps its largest element on top, so the comparison is reversed; equal
        // times fire in starting order.
        return a.due != b.due ? a.due > b.due : a.seq > b.seq;
    }
};

double g_scale = 1.0;
double g_now = 0.0;
std::uint64_t g_seq = 0;
std::priority_queue<Wait, std::vector<Wait>, Later> &queue()
{
    static std::priority_queue<Wait, std::vector<Wait>, Later> q;
    return q;
}

void fire_next()
{
    // Taken out before the call, since fn may queue further waits.
    Wait w = queue().top();
    queue().pop();
    g_now = std::max(g_now, w.due);
    // A wait without a context always fires, as its real-time timer would.
    if (w.context || !w.has_context) w.fn();
}
}

namespace Pacing {
void set_scale(double scale) { g_scale = std::max(0.0, scale); }
double scale() { return g_scale; }

namespace {
void wait_for(QObject *context, double seconds, double factor, std::function<void()> fn)
{
    if (g_scale > 0.0) {
        const int ms = int(std::lround(seconds * factor * 1000.0));
        QTimer::singleShot(ms, context, std::move(fn));
        return;
    }
    queue().push(Wait{g_now + std::max(0.0, seconds), g_seq++, QPointer<QObject>(context), context != nullptr,
                      std::move(fn)});
}
}

void wait(QObject *context, double seconds, std::function<void()> fn)
{
    wait_for(context, seconds, g_scale, std::move(fn));
}

void wait_unpaced(QObject *context, double seconds, std::function<void()> fn)
{
    wait_for(context, seconds, 1.0, std::move(fn));
}

double now() { return g_now; }
int pending() { return int(queue().size()); }

void advance(double seconds)
{
    const double until = g_now + seconds;
    while (!queue().empty() && queue().top().due <= until + 1e-9) fire_next();
    g_now = std::max(g_now, until);
}

int run_until_idle(int max_fired)
{
    int fired = 0;
    while (!queue().empty() && fired < max_fired) {
        fire_next();
        ++fired;
    }
    return fired;
}

void reset()
{
    queue() = {};
    g_now = 0.0;
}
}
