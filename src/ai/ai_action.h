#pragma once

#include <QString>

// One action of the search. type is empty for "no action".
struct AIAction {
    enum Type { NONE = 0, ATTACK, MARCH, INFLUENCE };
    Type type = NONE;
    int from = -1;   // attack, march
    int to = -1;     // attack, march
    int target = -1; // influence

    bool empty() const { return type == NONE; }
    QString type_name() const; // "attack", "march", "influence" or ""
    bool operator==(const AIAction &) const = default;

    static AIAction attack(int f, int t) { return {ATTACK, f, t, -1}; }
    static AIAction march(int f, int t) { return {MARCH, f, t, -1}; }
    static AIAction influence(int t) { return {INFLUENCE, -1, -1, t}; }
};
