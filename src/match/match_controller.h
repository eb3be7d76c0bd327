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
#include "match/match_view.h"
#include "match/message_line.h"

// The root of a match: it owns the match's state and plays it by the rules,
// with no widgets. Nothing else holds a live match: the computer players,
// the saves and the views are handed this one (the views read only).
//
// In: the screen tells it only the player's typed inputs (the section below).
// Out: every effect on the screen goes through the MatchView; what a step
// changed on the board, the panels and the record reaches it as one refresh
// at the step's end (Batch), so each panel redraws once per action.
// The two sides are players asked "your turn": the computer's side is
// ComputerPlayer, which answers with a Move that the round flow applies and
// shows; the human's answer is built by the selection steps (the commands)
// and goes through the same apply. A Move carries an influence's die when the
// computer cast it as it chose: the game has always cast it then, and the
// balance reports hold the dice to that order.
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
    bool write_autosave();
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
    bool waiting_for_popup() const { return !after_popups_.empty(); }

    // Targets of the selection under way (what the map view highlights).
    const std::vector<int> &reachable_nodes() const { return reachable_; }
    // Where the selection under way can go next: its origins (the player's
    // locations with units) while none is picked, then its targets.
    std::vector<int> selection_candidates() const;

    // Card plays and actions of either side since the match began or was last
    // saved: what leaving now would lose.
    int actions_since_save() const { return actions_since_save_; }
    bool has_unsaved_actions() const { return actions_since_save_ > 0 && !match_over(); }
    // The match as it stands counts as saved (a save into a slot, an autosave).
    void mark_saved() { actions_since_save_ = 0; }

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
    QString undo_refusal() const;

    // 提示 is offered only while the player holds the turn.
    bool hint_allowed() const;
    // "提示：大学城 → 总统府 进攻（2点）— 集中兵力夺取总统府：胜率 41% → 53%"
    static QString hint_text(const MatchState &s, Faction side, const Action &a, double before, double after);

private:
    // --- round loop ----------------------------------------------------------
    void _setup_initial_state();
    void _init_characters();
    void _start_round();
    void _reveal_cards();
    void _start_action_phase();
    void _continue_turn();
    void _switch_to(Faction side);
    void _after_action();
    void _end_round();
    void _show_msg(const QString &msg);
    Faction _other() const;
    void _clear_pending();

    // --- commands -------------------------------------------------------------
    // The HUD command's own test; shows why it is refused, when that is said.
    bool _check_command(Action::Type type);
    void _start_selection(Action::Type act);
    // Takes the newest march of the turn back: the board, the points and a
    // free march it used are as before it, and the record says so.
    void _undo();

    // --- combat ---------------------------------------------------------------
    void _show_combat_popup(const CombatReport &report);
    void _show_unit_select(int atk_idx, int def_idx, int total, Faction atk_faction);

    // --- round events ---------------------------------------------------------
    void _resolve_round_event(int r);
    // What the card changed (the places it wrote, in order).
    Changes _apply_event(const EventCard &ev, bool is_player);
    void _show_event_popup(int r, const QString &name, const QString &desc, bool is_player);
    // The HUD's line for round r's event, without applying it.
    void _show_event_log(int r);

    // --- the computer's turn ----------------------------------------------------
    // The computer's answer to "your turn", checked, applied and shown.
    void _computer_moved(Faction side, const Move &move);

    // --- the hint (提示) ---------------------------------------------------------
    void _on_hint_requested();

    // --- 局势 ------------------------------------------------------------------------
    // The player has the estimate of the chances shown (display/standing).
    static bool standing_shown();
    // After every action: the estimate of the position, off the window's thread.
    void _estimate_standing();

    // --- match end ----------------------------------------------------------------
    void _show_game_over();
    void _show_dice_roll();
    void _settle(bool coup_wins);
    // The autosave of the end the radio roll decided, as its die shows.
    void _autosave_end(const LogEntry &roll);

    // Changes reach the view in one refresh per step of the match: the
    // outermost handler or timer collects them and hands them on at its end.
    class Batch {
    public:
        explicit Batch(MatchController &c) : c_(c) { ++c_.batch_depth_; }
        ~Batch()
        {
            if (--c_.batch_depth_ == 0) c_.flush();
        }
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        MatchController &c_;
    };
    void note(const Changes &changes);
    void note_panels();
    void note_log();
    void flush();
    // Pacing::wait, with the callback as one step.
    void later(double seconds, std::function<void()> fn);
    void set_phase(Phase phase);

    // The player's selection as an action aimed at `to`.
    Action _selected_action(int to) const;
    // The one rule path: check, pay and act, then announce what changed. The
    // record's line carries `reason`, the computer's.
    Outcome _apply(Faction side, const Action &action, const Dice &dice = {}, const ActionReason &reason = {});
    // Adds a line to the match record and tells the view.
    void _record(const LogEntry &entry);
    // Sounds, popups and the message of an outcome.
    void _show_outcome(const Outcome &o);
    void _finish_player_action();
    void _dice_flicker(int left, int deciding);
    // Runs `next` now, or once the player has closed every popup.
    void _when_popups_closed(std::function<void()> next);
    // The player's own result on the message line: it stays until the player
    // acts again, and the turn passes on only once it has been up MESSAGE_LIFE.
    void _show_result(const QString &text);
    void _after_result(std::function<void()> next);
    // The player acts: the held result and the computer's marked move go.
    // True when that let a waiting turn pass on (the press does nothing more).
    bool _player_acts();
    // A new or resumed match starts with nothing waiting.
    void _forget_waits();
    void _next_after_action();

    bool _can_start_from(int index) const;
    // Shows the hint once its search has one.
    void _await_hint();
    // Records the estimate of the chances once it is worked out.
    void _await_standing();
    bool hint_pending_ = false;
    // The targets the rules allow from `origin` for the selection under way.
    std::vector<int> _targets_from(int origin) const;
    // Says why the place cannot be taken, and marks it.
    void _refuse(int index, const QString &why);
    // A line for the player that stays until the player acts.
    void _say(const QString &text);
    // Nothing before now can be taken back; `by_chance`: because of a die.
    void _forget_undo(bool by_chance = false);

    MatchView &view_;
    MatchSetup &setup_;
    MatchState state_;
    MessageLine messages_{view_, this};
    ComputerPlayer computer_{state_, view_, messages_, this, ai_decide,
                             [this](Faction side, const Move &move) { _computer_moved(side, move); }};
    ViewUpdate pending_;
    int batch_depth_ = 0;
    std::vector<int> reachable_;
    int actions_since_save_ = 0;
    std::vector<std::function<void()>> after_popups_;
    QString held_result_;  // the player's result on the message line; "" for none
    bool result_fresh_ = false; // up for less than MESSAGE_LIFE
    int result_seq_ = 0;
    std::function<void()> after_result_;
    // The match before each of the player's marches of this turn, newest last.
    std::vector<MatchState> undo_;
    bool undo_after_chance_ = false; // emptied this turn by an attack or influence
};
