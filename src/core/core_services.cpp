#include "core/core_services.h"

CoreServices::CoreServices()
    : settings(std::make_unique<Settings>()),
      game_manager(std::make_unique<GameManager>()),
      game_settings(std::make_unique<GameSettings>()),
      map_data(std::make_unique<MapData>()),
      card_database(std::make_unique<CardDatabase>()),
      character_database(std::make_unique<CharacterDatabase>()),
      event_database(std::make_unique<EventDatabase>()),
      sfx(std::make_unique<SFX>())
{
    // Sound follows the volume and mute preferences at once.
    sfx->set_volume(settings->effective_volume());
    QObject::connect(settings.get(), &Settings::sound_changed, sfx.get(),
                     [s = settings.get(), fx = sfx.get()] { fx->set_volume(s->effective_volume()); });
}

CoreServices::~CoreServices()
{
    sfx.reset();
    event_database.reset();
    character_database.reset();
    card_database.reset();
    map_data.reset();
    game_settings.reset();
    game_manager.reset();
    settings.reset();
}
