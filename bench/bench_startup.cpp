// What start-up costs before the first paint (the services and the theme), and
// what the sound loading costs that is deferred until after it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>

#include "core/core_services.h"
#include "core/pacing.h"
#include "ui/ui_services.h"

namespace {
void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

void BM_services_and_theme(benchmark::State &state)
{
    for (auto _ : state) {
        CoreServices core;
        UiServices ui;
        benchmark::DoNotOptimize(&ui);
    }
}
BENCHMARK(BM_services_and_theme)->Unit(benchmark::kMillisecond);

// The game's own choice: silent players here when the machine has no audio output.
void BM_load_sounds_default(benchmark::State &state)
{
    CoreServices core;
    UiServices ui;
    for (auto _ : state) ui.sfx.load_sounds();
}
BENCHMARK(BM_load_sounds_default)->Unit(benchmark::kMillisecond);

// One QMediaPlayer per sound, as on a machine with an audio output.
void BM_load_sounds_real_players(benchmark::State &state)
{
    CoreServices core;
    UiServices ui;
    for (auto _ : state) {
        ui.sfx.load_sounds([](const QString &name, const QString &file) {
            return SFX::make_default_player(name, file, true);
        });
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_load_sounds_real_players)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_paint_frame(benchmark::State &state)
{
    UITheme theme;
    QImage canvas(400, 120, QImage::Format_ARGB32_Premultiplied);
    const FrameStyle style = UITheme::border_style(UITheme::TINT_NORMAL);
    for (auto _ : state) {
        QPainter p(&canvas);
        theme.paint_frame(p, canvas.rect(), style);
    }
}
BENCHMARK(BM_paint_frame)->Unit(benchmark::kMicrosecond);
}

int main(int argc, char **argv)
{
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quiet);
    QApplication app(argc, argv);
    Pacing::set_scale(0.0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
