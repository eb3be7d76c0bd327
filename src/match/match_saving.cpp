#include "match/match_saving.h"

#include <QStringList>

#include "ai/ai_opponent.h"
#include "match/match_texts.h"
#include "match/match_view.h"
#include "match/save_games.h"

MatchSaving::MatchSaving(const MatchState &state, MatchView &view, const bool &each_round)
    : state_(state), view_(view), each_round_(each_round)
{
}

bool MatchSaving::write_autosave()
{
    // Before the first round there is no match to keep.
    if (state_.step == MatchStep::SETUP) return false;
    if (!SaveGames::write_autosave(SaveGames::build_save_data(state_))) return false;
    mark_saved();
    return true;
}

void MatchSaving::autosave()
{
    if (each_round_) write_autosave();
}

void MatchSaving::autosave_end(const LogEntry &roll)
{
    if (!each_round_) return;
    MatchState end = state_;
    end.step = MatchStep::SETTLED;
    end.coup_won = roll.success;
    end.log.push_back(roll);
    if (SaveGames::write_autosave(SaveGames::build_save_data(end))) mark_saved();
}

void MatchSaving::ask_save()
{
    std::vector<int> offered;
    for (int slot = 1; slot <= SaveGames::SAVE_SLOTS; ++slot) offered.push_back(slot);
    view_.show_slot_panel(offered);
}

void MatchSaving::save_to(int slot)
{
    // The computer's thinking stops for the save and starts again after it.
    AIOpponent::stop_thinking();
    const bool ok = SaveGames::write_slot(slot, SaveGames::build_save_data(state_));
    if (ok) mark_saved();
    if (state_.turn_holder != state_.player_faction && state_.step == MatchStep::ACTING && !state_.match_over())
        AIOpponent::think_ahead(state_.ai_strength, state_, state_.turn_holder);
    // A failed save is the player's to read: it stays until the player acts.
    view_.show_toast(MatchTexts::save_result(slot, ok), !ok);
    view_.close_slot_panel();
}
