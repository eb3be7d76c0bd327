#pragma once

#include <QString>
#include <algorithm>

#include "core/event_database.h"
#include "core/game_settings.h"
#include "core/match_state.h"
#include "core/rules.h"

// A setup the setup screens could have made (characters of the right sides,
// each side's first four events on its own rounds, a 10-unit deployment), so a
// save of it loads. Characters may be named; the rest follows from them.
inline void use_reachable_setup(Faction player, QString player_char = {}, QString ai_char = {})
{
    const bool coup = player == Faction::COUP;
    if (player_char.isEmpty()) player_char = coup ? QStringLiteral("coup_sharov") : QStringLiteral("gov_starov");
    if (ai_char.isEmpty()) ai_char = coup ? QStringLiteral("gov_starov") : QStringLiteral("coup_sharov");
    auto &gs = GameSettings::instance();
    const auto &events = EventDatabase::instance();
    gs.player_faction = player;
    gs.player_character_id = player_char;
    gs.ai_character_id = ai_char;
    EventSchedule coup_events, gov_events;
    for (int k = 0; k < 4; ++k) {
        coup_events[1 + k] = &events.get_coup_events()[size_t(k)];
        gov_events[6 + k] = &events.get_government_events()[size_t(k)];
    }
    gs.event_schedule = coup ? coup_events : gov_events;
    gs.ai_event_schedule = coup ? gov_events : coup_events;
    const bool druzhin = (coup ? player_char : ai_char) == QLatin1String("coup_druzhin");
    gs.coup_placement = {{3, druzhin ? 6 : 4}, {5, 3}, {11, 3}};
}

// The government player's total victory from the garrison (12, 3 units at the
// start) into the empty 大学城 (8), waiting for the unit choice: a round-1
// match at its card duel with both cards played and revealed. The coup, with
// the initiative, has spent its points; the attack is paid.
inline void open_unit_choice(MatchState &s)
{
    s.played = {s.hands[0].back(), s.hands[1].back()};
    s.hands[0].pop_back();
    s.hands[1].pop_back();
    Changes ignored;
    Rules::reveal(s, ignored);
    if (s.initiative == Faction::COUP) s.points(Faction::COUP) = 0;
    s.points(Faction::GOVERNMENT) = std::max(0, s.points(Faction::GOVERNMENT) - 1);
    s.step = MatchStep::CHOOSING_UNITS;
    s.phase = Phase::ACTION;
    s.turn_holder = s.current_faction = Faction::GOVERNMENT;
    s.unit_choice = UnitChoice{12, 8, 3, Faction::GOVERNMENT};
}
