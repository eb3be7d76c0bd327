// Renders a sample match screen to PNGs, to look at the map view, the HUD and
// an overlay the way a player sees them:
//   render_sample [out_dir] [assets_dir]
// writes, for 1280 x 720 and 1920 x 1080, out_dir/match_WxH.png (the starting
// board of a 4/3/3 deployment with a selection under way, a hand of three
// cards, a two-line event log and both characters) and out_dir/match_popup_WxH.png
// (the same with the round's event popup still open).
#include <QApplication>
#include <QDir>
#include <QPixmap>

#include "core/assets.h"
#include "core/core_services.h"
#include "core/fonts.h"
#include "core/log.h"
#include "core/pacing.h"
#include "core/random_service.h"
#include "map/map_renderer.h"
#include "screens/match_screen.h"
#include "ui/overlay_layer.h"
#include "ui/ui_theme.h"

namespace {
struct NoHost : ScreenHost {
    void switch_to(ScreenId) override {}
    void quit() override {}
};

void set_up_match()
{
    auto &gs = GameSettings::instance();
    const auto &events = EventDatabase::instance();
    gs.player_faction = Faction::COUP;
    gs.player_character_id = QStringLiteral("coup_sharov");
    gs.ai_character_id = QStringLiteral("gov_krysh");
    gs.coup_placement = {{3, 4}, {5, 3}, {11, 3}};
    gs.event_schedule = {{1, events.find_event(QStringLiteral("coup_ambush"))}};
    gs.ai_event_schedule = {{6, events.find_event(QStringLiteral("gov_broadcast"))}};
}

bool render(int w, int h, const QString &dir, bool keep_popup)
{
    NoHost host;
    MatchScreen screen(host);
    screen.resize(w, h);
    screen.show(); // starts the match: round 1, the event, the hand
    if (!keep_popup)
        for (OverlayLayer *o : OverlayLayer::stack_of(&screen)) o->close_overlay();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A march under way: origin 5, its neighbours as targets, 4 picked.
    MapRenderer *map = screen.map_renderer();
    map->selected_node = 5;
    map->set_reachable({2, 4, 6});
    map->set_pending_target(4);
    map->hovered_node = 3;
    QApplication::processEvents();
    const QString file = QStringLiteral("%1/match%2_%3x%4.png").arg(dir, keep_popup ? "_popup" : "").arg(w).arg(h);
    return screen.grab().save(file);
}
}

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
    Log::install_handler();
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    if (argc > 2) Assets::set_root(QString::fromLocal8Bit(argv[2]));
    QDir().mkpath(out);
    Pacing::set_scale(0.0); // nothing moves on by itself while the picture is taken
    RandomService::seed(1);
    CoreServices services;
    UITheme theme;
    Fonts::apply_app_font();
    set_up_match();
    bool ok = true;
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}})
        for (bool popup : {false, true}) ok = render(w, h, out, popup) && ok;
    return ok ? 0 : 1;
}
