#pragma once

#include <functional>
#include <utility>

#include "core/faction.h"

class MatchController;
class QWidget;

// The match screen's questions before something is lost or cut short: each
// runs its action at once when there is nothing to ask, and otherwise only
// once the player agrees. The focus starts on 取消.
class MatchConfirms {
public:
    MatchConfirms(QWidget &screen, MatchController &match);

    // 结束回合 with points left, once a turn (a second press after 取消 ends
    // it), unless the setting turns the question off. True when it asked:
    // `end_turn` runs on the answer.
    bool ask_end_turn(std::function<void()> end_turn);
    // 主菜单 with actions since the last save.
    void ask_leave(std::function<void()> leave);
    // Closing the window mid-match: writes the autosave and returns false, so
    // the window closes at once. Only when the autosave fails and there are
    // actions since the last save does it ask first and return true.
    bool ask_before_closing(std::function<void()> close);
    // Saving into a filled slot; `back` (取消) returns to the slots.
    void ask_overwrite(int slot, std::function<void()> save, std::function<void()> back);

private:
    QWidget &screen_;
    MatchController &match_;
    std::pair<int, Faction> asked_end_turn_{0, Faction::NEUTRAL}; // the turn 结束回合 last asked in
};
