#pragma once

#include <QString>
#include <map>

#include "core/rules.h"

// What each card of the event catalogue does, as a table beside the catalogue:
// the card's id -> its effect on the match state. The round loop looks the
// card up here; nothing else knows what an id means.
namespace RoundEvents {
struct Context {
    MatchState &s;
    Faction affected; // the side whose schedule holds the card
    Faction enemy;
    Changes &changes;
};
using Effect = void (*)(Context &);

const std::map<QString, Effect> &table();

// Carries the card out for `affected`. False, and nothing changed, for an id
// the table does not know.
bool apply(MatchState &s, const QString &id, Faction affected, Changes &changes);

// A change of a side's points by the round's event, not below 0. Kept aside
// too, so that the reveal can apply it again on top of the card.
void add_points(MatchState &s, Faction side, int delta, Changes &changes);
}
