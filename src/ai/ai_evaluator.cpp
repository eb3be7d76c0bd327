/*
 * Scores a board for one side by sorting its cells into bit sets and keeping weighted totals over
 * them. A Summary is filled cell by cell, and only then are the roads counted, because a road's
 * worth depends on both of its ends. replace_cell keeps the totals right afterwards by undoing one
 * cell and its roads and adding the new ones. The goal and the count of locations are worked out
 * from the sets on request, and the half-point totals are halved at the very end.
 */
#include "ai/ai_evaluator.h"

#include <algorithm>
#include <bit>

namespace AIEvaluator {
namespace {

using Mask = Summary::Mask;
constexpr Mask bit(int i) { return Mask(1) << i; }

// Baseline x86-64 has no popcount instruction and libgcc's is a call; the
// masks hold 14 bits, so two lookups of 7 bits do.
constexpr std::array<std::uint8_t, 128> BITS_SET = [] {
    std::array<std::uint8_t, 128> t{};
    for (int i = 0; i < 128; ++i) t[size_t(i)] = std::uint8_t(std::popcount(unsigned(i)));
    return t;
}();
static_assert(Board::CAPACITY <= 14);
int count_bits(Mask m) { return BITS_SET[m & 127u] + BITS_SET[(m >> 7) & 127u]; }

// Each location's roads as a bit set, built once from the map at start-up
// (the map's tables are constants, so this needs no service).
std::array<Mask, Board::CAPACITY> build_neighbour_masks()
{
    std::array<Mask, Board::CAPACITY> m{};
    for (int i = 0; i < Board::CAPACITY; ++i)
        for (int n : MapData::neighbors_view(i))
            if (n >= 0 && n < Board::CAPACITY) m[size_t(i)] |= bit(n);
    return m;
}
const std::array<Mask, Board::CAPACITY> NEIGHBOURS = build_neighbour_masks();

// Locations outside KEY_REGIONS keep weight 0, so the cell code can add the weight without a test.
constexpr std::array<int, Board::CAPACITY> KEY_WEIGHT = [] {
    std::array<int, Board::CAPACITY> w{};
    for (const auto &[region, weight] : KEY_REGIONS) w[size_t(region)] = weight;
    return w;
}();
constexpr Mask KEY_MASK = [] {
    Mask m = 0;
    for (const auto &[region, weight] : KEY_REGIONS) m |= bit(region);
    return m;
}();
constexpr std::array<Mask, MapData::COUP_VICTORY_SETS.size()> COUP_WINS = [] {
    std::array<Mask, MapData::COUP_VICTORY_SETS.size()> m{};
    for (size_t i = 0; i < m.size(); ++i)
        for (int place : MapData::COUP_VICTORY_SETS[i].view()) m[i] |= bit(place);
    return m;
}();

}

Summary::Summary(const GameState &state, Faction for_side)
    : side(for_side), enemy(for_side == Faction::GOVERNMENT ? Faction::COUP : Faction::GOVERNMENT)
{
    const int count = std::min(state.board.count, Board::CAPACITY);
    for (int i = 0; i < count; ++i) put_in(i, state.board[i]);
    // Support counts each road from its held ends, threat from its key ends.
    for (Mask h = held; h; h &= h - 1) {
        // countr_zero finds the lowest set bit and h &= h - 1 clears it, so each held location is
        // visited once. A road between two held locations is met from both ends and gives 4 + 4 =
        // 8 half points.
        const Mask around = NEIGHBOURS[size_t(std::countr_zero(h))];
        support += 4 * count_bits(around & mine) + 6 * count_bits(around & theirs);
    }
    for (Mask k = mine & KEY_MASK; k; k &= k - 1)
        threat -= 30 * count_bits(NEIGHBOURS[size_t(std::countr_zero(k))] & strong_enemy);
}

// The reverse of put_in for the cell that is there now; every bit belongs to one cell.
inline void Summary::take_out(int i, const Cell &c)
{
    // The masks tell how the cell was counted, so `c` must have the units it had when it was put
    // in. A cell of the side's own with the flag set is in neither branch, as it added nothing to
    // these totals.
    const Mask b = bit(i);
    const int w = 2 * KEY_WEIGHT[size_t(i)];
    if (held & b) {
        units -= 3 * c.units;
        key_locations -= w;
    } else if (theirs & b) {
        units += 3 * c.units;
        key_locations += w;
    }
    const Mask keep = ~b;
    mine &= keep;
    held &= keep;
    theirs &= keep;
    strong_enemy &= keep;
    coup_held &= keep;
}

inline void Summary::put_in(int i, const Cell &c)
{
    const Mask b = bit(i);
    // The flag matters only for the side's own cells; the enemy's count in full either way.
    // Holding location 0, of weight 30, with 2 units adds 6 to units and 60 to key_locations,
    // which is 3 and 30 points.
    const int w = 2 * KEY_WEIGHT[size_t(i)];
    if (c.control == side) {
        mine |= b;
        if (!c.has_neutral) {
            held |= b;
            units += 3 * c.units;
            key_locations += w;
        }
    } else if (c.control == enemy) {
        theirs |= b;
        units -= 3 * c.units;
        key_locations -= w;
        if (c.units >= 2) strong_enemy |= b;
    }
    // This set is kept whichever side is scored, since goal() needs it for both.
    if (c.control == Faction::COUP && !c.has_neutral) coup_held |= b;
}

// Adds (sign 1) or removes (sign -1) the support and threat of every road with
// an end at `i`, as the masks now stand.
inline void Summary::count_roads(int i, int sign)
{
    const Mask b = bit(i);
    const Mask around = NEIGHBOURS[size_t(i)];
    int s = 0, t = 0;
    // The first line counts the roads as seen from `i`, the branches below as seen from the
    // neighbours. A held `i` with one held and one enemy neighbour gives 4 + 6, then 4 more, so 14
    // half points. This matches the constructor only if the map lists each road from both ends.
    if (held & b) s += 4 * count_bits(around & mine) + 6 * count_bits(around & theirs);
    if (mine & b) {
        s += 4 * count_bits(around & held);
        if (KEY_MASK & b) t += count_bits(around & strong_enemy);
    } else if (theirs & b) {
        s += 6 * count_bits(around & held);
        if (strong_enemy & b) t += count_bits(around & mine & KEY_MASK);
    }
    support += sign * s;
    threat -= sign * 30 * t;
}

void Summary::replace_cell(int index, const Cell &before, const Cell &after)
{
    if (index < 0 || index >= Board::CAPACITY) return;
    // The old roads must be subtracted while the masks still describe the old cell; after take_out
    // nothing would be found at `i`. When two cells change, one call for each is enough, as the
    // second sees the first already replaced.
    count_roads(index, -1);
    take_out(index, before);
    put_in(index, after);
    count_roads(index, 1);
}

int Summary::goal(int turn) const
{
    bool coup_wins = false;
    for (Mask combo : COUP_WINS) coup_wins = coup_wins || (coup_held & combo) == combo;
    if (side == Faction::COUP) {
        // These are half points: a complete victory set is worth 9999 points and each partial goal
        // 40. Either location of a pair is enough, so holding location 0 alone earns both, 160 / 2
        // = 80 points. The government gets 500 points from turn 8 while the coup has no complete
        // set.
        int g = coup_wins ? 2 * 9999 : 0;
        if (coup_held & (bit(0) | bit(4))) g += 80;
        if (coup_held & (bit(0) | bit(1))) g += 80;
        return g;
    }
    return !coup_wins && turn >= 8 ? 1000 : 0;
}

Terms Summary::terms(int turn) const
{
    return {10.0 * (count_bits(held) - count_bits(theirs)), units / 2.0, key_locations / 2.0,
            goal(turn) / 2.0, support / 2.0, threat / 2.0};
}

double Summary::score(int turn) const
{
    // Control is 20 half points per location here for the 10.0 in terms(). Summing integers and
    // halving once keeps the score exact.
    return (20 * (count_bits(held) - count_bits(theirs)) + units + key_locations + goal(turn) + support + threat) / 2.0;
}

bool _controls(const GameState &state, Faction side, int region)
{
    if (!state.board.contains(region)) return false;
    const Cell &c = state.board[region];
    return c.control == side && !c.has_neutral;
}

bool check_coup_victory(const GameState &state)
{
    for (const PlaceSet &set : MapData::COUP_VICTORY_SETS) {
        bool all = true;
        for (int place : set.view()) all = all && _controls(state, Faction::COUP, place);
        if (all) return true;
    }
    return false;
}

Terms evaluate_terms(const GameState &state, Faction for_side) { return Summary(state, for_side).terms(state.turn); }

double evaluate(const GameState &state, Faction for_side) { return Summary(state, for_side).score(state.turn); }

}
