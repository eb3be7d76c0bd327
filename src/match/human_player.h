#pragma once

#include <QString>
#include <vector>

#include "core/match_state.h"
#include "match/hud_command.h"
#include "match/match_player.h"

class MatchAdvice;
class MatchPresenter;
class MatchSaving;
class MatchView;
class RoundFlow;

// The human's side of the match. Asked for its move, it says the prompt and
// waits for the player's inputs: a HUD command starts a selection, the places
// picked on the map build the action, 确认 answers with a Move that the round
// flow plays as it plays the computer's; 结束回合 goes the same way. It keeps
// the selection's targets and the undo of this turn's marches (the match as
// it stood before each, newest last).
//
// Handed: the match's state, the view, the presenter, the saving (each action
// counts), the advice (提示 is a command) and the round flow that plays the
// moves and goes on after them. The round flow knows it only as a MatchPlayer.
class HumanPlayer : public MatchPlayer {
public:
    HumanPlayer(MatchState &state, MatchView &view, MatchPresenter &presenter, MatchSaving &saving,
                MatchAdvice &advice, RoundFlow &flow);

    void your_turn(Faction side) override;
    // Nothing of the last turn can be taken back.
    void turn_passed() override { forget_undo(); }
    // Nor of the round, and its selection is dropped.
    void round_over() override;

    // --- the player's inputs (one Batch open: the controller's) ---------------
    void give_command(HudCommand command);
    void pick_place(int index);
    void confirm();
    void cancel_selection();
    void choose_units(int n);
    // Says the player's own prompt again, unless a passing message or the
    // last result is up (a change of language).
    void say_prompt_again();

    // Targets of the selection under way (what the map view highlights).
    const std::vector<int> &reachable_nodes() const { return reachable_; }
    // Where the selection under way can go next: its origins (the player's
    // locations with units) while none is picked, then its targets.
    std::vector<int> selection_candidates() const;

    // Why 撤销 cannot take anything back now; "" when it can: the player's
    // newest march of the turn under way, while nothing random has happened
    // since (no attack, influence, duel or event) and the turn is still theirs.
    QString undo_refusal() const;
    // A new or resumed match: no targets, nothing to take back.
    void forget();

private:
    // The selection under way is dropped, and its marks on the screen.
    void clear_selection();
    // Nothing before now can be taken back; `by_chance`: because of a die.
    void forget_undo(bool by_chance = false);
    Faction me() const { return state_.player_faction; }
    bool selecting() const { return state_.selecting(); }
    // The HUD command's own test; shows why it is refused, when that is said.
    bool check_command(Action::Type type);
    void start_selection(Action::Type act);
    // The targets the rules allow from `origin` for the selection under way.
    std::vector<int> targets_from(int origin) const;
    // The player's selection as an action aimed at `to`.
    Action selected_action(int to) const;
    // Says why the place cannot be taken, and marks it.
    void refuse(int index, const QString &why);
    // Takes the newest march of the turn back: the board, the points and a
    // free march it used are as before it, and the record says so.
    void undo();

    MatchState &state_;
    MatchView &view_;
    MatchPresenter &presenter_;
    MatchSaving &saving_;
    MatchAdvice &advice_;
    RoundFlow &flow_;
    std::vector<int> reachable_;
    // The match before each of the player's marches of this turn, newest last.
    std::vector<MatchState> undo_;
    bool undo_after_chance_ = false; // emptied this turn by an attack or influence
};
