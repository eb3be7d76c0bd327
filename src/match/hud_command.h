#pragma once

// The commands of the match HUD's buttons, as the screen hands them to the
// match and as keys are bound to them. The buttons' words are the HUD's own.
enum class HudCommand {
    PLAY_CARD, // the cards themselves are played from the hand list
    MARCH,
    ATTACK,
    INFLUENCE,
    CONFIRM,
    END_TURN,
    HINT, // 提示: the expert's choice for the player
    UNDO,
    SAVE,
    SETTINGS,
    MENU,
};

#include <QMetaType>
Q_DECLARE_METATYPE(HudCommand)
