#include "core/core_services.h"

#include <csignal>

CoreServices::CoreServices()
    : settings(std::make_unique<Settings>()),
      game_settings(std::make_unique<GameSettings>()),
      map_data(std::make_unique<MapData>()),
      card_database(std::make_unique<CardDatabase>()),
      character_database(std::make_unique<CharacterDatabase>()),
      event_database(std::make_unique<EventDatabase>())
{
    // Under a file-size limit (ulimit -f) a write past it must fail with
    // EFBIG, which every writer reports, rather than end the game unsaved.
    std::signal(SIGXFSZ, SIG_IGN);
}

CoreServices::~CoreServices()
{
    event_database.reset();
    character_database.reset();
    card_database.reset();
    map_data.reset();
    game_settings.reset();
    settings.reset();
}
