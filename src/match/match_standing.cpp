#include "ai/ai_opponent.h"
#include "core/pacing.h"
#include "core/settings.h"
#include "match/match_controller.h"

// 局势: the expert's estimate of the chances after every action, while the
// player has it shown. Worked out off the window's thread as the hint is,
// from what the player's side can see; the match never waits for it.
namespace {
// How often the match looks again for an estimate still being worked out.
constexpr double STANDING_POLL = 0.05;
}

bool MatchController::standing_shown() { return Settings::exists() && Settings::instance().standing(); }

void MatchController::_estimate_standing()
{
    if (!standing_shown() || match_over() || state_.phase != Phase::ACTION) return;
    AIOpponent::ask_standing(state_, player_faction());
    _await_standing();
}

void MatchController::_await_standing()
{
    const Faction me = player_faction();
    if (!AIOpponent::standing_ready(state_, me)) {
        Pacing::wait(this, STANDING_POLL, [this] { _await_standing(); });
        return;
    }
    // Nothing for a position the match has already left: the next action asks again.
    const std::optional<double> coup = AIOpponent::take_standing(state_, me);
    if (!coup || int(state_.standing.size()) >= MatchState::MAX_STANDING) return;
    const Batch step(*this);
    state_.standing.push_back({state_.round, int(*coup * 1000.0 + 0.5)});
    note_panels();
}
