#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "ai/ai_action.h"
#include "core/event_card.h"
#include "core/faction.h"
#include "core/match_state.h"
#include "core/rules.h"
#include "match/hud_command.h"
#include "match/computer_player.h"
#include "match/human_player.h"
#include "match/match_advice.h"
#include "match/match_presenter.h"
#include "match/match_saving.h"
#include "match/match_view.h"
#include "match/round_flow.h"

// The root of a match: it owns the match's state and plays it by the rules,
// with no widgets. Nothing else holds a live match: the parts below, the
// computer players, the saves and the views are handed this one (the views
// read only).
//
// In: the screen tells it only the player's typed inputs (the section below).
// Each input opens one step (a Batch) and hands on to the part whose job it
// is; the queries read the state. The parts, each handed what it needs:
//  - MatchPresenter: the one route to the view. What a step changed on the
//    board, the panels and the record reaches MatchView as one refresh at the
//    step's end, so each panel redraws once per action; it also keeps the
//    message line, the popups waited on and how an outcome is shown.
//  - RoundFlow: the sequence of the match (rounds, event, card duel, turns,
//    end). It asks the side to move "your turn" and plays the Move it answers
//    with: check, apply, record, show, then the after-action.
//  - the two sides as MatchPlayer: HumanPlayer (the selection steps build the
//    action, 确认 answers with a Move; the undo of a turn's marches) and
//    ComputerPlayer (its pauses and its search). A Move carries an
//    influence's die when the computer cast it as it chose: the game has
//    always cast it then, and the balance reports hold the dice to that order.
//  - MatchSaving: the autosaves, the slot panel, the actions since a save.
//  - MatchAdvice: 提示 and 局势, both searched off the window's thread.
//
// Tests and headless tools reach a position the way a player or a saved
// match does: through the inputs, or by resuming a state they set up.
class MatchController : public QObject {
    Q_OBJECT
public:
    // `setup` is the setup record: a new match starts from it, 再来一局 writes
    // this match's back into it.
    MatchController(MatchView &view, MatchSetup &setup, QObject *parent = nullptr);
    // Any search still thinking for the computer stops.
    ~MatchController() override;

    // Board, decks, characters, then round 1.
    void start();
    // Continues a saved match (SaveRecord::at_sound_point) where it stands.
    void resume(const MatchState &saved);
    // Writes the match into the autosave; true when it did. Only the match
    // screen turns on the one at each round's start and at the end (headless
    // runs and tests of the loop alone leave the player's files alone): an
    // ended match is kept as its settlement, never as its last round.
    bool write_autosave() { return saving_.write_autosave(); }
    bool autosave_each_round = false;

    // --- the player's inputs ----------------------------------------------------
    // All the screen (or a test's driver) tells the match. Each is checked
    // against the match as it stands: one that does not fit the moment does
    // nothing, or says why on the message line.
    void play_card(int hand_index);        // a card of the hand, in the card duel
    void give_command(HudCommand command); // a HUD command (行军, 进攻, 撤销, 提示 ...)
    void pick_place(int index);            // a place on the map: an origin, then a target
    void confirm();                        // 确认 of the chosen action
    void cancel_selection();               // Esc: the selection under way is dropped
    void choose_units(int n);              // the units a total victory moves in
    // An event or combat popup was closed: the match goes on once none is open.
    void popup_closed();
    // Closes the open popups for the player (headless drivers) and goes on.
    void close_popups();
    void ask_save();          // 保存: the slot panel
    void save_to(int slot);   // a slot of that panel
    void leave();             // 主菜单
    void settlement_return(); // 返回主菜单 on the settlement
    void play_again();        // 再来一局: a new match with this one's setup
    // Says the match again in the language now in effect: the characters, the
    // round's event, the panels and the whole record, which are all made from
    // the match's own values.
    void retell();

    // The match waits for the player to close a popup.
    bool waiting_for_popup() const { return presenter_.waiting_for_popup(); }

    // Targets of the selection under way (what the map view highlights).
    const std::vector<int> &reachable_nodes() const { return human_.reachable_nodes(); }
    // Where the selection under way can go next: its origins (the player's
    // locations with units) while none is picked, then its targets.
    std::vector<int> selection_candidates() const { return human_.selection_candidates(); }

    // Card plays and actions of either side since the match began or was last
    // saved: what leaving now would lose.
    int actions_since_save() const { return saving_.actions(); }
    bool has_unsaved_actions() const { return saving_.actions() > 0 && !match_over(); }
    // The match as it stands counts as saved (a save into a slot, an autosave).
    void mark_saved() { saving_.mark_saved(); }

    // --- state -------------------------------------------------------------
    // The match in progress: this controller's own, the only live one.
    MatchState &state() { return state_; }
    const MatchState &state() const { return state_; }
    int player_played() const { return state_.played[MatchState::side_slot(state_.player_faction)]; }
    int ai_played() const { return state_.played[MatchState::side_slot(state_.ai_faction())]; }

    // The player's selection under way.
    bool is_moving() const { return state_.selecting(); }
    int pending_from() const { return state_.selecting() ? state_.selection.from : -1; }
    int pending_to() const { return state_.selecting() ? state_.selection.to : -1; }
    Action::Type pending_action() const { return state_.selecting() ? state_.selection.kind : Action::NONE; }
    // The total victory waiting for the player's unit choice; nullptr when none.
    const UnitChoice *unit_select() const
    {
        return state_.step == MatchStep::CHOOSING_UNITS ? &state_.unit_choice : nullptr;
    }

    // Where the computer's actions come from, with their reasons: the search,
    // or a script in tests.
    std::function<AIChoice(Faction)> ai_decide;

    bool match_over() const { return state_.match_over(); } // the winner is being decided
    bool settled() const { return state_.step == MatchStep::SETTLED; }
    bool coup_won() const { return state_.coup_won; }

    static QString faction_name(Faction f) { return faction_display_name(f); }
    Faction player_faction() const;
    Faction ai_faction() const;
    std::vector<int> &player_hand();
    std::vector<int> &ai_hand();
    // The computer holds the turn.
    bool ai_to_move() const;
    // What the waiting side has left: its points, read where they are kept.
    int remaining_of(Faction f) const;

    // Why 撤销 cannot take anything back now; "" when it can: the player's
    // newest march of the turn under way, while nothing random has happened
    // since (no attack, influence, duel or event) and the turn is still theirs.
    QString undo_refusal() const { return human_.undo_refusal(); }

    // 提示 is offered only while the player holds the turn.
    bool hint_allowed() const { return advice_.hint_allowed(); }
    // Why 行军, 进攻, 施加影响 and 结束回合 can do nothing now (the computer
    // holds the turn, or the match is being decided); "" when they can.
    QString turn_refusal() const;
    // The same for 提示, which also needs a point left to advise on.
    QString hint_refusal() const;
    // "提示：大学城 → 总统府 进攻（2点）— 集中兵力夺取总统府：胜率 41% → 53%"
    static QString hint_text(const MatchState &s, Faction side, const Action &a, double before, double after)
    {
        return MatchAdvice::hint_text(s, side, a, before, after);
    }

private:
    MatchView &view_;
    MatchSetup &setup_;
    MatchState state_;
    // The parts, in the order they are built. Each keeps references only and
    // uses none while it is built, so the human's side may be handed the
    // round flow that is built after it.
    MatchPresenter presenter_{state_, view_, this};
    MatchSaving saving_{state_, view_, autosave_each_round};
    MatchAdvice advice_{state_, view_, presenter_, this};
    ComputerPlayer computer_{state_, view_, presenter_.messages(), this, ai_decide,
                             [this](Faction side, const Move &move) { flow_.answer(side, move); }};
    HumanPlayer human_{state_, view_, presenter_, saving_, advice_, flow_};
    RoundFlow flow_{state_, setup_, view_, presenter_, saving_, advice_, human_, computer_};
};
