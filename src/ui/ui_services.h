#pragma once

#include "sound/sfx.h"
#include "ui/ui_theme.h"

// The screens' services, created after the rules core (CoreServices) in
// start-up order and dropped in reverse.
struct UiServices {
    UiServices();

    SFX sfx;
    UITheme theme;
};
