#include "core/match_state.h"

#include <QUuid>
#include <algorithm>

#include "core/character_database.h"
#include "core/map_data.h"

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

bool MatchState::coup_holds_victory_set() const
{
    return std::ranges::any_of(MapData::COUP_VICTORY_SETS, [this](const PlaceSet &set) {
        return std::ranges::all_of(set.view(), [this](int i) { return controls(Faction::COUP, i); });
    });
}

int MatchState::held_by(Faction f) const
{
    int n = 0;
    for (const LocationState &loc : locations) n += loc.controller == f && !loc.has_neutral_units ? 1 : 0;
    return n;
}

void MatchState::take_setup(const MatchSetup &from)
{
    setup() = from;
    take_abilities();
}

void MatchState::take_abilities()
{
    // Without the roster's service (a bare test) the sides play without abilities, as always.
    const bool roster = CharacterDatabase::exists();
    for (Faction f : {Faction::GOVERNMENT, Faction::COUP}) {
        const CharacterCard *c = roster ? CharacterDatabase::get_character_by_id(character_of(f)) : nullptr;
        // A card of the other side's roster gives this side nothing.
        const CharacterAbility a = c && c->faction == f ? c->ability : CharacterAbility{};
        abilities[side_slot(f)] = classic_rules ? a.classic() : a;
    }
}

int MatchState::hand_target(Faction side) const
{
    // A bigger hand is the player's privilege only; the computer's character keeps 3.
    constexpr int HAND_SIZE = 3;
    const int own = side == player_faction ? ability(side).hand_size : 0;
    return own > 0 ? own : HAND_SIZE;
}

// Not from the game's dice: a fixed seed replays the same match whatever its name.
QString MatchState::new_match_id() { return QUuid::createUuid().toString(QUuid::Id128); }
