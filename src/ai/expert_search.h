#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "core/action.h"
#include "core/faction.h"

struct MatchState;

// The expert computer (专家). It never guesses one board: at each decision it
// deals many worlds that agree with everything its side has seen (the other
// side's hand and deck from that side's deck less every card shown, its
// events still to come from its catalogue less those shown, its own deck in
// an unknown order, fresh dice), plays each to the end of the last round with
// the fast default policy, and keeps the action that won most over the
// worlds. Candidates are narrowed by sequential halving: each pass plays
// every survivor on the same fresh worlds and keeps the better half.
//
// The work is counted in play-outs, never timed, and every play-out draws
// from its own generator, so a seed and a position give the same decision
// whatever the number of threads.
namespace ExpertSearch {

struct Budget {
    int playouts = 2048;               // per decision
    int threads = 1;                  // 1: on the calling thread
    const std::atomic<bool> *cancel = nullptr; // set: stop at the next play-out
};

// The budget the match uses: its play-outs, and one thread per core (at most 8).
Budget default_budget();
// The balance tool and the benchmark think on one thread per process.
void set_default_threads(int threads);

struct Choice {
    Action action;        // END_TURN to pass
    double before = 0.0;  // the side's chance to win as things stand (estimated)
    double after = 0.0;   // ... after the chosen action
    int playouts = 0;
    bool cancelled = false;
};

// The next action of `side`, which holds the turn in the action phase.
// `estimate`: also work out `before` (more play-outs).
Choice decide(const MatchState &live, Faction side, std::uint64_t seed, const Budget &budget, bool estimate = false);
// The position in `hand` of the card `side` plays in the round's duel.
int choose_card(const MatchState &live, Faction side, const std::vector<int> &hand, std::uint64_t seed,
                const Budget &budget);

// 局势: the coup's chance to win as `viewer` can tell it from what it sees,
// in the action phase: the position played on by the default policy alone
// over a quarter of the budget's play-outs. `ok` false: cancelled.
double coup_standing(const MatchState &live, Faction viewer, std::uint64_t seed, const Budget &budget,
                     bool *ok = nullptr);

// A seed from what `side` can see of the position, so that the same position
// always gives the same decision and nothing hidden moves it.
std::uint64_t seed_of(const MatchState &live, Faction side);
}
