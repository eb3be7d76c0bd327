#include <algorithm>

#include <QCoreApplication>

#include "core/map_data.h"
#include "core/random_service.h"
#include "match/attack_preview.h"
#include "match/match_controller.h"
#include "match/match_texts.h"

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

void MatchController::give_command(HudCommand command)
{
    const Batch step(*this);
    // Refused with its reason at any time, the computer's turn included.
    if (command == HudCommand::UNDO) {
        _undo();
        return;
    }
    if (ai_to_move() || match_over()) return;
    // A hint is no action: it leaves the turn and a result on the line as they are.
    if (command == HudCommand::HINT) {
        _on_hint_requested();
        return;
    }
    // A press while the turn is passing on only lets it pass now.
    if (_player_acts()) return;
    const Action::Type type = command_type(command);
    if (type == Action::NONE) return; // a card is played from the hand list
    if (type == Action::END_TURN) {
        // Only a turn in progress can end; elsewhere the press would skip the card duel.
        const Outcome o = _apply(player_faction(), Action::end_turn());
        if (!o.applied()) return;
        _clear_pending();
        _after_action();
        return;
    }
    if (_check_command(type)) _start_selection(type);
}

bool MatchController::_check_command(Action::Type type)
{
    const Refusal r = Rules::check_command(state_, player_faction(), type);
    if (r == Refusal::NONE) return true;
    const QString text = MatchTexts::command_refusal(r, Rules::cost(state_, player_faction(), type));
    if (!text.isEmpty()) _say(text);
    return false;
}

void MatchController::_start_selection(Action::Type act)
{
    _clear_pending();
    state_.step = MatchStep::CHOOSING_ORIGIN;
    state_.selection = {act, -1, -1};
    // Said at once when no origin has anywhere to go.
    const std::vector<int> origins = selection_candidates();
    if (std::none_of(origins.begin(), origins.end(), [this](int o) { return !_targets_from(o).empty(); })) {
        _clear_pending();
        _say(MatchTexts::no_origins(act));
        return;
    }
    view_.show_command(int(act));
    _say(MatchTexts::selection_prompt(act));
}

std::vector<int> MatchController::_targets_from(int origin) const
{
    std::vector<int> out;
    Selection sel = state_.selection;
    sel.from = origin;
    for (int n : MapData::neighbors_view(origin)) {
        const Action a = sel.kind == Action::INFLUENCE ? Action::influence(n, origin) : Action{sel.kind, origin, n, -1};
        if (Rules::check(state_, player_faction(), a) == Refusal::NONE) out.push_back(n);
    }
    return out;
}

void MatchController::_refuse(int index, const QString &why)
{
    view_.mark_refused(index);
    _say(why);
}

void MatchController::_say(const QString &text)
{
    // The player's own instructions and refusals stay until the player acts,
    // whatever the pace.
    held_result_.clear();
    view_.show_message(text);
}

Action MatchController::_selected_action(int to) const
{
    const Selection &sel = state_.selection;
    return sel.kind == Action::INFLUENCE ? Action::influence(to, sel.from) : Action{sel.kind, sel.from, to, -1};
}

void MatchController::pick_place(int index)
{
    if (!is_moving()) return;
    const Batch step(*this);
    view_.mark_refused(-1);
    const Faction me = player_faction();
    const Action::Type kind = state_.selection.kind;
    if (pending_from() < 0) {
        const Refusal r = Rules::check_origin(state_, me, index);
        if (r != Refusal::NONE) {
            _refuse(index, MatchTexts::place_refusal(r, kind, index, -1));
            return;
        }
        // What the map offers is what the rules allow from here.
        std::vector<int> targets = _targets_from(index);
        if (targets.empty()) {
            _refuse(index, MatchTexts::no_targets(kind, index));
            return;
        }
        state_.selection.from = index;
        state_.step = MatchStep::CHOOSING_TARGET;
        reachable_ = std::move(targets);
        view_.set_reachable(reachable_);
        _say(MatchTexts::choose_target());
        return;
    }
    if (std::find(reachable_.begin(), reachable_.end(), index) != reachable_.end()) {
        state_.selection.to = index;
        state_.step = MatchStep::TARGET_CHOSEN;
        view_.set_pending_target(index);
        view_.show_confirm_button(true);
        if (view_.shows_preview()) view_.show_preview(MatchTexts::action_preview(state_, me, _selected_action(index)));
        return;
    }
    // The origin again: pick another one.
    if (index == pending_from()) {
        const Action::Type again = kind;
        _clear_pending();
        _start_selection(again);
        return;
    }
    // Why not there; the origin stays picked.
    const Refusal r = Rules::check(state_, me, _selected_action(index));
    const QString why = MatchTexts::place_refusal(r, kind, pending_from(), index);
    _refuse(index, why.isEmpty() ? MatchTexts::cancelled() : why);
}

void MatchController::cancel_selection()
{
    if (!is_moving()) return;
    const Batch step(*this);
    _clear_pending();
    _show_msg(MatchTexts::cancelled());
}

bool MatchController::_can_start_from(int index) const
{
    return Rules::check_origin(state_, player_faction(), index) == Refusal::NONE;
}

std::vector<int> MatchController::selection_candidates() const
{
    if (!is_moving()) return {};
    if (pending_from() >= 0) return reachable_;
    std::vector<int> origins;
    for (int i = 0; i < MapData::LOCATION_COUNT; ++i)
        if (_can_start_from(i)) origins.push_back(i);
    return origins;
}

void MatchController::confirm()
{
    if (pending_from() < 0 || pending_to() < 0) return;
    const Batch step(*this);
    const Action action = _selected_action(pending_to());
    _clear_pending();

    const MatchState before = state_;
    const Outcome o = _apply(player_faction(), action, RandomService::roll_die);
    if (o.applied()) {
        // A march reveals nothing and rolls nothing: it can be taken back.
        if (action.type == Action::MARCH) undo_.push_back(before);
        else _forget_undo(true);
        _show_outcome(o);
    }
    // The unit choice finishes the action itself.
    if (action.type == Action::ATTACK && o.awaits_unit_choice) return;
    _finish_player_action();
}

void MatchController::_finish_player_action() { _after_action(); }

Outcome MatchController::_apply(Faction side, const Action &action, const Dice &dice, const ActionReason &reason)
{
    const int points_before = state_.points(side);
    const Outcome o = Rules::apply(state_, side, action, dice);
    note(o.changes);
    if (o.applied()) {
        LogEntry line = MatchLog::from_outcome(state_.round, o);
        if (line.kind == LogKind::END_TURN) line.units = points_before;
        line.reason = reason;
        _record(line);
    }
    return o;
}

void MatchController::_show_outcome(const Outcome &o)
{
    const bool players = o.side == player_faction();
    if (o.fought) {
        view_.play_sound(SoundCue::COMBAT);
        _show_combat_popup(MatchTexts::combat_report(o));
    }
    if (o.awaits_unit_choice) {
        const UnitChoice &u = state_.unit_choice;
        view_.show_unit_select(u.atk_idx, u.def_idx, u.total, u.atk_faction);
        return;
    }
    const QString text = MatchTexts::outcome_message(o, players);
    if (!text.isEmpty()) {
        if (players) _show_result(text);
        else _show_msg(text);
    }
    if (o.action.type == Action::MARCH) view_.play_sound(SoundCue::MARCH);
    if (o.action.type == Action::INFLUENCE)
        view_.play_sound(o.influenced ? SoundCue::INFLUENCE_SUCCESS : SoundCue::INFLUENCE_FAIL);
}

QString MatchController::undo_refusal() const
{
    if (match_over() || state_.phase != Phase::ACTION) return QCoreApplication::translate("MatchController", "现在没有可撤销的行军");
    if (ai_to_move()) return QCoreApplication::translate("MatchController", "回合已交给电脑，不能撤销");
    if (undo_.empty() && undo_after_chance_) return QCoreApplication::translate("MatchController", "进攻或施加影响之后，之前的行军不能撤销");
    if (state_.step != MatchStep::ACTING && !state_.selecting()) return QCoreApplication::translate("MatchController", "现在没有可撤销的行军");
    if (undo_.empty()) return QCoreApplication::translate("MatchController", "本回合还没有可撤销的行军");
    return QString();
}

void MatchController::_forget_undo(bool by_chance)
{
    undo_.clear();
    undo_after_chance_ = by_chance;
}

void MatchController::_undo()
{
    const QString refusal = undo_refusal();
    if (!refusal.isEmpty()) {
        _say(refusal);
        return;
    }
    // A turn about to pass on after its last march stays with the player.
    after_result_ = nullptr;
    _player_acts();
    _clear_pending();
    // The record as it stood, and a line for the march taken back.
    LogEntry line;
    for (auto it = state_.log.rbegin(); it != state_.log.rend(); ++it)
        if (it->kind == LogKind::MARCH) {
            line = *it;
            break;
        }
    line.kind = LogKind::UNDO;
    line.reason = {};
    state_ = std::move(undo_.back());
    undo_.pop_back();
    _record(line);
    Changes all;
    for (size_t i = 0; i < state_.locations.size(); ++i) all.location(int(i));
    all.points = {true, true};
    note(all);
    ++actions_since_save_;
    _continue_turn();
    _say(MatchTexts::undone(line.from, line.to));
}
