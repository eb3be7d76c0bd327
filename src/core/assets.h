#pragma once

#include <QString>

// Finds files under assets/: beside the executable, in the install prefix's
// data folder, or in the source tree. A test or tool may point it elsewhere
// (an empty folder shows every fallback).
namespace Assets {
QString root();
void set_root(const QString &dir); // empty: back to the search
QString path(const QString &relative); // e.g. "ui/ui_border.png"
bool exists(const QString &relative);
}
