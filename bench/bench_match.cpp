// Whole nine-round matches without a screen: the controller, the round events,
// combat and the computer's search on both sides (the human side played by the
// same search through the controller's handlers), on the virtual clock.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "core/core_services.h"
#include "core/event_database.h"
#include "core/pacing.h"
#include "core/random_service.h"
#include "headless_match.h"

namespace {
void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

// The same set-up for every match of a side, so matches within one run differ only by their seed.
void set_up(Faction player)
{
    auto &gs = GameSettings::instance();
    gs.player_faction = player;
    gs.player_character_id = player == Faction::COUP ? "coup_sharov" : "gov_krysh";
    gs.ai_character_id = player == Faction::COUP ? "gov_voinov" : "coup_oleshko";
    gs.coup_placement = {{3, 4}, {5, 3}, {11, 3}};
    const auto &db = EventDatabase::instance();
    EventSchedule coup, gov;
    for (int i = 0; i < 4; ++i) {
        // Coup events 0, 2, 4, 6 go to slots 1 to 4 and government events 1, 3, 5, 7 to slots 6 to
        // 9; slot 5 gets none.
        coup[1 + i] = &db.get_coup_events()[size_t(i * 2)];
        gov[6 + i] = &db.get_government_events()[size_t(i * 2 + 1)];
    }
    gs.event_schedule = player == Faction::COUP ? coup : gov;
    gs.ai_event_schedule = player == Faction::COUP ? gov : coup;
}

void BM_whole_match(benchmark::State &state)
{
    const Faction player = state.range(0) ? Faction::COUP : Faction::GOVERNMENT;
    const auto how = static_cast<HeadlessMatch::HumanPlay>(state.range(1));
    Pacing::set_scale(0.0);
    // Starts at 1 on each call, so iteration k plays seed k however many iterations the library
    // chooses.
    std::uint64_t seed = 1;
    int coup_wins = 0, matches = 0, actions = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Pacing::reset();
        RandomService::clear_queue();
        RandomService::seed(seed++);
        // Built before set_up(), which fills the settings for this match. It is held by pointer so
        // that reset() below can destroy it while the clock is paused; a plain local would be
        // destroyed at the end of the pass, after timing resumes.
        auto core = std::make_unique<CoreServices>();
        set_up(player);
        state.ResumeTiming();

        const HeadlessMatch::Result r = HeadlessMatch::play_match(how);

        state.PauseTiming();
        // A match that stopped early would otherwise pass for a fast one.
        if (!r.settled || r.rounds != 9) state.SkipWithError("the match did not reach its settlement");
        coup_wins += r.coup_wins ? 1 : 0;
        actions += r.human_actions;
        ++matches;
        core.reset();
        state.ResumeTiming();
    }
    // Averages over the matches of this run: 3 coup wins in 4 matches give 0.75. The check avoids
    // dividing by zero when none was played.
    state.counters["coup_win_rate"] = matches ? double(coup_wins) / matches : 0.0;
    state.counters["human_actions"] = matches ? double(actions) / matches : 0.0;
}
// The first argument picks the player's side, 1 being the coup; the second is the HumanPlay value,
// cast back in the benchmark.
BENCHMARK(BM_whole_match)
    ->ArgNames({"coup_player", "how"})
    ->Args({0, int(HeadlessMatch::HumanPlay::SEARCH)})
    ->Args({1, int(HeadlessMatch::HumanPlay::SEARCH)})
    ->Args({0, int(HeadlessMatch::HumanPlay::END_TURN)})
    ->Unit(benchmark::kMillisecond);
}

int main(int argc, char **argv)
{
    // No CoreServices is made here, because each match builds and destroys its own.
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(quiet); // every match logs its phases
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
