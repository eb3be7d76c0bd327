/*
 * Serves integer draws from a queue of preset values first and from one shared Mersenne Twister
 * engine otherwise; index draws through randi_range, so both follow that order.
 */
#include "core/random_service.h"

#include <algorithm>
#include <random>

namespace {
std::mt19937_64 &engine()
{
    static std::mt19937_64 e{0x5eed5eedULL};
    return e;
}
std::deque<int> &pending()
{
    static std::deque<int> q;
    return q;
}
}

namespace RandomService {
void seed(std::uint64_t value) { engine().seed(value); }

void seed_from_system()
{
    std::random_device rd;
    engine().seed((std::uint64_t(rd()) << 32) ^ rd());
}

void queue(std::initializer_list<int> values)
{
    for (int v : values) pending().push_back(v);
}
void queue_value(int value) { pending().push_back(value); }
void clear_queue() { pending().clear(); }
int queued_count() { return int(pending().size()); }

int randi_range(int lo, int hi)
{
    if (hi < lo) std::swap(lo, hi);
    if (!pending().empty()) {
        const int v = pending().front();
        pending().pop_front();
        // The value leaves the queue even when it is clamped: a queued 9 read as a 1..6 die gives
        // 6.
        return std::clamp(v, lo, hi);
    }
    return std::uniform_int_distribution<int>(lo, hi)(engine());
}

int index(int n)
{
    if (n <= 0) return 0;
    return randi_range(0, n - 1);
}
}
