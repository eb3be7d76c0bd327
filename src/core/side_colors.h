#pragma once

#include <QColor>

#include "core/faction.h"

// Each side's colours: the one table that the screens (through UITheme), the
// match texts and the match record all take them from. QColor is Qt Gui, so
// the rules library can read it without the widgets.
//
// Two palettes: the standard blue and red, and, for colour-blind players, blue
// and orange, which stay apart under protan, deutan and tritan vision. Every
// text colour reads at least 4.5:1 on the panels it is drawn on.
struct SideColors {
    QColor base;    // map discs, card frames, the coup preview's discs
    QColor text;    // the HUD's readouts of the side
    QColor light;   // names and titles on dark panels and popups, the radio roll
    QColor choice;  // the faction choice's cards
    QColor heading; // character titles on the blind draw
    QColor back;    // the blind draw's face-down cards
    QColor markup;  // the round's event in the HUD's event line
    QColor preview; // side names in the attack preview

    enum class Palette { Standard, ColourBlind };
    static const SideColors &of(Faction f);
    static const SideColors &of(Faction f, Palette palette);
    // The palette of(f) answers with; the player's 色盲友好 setting.
    static void set_palette(Palette palette);
    static Palette palette();
};
