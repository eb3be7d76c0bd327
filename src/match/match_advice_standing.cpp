// 局势: the expert's estimate of the chances after every action, while the
// player has it shown. Worked out off the window's thread as the hint is,
// from what the player's side can see; the match never waits for it.
#include "ai/ai_opponent.h"
#include "core/pacing.h"
#include "match/match_view.h"
#include "match/match_advice.h"
#include "match/match_presenter.h"

namespace {
// How often the match looks again for an estimate still being worked out.
constexpr double STANDING_POLL = 0.05;
}

void MatchAdvice::estimate_standing()
{
    if (!view_.shows_standing() || state_.match_over() || state_.phase != Phase::ACTION) return;
    AIOpponent::ask_standing(state_, state_.player_faction);
    await_standing();
}

void MatchAdvice::await_standing()
{
    const Faction me = state_.player_faction;
    if (!AIOpponent::standing_ready(state_, me)) {
        Pacing::wait(context_, STANDING_POLL, [this] { await_standing(); });
        return;
    }
    // Nothing for a position the match has already left: the next action asks again.
    const std::optional<double> coup = AIOpponent::take_standing(state_, me);
    if (!coup || int(state_.standing.size()) >= MatchState::MAX_STANDING) return;
    const MatchPresenter::Batch step(presenter_);
    state_.standing.push_back({state_.round, int(*coup * 1000.0 + 0.5)});
    presenter_.note_panels();
}
