#include "screens/match_inputs.h"

#include <QAbstractButton>
#include <QApplication>

#include "map/map_renderer.h"
#include "match/match_controller.h"
#include "screens/match_confirms.h"
#include "screens/match_display.h"
#include "ui/game_hud.h"

MatchInputs::MatchInputs(MatchController &match, MatchConfirms &confirms, MatchDisplay &display, MapRenderer &map,
                         GameHud &hud)
    : match_(match), confirms_(confirms), display_(display), map_(map)
{
    connect(&map, &MapRenderer::node_clicked, this, &MatchInputs::place);
    connect(&hud, &GameHud::card_selected, this, &MatchInputs::card);
    connect(&hud, &GameHud::action_requested, this, &MatchInputs::command);
    connect(&hud, &GameHud::confirm_requested, this, &MatchInputs::confirm);
    connect(&hud, &GameHud::save_requested, this, &MatchInputs::save);
    connect(&hud, &GameHud::menu_requested, this, &MatchInputs::menu);
}

void MatchInputs::place(int index)
{
    match_.pick_place(index);
    // The mouse and the keyboard share one selection: after a pick by
    // either, Enter confirms it rather than re-picking the keyboard's place.
    display_.point_at(-1);
    display_.show_selection();
    // The pick puts the keyboard on the map as well: a button that still held
    // the focus (the command pressed by Space, 跳过) would otherwise take the
    // Enter the line asks for and start the selection over.
    QWidget *screen = map_.parentWidget();
    if (QWidget *f = QApplication::focusWidget(); screen && qobject_cast<QAbstractButton *>(f) && screen->isAncestorOf(f))
        screen->setFocus(Qt::OtherFocusReason);
}

void MatchInputs::card(int index) { match_.play_card(index); }

void MatchInputs::command(HudCommand command)
{
    if (command == HudCommand::END_TURN &&
        confirms_.ask_end_turn([this] { match_.give_command(HudCommand::END_TURN); }))
        return;
    match_.give_command(command);
}

void MatchInputs::confirm() { match_.confirm(); }

void MatchInputs::cancel() { match_.cancel_selection(); }
void MatchInputs::units(int count) { match_.choose_units(count); }
void MatchInputs::popup_closed() { match_.popup_closed(); }
void MatchInputs::save() { match_.ask_save(); }

void MatchInputs::save_to(int slot)
{
    confirms_.ask_overwrite(slot, [this, slot] { match_.save_to(slot); }, [this] { match_.ask_save(); });
}

void MatchInputs::menu()
{
    confirms_.ask_leave([this] { match_.leave(); });
}

void MatchInputs::settlement_return() { match_.settlement_return(); }
void MatchInputs::play_again() { match_.play_again(); }
