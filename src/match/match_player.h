#pragma once

#include <optional>

#include "ai/ai_action.h"
#include "core/faction.h"

// A side's answer to "your turn": one action, the die it was decided with
// (an influence the computer cast as it chose), and the reason it gives.
// END_TURN gives the rest of the points up; NONE: nothing to do any more.
struct Move {
    Action action;
    std::optional<int> die; // none: the dice are cast as the action is applied
    ActionReason reason;
};

// One side of the match as the round flow sees it. Asked for its move, it
// answers in its own time with one Move, which the round flow checks,
// applies and shows. The human's side answers from the selection on the
// screen; the computer's from its search.
class MatchPlayer {
public:
    virtual ~MatchPlayer() = default;
    virtual void your_turn(Faction side) = 0;
    // The turn has passed from one side to the other.
    virtual void turn_passed() {}
    // The round is over: nothing of it is under way any more.
    virtual void round_over() {}
};
