#pragma once

#include <QDebug>
#include <initializer_list>

#include "ai/ai_action.h"
#include "ai/game_state.h"
#include "core/game_manager.h"
#include "core/map_data.h"

// Readable QCOMPARE failures.
inline QDebug operator<<(QDebug d, const Cell &c)
{
    QDebugStateSaver saver(d);
    d.nospace() << "Cell(" << int(c.control) << ", " << c.units << (c.has_neutral ? ", militia)" : ")");
    return d;
}
inline QDebug operator<<(QDebug d, const AIAction &a) { return d << a.describe(); }

namespace AIFixtures {

// One placed location of a fixture: index, controller, units, militia flag.
struct Place {
    int index;
    Faction control;
    int units;
    bool neutral = false;
};

// A 14-cell snapshot, empty and neutral except for the places given.
inline GameState board(std::initializer_list<Place> places, int turn = 1)
{
    GameState s;
    s.turn = turn;
    for (int i = 0; i < MapData::LOCATION_COUNT; ++i) s.board.push_back(Cell{});
    for (const Place &p : places) s.board[p.index] = Cell{p.control, p.units, p.neutral};
    return s;
}

// The live board at the start of a match, laid out as the match start does,
// with the coup's ten units on its entry points 4/3/3. Round 1, no effects.
inline void lay_out_starting_board(int coup_ap = 4, int gov_ap = 3)
{
    GameManager &gm = GameManager::instance();
    const MapData &map = MapData::instance();
    gm.initialize_game();
    for (const auto &[index, units] : map.INITIAL_NEUTRAL) gm.set_location(index, Faction::NEUTRAL, units, true);
    for (const auto &[index, units] : map.INITIAL_GOVERNMENT) gm.set_location(index, Faction::GOVERNMENT, units);
    gm.set_location(3, Faction::COUP, 4);
    gm.set_location(5, Faction::COUP, 3);
    gm.set_location(11, Faction::COUP, 3);
    gm.current_round = 1;
    gm.government_influence_used = false;
    gm.coup_influence_used = false;
    gm.event_effects.clear();
    gm.set_action_points(Faction::COUP, coup_ap);
    gm.set_action_points(Faction::GOVERNMENT, gov_ap);
}

// The starting board as a snapshot with both sides' points filled in.
inline GameState starting_state(int turn = 1)
{
    lay_out_starting_board();
    GameState s = GameState::from_game_manager();
    s.turn = turn;
    s.current_ap_reb = 4;
    s.current_ap_gov = 3;
    return s;
}

}
