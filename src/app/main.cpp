#include <QApplication>
#include <QStandardPaths>
#include <QTimer>

#include "core/core_services.h"
#include "core/fonts.h"
#include "core/log.h"
#include "core/pacing.h"
#include "core/random_service.h"
#include "screens/game_window.h"
#include "ui/ui_theme.h"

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

    RandomService::seed_from_system();
    Pacing::set_scale(1.0);

    CoreServices services;
    UITheme theme;
    Fonts::apply_app_font();

    GameWindow window;
    window.enter(ScreenId::Title);
    window.show();
    return app.exec();
}
