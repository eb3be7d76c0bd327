#pragma once

// What assistive technology (a screen reader) hears of the game's own widgets
// that Qt does not know: framed panels that act as buttons or choices.
namespace Accessibility {
// Installs the interface factory; safe to call any number of times.
void install();
}
