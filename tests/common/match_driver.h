#pragma once

#include "core/match_state.h"
#include "core/pacing.h"
#include "match/match_controller.h"

// Brings a match to a position through its public interface only: the test
// sets the state up (the value a save holds), then the match goes on from it
// the way a saved match resumes. Nothing here reaches a step of the
// controller that the player could not.
namespace MatchDriver {

// The match goes on from its state as it stands; no wait of an earlier
// position is left to fire.
inline void play_from_here(MatchController &c)
{
    Pacing::reset();
    const MatchState here = c.state();
    c.resume(here);
}

// The side holding the turn acts on, from the position as it stands.
inline void continue_turn(MatchController &c)
{
    c.state().step = MatchStep::ACTING;
    play_from_here(c);
}

// The action phase as the card duel's reveal leaves it: the turn holder acts.
inline void start_action_phase(MatchController &c)
{
    MatchState &s = c.state();
    s.step = MatchStep::ACTING;
    s.phase = Phase::ACTION;
    s.current_faction = s.turn_holder;
    play_from_here(c);
}

// Both sides out of points: the round ends, and the next one starts (or,
// after the last round, the winner is decided).
inline void end_round(MatchController &c)
{
    c.state().points(Faction::GOVERNMENT) = 0;
    c.state().points(Faction::COUP) = 0;
    start_action_phase(c);
}

// The match as it stands after the last round: the winner is decided.
inline void decide(MatchController &c)
{
    c.state().step = MatchStep::DECIDING;
    play_from_here(c);
}

// The match ends with that winner: the settlement.
inline void settle(MatchController &c, bool coup_wins)
{
    c.state().step = MatchStep::SETTLED;
    c.state().coup_won = coup_wins;
    play_from_here(c);
}

// The total victory of `atk_faction` from `atk_idx` into `def_idx` waits for
// the player's unit choice over `total` units.
inline void choosing_units(MatchController &c, int atk_idx, int def_idx, int total, Faction atk_faction)
{
    c.state().step = MatchStep::CHOOSING_UNITS;
    c.state().unit_choice = {atk_idx, def_idx, total, atk_faction};
    play_from_here(c);
}
}
