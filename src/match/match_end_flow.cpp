#include <QColor>
#include <QStringList>

#include "ai/ai_opponent.h"
#include "core/map_data.h"
#include "core/pacing.h"
#include "core/random_service.h"
#include "core/side_colors.h"
#include "match/match_controller.h"
#include "match/match_end.h"
#include "match/match_texts.h"
#include "match/save_games.h"

namespace {
constexpr int FLICKERS = 8;
constexpr double INTRO_TIME = 1.5;
constexpr double FLICKER_TIME = 0.1;
constexpr double DECIDING_TIME = 1.0;
constexpr double RESULT_TIME = 2.0;

QColor roll_yellow() { return QColor::fromRgbF(1.0f, 0.9f, 0.2f); }
}

void MatchController::_show_game_over()
{
    state_.step = MatchStep::DECIDING;
    const bool coup_wins = state_.coup_holds_victory_set();
    if (!coup_wins && state_.controls(Faction::COUP, MapData::RADIO_STATION_INDEX)) {
        // The ninth round is over: the autosave must never offer it again. Until
        // the die is cast a resume casts it anew.
        if (autosave_each_round) write_autosave();
        _show_dice_roll();
        return;
    }
    _settle(coup_wins);
}

void MatchController::_show_dice_roll()
{
    view_.show_dice_roll(MatchTexts::radio_roll_intro(), roll_yellow());
    later(INTRO_TIME, [this] {
        const int deciding = RandomService::roll_die();
        _dice_flicker(FLICKERS, deciding);
    });
}

void MatchController::_dice_flicker(int left, int deciding)
{
    if (left > 0) {
        // Show only: these dice decide nothing.
        view_.show_dice_roll(MatchTexts::die_line(RandomService::roll_die()), roll_yellow());
        later(FLICKER_TIME, [this, left, deciding] { _dice_flicker(left - 1, deciding); });
        return;
    }
    const bool coup_wins = deciding == 6;
    LogEntry roll;
    roll.round = state_.round;
    roll.kind = LogKind::RADIO_ROLL;
    roll.side = Faction::COUP;
    roll.roll = deciding;
    roll.success = coup_wins;
    // The die is on screen before the settlement: the autosave keeps the end
    // from now, so leaving cannot cast it again.
    _autosave_end(roll);
    view_.show_dice_roll(MatchTexts::die_line(deciding), roll_yellow());
    later(DECIDING_TIME, [this, roll, deciding, coup_wins] {
        _record(roll);
        view_.show_dice_roll(MatchTexts::radio_roll_result(deciding, coup_wins), SideColors::of(coup_wins ? Faction::COUP : Faction::GOVERNMENT).light);
        later(RESULT_TIME, [this, coup_wins] {
            view_.hide_dice_roll();
            _settle(coup_wins);
        });
    });
}

void MatchController::_settle(bool coup_wins)
{
    state_.step = MatchStep::SETTLED;
    state_.coup_won = coup_wins;
    if (autosave_each_round) write_autosave();
    view_.show_settlement(MatchEnd::settlement_info(state_, coup_wins));
}

void MatchController::_autosave_end(const LogEntry &roll)
{
    if (!autosave_each_round) return;
    MatchState end = state_;
    end.step = MatchStep::SETTLED;
    end.coup_won = roll.success;
    end.log.push_back(roll);
    if (SaveGames::write_autosave(SaveGames::build_save_data(end))) mark_saved();
}

void MatchController::settlement_return() { view_.return_to_menu(); }

void MatchController::leave() { view_.return_to_menu(); }

void MatchController::play_again()
{
    if (!settled()) return;
    // The same sides, characters, strength, both event plans and deployment;
    // the decks, the computer's choices and every die are new.
    setup_ = state_.setup();
    view_.start_new_match();
}

void MatchController::ask_save()
{
    QStringList labels;
    for (int slot = 1; slot <= SaveGames::SAVE_SLOTS; ++slot) labels << SaveGames::slot_label(slot);
    view_.show_slot_panel(labels);
}

void MatchController::save_to(int slot)
{
    const Batch step(*this);
    // The computer's thinking stops for the save and starts again after it.
    AIOpponent::stop_thinking();
    const bool ok = SaveGames::write_slot(slot, SaveGames::build_save_data(state_));
    if (ok) mark_saved();
    if (ai_to_move() && state_.step == MatchStep::ACTING && !match_over())
        AIOpponent::think_ahead(state_.ai_strength, state_, state_.turn_holder);
    view_.show_toast(MatchTexts::save_result(slot, ok));
    view_.close_slot_panel();
}
