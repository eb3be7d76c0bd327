#pragma once

#include <QString>
#include <array>

// One action of the search. type is empty for "no action".
struct AIAction {
    enum Type { NONE = 0, ATTACK, MARCH, INFLUENCE };
    Type type = NONE;
    int from = -1;   // attack, march
    int to = -1;     // attack, march
    int target = -1; // influence

    bool empty() const { return type == NONE; }
    QString type_name() const; // "attack", "march", "influence" or ""
    QString describe() const;  // "attack 3→2", "influence 4", "none": for logs and test failures
    bool operator==(const AIAction &) const = default;

    static AIAction attack(int f, int t) { return {ATTACK, f, t, -1}; }
    static AIAction march(int f, int t) { return {MARCH, f, t, -1}; }
    static AIAction influence(int t) { return {INFLUENCE, -1, -1, t}; }
};

// The legal actions of one decision, without touching the heap. Every road
// gives at most one attack and one march each way (2 × 42), plus one
// influence per location.
struct AIActionList {
    static constexpr int CAPACITY = 2 * 42 + 14;
    std::array<AIAction, CAPACITY> items;
    int count = 0;

    void push_back(const AIAction &a)
    {
        if (count < CAPACITY) items[size_t(count++)] = a;
    }
    int size() const { return count; }
    bool empty() const { return count == 0; }
    const AIAction &operator[](int i) const { return items[size_t(i)]; }
    const AIAction *begin() const { return items.data(); }
    const AIAction *end() const { return items.data() + count; }
};
