// The round's event: applied as the round starts, then told on the HUD's
// line and in its popup.
#include <algorithm>

#include "core/log.h"
#include "core/round_events.h"
#include "match/match_presenter.h"
#include "match/match_view.h"
#include "match/round_flow.h"
#include "match/match_texts.h"

namespace {
// Null means no card for round r, whether the round has no entry or its entry holds a null
// pointer; find() leaves the schedule unchanged.
const EventCard *scheduled(const EventSchedule &schedule, int r)
{
    const auto it = schedule.find(r);
    return it == schedule.end() ? nullptr : it->second;
}
}

void RoundFlow::resolve_round_event(int r)
{
    // Cleared before the lookup, so a round without an event doesn't keep the last round's effects
    // and point changes.
    state_.event_effects.clear();
    state_.round_point_delta = {0, 0};

    const EventCard *ev = scheduled(state_.event_schedule, r);
    const bool is_player = ev != nullptr;
    // The player's card comes first: if both schedules hold one for round r, the AI's is not
    // applied.
    if (!ev) ev = scheduled(state_.ai_event_schedule, r);
    if (!ev) {
        show_event_log(r);
        return;
    }
    // A copy, since note_places needs the board from before the event to compare with the one
    // after it.
    const std::vector<LocationState> before = state_.locations;
    const Changes changes = apply_event(*ev, is_player);
    LogEntry line;
    line.round = r;
    line.kind = LogKind::EVENT;
    line.side = is_player ? state_.player_faction : state_.ai_faction();
    line.event_id = ev->id;
    // A card that picks its places says which.
    MatchLog::note_places(line, before, state_.locations, changes.locations);
    // Recorded before the popup step, which also refreshes the HUD line and looks up the outcome
    // in state_.log.
    presenter_.record(line);
    show_event_popup(line, is_player);
}

namespace {
// Where the round's event landed, from its line in the record.
QString round_event_outcome(const std::vector<LogEntry> &log, int r)
{
    // Searched from the newest entry back, so the round's latest event entry wins; without one the
    // outcome is empty.
    for (auto it = log.rbegin(); it != log.rend(); ++it)
        if (it->round == r && it->kind == LogKind::EVENT) return MatchTexts::event_outcome(*it);
    return QString();
}
}

void RoundFlow::show_event_log(int r)
{
    // Same order of lookup as in resolve_round_event, so the line names the card that was applied.
    const EventCard *ev = scheduled(state_.event_schedule, r);
    const bool is_player = ev != nullptr;
    if (!ev) ev = scheduled(state_.ai_event_schedule, r);
    if (!ev) {
        view_.update_event_log(MatchTexts::no_event_log(r));
        return;
    }
    const bool coup_player = state_.player_faction == Faction::COUP;
    // True when the card's side is the coup: with a government player, an AI card gives !false, so
    // true.
    const bool coup_card = is_player ? coup_player : !coup_player;
    view_.update_event_log(
        MatchTexts::event_log(r, ev->name, ev->description, coup_card, round_event_outcome(state_.log, r)));
}

Changes RoundFlow::apply_event(const EventCard &ev, bool is_player)
{
    const Faction affected = is_player ? state_.player_faction : state_.ai_faction();
    Changes changes;
    // An unknown id only logs a warning; the changes are still noted and returned, and the round
    // goes on.
    if (!RoundEvents::apply(state_, ev.id, affected, changes))
        Log::warn(QStringLiteral("事件"), QStringLiteral("未知事件: ") + ev.id);
    presenter_.note(changes);
    return changes;
}

void RoundFlow::show_event_popup(const LogEntry &line, bool is_player)
{
    const bool coup_player = state_.player_faction == Faction::COUP;
    const bool coup_card = is_player ? coup_player : !coup_player;
    show_event_log(line.round);
    view_.show_event_popup(line, coup_card);
}
