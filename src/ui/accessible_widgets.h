#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

// What assistive technology (a screen reader) hears of the game's own widgets
// that Qt does not know: framed panels that act as buttons or choices.
namespace Accessibility {
// Installs the interface factory; safe to call any number of times.
void install();
// A whole screen of the window: a group named `name` (and described), said
// by a reader as the focus first comes into it.
void name_screen(QWidget *screen, const QString &name, const QString &description = {});
// Tells a screen reader, unasked, what `source` now says (the message line, a
// new line of the match record): its description becomes `text` and an alert
// goes out for it, as a live region would.
//
// The same text is also shown by the window's announcer (below): the
// platform bridge of Qt 6.4 passes no alert or live region on to AT-SPI, but
// a notification that appears is spoken by Orca.
void announce(QWidget *source, const QString &text);
}

// An empty 1 x 1 widget of the window, a notification to assistive
// technology: each announcement renames it and shows it anew, at the end of
// the event loop's pass, with every text said in that pass. It draws nothing
// and takes neither the pointer nor the keyboard.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget *window);
    void say(const QString &text);
    // The window's own, made on its first announcement.
    static Announcer *of(QWidget *window);

private:
    void flush();
    QStringList pending_; // said in this pass of the event loop
};
