#include "ui/ui_services.h"

#include "core/settings.h"

UiServices::UiServices()
{
    // Sound follows the volume and mute preferences at once.
    Settings &settings = Settings::instance();
    sfx.set_volume(settings.effective_volume());
    QObject::connect(&settings, &Settings::sound_changed, &sfx,
                     [&settings, this] { sfx.set_volume(settings.effective_volume()); });
}
