#pragma once

#include <QObject>
#include <functional>

#include "ai/ai_action.h"
#include "core/match_state.h"
#include "match/match_player.h"

class MatchView;
class MessageLine;

// The computer's side of the match: asked for its move, it thinks through a
// pause (the expert off this thread), asks its search, shows on the map and
// the message line what it is about to do, and answers after a second pause.
// An action the rules would refuse, or none, is answered as END_TURN.
class ComputerPlayer : public MatchPlayer {
public:
    using Decide = std::function<AIChoice(Faction)>;
    using Answer = std::function<void(Faction, const Move &)>;

    // `context` is what waits (the match): discarded, it abandons the turn.
    // `decide` is read at each move, so a test may script it at any time.
    ComputerPlayer(const MatchState &state, MatchView &view, MessageLine &messages, QObject *context,
                   const Decide &decide, Answer answer);

    void your_turn(Faction side) override;

private:
    void decide_now(Faction side);
    void carry_out(Faction side, const AIChoice &choice);

    const MatchState &state_;
    MatchView &view_;
    MessageLine &messages_;
    QObject *context_;
    const Decide &decide_;
    Answer answer_;
};
