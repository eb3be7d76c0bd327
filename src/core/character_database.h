#pragma once

#include <optional>
#include <vector>

#include "core/character_card.h"
#include "core/service.h"

// The six characters: constant data reached through the plain functions
// below. The service object only marks the roster's place in the start-up order.
class CharacterDatabase : public Service<CharacterDatabase> {
public:
    CharacterDatabase();

    static std::vector<CharacterCard> get_government_characters();
    static std::vector<CharacterCard> get_coup_characters();
    // A uniformly random card of the list; nullopt for an empty list.
    static std::optional<CharacterCard> draw_random_character(const std::vector<CharacterCard> &characters);
    // Government roster first, then the coup's; nullptr when no card has the id.
    static const CharacterCard *get_character_by_id(const QString &char_id);
    // The units the coup deploys when this character leads it.
    static int coup_starting_units(const QString &coup_character_id);
};
