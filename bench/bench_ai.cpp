// How long the computer takes to choose one action, and what it allocates.
//
//   bench_ai [benchmark flags]          Google Benchmark runs
//   bench_ai --decisions=N:CASE         N bare decisions of one case (for callgrind),
//                                       CASE one of start_coup, start_gov, crowded_coup, crowded_gov, sprawl_coup,
//                                       or hard_ and one of those, or hard_last_round_coup, or
//                                       hard_sharov_crowded_coup, hard_voinov_crowded_gov,
//                                       hard_oleshko_crowded_coup, hard_sharov_last_round_coup
//                                       (characters with abilities); explained_ before
//                                       any of them: the decision with its reason

#include <QGuiApplication>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ai/ai_opponent.h"
#include "ai/ai_player.h"
#include "core/core_services.h"
#include "core/map_data.h"
#include "core/match_state.h"

// Every heap allocation of the process is counted, Qt's and the standard
// library's alike: this program's malloc family stands in front of glibc's, so
// a benchmark can report how many allocations one decision makes.
extern "C" {
void *__libc_malloc(std::size_t);
void *__libc_calloc(std::size_t, std::size_t);
void *__libc_realloc(void *, std::size_t);
void __libc_free(void *);
}
namespace {
std::atomic<long> g_allocations{0};
}
extern "C" {
void *malloc(std::size_t n) noexcept
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(n);
}
void *calloc(std::size_t n, std::size_t size) noexcept
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(n, size);
}
void *realloc(void *p, std::size_t n) noexcept
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, n);
}
void free(void *p) noexcept { __libc_free(p); }
}

namespace {

struct Place {
    int index;
    Faction controller;
    int units;
    bool neutral = false;
};

// The match the cases decide on.
MatchState g_match;

void lay_out(std::initializer_list<Place> places, int round, int gov_ap, int coup_ap)
{
    MatchState &m = g_match;
    m.locations.clear();
    for (int i = 0; i < MapData::LOCATION_COUNT; ++i) m.locations.emplace_back(i);
    // No characters unless a case names them.
    m.player_character_id.clear();
    m.ai_character_id.clear();
    m.take_abilities();
    for (const Place &p : places) {
        LocationState &loc = m.locations[size_t(p.index)];
        loc.controller = p.controller;
        loc.units = p.units;
        loc.has_neutral_units = p.neutral;
    }
    m.round = round;
    m.influence_used = {false, false};
    m.event_effects.clear();
    m.points(Faction::GOVERNMENT) = gov_ap;
    m.points(Faction::COUP) = coup_ap;
}

constexpr Faction G = Faction::GOVERNMENT, C = Faction::COUP, N = Faction::NEUTRAL;

// Round 1 after a 4/3/3 coup deployment.
void starting_board()
{
    lay_out({{7, N, 1, true}, {10, N, 1, true}, {4, N, 1, true}, {1, N, 2, true}, {6, N, 1, true},
             {13, G, 2}, {0, G, 2}, {12, G, 3}, {3, C, 4}, {5, C, 3}, {11, C, 3}},
            1, 3, 4);
}

// Round 5, the front line running through the middle of the city: nearly
// every location is an origin, with attacks and marches on most roads.
void crowded_board()
{
    lay_out({{0, G, 5}, {1, G, 3}, {2, C, 4}, {3, C, 2}, {4, C, 4}, {5, C, 3}, {6, C, 3},
             {7, G, 3}, {8, G, 2}, {9, C, 2}, {10, N, 1, true}, {11, C, 2}, {12, G, 4}, {13, G, 3}},
            5, 5, 5);
}

// Round 7, the coup spread over the whole city with empty roads between its
// holdings: the most actions one side can have, 42 for the coup.
void sprawl_board()
{
    lay_out({{0, C, 2}, {1, C, 3}, {2, G, 0}, {3, C, 2}, {4, C, 3}, {5, C, 4}, {6, C, 2}, {7, N, 0},
             {8, C, 3}, {9, C, 5}, {10, N, 2, true}, {11, C, 2}, {12, C, 4}, {13, G, 0}},
            7, 4, 4);
}

// Round 9 of the crowded board: the planner also plays the other side's
// reply out and scores the settlement at every leaf.
void last_round_board()
{
    crowded_board();
    g_match.round = 9;
}

// The characters of both sides and their abilities, by the full rules; none
// for the cases without.
void hold(const char *gov, const char *coup)
{
    MatchState &m = g_match;
    m.player_faction = G;
    m.player_character_id = QString::fromLatin1(gov);
    m.ai_character_id = QString::fromLatin1(coup);
    m.classic_rules = false;
    m.free_marches_used = {0, 0};
    m.take_abilities();
}

// 斯塔罗夫 against 沙罗夫: the coup's free march, the government's defence unit.
void crowded_sharov_board()
{
    crowded_board();
    hold("gov_starov", "coup_sharov");
}
void last_round_sharov_board()
{
    last_round_board();
    hold("gov_starov", "coup_sharov");
}
// 沃伊诺夫 against 奥列什科: a unit more attacking the palace and the radio station, a tier up from 9.
void crowded_voinov_board()
{
    crowded_board();
    hold("gov_voinov", "coup_oleshko");
}

struct Case {
    const char *name;
    void (*setup)();
    Faction side;
    bool hard = false; // the hard planner's whole turn rather than the greedy step
};
constexpr Case CASES[] = {
    {"start_coup", starting_board, C},
    {"start_gov", starting_board, G},
    {"crowded_coup", crowded_board, C},
    {"crowded_gov", crowded_board, G},
    {"sprawl_coup", sprawl_board, C},
    {"hard_start_coup", starting_board, C, true},
    {"hard_start_gov", starting_board, G, true},
    {"hard_crowded_coup", crowded_board, C, true},
    {"hard_crowded_gov", crowded_board, G, true},
    {"hard_sprawl_coup", sprawl_board, C, true},
    {"hard_last_round_coup", last_round_board, C, true},
    {"hard_sharov_crowded_coup", crowded_sharov_board, C, true},
    {"hard_voinov_crowded_gov", crowded_voinov_board, G, true},
    {"hard_oleshko_crowded_coup", crowded_voinov_board, C, true},
    {"hard_sharov_last_round_coup", last_round_sharov_board, C, true},
};

// One decision; for the hard planner a fresh plan of the whole turn.
AIAction decide(const Case &c)
{
    if (!c.hard) return AIPlayer::decide_action(g_match, c.side);
    AIOpponent::forget();
    return AIOpponent::decide(AIStrength::HARD, g_match, c.side);
}

// The same decision with the reason the match's record shows for it.
AIChoice decide_explained(const Case &c)
{
    if (!c.hard) return AIPlayer::decide_explained(g_match, c.side);
    AIOpponent::forget();
    return AIOpponent::decide_explained(AIStrength::HARD, g_match, c.side);
}

template <auto Decide>
void BM_decide(benchmark::State &state, const Case &c)
{
    c.setup();
    GameState s = GameState::of(g_match);
    s.current_ap_gov = g_match.points(G);
    s.current_ap_reb = g_match.points(C);
    const int listed = int(AIPlayer::get_legal_actions(s, c.side).size());

    const long allocs_before = g_allocations.load();
    for (auto _ : state) benchmark::DoNotOptimize(Decide(c));
    const long allocs = g_allocations.load() - allocs_before;
    state.counters["legal_actions"] = listed;
    state.counters["allocs_per_decision"] = double(allocs) / double(state.iterations());
}

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

int run_decisions(const char *arg)
{
    const char *colon = std::strchr(arg, ':');
    if (!colon) return 2;
    const long n = std::atol(arg);
    const char *name = colon + 1;
    const bool explained = std::strncmp(name, "explained_", 10) == 0;
    if (explained) name += 10;
    for (const Case &c : CASES) {
        if (std::strcmp(name, c.name) != 0) continue;
        c.setup();
        long chosen = 0;
        for (long i = 0; i < n; ++i) chosen += explained ? decide_explained(c).action.type : decide(c).type;
        std::printf("%ld decisions of %s (checksum %ld)\n", n, colon + 1, chosen);
        return 0;
    }
    std::fprintf(stderr, "unknown case %s\n", colon + 1);
    return 2;
}

}

int main(int argc, char **argv)
{
    qInstallMessageHandler(quiet);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
    int qt_argc = 1;
    QGuiApplication app(qt_argc, argv);
    CoreServices services;

    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--decisions=", 12) == 0) return run_decisions(argv[i] + 12);

    // The counter must see Qt's allocations too, or a zero would prove nothing.
    const long probe = g_allocations.load();
    benchmark::DoNotOptimize(QString(100, QLatin1Char('x')));
    if (g_allocations.load() == probe) std::fprintf(stderr, "warning: allocation counter sees nothing\n");

    for (const Case &c : CASES) {
        benchmark::RegisterBenchmark((std::string("BM_decide_action/") + c.name).c_str(), BM_decide<decide>, c);
        benchmark::RegisterBenchmark((std::string("BM_decide_explained/") + c.name).c_str(), BM_decide<decide_explained>,
                                     c);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
