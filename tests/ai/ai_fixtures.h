#pragma once

#include <QDebug>
#include <initializer_list>
#include <utility>
#include <vector>

#include "ai/ai_action.h"
#include "ai/game_state.h"
#include "board_setup.h"
#include "core/match_state.h"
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

// The match the computer players are handed in these tests.
inline MatchState &live()
{
    static MatchState m;
    return m;
}

// That match at its start, laid out as the match start does, with the coup's
// ten units on its entry points 4/3/3. Round 1, no effects.
inline void lay_out_starting_board(int coup_ap = 4, int gov_ap = 3)
{
    MatchState &gm = live();
    gm = MatchState{};
    const MapData &map = MapData::instance();
    BoardSetup::fresh(gm);
    for (const auto &[index, units] : map.INITIAL_NEUTRAL) BoardSetup::set(gm, index, Faction::NEUTRAL, units, true);
    for (const auto &[index, units] : map.INITIAL_GOVERNMENT) BoardSetup::set(gm, index, Faction::GOVERNMENT, units);
    BoardSetup::set(gm, 3, Faction::COUP, 4);
    BoardSetup::set(gm, 5, Faction::COUP, 3);
    BoardSetup::set(gm, 11, Faction::COUP, 3);
    gm.influence_used = {false, false};
    gm.event_effects.clear();
    gm.points(Faction::COUP) = coup_ap;
    gm.points(Faction::GOVERNMENT) = gov_ap;
}

// The starting board as a snapshot with both sides' points filled in.
inline GameState starting_state(int turn = 1)
{
    lay_out_starting_board();
    GameState s = GameState::of(live());
    s.turn = turn;
    s.current_ap_reb = 4;
    s.current_ap_gov = 3;
    return s;
}

}

namespace AIFixtures {

// Boards with different shapes for the checks that hold on any board.
inline std::vector<std::pair<const char *, GameState>> assorted_boards()
{
    const Faction G = Faction::GOVERNMENT, C = Faction::COUP, N = Faction::NEUTRAL;
    GameState start = board({{7, N, 1, true}, {10, N, 1, true}, {4, N, 1, true}, {1, N, 2, true}, {6, N, 1, true},
                             {13, G, 2}, {0, G, 2}, {12, G, 3}, {3, C, 4}, {5, C, 3}, {11, C, 3}});
    GameState front = board({{0, G, 5}, {1, G, 3}, {2, C, 4}, {3, C, 2}, {4, C, 4}, {5, C, 3}, {6, C, 3}, {7, G, 3},
                             {8, G, 2}, {9, C, 2}, {10, N, 1, true}, {11, C, 2}, {12, G, 4}, {13, G, 3}}, 8);
    GameState sprawl = board({{0, C, 2}, {1, C, 3}, {2, G, 0}, {3, C, 2}, {4, C, 3}, {5, C, 4}, {6, C, 2}, {7, N, 0},
                              {8, C, 3}, {9, C, 5}, {10, N, 2, true}, {11, C, 2}, {12, C, 4}, {13, G, 0}}, 7);
    // Near the coup's goals, with odd cells: owned militia, leftover neutral units, empty owned cells.
    GameState edge = board({{0, C, 3}, {1, G, 1}, {2, C, 0}, {4, G, 2}, {5, C, 2, true}, {6, C, 4}, {7, N, 2},
                            {9, G, 3, true}, {12, G, 2}, {13, C, 2}}, 9);
    for (GameState *s : {&start, &front, &sprawl, &edge}) s->current_ap_gov = s->current_ap_reb = 4;
    return {{"start", start}, {"front", front}, {"sprawl", sprawl}, {"edge", edge}};
}

}
