#include <QApplication>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "core/core_services.h"
#include "core/fonts.h"
#include "core/log.h"
#include "core/pacing.h"
#include "core/random_service.h"
#include "screens/game_window.h"
#include "screens/title_background.h"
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
    // The FFmpeg media backend crashes without an audio device; GStreamer plays
    // into a fake sink instead.
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
    Log::install_handler();

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Valdmora"));
    QApplication::setOrganizationName(QString());
    QApplication::setApplicationVersion(QStringLiteral(VALDMORA_VERSION));
    // Decoded beside the rest of the start-up; the title shows it from its second frame.
    TitleBackground::prefetch();

    RandomService::seed_from_system();

    CoreServices services;
    Settings &settings = *services.settings;
    settings.open(Settings::default_file());
    // The pace of the computer and of messages follows the speed preference at once.
    Pacing::set_scale(settings.pacing_scale());
    QObject::connect(&settings, &Settings::speed_changed, [&settings] { Pacing::set_scale(settings.pacing_scale()); });
    UiServices ui;
    Fonts::apply_app_font();

    GameWindow window;
    window.enter(ScreenId::Title);
    window.show_as_saved();
    // Loading the sounds wakes the audio backend and takes a while: do it once
    // the first frame is up. Cues before that are silent.
    after_first_paint(&window, [&ui] { ui.sfx.load_sounds(); });
    return app.exec();
}
