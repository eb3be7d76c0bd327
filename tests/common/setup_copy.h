#pragma once

#include <QString>
#include <map>

#include "core/game_settings.h"

// Every field of GameSettings, to show that a load changed nothing or exactly
// what it should.
struct SetupCopy {
    Faction player_faction;
    QString player_character_id, ai_character_id;
    std::map<int, int> coup_placement;
    EventSchedule event_schedule, ai_event_schedule;
    static SetupCopy take()
    {
        const auto &gs = GameSettings::instance();
        return {gs.player_faction, gs.player_character_id, gs.ai_character_id, gs.coup_placement,
                gs.event_schedule, gs.ai_event_schedule};
    }
    bool operator==(const SetupCopy &) const = default;
};
