#pragma once

#include <QJsonObject>
#include <QString>
#include <map>
#include <optional>

#include "core/game_settings.h"
#include "core/match_state.h"
#include "match/save_games.h"

// Reading and checking a save file, apart from where the values go.
namespace SaveRecord {
// Missing: nothing in the slot's place. Unreadable: something that is not a
// regular file (folder, FIFO, device, link), too big, or that cannot be read.
enum class Status { Ok, Missing, Unreadable, NotJson, NotObject };

struct Read {
    Status status = Status::Missing;
    QJsonObject record;
    QString reason; // why it is not Ok, for the log
};
// Only ever opens a regular file, never through a link and never blocking,
// and never reads more than `max_size` (a save's SaveGames::MAX_FILE_SIZE).
Read read(const QString &path, qint64 max_size = SaveGames::MAX_FILE_SIZE);
// The checks of read() on a file's bytes: more than `max_size` is
// Unreadable, then NotJson or NotObject. Never Missing.
Read parse(const QByteArray &bytes, qint64 max_size = SaveGames::MAX_FILE_SIZE);

// What a load takes back into GameSettings.
struct Setup {
    Faction player_faction = Faction::GOVERNMENT;
    QString player_character_id;
    QString ai_character_id;
    EventSchedule event_schedule;
    EventSchedule ai_event_schedule;
    std::optional<std::map<int, int>> coup_placement; // absent: leave the run's own
    // "rules": "full" or "classic". Records from before the characters' other
    // abilities have no key and were played by what is now 经典规则.
    bool classic_rules = true;

    // Onto the setup record or a match state: both name these fields alike.
    template <class Target>
    void copy_to(Target &t) const
    {
        t.player_faction = player_faction;
        t.player_character_id = player_character_id;
        t.ai_character_id = ai_character_id;
        t.event_schedule = event_schedule;
        t.ai_event_schedule = ai_event_schedule;
        if (coup_placement) t.coup_placement = *coup_placement;
        t.classic_rules = classic_rules;
        // A new match on a save's setup is an ordinary one; a resumed
        // tutorial match says it is one by its own key.
        t.tutorial = false;
    }
};

// A record that describes a match the game can reach, with its values taken
// out. The slot label and the load both show or use only this.
struct Checked {
    int version = 1;
    int round = 1;
    QString timestamp;
    Setup setup;
    std::optional<MatchState> match; // from version 2 on: the match to resume
};

// The record's version this game writes; version 1 holds the setup alone.
inline constexpr int VERSION = 2;

// The one check of a save record, against this run's character and event
// catalogues. Nothing when any part of it is wrong, and then `error` names
// the first fault. Later record versions extend it with the match itself.
std::optional<Checked> check(const QJsonObject &record, QString *error);

// The match as a save keeps it: where a resume can pick it up. The reveal's
// pause resumes at the start of the action phase, a selection under way at
// the start of the turn with its points (it has paid nothing yet); the unit
// choice and everything else resume where they stand.
MatchState at_sound_point(MatchState s);
// Writes the match's keys of `version` into `record`: those of version 1
// with their meaning, and from version 2 on the rest of the match.
void write_match(const MatchState &s, QJsonObject &record, int version = VERSION);
// The match of a version 2 record, on top of its checked setup; nothing when
// a key is missing or wrong, or the whole is not a moment the rules reach.
std::optional<MatchState> match_of(const QJsonObject &record, const Setup &setup, QString *error);
// What match_of checks last, across the fields: the step with its phase and
// turn, the board, both sides' cards, the unit choice and the holdings are
// one moment the rules reach.
bool reachable(const MatchState &s, QString *error);

// The deployment the setup screens make for `coup_character`: exactly the
// entry points, counts of 0 or more, 12 units in all with the character that
// brings two more, 10 otherwise.
bool placement_ok(const std::map<int, int> &placement, const QString &coup_character);

// The "rules" value of a match's rules.
inline QString rules_text(bool classic) { return classic ? QStringLiteral("classic") : QStringLiteral("full"); }

// The format of "timestamp".
inline constexpr char TIMESTAMP_FORMAT[] = "yyyy-MM-dd'T'HH:mm:ss";
}
