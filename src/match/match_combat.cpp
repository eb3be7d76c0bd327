/*
 * Shows an attack's combat popup and settles how many units move in: the open choice is kept in
 * the match state, and the number picked goes through the rules and into the log before the turn
 * goes on.
 */
#include "core/random_service.h"
#include "match/match_controller.h"
#include "match/match_texts.h"

void MatchController::_show_combat_popup(const CombatReport &report) { view_.show_combat_popup(report); }

void MatchController::_show_unit_select(int atk_idx, int def_idx, int total, Faction atk_faction)
{
    state_.unit_choice = UnitChoice{atk_idx, def_idx, total, atk_faction};
    state_.step = MatchStep::CHOOSING_UNITS;
    view_.show_unit_select(atk_idx, def_idx, total, atk_faction);
}

void MatchController::choose_units(int n)
{
    if (!unit_select()) return;
    const Batch step(*this);
    const Outcome o = Rules::apply_unit_choice(state_, n);
    note(o.changes);
    // The attack's line waited for this choice.
    for (auto it = state_.log.rbegin(); it != state_.log.rend(); ++it) {
        // Searched from the newest line back, stopping at the first attack still waiting, so older
        // attacks keep their numbers.
        if (it->kind == LogKind::ATTACK && it->awaits_choice) {
            it->awaits_choice = false;
            it->units = o.units_moved;
            note_log();
            break;
        }
    }
    const QString text = MatchTexts::outcome_message(o, true);
    if (!text.isEmpty()) _show_result(text);
    view_.close_unit_select();
    _after_action();
}
