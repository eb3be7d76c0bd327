#pragma once

#include <optional>
#include <vector>

#include "core/character_card.h"
#include "core/service.h"

class CharacterDatabase : public Service<CharacterDatabase> {
public:
    CharacterDatabase();

    std::vector<CharacterCard> get_government_characters() const { return government_; }
    std::vector<CharacterCard> get_coup_characters() const { return coup_; }
    // A uniformly random card of the list; nullopt for an empty list.
    static std::optional<CharacterCard> draw_random_character(const std::vector<CharacterCard> &characters);
    // Government roster first, then the coup's; nullptr when no card has the id.
    const CharacterCard *get_character_by_id(const QString &char_id) const;
    // The units the coup deploys when this character leads it.
    int coup_starting_units(const QString &coup_character_id) const;

private:
    std::vector<CharacterCard> government_;
    std::vector<CharacterCard> coup_;
};
