#pragma once

#include <QFont>
#include <QGuiApplication>

#include "core/fonts.h"

// The game's own type for a test class's run, as the player sees it: Qt's
// default font has other metrics, and hides a few pixels' overflow. use() in
// initTestCase, restore() in cleanupTestCase.
class GameFont {
public:
    void use()
    {
        before_ = QGuiApplication::font();
        Fonts::apply_app_font();
    }
    void restore() const { QGuiApplication::setFont(before_); }

private:
    QFont before_;
};
