// A full repaint of the map view with a laid-out board and every kind of mark.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <QPixmap>

#include "core/core_services.h"
#include "core/map_data.h"
#include "core/match_state.h"
#include "map/map_renderer.h"
#include "screens/match_screen.h"
#include "ui/ui_services.h"

namespace {
// Shared by the benchmarks that draw the map: each renderer gets a pointer to it, so it has to
// outlive them and be laid out before they run.
MatchState g_match;

// The index is not checked, so the locations must already have been created.
void set(int index, Faction controller, int units, bool neutral = false)
{
    LocationState &loc = g_match.locations[size_t(index)];
    loc.controller = controller;
    loc.units = units;
    loc.has_neutral_units = neutral;
}

void lay_out_board()
{
    const auto &md = MapData::instance();
    // Rebuilt from nothing, so that each location sits at the position equal to its index, which
    // set() relies on.
    g_match.locations.clear();
    for (int i = 0; i < MapData::LOCATION_COUNT; ++i) g_match.locations.emplace_back(i);
    for (auto [i, u] : md.INITIAL_NEUTRAL) set(i, Faction::NEUTRAL, u, true);
    for (auto [i, u] : md.INITIAL_GOVERNMENT) set(i, Faction::GOVERNMENT, u);
    set(3, Faction::COUP, 4);
    set(5, Faction::COUP, 3);
    set(11, Faction::COUP, 3);
}

void BM_MapRepaint(benchmark::State &state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    MapRenderer map;
    map.set_state(&g_match);
    map.resize(w, h);
    map.show();
    // The marks fall on different locations, except that the pending target 4 is also one of the
    // reachable ones. They are set before the loop, so only the drawing is timed.
    map.selected_node = 5;
    map.set_reachable({2, 4, 6});
    map.set_pending_target(4);
    map.hovered_node = 3;
    QPixmap target(w, h);
    for (auto _ : state) {
        map.render(&target);
        benchmark::DoNotOptimize(target);
    }
}
// What a hover or one location change repaints: the square around a location.
void BM_LocationRepaint(benchmark::State &state)
{
    MapRenderer map;
    map.set_state(&g_match);
    map.resize(int(state.range(0)), int(state.range(1)));
    map.show();
    // Read after the resize, so the position belongs to the window size being measured.
    const QPoint c = map.node_positions()[4].toPoint();
    // The rectangle starts 40 pixels left of and above the centre and is 80 by 85, so it reaches a
    // little further below the location than above it.
    const QRegion square(QRect(c - QPoint(40, 40), QSize(80, 85)));
    QPixmap target(map.size());
    for (auto _ : state) {
        // render() puts the region's top left corner at the given offset; passing that same corner
        // keeps the square where it lies in the full map instead of moving it to the pixmap's
        // origin.
        map.render(&target, square.boundingRect().topLeft(), square);
        benchmark::DoNotOptimize(target);
    }
}
BENCHMARK(BM_LocationRepaint)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

// Reference: one opaque full-window image copy, the floor of any full repaint
// on this machine.
void BM_FullWindowCopy(benchmark::State &state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    QPixmap source(w, h), target(w, h);
    // An opaque fill gives the source defined contents and leaves nothing to blend.
    source.fill(Qt::darkBlue);
    for (auto _ : state) {
        QPainter p(&target);
        p.drawPixmap(0, 0, source);
        // Ends the painter before the target is handed to DoNotOptimize, so the copy is finished
        // inside the iteration.
        p.end();
        benchmark::DoNotOptimize(target);
    }
}
BENCHMARK(BM_FullWindowCopy)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

BENCHMARK(BM_MapRepaint)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond);
}

int main(int argc, char **argv)
{
    // Must come before QApplication, which picks its platform plugin when it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    CoreServices services;
    UiServices ui;
    lay_out_board();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
