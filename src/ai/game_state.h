#pragma once

#include <array>

#include "core/character_card.h"
#include "core/faction.h"
#include "core/map_data.h"

struct MatchState;

// One location as the AI sees it.
struct Cell {
    Faction control = Faction::NEUTRAL;
    int units = 0;
    bool has_neutral = false; // the units are the starting militia

    bool operator==(const Cell &) const = default;
};

// Fixed storage so that copying a snapshot is a plain memcpy, never an
// allocation: the search copies one per action it tries. Cells past `count`
// stay default and are never read by the AI.
struct Board {
    static constexpr int CAPACITY = MapData::LOCATION_COUNT;
    std::array<Cell, CAPACITY> cells{};
    int count = 0;

    int size() const { return count; }
    bool contains(int index) const { return index >= 0 && index < count; }
    Cell &operator[](int index) { return cells[size_t(index)]; }
    const Cell &operator[](int index) const { return cells[size_t(index)]; }
    Cell *begin() { return cells.data(); }
    Cell *end() { return cells.data() + count; }
    const Cell *begin() const { return cells.data(); }
    const Cell *end() const { return cells.data() + count; }
    // False (and nothing added) once the board is full.
    bool push_back(const Cell &c)
    {
        if (count >= CAPACITY) return false;
        cells[size_t(count++)] = c;
        return true;
    }
    bool operator==(const Board &) const = default;
};

// A free-standing copy of what the AI's rules read. Nothing done to it reaches
// the live board.
class GameState {
public:
    int turn = 1;
    Board board;
    int current_ap_gov = 0;
    int current_ap_reb = 0;
    bool rebel_influenced = false;
    bool gov_influenced = false;
    // Both characters' abilities as the match plays them, by MatchState::side_slot,
    // and the marches each side may still make this round without paying.
    std::array<CharacterAbility, 2> abilities{};
    std::array<int, 2> free_marches{0, 0};

    // The match's board, round, influence flags and abilities; both point
    // fields stay 0.
    static GameState of(const MatchState &m);
    // Both sides' abilities and this round's free marches left, from the match.
    void take_abilities(const MatchState &m);
    GameState clone() const { return *this; }

    // GOVERNMENT's points for GOVERNMENT, the coup's for anything else.
    int get_ap(Faction side) const { return side == Faction::GOVERNMENT ? current_ap_gov : current_ap_reb; }
    // No floor, no check: the points may go negative.
    void spend_ap(Faction side, int amount)
    {
        if (side == Faction::GOVERNMENT)
            current_ap_gov -= amount;
        else
            current_ap_reb -= amount;
    }
    bool &influenced(Faction side) { return side == Faction::COUP ? rebel_influenced : gov_influenced; }
    bool influenced(Faction side) const { return side == Faction::COUP ? rebel_influenced : gov_influenced; }

    static size_t slot(Faction side) { return side == Faction::COUP ? 1 : 0; }
    const CharacterAbility &ability(Faction side) const { return abilities[slot(side)]; }
    bool has_free_march(Faction side) const { return side != Faction::NEUTRAL && free_marches[slot(side)] > 0; }

    bool operator==(const GameState &) const = default;
};
