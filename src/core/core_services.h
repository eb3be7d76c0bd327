#pragma once

#include <memory>

#include "core/card_database.h"
#include "core/character_database.h"
#include "core/event_database.h"
#include "core/game_settings.h"
#include "core/map_data.h"
#include "core/settings.h"

// The rules-core services, created in start-up order and dropped in reverse.
// main() holds one set for the program's life; a test makes a fresh set per case.
// The screens' services (sound, theme) follow them: UiServices.
struct CoreServices {
    CoreServices();
    ~CoreServices();

    // First, so every other service may read the preferences.
    std::unique_ptr<Settings> settings;
    std::unique_ptr<GameSettings> game_settings;
    std::unique_ptr<MapData> map_data;
    std::unique_ptr<CardDatabase> card_database;
    std::unique_ptr<CharacterDatabase> character_database;
    std::unique_ptr<EventDatabase> event_database;
};
