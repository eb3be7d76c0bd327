#pragma once

#include <QString>

class QWidget;

// What assistive technology (a screen reader) hears of the game's own widgets
// that Qt does not know: framed panels that act as buttons or choices.
namespace Accessibility {
// Installs the interface factory; safe to call any number of times.
void install();
// Tells a screen reader, unasked, what `source` now says (the message line, a
// new line of the match record): its description becomes `text` and an alert
// goes out for it, as a live region would.
void announce(QWidget *source, const QString &text);
}
