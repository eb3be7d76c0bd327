// The end of a match: the game over, the radio station's roll, the
// settlement, and 再来一局 with the same setup.
#include <QColor>

#include "core/map_data.h"
#include "core/random_service.h"
#include "core/side_colors.h"
#include "match/match_end.h"
#include "match/match_texts.h"
#include "match/match_presenter.h"
#include "match/match_saving.h"
#include "match/match_view.h"
#include "match/round_flow.h"

namespace {
constexpr int FLICKERS = 8;
constexpr double INTRO_TIME = 1.5;
constexpr double FLICKER_TIME = 0.1;
constexpr double DECIDING_TIME = 1.0;
constexpr double RESULT_TIME = 2.0;

QColor roll_yellow() { return QColor::fromRgbF(1.0f, 0.9f, 0.2f); }
}

void RoundFlow::show_game_over()
{
    state_.step = MatchStep::DECIDING;
    const bool coup_wins = state_.coup_holds_victory_set();
    if (!coup_wins && state_.controls(Faction::COUP, MapData::RADIO_STATION_INDEX)) {
        // The ninth round is over: the autosave must never offer it again. Until
        // the die is cast a resume casts it anew.
        saving_.autosave();
        show_dice_roll();
        return;
    }
    settle(coup_wins);
}

void RoundFlow::show_dice_roll()
{
    view_.show_dice_roll(RadioRollLine{}, roll_yellow());
    presenter_.later(INTRO_TIME, [this] {
        const int deciding = RandomService::roll_die();
        dice_flicker(FLICKERS, deciding);
    });
}

void RoundFlow::dice_flicker(int left, int deciding)
{
    if (left > 0) {
        // Show only: these dice decide nothing.
        view_.show_dice_roll(RadioRollLine{RandomService::roll_die()}, roll_yellow());
        presenter_.later(FLICKER_TIME, [this, left, deciding] { dice_flicker(left - 1, deciding); });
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
    saving_.autosave_end(roll);
    view_.show_dice_roll(RadioRollLine{deciding}, roll_yellow());
    presenter_.later(DECIDING_TIME, [this, roll, deciding, coup_wins] {
        presenter_.record(roll);
        view_.show_dice_roll(RadioRollLine{deciding, true, coup_wins},
                             SideColors::of(coup_wins ? Faction::COUP : Faction::GOVERNMENT).light);
        presenter_.later(RESULT_TIME, [this, coup_wins] {
            view_.hide_dice_roll();
            settle(coup_wins);
        });
    });
}

void RoundFlow::settle(bool coup_wins)
{
    state_.step = MatchStep::SETTLED;
    state_.coup_won = coup_wins;
    saving_.autosave();
    view_.show_settlement(MatchEnd::settlement_info(state_, coup_wins));
}

void RoundFlow::play_again()
{
    if (state_.step != MatchStep::SETTLED) return;
    // The same sides, characters, strength, both event plans and deployment;
    // the decks, the computer's choices and every die are new.
    setup_ = state_.setup();
    setup_.tutorial = false; // the tutorial's setup played again is a match like any other
    view_.start_new_match();
}
