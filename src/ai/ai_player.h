#pragma once

#include "ai/ai_action.h"
#include "core/faction.h"

// The computer's one-step greedy search. (Stub until the search lands.)
namespace AIPlayer {
// Reads the live board, both sides' points and the round's effect records;
// never changes the live board. Empty action when there is nothing to do.
AIAction decide_action(Faction side);
}
