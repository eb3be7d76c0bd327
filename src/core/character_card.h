#pragma once

#include <QCoreApplication>
#include <QString>
#include <cstdint>
#include <initializer_list>

#include "core/faction.h"

// A few locations of the map, by index, as one small value.
struct PlaceMask {
    std::uint16_t bits = 0;

    constexpr PlaceMask() = default;
    constexpr PlaceMask(std::initializer_list<int> places)
    {
        for (int p : places) bits = std::uint16_t(bits | (1u << p));
    }
    constexpr bool has(int place) const { return place >= 0 && place < 16 && (bits >> place) & 1u; }
    constexpr bool empty() const { return bits == 0; }
    bool operator==(const PlaceMask &) const = default;
};

// What a character changes in the rules, for the side that holds it. Zero is
// "no change"; a character without an ability leaves every field at zero. The
// rules read these fields, never the character's id.
struct CharacterAbility {
    int hand_size = 0;              // the hand the player refills to, in place of 3
    int extra_starting_units = 0;   // coup units beyond the usual ten at deployment
    PlaceMask attack_bonus_targets{}; // attacking these, the side counts one unit more
    PlaceMask defence_bonus_places{}; // its units attacked here count one unit more
    PlaceMask tier_raise_origins{};   // attacks from these, while it holds them, one tier higher
    int free_marches = 0;           // marches each round that cost no action point

    // Under 经典规则 only the larger hand and the extra starting units apply.
    CharacterAbility classic() const
    {
        CharacterAbility a;
        a.hand_size = hand_size;
        a.extra_starting_units = extra_starting_units;
        return a;
    }
    bool operator==(const CharacterAbility &) const = default;
};

struct CharacterCard {
    QString id;
    Faction faction;
    QString name;
    QString title;
    QString quote;
    QString description;
    CharacterAbility ability{};

    // The family name alone ("沃伊诺夫" of "康斯坦丁·沃伊诺夫"), as short texts name the character.
    // In a translation without the dot: the last word ("Voinov" of "Konstantin Voinov").
    QString short_name() const
    {
        return name.contains(QChar(0x00B7)) ? name.section(QChar(0x00B7), -1) : name.section(QLatin1Char(' '), -1);
    }
    // The card's ability text for a match by these rules: under 经典规则 an
    // ability that does not apply says so.
    QString ability_text(bool classic) const
    {
        if (!classic || ability.classic() == ability) return description;
        return QCoreApplication::translate("CharacterCard", "%1（经典规则下不生效）").arg(description);
    }
};
