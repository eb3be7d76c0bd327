#pragma once

#include <algorithm>
#include <vector>

#include "core/character_database.h"
#include "core/event_database.h"

// The roster's and the catalogue's longest texts: the busiest the HUD gets.
struct LongestTexts {
    CharacterCard government, coup; // the longest title and ability of each side
    EventCard event;                // the longest name and rule of both catalogues
};

inline LongestTexts longest_texts()
{
    auto longest = [](const std::vector<CharacterCard> &cards) {
        return *std::max_element(cards.begin(), cards.end(), [](const auto &a, const auto &b) {
            return a.title.size() + a.description.size() < b.title.size() + b.description.size();
        });
    };
    const auto &roster = CharacterDatabase::instance();
    std::vector<EventCard> events = EventDatabase::instance().get_coup_events();
    for (const auto &e : EventDatabase::instance().get_government_events()) events.push_back(e);
    const EventCard ev = *std::max_element(events.begin(), events.end(), [](const auto &a, const auto &b) {
        return a.name.size() + a.description.size() < b.name.size() + b.description.size();
    });
    return {longest(roster.get_government_characters()), longest(roster.get_coup_characters()), ev};
}
