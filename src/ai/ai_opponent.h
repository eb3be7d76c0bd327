#pragma once

#include <optional>
#include <vector>

#include "ai/ai_action.h"
#include "core/action.h"
#include "core/ai_strength.h"
#include "core/faction.h"

struct MatchState;

// The computer's choices at each strength, for whichever side it plays:
// the next action of its turn and its card of the duel. Normal is the greedy
// one-step search with a random card; easy passes over good moves on purpose;
// hard plans its turn (see HardPlanner); expert searches over the worlds its
// side cannot tell apart (see ExpertSearch).
namespace AIOpponent {
// The next action of `side` on the live match. END_TURN (or an empty
// action) gives the rest of the turn up.
Action decide(AIStrength strength, const MatchState &live, Faction side);
// The same action with the reason the computer gives for it.
AIChoice decide_explained(AIStrength strength, const MatchState &live, Faction side);
// The position in `hand` of the card `side` plays; the other side's card is
// never looked at.
int choose_card(AIStrength strength, const MatchState &live, Faction side, const std::vector<int> &hand);
// A new match begins: nothing planned in the last one carries over (and
// any thinking still under way stops).
void forget();

// The expert thinks off the calling thread through the pause before its
// action: think_ahead starts the search on a copy of the position (only
// while real time passes, pacing above 0; other strengths need no head
// start), and decide_explained of the same position takes its result.
void think_ahead(AIStrength strength, const MatchState &live, Faction side);
// The same for the duel's card, from the round's start: the card never
// depends on the other side's.
void think_ahead_card(AIStrength strength, const MatchState &live, Faction side);
// False while a search started by think_ahead for this position still runs.
bool thought_ready(const MatchState &live, Faction side);
// Stops any search under way at once (the match is left, saved or closed).
void stop_thinking();

// The hint (提示) for the player's side: the expert's choice for `side` on
// the position, with its estimate of the chances before and after. It is
// worked out on its own thread while real time passes (at pacing 0, at once).
struct Hint {
    Action action;
    double before = 0.0; // `side`'s chance to win as things stand
    double after = 0.0;  // ... after the action
};
void ask_hint(const MatchState &live, Faction side);
// True once the hint asked for this position is worked out (or none was asked).
bool hint_ready(const MatchState &live, Faction side);
// The hint for this position, once ready; nothing for another position.
std::optional<Hint> take_hint(const MatchState &live, Faction side);

// 局势 for the player: the coup's chance to win as `viewer` can tell it
// (never from what that side cannot see), in the action phase, worked out
// as the hint is.
void ask_standing(const MatchState &live, Faction viewer);
bool standing_ready(const MatchState &live, Faction viewer);
std::optional<double> take_standing(const MatchState &live, Faction viewer);

// How long each decision took, in milliseconds, by side slot (0 the
// government, 1 the coup), while recording is on: the balance tool's
// figures. Recording is off unless asked for.
void record_times(bool on);
std::vector<double> take_times(Faction side);
}
