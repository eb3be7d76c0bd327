#pragma once

#include <QIcon>
#include <QString>

// How the desktop recognises the game's window: the application ID (the
// desktop entry's name), and the icon shown in docks and task switchers.
namespace AppIdentity {
QString app_id(); // io.github.valdmora.valdmora
// The installed hicolor icon of the app ID when the icon theme finds it,
// else the copy built into the program.
QIcon window_icon();
QIcon built_in_icon();
}
