#pragma once

#include <QImage>

namespace UiImages {
enum class Faction { Government, Coup, Neutral };

// 64 x 64 nine-patch: the outer 10 px are the frame, the rest a dark
// translucent fill. Nearly colourless, because every use multiplies it by a tint.
QImage border();
QImage delete_button();
// A round emblem drawn at 128 x 128; the game shows it at 44 x 44.
QImage token(Faction f);
}
