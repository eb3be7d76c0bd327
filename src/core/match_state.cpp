#include "core/match_state.h"

#include "core/character_database.h"

const LocationState *MatchState::location(int index) const
{
    if (index < 0 || index >= int(locations.size())) return nullptr;
    return &locations[size_t(index)];
}

bool MatchState::controls(Faction f, int index) const
{
    const LocationState *loc = location(index);
    return loc && loc->controller == f && !loc->has_neutral_units;
}

int MatchState::held_by(Faction f) const
{
    int n = 0;
    for (const LocationState &loc : locations) n += loc.controller == f && !loc.has_neutral_units ? 1 : 0;
    return n;
}

void MatchState::take_setup(const GameSettings &settings)
{
    player_faction = settings.player_faction;
    player_character_id = settings.player_character_id;
    ai_character_id = settings.ai_character_id;
    event_schedule = settings.event_schedule;
    ai_event_schedule = settings.ai_event_schedule;
    coup_placement = settings.coup_placement;
    ai_strength = settings.ai_strength;
}

void MatchState::give_setup(GameSettings &settings) const
{
    settings.player_faction = player_faction;
    settings.player_character_id = player_character_id;
    settings.ai_character_id = ai_character_id;
    settings.event_schedule = event_schedule;
    settings.ai_event_schedule = ai_event_schedule;
    settings.coup_placement = coup_placement;
    settings.ai_strength = ai_strength;
}

int MatchState::hand_target(Faction side) const
{
    // A bigger hand is the player's privilege only; the computer's character keeps 3.
    constexpr int HAND_SIZE = 3;
    if (side != player_faction) return HAND_SIZE;
    const CharacterCard *c = CharacterDatabase::instance().get_character_by_id(player_character_id);
    const bool own_side = c && c->faction == player_faction;
    return own_side && c->ability.hand_size > 0 ? c->ability.hand_size : HAND_SIZE;
}
