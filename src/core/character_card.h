#pragma once

#include <QString>

#include "core/faction.h"

// What a character changes in the rules. Zero is "no change"; a character
// without an ability leaves every field at zero.
struct CharacterAbility {
    int hand_size = 0;             // the hand the player refills to, in place of 3
    int extra_starting_units = 0;  // coup units beyond the usual ten at deployment
};

struct CharacterCard {
    QString id;
    Faction faction;
    QString name;
    QString title;
    QString quote;
    QString description;
    CharacterAbility ability{};
};
