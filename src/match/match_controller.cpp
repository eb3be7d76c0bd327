/*
 * Carries the player's inputs to the parts that play the match, and answers the screen's queries
 * from the shared state_. An input that can change several things at once opens a Batch as a named
 * local, so the step lasts until the function returns and covers everything the part does. Opening
 * the slot panel, leaving and replaying go straight on without one.
 */
#include "match/match_controller.h"

#include <QCoreApplication>

#include "ai/ai_opponent.h"
#include "match/match_texts.h"

// Each input is one step of the match: the Batch sends what it changed to the
// view once, at its end.
using Batch = MatchPresenter::Batch;

MatchController::MatchController(MatchView &view, MatchSetup &setup, QObject *parent)
    : QObject(parent), view_(view), setup_(setup)
{
    // state_.ai_strength is read at each call, so a strength set later still counts. The parts are
    // already built when this body runs; computer_ keeps a reference to ai_decide, which is why
    // filling it here is early enough.
    ai_decide = [this](Faction side) { return AIOpponent::decide_explained(state_.ai_strength, state_, side); };
    state_.take_setup(setup_);
}

// The destructor body runs before any member is destroyed, so state_ and the parts are still whole
// while the search is stopped.
MatchController::~MatchController() { AIOpponent::stop_thinking(); }

void MatchController::start()
{
    const Batch step(presenter_);
    human_.forget();
    flow_.start();
}

void MatchController::resume(const MatchState &saved)
{
    const Batch step(presenter_);
    human_.forget();
    flow_.resume(saved);
}

void MatchController::play_card(int hand_index)
{
    const Batch step(presenter_);
    flow_.play_card(hand_index);
}

void MatchController::give_command(HudCommand command)
{
    const Batch step(presenter_);
    human_.give_command(command);
}

void MatchController::pick_place(int index)
{
    const Batch step(presenter_);
    human_.pick_place(index);
}

void MatchController::confirm()
{
    const Batch step(presenter_);
    human_.confirm();
}

void MatchController::cancel_selection()
{
    const Batch step(presenter_);
    human_.cancel_selection();
}

void MatchController::choose_units(int n)
{
    const Batch step(presenter_);
    human_.choose_units(n);
}

void MatchController::popup_closed()
{
    const Batch step(presenter_);
    presenter_.popup_closed();
}

void MatchController::close_popups()
{
    const Batch step(presenter_);
    presenter_.close_popups();
}

void MatchController::ask_save() { saving_.ask_save(); }

void MatchController::save_to(int slot)
{
    const Batch step(presenter_);
    saving_.save_to(slot);
}

void MatchController::leave() { view_.return_to_menu(); }

void MatchController::settlement_return() { view_.return_to_menu(); }

void MatchController::play_again() { flow_.play_again(); }

void MatchController::retell()
{
    // One step like any input: the panels and the record redraw once.
    const Batch step(presenter_);
    flow_.show_characters();
    // Before round 1 there is no round whose event could be shown again.
    if (state_.round >= 1) flow_.show_event_log(state_.round);
    presenter_.note_panels();
    presenter_.note_log();
    human_.say_prompt_again();
}

Faction MatchController::player_faction() const { return state_.player_faction; }
Faction MatchController::ai_faction() const { return opposing_side(player_faction()); }

// These are references into state_, so a change made through them changes the live match.
std::vector<int> &MatchController::player_hand() { return state_.hand(player_faction()); }
std::vector<int> &MatchController::ai_hand() { return state_.hand(ai_faction()); }

// This compares the turn holder only; a caller that needs a turn really under way must also check
// the step and match_over().
bool MatchController::ai_to_move() const { return state_.turn_holder != player_faction(); }

int MatchController::remaining_of(Faction f) const { return state_.points(f); }

QString MatchController::turn_refusal() const { return MatchTexts::turn_refusal(state_); }

QString MatchController::hint_refusal() const { return advice_.hint_refusal(); }
