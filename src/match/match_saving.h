#pragma once

#include "core/match_log.h"
#include "core/match_state.h"

class MatchView;

// Keeping the match: the autosave (at each round's start, and the end as it
// was decided), the 保存 slot panel and the save into a slot, and the count
// of actions since the match was last kept (what leaving now would lose).
//
// Handed: the match's state (read only), the view for the slot panel and its
// toast, and `each_round`, whether the autosave is on at all: only the match
// screen turns it on, so headless runs and tests leave the player's files alone.
class MatchSaving {
public:
    MatchSaving(const MatchState &state, MatchView &view, const bool &each_round);

    // Writes the match into the autosave; true when it did. An ended match is
    // kept as its settlement, never as its last round.
    bool write_autosave();
    // The autosave of a round's start or of the end, when it is on.
    void autosave();
    // The autosave of the end the radio roll decided, as its die shows.
    void autosave_end(const LogEntry &roll);

    void ask_save();        // the slot panel
    void save_to(int slot); // a slot of that panel

    // Card plays and actions of either side since the match began or was last saved.
    int actions() const { return actions_; }
    void count_action() { ++actions_; }
    void mark_saved() { actions_ = 0; }

private:
    const MatchState &state_;
    MatchView &view_;
    const bool &each_round_;
    int actions_ = 0;
};
