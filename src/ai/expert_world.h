#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "ai/game_state.h"
#include "ai/hard_planner.h"
#include "core/action.h"
#include "core/faction.h"

struct MatchState;

// The expert's play-outs: one whole possible world, as small as a plain copy,
// played on to the end of the last round by the match's own rules (attacks
// by their exact odds, sampled), both sides moving by the fast greedy search
// and playing a card of their hand at random.
namespace Expert {

// A small, fast generator (splitmix64): every play-out owns one, seeded from
// the search's seed and the play-out's number, so results never depend on
// which thread ran it.
struct Rng {
    std::uint64_t s;
    explicit Rng(std::uint64_t seed) : s(seed) {}
    std::uint64_t next()
    {
        std::uint64_t z = (s += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, n); 0 for n <= 0.
    int below(int n) { return n <= 0 ? 0 : int(((next() >> 32) * std::uint64_t(n)) >> 32); }
    int die() { return 1 + below(6); }
};

// The round event cards, as the play-outs apply them.
enum class Event : std::int8_t {
    NONE = -1,
    COUP_AMBUSH,
    COUP_FORCED_MARCH,
    COUP_SQUARE_INFILTRATION,
    COUP_UNDERCURRENT,
    COUP_NIGHT_RAID,
    COUP_SUBVERSION,
    COUP_URBAN_WARFARE,
    COUP_BLOCKADE,
    GOV_BROADCAST,
    GOV_ELITE_COUNTER,
    GOV_DOUBLE_MARCH,
    GOV_CAPITAL_RALLY,
    GOV_CURFEW,
    GOV_FORTIFICATION,
    GOV_RADIO_CONTROL,
    GOV_EMERGENCY_DRAFT,
};
Event event_of(const QString &id);

// One round record of the match's effects; side -1 when the round has none.
struct Record {
    std::int8_t side = -1; // side slot it names
    std::int8_t value = 0;
    bool flag = false; // the boost spent; the dice bonus only for the first fight
};

struct World {
    GameState g; // board, round, points, influence flags, abilities, free marches left
    Record boost, attack_cost, dice, march_cost, defence, card_penalty;
    std::array<std::int8_t, 2> delta{0, 0}; // the round event's change to the points
    std::array<std::int8_t, 2> hand_target{3, 3};
    std::array<std::int8_t, 2> free_per_round{0, 0};
    // Decks drawn from the front: deck[s][deck_top[s] .. deck_n[s]).
    std::array<std::array<std::int8_t, 12>, 2> deck{};
    std::array<std::int8_t, 2> deck_top{0, 0};
    std::array<std::int8_t, 2> deck_n{0, 0};
    std::array<std::array<std::int8_t, 6>, 2> hand{};
    std::array<std::int8_t, 2> hand_n{0, 0};
    std::array<Event, 10> event{}; // by round; NONE where nothing is scheduled
    std::array<std::int8_t, 10> event_side{};

    static int slot(Faction f) { return f == Faction::COUP ? 1 : 0; }
};

// What the match's event table does with the card, on the world.
void apply_event(World &w, Event e, Faction affected);
// The round's records as one side's moves meet them.
HardPlanner::RoundTerms terms_for(const World &w, Faction side);
// Plays `a` for `side`, its dice drawn from `rng`. The action must be legal.
void apply(World &w, Faction side, const Action &a, Rng &rng);
// What the greedy search may do, as AIPlayer::list_legal_actions lists it
// (the same actions in the same order), without going through the match's
// general check for each.
void list_moves(const GameState &g, Faction side, const AIPlayer::ActionCosts &costs, AIActionList &out);
// The fast default policy: the greedy one-step search's choice (empty: none).
Action policy(const World &w, Faction side);
// The coup's chance at the settlement of the board as it stands: a victory
// set wins, the radio station alone wins on a 6.
double coup_chance(const GameState &g);
// A small board term, only to order results the settlement scores alike.
double tie_break(const GameState &g, Faction side);

// From an action phase, `side` having just moved or being about to move:
// `side` goes on while it has points, then the other side, then the rounds to
// the end. Returns the coup's chance at the settlement, plus `side`'s tie-break.
double play_on(World &w, Faction side, Rng &rng, Faction judge);
// From a card duel in which `side` plays hand[card] (a card at random for -1):
// the other side's card at random from its hand, the reveal, then play_on.
double play_duel(World &w, Faction side, int card, Rng &rng, Faction judge);
// The next round's start, both cards at random and their reveal: who moves first.
Faction next_round(World &w, Rng &rng);
// From the start of round `w.g.turn` + 1 (the current round finished).
double play_rounds(World &w, Rng &rng, Faction judge);
}
