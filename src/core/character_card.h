#pragma once

#include <QString>

#include "core/faction.h"

struct CharacterCard {
    QString id;
    Faction faction;
    QString name;
    QString title;
    QString quote;
    QString description;
};
