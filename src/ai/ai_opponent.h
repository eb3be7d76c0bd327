#pragma once

#include <vector>

#include "ai/ai_action.h"
#include "core/action.h"
#include "core/ai_strength.h"
#include "core/faction.h"

struct MatchState;

// The computer's choices at each strength, for whichever side it plays:
// the next action of its turn and its card of the duel. Normal is the greedy
// one-step search with a random card; easy passes over good moves on purpose;
// hard plans its turn (see HardPlanner).
namespace AIOpponent {
// The next action of `side` on the live match. END_TURN (or an empty
// action) gives the rest of the turn up.
Action decide(AIStrength strength, const MatchState &live, Faction side);
// The same action with the reason the computer gives for it.
AIChoice decide_explained(AIStrength strength, const MatchState &live, Faction side);
// The position in `hand` of the card `side` plays; the other side's card is
// never looked at.
int choose_card(AIStrength strength, const MatchState &live, Faction side, const std::vector<int> &hand);
// A new match begins: nothing planned in the last one carries over.
void forget();
}
