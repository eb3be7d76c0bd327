#pragma once

#include <QString>
#include <map>

#include "core/ai_strength.h"
#include "core/event_card.h"
#include "core/faction.h"
#include "core/service.h"

// Round number -> the catalogue's own card.
using EventSchedule = std::map<int, const EventCard *>;

// The setup screens' choices, handed forward to the match screen. Never cleared
// during a run.
class GameSettings : public Service<GameSettings> {
public:
    GameSettings();

    Faction player_faction = Faction::GOVERNMENT;
    QString player_character_id;
    QString ai_character_id;
    std::map<int, int> coup_placement; // entry point -> units
    EventSchedule event_schedule;
    EventSchedule ai_event_schedule;
    AIStrength ai_strength = AIStrength::NORMAL; // how well the computer plays this match
    // 经典规则 for this match: from the player's preference when a new match
    // is set up, from the record when a save is loaded.
    bool classic_rules = false;

    Faction ai_faction() const { return opposing_side(player_faction); }
};
