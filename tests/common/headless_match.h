#pragma once

#include <functional>

#include "match/match_controller.h"

// Plays whole matches without a screen, the human side driven through the
// controller's own handlers (cards, buttons, map clicks, the unit choice,
// closing the popups the match waits for).
// The services (GameSettings, the catalogues, ...) must exist and the setup record
// be filled; pacing must be at scale 0, since the driver runs the virtual clock.
namespace HeadlessMatch {

enum class HumanPlay {
    SEARCH,   // the computer's own search chooses each action for the human side
    MARCHER,  // plays the first card, marches from the first origin with a target, else ends the turn
    END_TURN, // plays the first card and ends every turn at once
};

struct Result {
    bool settled = false;   // the match reached its end and the winner was shown
    bool coup_wins = false;
    int rounds = 0;         // the round the match ended in
    int human_actions = 0;  // confirmed commands of the human side
    int stalls = 0;         // commands the controller refused (then the turn is ended)
};

// Drives a controller whose start() the driver calls itself.
// With SEARCH the human side plays at `level`, as the computer would.
Result drive(MatchController &controller, HumanPlay how, int max_steps = 100000,
             AIStrength level = AIStrength::NORMAL);

// Goes on with a match already started (by its screen, say) until it ends or
// `stop` holds; `stop` is asked before each step, with the clock run out.
Result drive_until(MatchController &controller, HumanPlay how, const std::function<bool()> &stop,
                   int max_steps = 100000, AIStrength level = AIStrength::NORMAL);

// A NullView and a fresh controller: one whole match.
Result play_match(HumanPlay how = HumanPlay::SEARCH);
}
