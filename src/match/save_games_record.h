#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>

#include "core/game_settings.h"

class EventDatabase;

// Reading and checking a save file, apart from where the values go.
namespace SaveRecord {
enum class Status { Ok, Missing, Unreadable, NotJson, NotObject };

struct Read {
    Status status = Status::Missing;
    QJsonObject record;
    QString reason; // why it is not Ok, for the log
};
// Never reads more than SaveGames::MAX_FILE_SIZE: a bigger file is Unreadable.
Read read(const QString &path);
// The checks of read() on a file's bytes: more than MAX_FILE_SIZE is
// Unreadable, then NotJson or NotObject. Never Missing.
Read parse(const QByteArray &bytes);

// What a load takes back into GameSettings.
struct Setup {
    Faction player_faction = Faction::GOVERNMENT;
    QString player_character_id;
    QString ai_character_id;
    EventSchedule event_schedule;
    EventSchedule ai_event_schedule;
    std::optional<std::map<int, int>> coup_placement; // absent: leave the run's own
};
// Nothing when a value has the wrong type (`error` says which). Schedule rounds
// and deployments that cannot be used are left out and listed in `skipped`.
std::optional<Setup> parse_setup(const QJsonObject &record, const EventDatabase &events, QString *error,
                                 QStringList *skipped);
}
