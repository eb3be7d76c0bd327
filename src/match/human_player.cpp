// The human's side of the match: each command reads top to bottom, from the
// press to the Move that the round flow plays.
#include "match/human_player.h"

#include <algorithm>

#include "core/map_data.h"
#include "core/rules.h"
#include "match/attack_preview.h"
#include "match/match_advice.h"
#include "match/match_presenter.h"
#include "match/match_saving.h"
#include "match/match_texts.h"
#include "match/match_view.h"
#include "match/round_flow.h"

namespace {
// What a HUD command asks of the rules; 出牌 and the others: no action.
Action::Type command_type(HudCommand command)
{
    switch (command) {
    case HudCommand::MARCH: return Action::MARCH;
    case HudCommand::ATTACK: return Action::ATTACK;
    case HudCommand::INFLUENCE: return Action::INFLUENCE;
    case HudCommand::END_TURN: return Action::END_TURN;
    default: return Action::NONE;
    }
}
}

HumanPlayer::HumanPlayer(MatchState &state, MatchView &view, MatchPresenter &presenter, MatchSaving &saving,
                         MatchAdvice &advice, RoundFlow &flow)
    : state_(state), view_(view), presenter_(presenter), saving_(saving), advice_(advice), flow_(flow)
{
}

void HumanPlayer::your_turn(Faction side)
{
    clear_selection();
    // The player's last result stays on the line; the points show in the HUD.
    if (!presenter_.result_up()) presenter_.say(MatchTexts::your_turn(state_.points(side)));
}

void HumanPlayer::give_command(HudCommand command)
{
    // Refused with its reason at any time, the computer's turn included.
    if (command == HudCommand::UNDO) {
        undo();
        return;
    }
    // A hint is no action: it leaves the turn and a result on the line as
    // they are. Refused, it says why, as 撤销 does.
    if (command == HudCommand::HINT) {
        if (const QString why = advice_.hint_refusal(); !why.isEmpty()) presenter_.say(why);
        else advice_.ask_hint();
        return;
    }
    if (state_.turn_holder != me() || state_.match_over()) return;
    // A press while the turn is passing on only lets it pass now.
    if (presenter_.player_acts()) return;
    const Action::Type type = command_type(command);
    if (type == Action::NONE) return; // a card is played from the hand list
    if (type == Action::END_TURN) {
        // Only a turn in progress can end; elsewhere the press would skip the card duel.
        const Outcome o = flow_.play(me(), Move{Action::end_turn(), std::nullopt, {}});
        if (!o.applied()) return;
        clear_selection();
        // The turn's prompt, refusal or hint goes with it: behind the next
        // round's event it would still speak of a turn that is over.
        presenter_.take_down_line();
        flow_.after_action();
        return;
    }
    if (check_command(type)) start_selection(type);
}

bool HumanPlayer::check_command(Action::Type type)
{
    const Refusal r = Rules::check_command(state_, me(), type);
    if (r == Refusal::NONE) return true;
    const QString text = MatchTexts::command_refusal(r, Rules::cost(state_, me(), type));
    if (!text.isEmpty()) presenter_.say(text);
    return false;
}

void HumanPlayer::start_selection(Action::Type act)
{
    clear_selection();
    state_.step = MatchStep::CHOOSING_ORIGIN;
    state_.selection = {act, -1, -1};
    // Said at once when no origin has anywhere to go.
    const std::vector<int> origins = selection_candidates();
    if (origins.empty()) {
        clear_selection();
        presenter_.say(MatchTexts::no_origins(act));
        return;
    }
    // The prompt first: a reader hears it before the places it offers.
    presenter_.say(MatchTexts::selection_prompt(act));
    view_.show_command(int(act));
}

void HumanPlayer::pick_place(int index)
{
    if (!selecting()) return;
    view_.mark_refused(-1);
    const Action::Type kind = state_.selection.kind;
    const int from = state_.selection.from;
    if (from < 0) {
        const Refusal r = Rules::check_origin(state_, me(), index);
        if (r != Refusal::NONE) {
            refuse(index, MatchTexts::place_refusal(r, kind, index, -1));
            return;
        }
        // What the map offers is what the rules allow from here.
        std::vector<int> targets = targets_from(index);
        if (targets.empty()) {
            refuse(index, MatchTexts::no_targets(kind, index));
            return;
        }
        state_.selection.from = index;
        state_.step = MatchStep::CHOOSING_TARGET;
        reachable_ = std::move(targets);
        view_.set_reachable(reachable_);
        presenter_.say(MatchTexts::choose_target());
        return;
    }
    if (std::find(reachable_.begin(), reachable_.end(), index) != reachable_.end()) {
        state_.selection.to = index;
        state_.step = MatchStep::TARGET_CHOSEN;
        view_.set_pending_target(index);
        view_.show_confirm_button(true);
        // The prompt moves on with the selection: what 确认 will do now.
        presenter_.say(MatchTexts::confirm_prompt(kind, from, index));
        if (view_.shows_preview())
            view_.show_preview(MatchTexts::action_preview(state_, me(), selected_action(index)));
        return;
    }
    // The origin again: pick another one.
    if (index == from) {
        clear_selection();
        start_selection(kind);
        return;
    }
    // Why not there; the origin stays picked.
    const Refusal r = Rules::check(state_, me(), selected_action(index));
    const QString why = MatchTexts::place_refusal(r, kind, from, index);
    refuse(index, why.isEmpty() ? MatchTexts::cancelled() : why);
}

void HumanPlayer::confirm()
{
    if (!selecting() || state_.selection.from < 0 || state_.selection.to < 0) return;
    const Action action = selected_action(state_.selection.to);
    clear_selection();

    const MatchState before = state_;
    const Outcome o = flow_.play(me(), Move{action, std::nullopt, {}});
    if (o.applied()) {
        // A march reveals nothing and rolls nothing: it can be taken back.
        if (action.type == Action::MARCH) undo_.push_back(before);
        else forget_undo(true);
    }
    // The unit choice finishes the action itself.
    if (action.type == Action::ATTACK && o.awaits_unit_choice) return;
    flow_.after_action();
}

void HumanPlayer::cancel_selection()
{
    if (!selecting()) return;
    clear_selection();
    presenter_.pass(MatchTexts::cancelled());
}

void HumanPlayer::choose_units(int n)
{
    if (state_.step != MatchStep::CHOOSING_UNITS) return;
    const Outcome o = Rules::apply_unit_choice(state_, n);
    presenter_.note(o.changes);
    // The attack's line waited for this choice.
    for (auto it = state_.log.rbegin(); it != state_.log.rend(); ++it) {
        if (it->kind == LogKind::ATTACK && it->awaits_choice) {
            it->awaits_choice = false;
            it->units = o.units_moved;
            presenter_.note_log();
            break;
        }
    }
    if (!MatchTexts::outcome_message(o, true).isEmpty())
        presenter_.show_result([o] { return MatchTexts::outcome_message(o, true); });
    view_.close_unit_select();
    flow_.after_action();
}

void HumanPlayer::say_prompt_again()
{
    // The player's last result, said again in the new words; a passing
    // message is left to run out.
    presenter_.retell_result();
    if (state_.phase == Phase::DRAW && view_.message_visible() && view_.message_text() != presenter_.held_result()) {
        presenter_.say(MatchTexts::round_prompt(state_.round)); // the card duel's own prompt
        return;
    }
    const bool players_turn = state_.phase == Phase::ACTION && state_.turn_holder == me();
    if (!players_turn || !view_.message_visible() || view_.message_text() == presenter_.held_result()) return;
    if (!selecting()) presenter_.say(MatchTexts::your_turn(state_.points(me())));
    else if (state_.selection.from < 0) presenter_.say(MatchTexts::selection_prompt(state_.selection.kind));
    else if (state_.selection.to < 0) presenter_.say(MatchTexts::choose_target());
    else presenter_.say(MatchTexts::confirm_prompt(state_.selection.kind, state_.selection.from, state_.selection.to));
}

std::vector<int> HumanPlayer::selection_candidates() const
{
    if (!selecting()) return {};
    if (state_.selection.from >= 0) return reachable_;
    // Only origins that can go somewhere: the keyboard never points at one
    // the next step would refuse.
    std::vector<int> origins;
    for (int i = 0; i < MapData::LOCATION_COUNT; ++i)
        if (Rules::check_origin(state_, me(), i) == Refusal::NONE && !targets_from(i).empty()) origins.push_back(i);
    return origins;
}

std::vector<int> HumanPlayer::targets_from(int origin) const
{
    std::vector<int> out;
    Selection sel = state_.selection;
    sel.from = origin;
    for (int n : MapData::neighbors_view(origin)) {
        const Action a = sel.kind == Action::INFLUENCE ? Action::influence(n, origin) : Action{sel.kind, origin, n, -1};
        if (Rules::check(state_, me(), a) == Refusal::NONE) out.push_back(n);
    }
    return out;
}

Action HumanPlayer::selected_action(int to) const
{
    const Selection &sel = state_.selection;
    return sel.kind == Action::INFLUENCE ? Action::influence(to, sel.from) : Action{sel.kind, sel.from, to, -1};
}

void HumanPlayer::refuse(int index, const QString &why)
{
    view_.mark_refused(index);
    presenter_.say(why);
}

void HumanPlayer::clear_selection()
{
    if (selecting()) state_.step = MatchStep::ACTING;
    state_.selection = {};
    reachable_.clear();
    view_.show_command(-1);
    view_.clear_highlights();
    view_.mark_refused(-1); // the refusal belonged to the selection
    view_.show_confirm_button(false);
    view_.show_preview(QString());
}

void HumanPlayer::round_over()
{
    forget_undo();
    clear_selection();
}

void HumanPlayer::forget()
{
    reachable_.clear();
    forget_undo();
}
