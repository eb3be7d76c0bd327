#include "match/computer_player.h"

#include "ai/ai_opponent.h"
#include "core/pacing.h"
#include "core/random_service.h"
#include "core/rules.h"
#include "match/match_texts.h"
#include "match/match_view.h"
#include "match/message_line.h"

namespace {
constexpr double THINK_WAIT = 0.6;
constexpr double ATTACK_WAIT = 0.8;
constexpr double STEP_WAIT = 0.6;
// How often a pause that is over looks again for a search still thinking.
constexpr double POLL_WAIT = 0.05;
}

ComputerPlayer::ComputerPlayer(const MatchState &state, MatchView &view, MessageLine &messages, QObject *context,
                               const Decide &decide, Answer answer)
    : state_(state), view_(view), messages_(messages), context_(context), decide_(decide), answer_(std::move(answer))
{
}

void ComputerPlayer::your_turn(Faction side)
{
    // The expert thinks through the pause, off this thread.
    AIOpponent::think_ahead(state_.ai_strength, state_, side);
    Pacing::wait(context_, THINK_WAIT, [this, side] { decide_now(side); });
}

void ComputerPlayer::decide_now(Faction side)
{
    if (state_.points(side) <= 0) {
        answer_(side, Move{});
        return;
    }
    if (!AIOpponent::thought_ready(state_, side)) {
        Pacing::wait(context_, POLL_WAIT, [this, side] { decide_now(side); });
        return;
    }
    const AIChoice choice = decide_ ? decide_(side) : AIChoice{};
    if (choice.action.type == Action::END_TURN || Rules::check(state_, side, choice.action) != Refusal::NONE) {
        // Nothing to do: the rest of the points are given up for the round.
        answer_(side, Move{Action::end_turn(), std::nullopt, {}});
        return;
    }
    carry_out(side, choice);
}

void ComputerPlayer::carry_out(Faction side, const AIChoice &choice)
{
    const Action &act = choice.action;
    // Where it moves shows on the map through the pause and after.
    view_.mark_move(act.from, act.destination(), side);
    if (act.type == Action::INFLUENCE) {
        // The die is cast as the computer decides; the result shows after the pause.
        const int die = RandomService::roll_die();
        Pacing::wait(context_, STEP_WAIT,
                     [this, side, choice, die] { answer_(side, Move{choice.action, die, choice.reason}); });
        return;
    }
    // The popup of an attack stays open on its own; the turn goes on.
    messages_.pass(MatchTexts::ai_intent(act));
    Pacing::wait(context_, act.type == Action::ATTACK ? ATTACK_WAIT : STEP_WAIT,
                 [this, side, choice] { answer_(side, Move{choice.action, std::nullopt, choice.reason}); });
}
