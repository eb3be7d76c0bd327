#pragma once

#include "core/event_card.h"
#include "core/match_state.h"
#include "core/rules.h"
#include "match/match_player.h"

class MatchAdvice;
class MatchPresenter;
class MatchSaving;
class MatchView;

// The sequence of a match: its start (or a resume's continuation), the
// rounds with their event, the card duel and its reveal, the turns and their
// switch, and the end (the game over, the radio station's roll, the
// settlement). At each turn it asks the side to move for its move
// (MatchPlayer::your_turn), plays the Move that side answers with (check,
// apply, record, show) and goes on after it.
//
// Handed: the match's state and its setup record (再来一局 writes it), the
// view, the presenter (every change goes out through it), the saving (the
// autosaves, the count of actions), the advice (局势 after each action) and
// the two players, the human's and the computer's, each told when a turn
// passes and when a round is over.
class RoundFlow {
public:
    RoundFlow(MatchState &state, MatchSetup &setup, MatchView &view, MatchPresenter &presenter,
              MatchSaving &saving, MatchAdvice &advice, MatchPlayer &human, MatchPlayer &computer);

    // Board, decks, characters, then round 1.
    void start();
    // Continues a saved match where it stands.
    void resume(const MatchState &saved);
    // A card of the player's hand, in the card duel: the computer plays its
    // own, and the cards are revealed.
    void play_card(int hand_index);

    // The side holding the turn is asked for its move, or the turn passes on.
    void continue_turn();
    // One side's move, checked, paid and done, then recorded and shown (a
    // given-up turn shows nothing more than the points). The outcome says
    // whether it was done.
    Outcome play(Faction side, const Move &move);
    // After a move: the match goes on once the player has read its popups.
    void after_action();
    // The computer's answer: played, and the match goes on after it.
    void answer(Faction side, const Move &move);

    // The characters of both sides, told to the view.
    void show_characters();
    // The HUD's line for round r's event, without applying it.
    void show_event_log(int r);

    // 再来一局: a new match with this one's setup.
    void play_again();

private:
    Faction other() const;
    MatchPlayer &player(Faction side) { return side == state_.player_faction ? human_ : computer_; }
    void set_phase(Phase phase);
    void start_round();
    void reveal_cards();
    void start_action_phase();
    void switch_to(Faction side);
    void next_after_action();
    void end_round();

    // --- the round's event (round_flow_events.cpp) ---------------------------
    void resolve_round_event(int r);
    // What the card changed (the places it wrote, in order).
    Changes apply_event(const EventCard &ev, bool is_player);
    // The event just recorded (`line`), on its popup.
    void show_event_popup(const LogEntry &line, bool is_player);

    // --- the end (round_flow_end.cpp) -----------------------------------------
    void show_game_over();
    void show_dice_roll();
    void dice_flicker(int left, int deciding);
    void settle(bool coup_wins);

    MatchState &state_;
    MatchSetup &setup_;
    MatchView &view_;
    MatchPresenter &presenter_;
    MatchSaving &saving_;
    MatchAdvice &advice_;
    MatchPlayer &human_;
    MatchPlayer &computer_;
};
