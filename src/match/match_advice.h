#pragma once

#include <QObject>
#include <QString>

#include "core/action.h"
#include "core/match_state.h"

class MatchPresenter;
class MatchView;

// Advice for the player, both worked out by the expert off the window's
// thread: 提示 (its choice for the player, asked for by the player alone) and
// 局势 (its estimate of the chances after every action, while the player has
// it shown). The match never waits for either.
//
// Handed: the match's state (it counts the hints and keeps the estimates),
// the view for the hint's line and arrow, the presenter for the estimate's
// refresh, and `context`, the match, which its polls belong to.
class MatchAdvice {
public:
    MatchAdvice(MatchState &state, MatchView &view, MatchPresenter &presenter, QObject *context);

    // 提示 is offered only while the player holds the turn.
    bool hint_allowed() const;
    // Why 提示 gives nothing now ("没有剩余的行动点可供提示"); "" when it may.
    QString hint_refusal() const;
    // The player asked for a hint: its search starts, its line follows.
    void ask_hint();
    // "提示：大学城 → 总统府 进攻（2点）— 集中兵力夺取总统府：胜率 41% → 53%"
    static QString hint_text(const MatchState &s, Faction side, const Action &a, double before, double after);

    // After every action: the estimate of the position, when it is shown.
    void estimate_standing();

private:
    // Shows the hint once its search has one.
    void await_hint();
    // Records the estimate of the chances once it is worked out.
    void await_standing();

    MatchState &state_;
    MatchView &view_;
    MatchPresenter &presenter_;
    QObject *context_;
    bool hint_pending_ = false;
};
