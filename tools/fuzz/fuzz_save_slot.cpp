// libFuzzer target: whatever bytes sit in a save slot, the title screen's slot
// label, the load and the match it starts must neither crash nor trip a
// sanitizer.
//
//   fuzz_save_slot [libFuzzer options] [corpus folders]
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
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
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<CoreServices> services;
    QString slot_path;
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
        n.dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/valdmora-fuzz-XXXXXX"));
        n.services = std::make_unique<CoreServices>();
        Pacing::set_scale(0.0);
        SaveGames::set_data_dir_for_tests(n.dir->path());
        n.slot_path = SaveGames::_get_save_path(1);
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
    World &w = world();
    {
        QFile f(w.slot_path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
        f.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    (void)SaveGames::slot_file_exists(1);
    (void)SaveGames::slot_label(1);

    clear_setup();
    if (SaveGames::_do_load_from_title(1)) {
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
