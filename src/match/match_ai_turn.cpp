#include "ai/ai_opponent.h"
#include "core/pacing.h"
#include "core/random_service.h"
#include "match/match_controller.h"
#include "match/match_texts.h"

namespace {
constexpr double THINK_WAIT = 0.6;
constexpr double ATTACK_WAIT = 0.8;
constexpr double STEP_WAIT = 0.6;
// How often a pause that is over looks again for a search still thinking.
constexpr double POLL_WAIT = 0.05;
}

void MatchController::_ai_do_one_action()
{
    const Faction side = state_.turn_holder;
    // The expert thinks through the pause, off this thread.
    AIOpponent::think_ahead(state_.ai_strength, state_, side);
    later(THINK_WAIT, [this, side] { _ai_decide_now(side); });
}

void MatchController::_ai_decide_now(Faction side)
{
    if (state_.points(side) <= 0) {
        _after_action();
        return;
    }
    if (!AIOpponent::thought_ready(state_, side)) {
        later(POLL_WAIT, [this, side] { _ai_decide_now(side); });
        return;
    }
    const AIChoice choice = ai_decide ? ai_decide(side) : AIChoice{};
    const Action &act = choice.action;
    if (act.type == Action::END_TURN || Rules::check(state_, side, act) != Refusal::NONE) {
        // Nothing to do: the rest of the points are given up for the round.
        LogEntry pass;
        pass.round = state_.round;
        pass.kind = LogKind::END_TURN;
        pass.side = side;
        pass.units = state_.points(side);
        _record(pass);
        state_.points(side) = 0;
        note_panels();
        _after_action();
        return;
    }
    _ai_carry_out(side, choice);
}

void MatchController::_ai_carry_out(Faction side, const AIChoice &choice)
{
    const Action &act = choice.action;
    // Where it moves shows on the map through the pause and after.
    view_.mark_move(act.from, act.destination(), side);
    if (act.type == Action::INFLUENCE) {
        // The die is cast as the computer decides; the result shows after the pause.
        const int die = RandomService::roll_die();
        later(STEP_WAIT, [this, side, choice, die] {
            _show_outcome(_apply(side, choice.action, [die] { return die; }, choice.reason));
            _finish_ai_action(side);
        });
        return;
    }
    // The popup of an attack stays open on its own; the turn goes on.
    _show_msg(MatchTexts::ai_intent(act));
    later(act.type == Action::ATTACK ? ATTACK_WAIT : STEP_WAIT, [this, side, choice] {
        _show_outcome(_apply(side, choice.action, RandomService::roll_die, choice.reason));
        _finish_ai_action(side);
    });
}

void MatchController::_finish_ai_action(Faction) { _after_action(); }
