#pragma once

#include <array>

#include "core/action.h"
#include "core/action_reason.h"

// The search deals in the match's own actions.
using AIAction = Action;

// An action and the reason the computer gives for it; a bare action gives none.
struct AIChoice {
    AIAction action;
    ActionReason reason;

    AIChoice() = default;
    AIChoice(const AIAction &a, ActionReason r = {}) : action(a), reason(r) {}
    bool operator==(const AIChoice &) const = default;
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
