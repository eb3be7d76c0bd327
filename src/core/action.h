#pragma once

#include <QString>

// One action of the action phase, as the HUD and the map build it and as the
// computer's search lists it. An influence names its target in `target`; its
// origin (`from`) is the player's chosen location, or -1 for "any location of
// the side next to the target".
struct Action {
    enum Type { NONE = 0, ATTACK, MARCH, INFLUENCE, END_TURN };
    Type type = NONE;
    int from = -1;   // attack, march; an influence's origin when known
    int to = -1;     // attack, march
    int target = -1; // influence

    bool empty() const { return type == NONE; }
    // The location the action is aimed at: `target` for an influence, else `to`.
    int destination() const { return type == INFLUENCE ? target : to; }
    QString type_name() const; // "attack", "march", "influence", "end_turn" or ""
    QString describe() const;  // "attack 3→2", "influence 4", "none": for logs and test failures
    bool operator==(const Action &) const = default;

    static Action attack(int f, int t) { return {ATTACK, f, t, -1}; }
    static Action march(int f, int t) { return {MARCH, f, t, -1}; }
    static Action influence(int t, int origin = -1) { return {INFLUENCE, origin, -1, t}; }
    static Action end_turn() { return {END_TURN, -1, -1, -1}; }
};
