// One decision of the expert computer, on one thread, over the positions its
// side meets in whole matches: the median, the 99th percentile and the worst.
// The positions come from headless matches in which the normal search plays
// both sides; every position where the computer is to act is kept.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <algorithm>
#include <chrono>

#include "ai/expert_search.h"
#include "core/core_services.h"
#include "core/event_database.h"
#include "core/pacing.h"
#include "core/random_service.h"
#include "headless_match.h"
#include "null_view.h"

namespace {
void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

// Holds the state by value, because the controller it is copied from is deleted before any
// position is measured.
struct Position {
    MatchState state;
    Faction side;
};

// Fills the shared GameSettings, so it has to run before the controller is built from them. The
// variant, never negative here, makes the matches differ.
void set_up(Faction player, int variant)
{
    auto &gs = GameSettings::instance();
    gs.player_faction = player;
    gs.player_character_id = player == Faction::COUP ? "coup_sharov" : "gov_krysh";
    gs.ai_character_id = player == Faction::COUP ? "gov_voinov" : "coup_oleshko";
    // The total stays at ten units: an even variant places 4, 3 and 3, an odd one 5, 3 and 2.
    gs.coup_placement = {{3, 4 + variant % 2}, {5, 3}, {11, 3 - variant % 2}};
    gs.ai_strength = AIStrength::NORMAL;
    const auto &db = EventDatabase::instance();
    EventSchedule coup, gov;
    for (int i = 0; i < 4; ++i) {
        // Steps of two modulo 8 give four different events per side. Variant 0 takes coup events
        // 0, 2, 4, 6 and government events 1, 3, 5, 7; variant 1 takes 1, 3, 5, 7 and 2, 4, 6, 0.
        // Both lists need at least eight entries.
        coup[1 + i] = &db.get_coup_events()[size_t((i * 2 + variant) % 8)];
        gov[6 + i] = &db.get_government_events()[size_t((i * 2 + 1 + variant) % 8)];
    }
    gs.event_schedule = player == Faction::COUP ? coup : gov;
    gs.ai_event_schedule = player == Faction::COUP ? gov : coup;
}

// Every position of `matches` matches where the computer acts.
std::vector<Position> positions(int matches)
{
    std::vector<Position> out;
    Pacing::set_scale(0.0);
    for (int m = 0; m < matches; ++m) {
        // Pacing, queued random results and the seed are process-wide, so they are set anew before
        // each match; match m then depends on its own seed, 100 + m.
        Pacing::reset();
        RandomService::clear_queue();
        RandomService::seed(std::uint64_t(100 + m));
        set_up(m % 2 ? Faction::COUP : Faction::GOVERNMENT, m);
        NullView view;
        QObject owner;
        auto *c = new MatchController(view, GameSettings::instance(), &owner);
        // The original decision function is copied first, since the wrapper below replaces it and
        // would otherwise call itself. The wrapper records the state before the search answers and
        // leaves the answer unchanged.
        auto search = c->ai_decide;
        c->ai_decide = [&, c, search](Faction side) {
            out.push_back({c->state(), side});
            return search(side);
        };
        HeadlessMatch::drive(*c, HeadlessMatch::HumanPlay::SEARCH);
        delete c;
    }
    return out;
}

void BM_expert_decision(benchmark::State &state)
{
    // Static, so the matches are played once, outside the timed loop, and the runs with one and
    // four threads measure the same positions.
    static const std::vector<Position> all = positions(24);
    ExpertSearch::Budget b = ExpertSearch::default_budget();
    b.threads = int(state.range(0));
    std::vector<double> ms;
    ms.reserve(all.size());
    for (auto _ : state) {
        for (const Position &p : all) {
            const auto t0 = std::chrono::steady_clock::now();
            const ExpertSearch::Choice c = ExpertSearch::decide(p.state, p.side, ExpertSearch::seed_of(p.state, p.side), b);
            benchmark::DoNotOptimize(c);
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        }
    }
    std::sort(ms.begin(), ms.end());
    // Takes the sample at index q * n, rounded down and capped at the last one; it relies on the
    // sort above. With 250 samples p50 reads index 125 and p99 index 247, the third slowest.
    const auto at = [&ms](double q) { return ms.empty() ? 0.0 : ms[std::min(ms.size() - 1, size_t(q * double(ms.size())))]; };
    state.counters["positions"] = double(all.size());
    state.counters["playouts"] = double(b.playouts);
    state.counters["p50_ms"] = at(0.50);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = ms.empty() ? 0.0 : ms.back();
}
// One iteration already decides every position, so the time the library reports is for the whole
// set; the time of single decisions is in the counters.
BENCHMARK(BM_expert_decision)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(1);
}

int main(int argc, char **argv)
{
    qInstallMessageHandler(quiet);
    QCoreApplication app(argc, argv);
    CoreServices services;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
