#pragma once

#include <QImage>
#include <cstdint>

// Night skylines for the menu screens.
namespace Skyline {
enum class Mood {
    Alarm,   // title: red glow on the horizon, searchlights, the rotunda
    Ember,   // faction choice: the rotunda under a dim warm sky
    Calm,    // setup screens: blue night with a moon
};

QImage render(Mood mood, int width, int height, uint64_t seed);
}
