// libFuzzer target: whatever bytes sit in a save slot, the title screen's slot
// label, the load and the match it starts must neither crash nor trip a
// sanitizer, and the label and the load must agree: a file that loads never
// shows as an empty slot. The bytes go in through the in-memory entry points,
// which run the same checks as the file ones after the read, at a fraction of
// the cost of a file per input.
//
//   fuzz_save_slot [libFuzzer options] [corpus folders]
#include <QByteArray>
#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "core/core_services.h"
#include "core/event_database.h"
#include "core/game_settings.h"
#include "core/pacing.h"
#include "match/match_controller.h"
#include "match/save_games.h"
#include "null_view.h"

namespace {
struct World {
    std::unique_ptr<QGuiApplication> app;
    std::unique_ptr<CoreServices> services;
};

World &world()
{
    static World w = [] {
        World n;
        static int argc = 1;
        static char name[] = "fuzz_save_slot";
        static char *argv[] = {name, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
        // Every rejected file logs a warning; a million of them only slow the run.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        n.app = std::make_unique<QGuiApplication>(argc, argv);
        QGuiApplication::setApplicationName(QStringLiteral("Valdmora"));
        n.services = std::make_unique<CoreServices>();
        Pacing::set_scale(0.0);
        // Only named in log lines; nothing is read or written there.
        SaveGames::set_data_dir_for_tests(QStringLiteral("/nonexistent/valdmora-fuzz"));
        return n;
    }();
    return w;
}

void clear_setup()
{
    auto &s = GameSettings::instance();
    s.player_faction = Faction::GOVERNMENT;
    s.player_character_id.clear();
    s.ai_character_id.clear();
    s.coup_placement.clear();
    s.event_schedule.clear();
    s.ai_event_schedule.clear();
}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    world();
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString label = SaveGames::slot_label_from_bytes(1, bytes);
    if (!label.startsWith(QStringLiteral("槽位 1 — "))) std::abort();

    clear_setup();
    if (SaveGames::load_from_bytes(1, bytes)) {
        if (label == QStringLiteral("槽位 1 — 空")) std::abort();
        // The round events dereference scheduled cards: they must be the
        // catalogue's own records.
        const auto &settings = GameSettings::instance();
        for (const EventSchedule *s : {&settings.event_schedule, &settings.ai_event_schedule})
            for (const auto &[round, card] : *s)
                if (!card || EventDatabase::instance().find_event(card->id) != card) std::abort();
        // The title screen enters the match at once: it must start and play
        // its first round from whatever the file held.
        NullView view;
        QObject owner;
        auto *controller = new MatchController(view, &owner);
        controller->start();
        Pacing::run_until_idle(2000);
        Pacing::reset();
    }
    return 0;
}
