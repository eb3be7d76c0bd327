#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "core/action_reason.h"
#include "core/faction.h"
#include "core/location_state.h"

// Numeric values are written to saves: never renumber.
enum class LogKind : int { DUEL = 0, EVENT = 1, MARCH = 2, ATTACK = 3, INFLUENCE = 4, END_TURN = 5, RADIO_ROLL = 6, UNDO = 7 };

// One line of the match's record (战报): what happened, in typed fields, so
// that the texts are made when shown and a save can carry the record.
// Fields a kind does not use keep their defaults. An undo line holds the
// march it took back (side, from, to, units, free_march).
struct LogEntry {
    int round = 0;
    LogKind kind = LogKind::MARCH;
    // The acting side; the duel's initiative; the side whose event it is.
    Faction side = Faction::NEUTRAL;

    int from = -1; // march, attack; an influence's origin when known
    int to = -1;   // march, attack, influence target
    int units = 0; // march: units sent; attack: units that moved in

    // An attack. tier and result hold the enum values; tier -1: no fight.
    int atk_strength = 0; // as the ratio counts it, a character's unit included
    int def_strength = 0; // bonus and a character's unit included
    int def_bonus = 0;
    int atk_ability = 0; // a character's unit in atk_strength
    int def_ability = 0; // a character's unit in def_strength
    bool ability_tier = false; // a character raised the tier
    bool free_march = false;   // a march the character's ability paid for
    bool boosted = false;
    int dice_bonus = 0;
    int tier = -1;
    int result = 0;
    int atk_die = 0;
    int def_die = 0;
    int shift = 0;
    int retreat_to = -1;
    bool awaits_choice = false; // the player's total victory before the unit choice

    // An influence's die and success; the radio-station roll's die and whether the coup won it.
    int roll = 0;
    bool success = false;

    // The duel, by side slot (government, coup): the cards as they counted and the points.
    std::array<int, 2> cards{0, 0};
    std::array<int, 2> points{0, 0};

    QString event_id; // an event
    // The places an event picked, in the order it picked them (-1: none; an
    // entry of an older save has none). Each either came over to `side`
    // (`success`, with `units`) or gained `units`.
    std::array<int, 2> places{-1, -1};

    ActionReason reason; // the computer's actions

    bool operator==(const LogEntry &) const = default;
};

struct Outcome;

namespace MatchLog {
// The line of an applied action of `o.side` in `round`.
LogEntry from_outcome(int round, const Outcome &o);

// Notes on an event's line the places it changed: `written`, in the order
// the event wrote them, compared between `before` and `after`.
void note_places(LogEntry &e, const std::vector<LocationState> &before, const std::vector<LocationState> &after,
                 const std::vector<int> &written);

QJsonObject to_json(const LogEntry &e);
// nullopt when the entry is not flat, holds a key to_json never writes, or a
// field has the wrong type or a value is out of range. A reason that does not
// read is only left out.
std::optional<LogEntry> from_json(const QJsonObject &o);

QJsonArray to_json(const std::vector<LogEntry> &log);
// The whole record, in order; nullopt when any entry does not read.
std::optional<std::vector<LogEntry>> from_json(const QJsonArray &a);
}
