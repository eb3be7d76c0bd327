#pragma once

#include <QString>
#include <map>

#include "core/ai_strength.h"
#include "core/event_card.h"
#include "core/faction.h"

// Round number -> the catalogue's own card.
using EventSchedule = std::map<int, const EventCard *>;

// What a match is started from: the setup screens' choices. The setup record
// (GameSettings) and the match state (MatchState) both are one, so a match
// takes its setup, and hands it back for 再来一局, as one value.
struct MatchSetup {
    Faction player_faction = Faction::GOVERNMENT;
    QString player_character_id;
    QString ai_character_id;
    std::map<int, int> coup_placement; // entry point -> units
    EventSchedule event_schedule;
    EventSchedule ai_event_schedule;
    AIStrength ai_strength = AIStrength::NORMAL; // how well the computer plays this match
    // 经典规则 for this match: only the larger hand and the extra starting units apply.
    bool classic_rules = false;
    // The match begun from 教程, on its fixed setup: it never counts in 战绩,
    // nor when a save of it is resumed. A new match on its setup (再来一局,
    // 重新开始) is an ordinary one.
    bool tutorial = false;

    Faction ai_faction() const { return opposing_side(player_faction); }
    MatchSetup &setup() { return *this; }
    const MatchSetup &setup() const { return *this; }
    bool operator==(const MatchSetup &) const = default;
};
