#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <map>

#include "core/ai_strength.h"
#include "core/faction.h"

// Whole matches without a screen: the computer's search plays both sides, the
// human side through the same handlers the HUD calls. Every match gets a
// random setup (faction, characters, event schedules, deployment) drawn from
// the run's seed, and the board is checked after every action.
//
// Needs the services (CoreServices, UITheme) to exist; sets pacing to scale 0.
namespace Soak {

struct Tally {
    int played = 0;
    int coup_wins = 0;
};

struct Totals {
    int matches = 0;
    int coup_wins = 0;
    int government_wins = 0;
    int radio_rolls = 0;       // matches that went to the radio-station roll
    int radio_coup_wins = 0;   // ... and the coup won on the 6
    long long checks = 0;      // board checks made
    long long human_actions = 0;
    std::map<QString, Tally> by_character;  // character id -> its matches, coup wins among them
    std::map<QString, Tally> by_deployment; // "a/b/c" on entry points 3, 5, 11
    std::map<QString, Tally> by_largest_group; // the most units on one entry point
    std::map<QString, Tally> by_player_side;
    QStringList failures;      // "match N (seed S): ..." — empty when every rule held
    // How long each of the search's decisions took, in ms, by side slot
    // (0 the government, 1 the coup): timing, like the speed line.
    std::array<QList<double>, 2> decision_ms;
};

// How well each side plays, whichever of them the human side is, and by
// which rules (classic: 经典规则 in every match).
struct Levels {
    AIStrength government = AIStrength::NORMAL;
    AIStrength coup = AIStrength::NORMAL;
    bool classic = false;
    AIStrength of(Faction f) const { return f == Faction::COUP ? coup : government; }
};

// One match from `seed`; adds it to `totals`.
void play_one(std::uint64_t seed, int match_number, Totals &totals, const Levels &levels = {});

// `count` matches; match i uses seed `seed + i`, so any one can be replayed.
Totals run(std::uint64_t seed, int count, const Levels &levels = {});
// Matches `first` .. `first + count - 1` of such a run.
Totals run_slice(std::uint64_t seed, int first, int count, const Levels &levels = {});

// Adds `part` (the slice after those already in `into`) to `into`: the same
// totals as one run over both slices.
void merge(Totals &into, const Totals &part);
// A slice's totals through a pipe; false when `bytes` is not a whole record.
QByteArray serialize(const Totals &totals);
bool deserialize(const QByteArray &bytes, Totals &totals);

// The balance report, plain text.
QString report(const Totals &totals, std::uint64_t seed, const Levels &levels = {});
// One line per side: "decision time <side> <strength>: p50 X ms, p99 Y ms, max Z ms".
QString decision_times(const Totals &totals, const Levels &levels = {});
}
