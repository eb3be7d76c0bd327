#pragma once

#include <QJsonObject>

#include "board_setup.h"
#include "core/event_database.h"
#include "core/game_settings.h"
#include "match/save_games.h"

// The two records the interrupted-save test alternates between, built by the
// game's own save from two different matches. They differ in every part and
// in length, so a file holding pieces of both is neither. Needs the services.
namespace SaveLoopRecords {
inline QJsonObject build(bool second)
{
    MatchState gm;
    auto &settings = GameSettings::instance();
    const auto &events = EventDatabase::instance();
    BoardSetup::fresh(gm);
    gm.round = second ? 7 : 3;
    for (int i = 0; i < 14; ++i) BoardSetup::set(gm, i, Faction((i + gm.round) % 3), second ? 9 + i : i % 3);
    gm.points(Faction::GOVERNMENT) = second ? 5 : 2;
    gm.points(Faction::COUP) = second ? 1 : 4;
    settings.player_faction = second ? Faction::COUP : Faction::GOVERNMENT;
    settings.player_character_id = second ? QStringLiteral("coup_druzhin") : QStringLiteral("gov_krysh");
    settings.ai_character_id = second ? QStringLiteral("gov_starov") : QStringLiteral("coup_sharov");
    const auto &coup = events.get_coup_events();
    const auto &gov = events.get_government_events();
    settings.event_schedule.clear();
    settings.ai_event_schedule.clear();
    for (int k = 0; k < 4; ++k) {
        const EventCard *c = &coup[size_t(second ? 7 - k : k)];
        const EventCard *g = &gov[size_t(second ? k : 7 - k)];
        (second ? settings.event_schedule : settings.ai_event_schedule)[1 + k] = c;
        (second ? settings.ai_event_schedule : settings.event_schedule)[6 + k] = g;
    }
    gm.setup() = settings.setup();
    QJsonObject record = SaveGames::build_save_data(gm);
    if (second) record.insert(QStringLiteral("padding"), QString(4096, QLatin1Char('x')));
    return record;
}

// The same record whatever second it was built in.
inline QJsonObject without_time(QJsonObject record)
{
    record.remove(QStringLiteral("timestamp"));
    return record;
}
}
