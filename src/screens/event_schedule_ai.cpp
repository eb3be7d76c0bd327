// The computer's half of the event scheduling screen's confirm.
#include <array>

#include "core/character_database.h"
#include "core/event_database.h"
#include "core/log.h"
#include "core/map_data.h"
#include "core/random_service.h"
#include "screens/event_schedule.h"

// Draws for the side the player did not take, by the same shuffle of positions as the player's own
// draw. Against a coup player, positions beginning 3, 0, 5, 1 put those entries on rounds 6, 7, 8
// and 9.
void EventScheduleScreen::_ai_schedule_events(Faction player_faction)
{
    const auto &db = EventDatabase::instance();
    const bool ai_is_government = player_faction == Faction::COUP;
    const std::vector<EventCard> &pool = ai_is_government ? db.get_government_events() : db.get_coup_events();
    const std::array<int, 4> rounds = ai_is_government ? std::array<int, 4>{6, 7, 8, 9} : std::array<int, 4>{1, 2, 3, 4};
    std::vector<int> idx(pool.size());
    for (size_t i = 0; i < idx.size(); ++i) idx[i] = int(i);
    RandomService::shuffle(idx);
    EventSchedule schedule;
    for (size_t i = 0; i < rounds.size() && i < idx.size(); ++i) schedule[rounds[i]] = &pool[size_t(idx[i])];
    // Assigned as a whole, so no round from an earlier setup stays behind.
    GameSettings::instance().ai_event_schedule = schedule;
}

void EventScheduleScreen::_ai_deploy_coup()
{
    auto &settings = GameSettings::instance();
    const int total = CharacterDatabase::coup_starting_units(settings.ai_character_id);
    const auto &entries = MapData::COUP_ENTRY_POINTS;
    // One unit per entry point is fixed, which is why the loop hands out total - 3. With a total
    // of 10, seven random picks falling 3, 1 and 3 give 4, 2 and 4.
    std::array<int, 3> counts{1, 1, 1};
    for (int left = total - 3; left > 0; --left) ++counts[size_t(RandomService::index(3))];
    // Entry points and counts are paired by position.
    for (size_t i = 0; i < entries.size(); ++i) settings.coup_placement[entries[i]] = counts[i];
    Log::info(lc_ai(), QStringLiteral("部署"), QStringLiteral("AI政变方自动部署: %1=%2, %3=%4, %5=%6")
                                          .arg(MapData::name(entries[0]))
                                          .arg(counts[0])
                                          .arg(MapData::name(entries[1]))
                                          .arg(counts[1])
                                          .arg(MapData::name(entries[2]))
                                          .arg(counts[2]));
}
