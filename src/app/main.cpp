#include <QApplication>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <functional>

#include "app/app_identity.h"
#include "app/command_line.h"
#include "core/core_services.h"
#include "core/fonts.h"
#include "core/language.h"
#include "core/log.h"
#include "core/pacing.h"
#include "core/random_service.h"
#include "match/save_games.h"
#include "screens/game_window.h"
#include "screens/title_background.h"
#include "screens/title_screen.h"
#include "ui/ui_services.h"

namespace {
// Runs fn once, on the main-loop turn after the widget's first paint (or after
// a second, should no paint come, e.g. a minimised start).
void after_first_paint(QWidget *w, std::function<void()> fn)
{
    struct Filter : QObject {
        std::function<void()> fn;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Paint) QTimer::singleShot(0, this, [this] { fire(); });
            return false;
        }
        void fire()
        {
            if (!fn) return;
            std::function<void()> once = std::move(fn);
            fn = nullptr;
            once();
            deleteLater();
        }
    };
    auto *f = new Filter;
    f->setParent(w);
    f->fn = std::move(fn);
    w->installEventFilter(f);
    QTimer::singleShot(1000, f, [f] { f->fire(); });
}
}

int main(int argc, char *argv[])
{
    // Before the application object: --help, --version and a mistake open no display.
    const StartOptions options = StartOptions::parse(StartOptions::arguments(argc, argv));
    if (options.action != StartOptions::Action::Play) {
        const bool ok = options.action == StartOptions::Action::Print;
        const QByteArray text = options.text.toLocal8Bit();
        std::fputs(text.constData(), ok ? stdout : stderr);
        if (!ok) std::fputc('\n', stderr);
        return ok ? 0 : StartOptions::EXIT_USAGE;
    }

    // The FFmpeg media backend crashes without an audio device; GStreamer plays
    // into a fake sink instead.
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
    Log::install_handler();

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Valdmora"));
    QApplication::setOrganizationName(QString());
    QApplication::setApplicationVersion(QStringLiteral(VALDMORA_VERSION));
    // The desktop entry's name: how a dock or the Wayland compositor matches
    // the window to its launcher.
    QGuiApplication::setDesktopFileName(AppIdentity::app_id());
    // Decoded beside the rest of the start-up; the title shows it from its second frame.
    TitleBackground::prefetch();

    RandomService::seed_from_system();

    CoreServices services;
    Settings &settings = *services.settings;
    if (!options.data_dir.isEmpty()) SaveGames::set_data_dir(options.data_dir);
    settings.open(options.data_dir.isEmpty() ? Settings::default_file()
                                             : options.data_dir + QStringLiteral("/Valdmora.conf"));
    // Kept, as F11 keeps it.
    if (options.fullscreen) settings.set_fullscreen(*options.fullscreen);
    // The language first: every screen says its texts in it. A change applies at once.
    Language::apply(settings.language());
    QObject::connect(&settings, &Settings::language_changed, [&settings] { Language::apply(settings.language()); });
    // The pace of the computer and of messages follows the speed preference at once.
    Pacing::set_scale(settings.pacing_scale());
    QObject::connect(&settings, &Settings::speed_changed, [&settings] { Pacing::set_scale(settings.pacing_scale()); });
    UiServices ui;
    Fonts::apply_app_font();

    GameWindow window;
    window.enter(ScreenId::Title);
    window.show_as_saved();
    // Through the title's own 继续游戏 and load list.
    if (auto *title = qobject_cast<TitleScreen *>(window.current_screen())) {
        if (options.continue_latest) title->continue_latest();
        else if (options.load_slot) title->load_slot(*options.load_slot);
    }
    // Loading the sounds wakes the audio backend and takes a while, and the
    // icon theme's lookup reads folders: both once the first frame is up.
    // Cues before that are silent.
    after_first_paint(&window, [&ui] {
        QApplication::setWindowIcon(AppIdentity::window_icon());
        ui.sfx.load_sounds();
    });
    return app.exec();
}
