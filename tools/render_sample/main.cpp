// Renders a sample match board to PNGs, for looking at the map view and the
// HUD the way a player sees them:
//   render_sample [out_dir] [assets_dir]
// writes out_dir/match_1280x720.png and out_dir/match_1920x1080.png.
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
#include "ui/game_hud.h"
#include "ui/ui_theme.h"

namespace {
void lay_out_board()
{
    auto &gm = GameManager::instance();
    const auto &md = MapData::instance();
    gm.initialize_game();
    for (auto [i, u] : md.INITIAL_NEUTRAL) gm.set_location(i, Faction::NEUTRAL, u, true);
    for (auto [i, u] : md.INITIAL_GOVERNMENT) gm.set_location(i, Faction::GOVERNMENT, u);
    gm.set_location(3, Faction::COUP, 4);
    gm.set_location(5, Faction::COUP, 3);
    gm.set_location(11, Faction::COUP, 3);
}

// Round 2, the coup to move: set after the HUD exists, as the match does.
void start_action_phase()
{
    auto &gm = GameManager::instance();
    gm.current_round = 2;
    gm.set_current_faction(Faction::COUP);
    gm.set_action_points(Faction::GOVERNMENT, 3);
    gm.set_action_points(Faction::COUP, 4);
    gm.set_phase(Phase::ACTION);
}

bool render(int w, int h, const QString &file)
{
    QWidget screen;
    screen.resize(w, h);
    auto *map = new MapRenderer(&screen);
    auto *hud = new GameHud(&screen);
    map->setGeometry(0, 0, w, h);
    hud->setGeometry(0, 0, w, h);
    start_action_phase();
    hud->show_characters(QStringLiteral("维克多·萨兰"), QStringLiteral("陆军上校"),
                         QStringLiteral("政变的策划者，在军中威望很高。进攻时额外投掷一次骰子。"), Faction::COUP,
                         QStringLiteral("阿纳托尔·克雷什"), QStringLiteral("总统"),
                         QStringLiteral("执政多年的老练政客，每回合多持一张手牌。"));
    hud->update_event_log(QStringLiteral("[color=#ff5555][政变] 第2回合: 夜幕突袭[/color]\n"
                                         "[color=#ddddcc]本回合政变方的第一次进攻骰子+1。[/color]"));
    hud->show_hand({5, 3, 2});
    hud->show_confirm_button(true);
    hud->show_message(QStringLiteral("政变方出4点 政府方出3点 → 政变方先手"));
    screen.show();
    map->selected_node = 5;
    map->set_reachable({2, 4, 6});
    map->set_pending_target(4);
    map->hovered_node = 3;
    QApplication::processEvents();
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
    Pacing::set_scale(0.0);
    RandomService::seed(1);
    CoreServices services;
    UITheme theme;
    Fonts::apply_app_font();
    GameSettings::instance().player_faction = Faction::COUP;
    lay_out_board();
    bool ok = true;
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}})
        ok = render(w, h, QStringLiteral("%1/match_%2x%3.png").arg(out).arg(w).arg(h)) && ok;
    return ok ? 0 : 1;
}
