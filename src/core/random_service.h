#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <utility>
#include <vector>

// Every random draw of the game goes through here. The game seeds it from the
// system; tests and tools seed it, or queue exact values: queued values are
// handed out, in order, by the next draws of any kind (dice, indices, the
// steps of a shuffle) before the generator is asked again.
namespace RandomService {
void seed(std::uint64_t value);
void seed_from_system();
void queue(std::initializer_list<int> values);
void queue_value(int value);
void clear_queue();
int queued_count();

// A uniform integer in [lo, hi]. A queued value outside the range is clamped.
int randi_range(int lo, int hi);
// A die: 1..6.
inline int roll_die() { return randi_range(1, 6); }
// A uniform index in [0, n); 0 for n <= 0.
int index(int n);

// Fisher-Yates, drawing with index(i + 1) from the back.
template <class T>
void shuffle(std::vector<T> &v)
{
    for (int i = int(v.size()) - 1; i > 0; --i) {
        const int j = index(i + 1);
        using std::swap;
        swap(v[size_t(i)], v[size_t(j)]);
    }
}
}
