#pragma once

#include <QObject>

#include "match/hud_command.h"

class GameHud;
class MapRenderer;
class MatchConfirms;
class MatchController;
class MatchDisplay;

// The player's inputs, handed to the match: a place pressed on the map, a
// card, a command, 确认, a cancel, the unit choice, a popup closed, a slot,
// and the settlement's two answers. The map's and the HUD's presses arrive
// here, the keys and the overlays call in; nothing else on the screen calls
// the match to act. Inputs that could lose something ask first.
//
// It is the receiver of those connections: they go with it.
class MatchInputs : public QObject {
public:
    MatchInputs(MatchController &match, MatchConfirms &confirms, MatchDisplay &display, MapRenderer &map,
                GameHud &hud);

    // A place pressed on the map, by the mouse or by Enter on the keyboard's pointer.
    void place(int index);
    void card(int index);
    // 结束回合 with points left asks first, once a turn.
    void command(HudCommand command);
    void confirm();
    // Esc during a selection.
    void cancel();
    void units(int count);
    // An event or combat popup was closed.
    void popup_closed();
    // 保存: the slot panel; a filled slot is overwritten only when confirmed.
    void save();
    void save_to(int slot);
    // 主菜单: asks first when leaving would lose actions since the last save.
    void menu();
    void settlement_return();
    void play_again();

private:
    MatchController &match_;
    MatchConfirms &confirms_;
    MatchDisplay &display_;
    MapRenderer &map_;
};
