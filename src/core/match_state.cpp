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

namespace {
// The setup record and a match state name the setup's fields alike.
template <class From, class To>
void copy_setup(const From &from, To &to)
{
    to.player_faction = from.player_faction;
    to.player_character_id = from.player_character_id;
    to.ai_character_id = from.ai_character_id;
    to.event_schedule = from.event_schedule;
    to.ai_event_schedule = from.ai_event_schedule;
    to.coup_placement = from.coup_placement;
    to.ai_strength = from.ai_strength;
}
}

void MatchState::take_setup(const GameSettings &settings) { copy_setup(settings, *this); }

void MatchState::give_setup(GameSettings &settings) const { copy_setup(*this, settings); }

int MatchState::hand_target(Faction side) const
{
    // A bigger hand is the player's privilege only; the computer's character keeps 3.
    constexpr int HAND_SIZE = 3;
    if (side != player_faction) return HAND_SIZE;
    const CharacterCard *c = CharacterDatabase::instance().get_character_by_id(player_character_id);
    const bool own_side = c && c->faction == player_faction;
    return own_side && c->ability.hand_size > 0 ? c->ability.hand_size : HAND_SIZE;
}
