#pragma once

#include <QString>

#include "core/faction.h"

// A card of the event catalogue. Created once by EventDatabase; schedules hold
// pointers to these very records.
struct EventCard {
    QString id;
    Faction faction;
    QString name;
    QString description;
};
