// Renders the match the way a player sees it, through the game's own window
// (its interface scale chosen as 自动 chooses it), to PNGs:
//   render_sample [out_dir] [assets_dir]
// For 1280 x 720 and 1920 x 1080 it writes into out_dir:
//   match_WxH.png            round 1: a march under way, the hand, the event log
//   match_tooltip_WxH.png    a location's tooltip, hovered
//   match_popup_WxH.png      round 1 with its event popup still open
//   match_busy_WxH.png       the longest character and event texts
//   match_attack_WxH.png     round 5 of a played match: the whole log, the
//                            player's attack chosen with its odds, before 确认
//   match_cards_WxH.png      round 5's card duel: the hand beside the whole log
//   match_computer_move_WxH.png  the computer's first attack from round 5 on,
//                            during its pause: the move's arrow on the map
//   match_computer_WxH.png   the same attack fought, its combat popup open
//   match_units_WxH.png      the unit choice after the player's first total victory
//   match_settlement_WxH.png the match played out: the settlement and report
//   faction_WxH.png          the faction screen with the computer's strengths
// For the smaller windows of laptops and netbooks, 1024 x 600 and 1366 x 728
// (a 1366 x 768 screen less a panel), and for 1280 x 720 at a device-pixel
// ratio of 1.5 (suffix @1.5x, drawn by a second run of this program; also
// 1280 x 693 there, a 1920 x 1080 screen at 150 % less a panel and a title bar), it
// writes the same pictures and those of the title and setup screens:
//   title_WxH.png, title_rules_WxH.png, title_load_WxH.png, title_settings_WxH.png
//   character_WxH.png (face down), character_revealed_WxH.png (the longest text)
//   events_WxH.png (two cards placed), coup_WxH.png (the deployment, half placed)
// With display aids (any of --large-text, --high-contrast, --colour-blind
// after the two folders) every picture, the title and setup screens at every
// size included, takes the suffix _large, _contrast, _colourblind in that
// order, and the title's 战绩 panel is drawn too (title_history_WxH.png).
// Rounds are played by the tests' headless driver from a fixed seed, so the
// same tree gives the same pictures. Settings and saves go to a scratch
// XDG_DATA_HOME / XDG_CONFIG_HOME, never the player's own.
#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTest>
#include <QMouseEvent>
#include <QPixmap>
#include <QTemporaryDir>
#include <algorithm>

#include "ai/ai_opponent.h"
#include "core/assets.h"
#include "core/core_services.h"
#include "core/fonts.h"
#include "core/language.h"
#include "core/game_settings.h"
#include "core/log.h"
#include "core/map_data.h"
#include "core/pacing.h"
#include "core/random_service.h"
#include "core/settings.h"
#include "headless_match.h"
#include "longest_texts.h"
#include "match/match_texts.h"
#include "map/map_renderer.h"
#include "reachable_setup.h"
#include "match/match_controller.h"
#include "screens/character_card_panel.h"
#include "screens/character_select.h"
#include "screens/coup_placement.h"
#include "screens/event_schedule.h"
#include "screens/game_window.h"
#include "screens/match_screen.h"
#include "screens/title_screen.h"
#include "ui/framed_panel.h"
#include "ui/game_hud.h"
#include "ui/styled_button.h"
#include "ui/overlay_combat_popup.h"
#include "ui/overlay_layer.h"
#include "ui/overlay_settlement.h"
#include "ui/ui_services.h"

namespace {
constexpr int ROUND = 5;
// "@1.5x" in the pass at a device-pixel ratio other than 1.
QString g_ratio_suffix;
// "_large", "_contrast", "_colourblind": the display aids this run draws with.
QString g_aids_suffix;

QString picture(const QString &dir, const QString &name, int w, int h)
{
    return QStringLiteral("%1/%2_%3x%4%5%6.png").arg(dir, name).arg(w).arg(h).arg(g_ratio_suffix, g_aids_suffix);
}
constexpr unsigned SEED = 7;

// A setup the menu could have made (so the autosave takes it): the coup
// against 克雷什, four events each, the coup's first on round 1.
void set_up_match() { use_reachable_setup(Faction::COUP, QStringLiteral("coup_sharov"), QStringLiteral("gov_krysh")); }

// The busiest left panel: the action phase with the confirm button, and the
// roster's and the catalogue's longest texts.
void fill_longest_texts(MatchScreen &screen)
{
    const LongestTexts t = longest_texts();
    const CharacterCard &gov = t.government, &coup = t.coup;
    const EventCard &ev = t.event;
    screen.controller()->state().phase = Phase::ACTION;
    screen.refresh(ViewUpdate{.locations = {}, .panels = true, .log = false});
    screen.show_confirm_button(true);
    screen.show_characters(coup.name, coup.title, coup.description, Faction::COUP, gov.name, gov.title,
                           gov.description);
    screen.update_event_log(MatchTexts::event_log(9, ev.name, ev.description, false));
}

// The tooltip of a location, hovered: its own small window, saved alone.
bool save_tooltip(MatchScreen &screen, int index, const QString &file)
{
    MapRenderer *map = screen.map_renderer();
    const QPoint at = map->node_positions()[size_t(index)].toPoint();
    QMouseEvent move(QEvent::MouseMove, at, map->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(map, &move);
    QApplication::processEvents();
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible()) return w->grab().save(file);
    return false;
}

bool players_turn(MatchController &c)
{
    return c.state().phase == Phase::ACTION && !c.ai_to_move() && !c.waiting_for_popup() &&
           !c.unit_select();
}

// The player's attack with the most units behind it, chosen on the map as a
// player clicks it, before 确认.
bool choose_attack(MatchController &c, MapRenderer &map)
{
    const MatchState &gm = c.state();
    const Faction me = c.player_faction();
    int best_from = -1, best_to = -1, best_units = 0;
    for (int from = 0; from < MapData::LOCATION_COUNT; ++from) {
        if (!gm.controls(me, from) || gm.location(from)->units <= best_units) continue;
        for (int to : MapData::get_neighbors(from)) {
            if (gm.controls(me, to)) continue;
            best_from = from, best_to = to, best_units = gm.location(from)->units;
            break;
        }
    }
    if (best_from < 0) return false;
    c.give_command(HudCommand::ATTACK);
    map.press_location(best_from);
    map.press_location(best_to);
    return c.pending_to() == best_to;
}

enum class Variant { Board, Popup, Busy, Attack, Cards, Computer, Units, Settlement };

const char *suffix_of(Variant v)
{
    switch (v) {
    case Variant::Board: return "";
    case Variant::Popup: return "_popup";
    case Variant::Busy: return "_busy";
    case Variant::Attack: return "_attack";
    case Variant::Cards: return "_cards";
    case Variant::Computer: return "_computer";
    case Variant::Units: return "_units";
    case Variant::Settlement: return "_settlement";
    }
    return "";
}

// One picture: a fresh window at w x h, the match entered as from the menu,
// then played on (same seed each time) to the moment the variant shows.
bool render(int w, int h, const QString &dir, Variant variant)
{
    RandomService::seed(SEED);
    set_up_match();
    GameWindow window;
    window.resize(w, h);
    window.show();
    window.enter(ScreenId::Match); // starts the match: round 1, the event, the hand
    QApplication::processEvents();
    auto *screen = qobject_cast<MatchScreen *>(window.current_screen());
    if (!screen) return false;
    MatchController &c = *screen->controller();
    MapRenderer *map = screen->map_renderer();
    const auto play_until = [&](const std::function<bool()> &stop) {
        HeadlessMatch::drive_until(c, HeadlessMatch::HumanPlay::SEARCH, stop);
    };
    const auto round_one_hand = [&] {
        c.close_popups();
        Pacing::run_until_idle();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    bool shown = true;
    switch (variant) {
    case Variant::Board:
    case Variant::Busy:
        round_one_hand();
        if (variant == Variant::Busy) fill_longest_texts(*screen);
        // A march under way: origin 5, its neighbours as targets, 4 picked.
        map->selected_node = 5;
        map->set_reachable({2, 4, 6});
        map->set_pending_target(4);
        map->hovered_node = 3;
        break;
    case Variant::Popup: break;
    case Variant::Attack:
        play_until([&] { return c.state().round >= ROUND && players_turn(c); });
        shown = c.state().round == ROUND && choose_attack(c, *map);
        break;
    case Variant::Cards:
        play_until([&] {
            return c.state().round >= ROUND && c.state().phase == Phase::DRAW && !c.waiting_for_popup();
        });
        shown = c.state().round == ROUND && c.state().phase == Phase::DRAW &&
                !screen->game_hud()->card_buttons().empty();
        break;
    case Variant::Computer: {
        // Its first attack from round 5 on, pictured during its pause (the
        // move marked on the map) and once fought (the popup open).
        const auto decide = c.ai_decide;
        bool marked = false;
        c.ai_decide = [&](Faction side) {
            const AIChoice choice = decide(side);
            if (!marked && c.state().round >= ROUND && choice.action.type == Action::ATTACK) {
                marked = true;
                Pacing::wait(screen, 0.01, [&] {
                    QCoreApplication::processEvents(); // the panels laid out for the computer's turn
                    window.grab().save(picture(dir, QStringLiteral("match_computer_move"), w, h));
                });
            }
            return choice;
        };
        play_until([&] { return marked && c.waiting_for_popup() && screen->findChild<CombatPopup *>(); });
        shown = marked && screen->findChild<CombatPopup *>() != nullptr;
        break;
    }
    case Variant::Units:
        // The player's first total victory of the match.
        play_until([&] { return c.unit_select() != nullptr && !c.waiting_for_popup(); });
        shown = c.unit_select() != nullptr;
        // The fight's popup read and clicked away.
        for (CombatPopup *p : screen->findChildren<CombatPopup *>()) p->close_overlay();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        break;
    case Variant::Settlement:
        play_until({});
        // Only the settlement: the match's last popups are long answered.
        for (OverlayLayer *o : OverlayLayer::stack_of(screen))
            if (!qobject_cast<SettlementOverlay *>(o)) o->close_overlay();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        shown = screen->findChild<SettlementOverlay *>() != nullptr;
        break;
    }
    QApplication::processEvents();
    if (!shown) {
        fprintf(stderr, "render_sample: %dx%d%s: the match never reached that moment\n", w, h, suffix_of(variant));
        return false;
    }
    const QString file = picture(dir, QStringLiteral("match") + QLatin1String(suffix_of(variant)), w, h);
    // A compact HUD (below 1280 x 720): the busiest texts also with their drawer open.
    if (screen->game_hud()->compact() && (variant == Variant::Busy || variant == Variant::Attack)) {
        GameHud *hud = screen->game_hud();
        FramedPanel *drawer = variant == Variant::Busy ? hud->characters_drawer() : hud->log_drawer();
        hud->toggle_drawer(drawer);
        QApplication::processEvents();
        const bool saved = window.grab().save(
            picture(dir, QLatin1String(variant == Variant::Busy ? "match_characters" : "match_log"), w, h));
        hud->close_drawers();
        QApplication::processEvents();
        if (!saved) return false;
    }
    if (variant == Variant::Board && !save_tooltip(*screen, 4, picture(dir, QStringLiteral("match_tooltip"), w, h)))
        return false;
    return window.grab().save(file);
}

// The faction screen with both sides' cards and the computer's strengths.
bool render_faction_screen(int w, int h, const QString &out)
{
    GameWindow window;
    window.resize(w, h);
    window.show();
    window.enter(ScreenId::FactionSelect);
    QApplication::processEvents();
    return window.grab().save(picture(out, QStringLiteral("faction"), w, h));
}

void press(QWidget *w)
{
    // A gesture of its own, never taken for the end of one that closed a panel.
    QTest::lastMouseTimestamp += 1000;
    QTest::mousePress(w, Qt::LeftButton, {}, w->rect().center());
    QTest::mouseRelease(w, Qt::LeftButton, {}, w->rect().center());
    QApplication::processEvents();
}

// The title and the setup screens, as a new match passes through them.
bool render_setup_screens(int w, int h, const QString &out)
{
    bool ok = true;
    GameWindow window;
    window.resize(w, h);
    window.show();
    const auto shot = [&](const char *name) {
        QApplication::processEvents();
        ok = window.grab().save(picture(out, QString::fromLatin1(name), w, h)) && ok;
    };
    window.enter(ScreenId::Title);
    shot("title");
    auto *title = qobject_cast<TitleScreen *>(window.current_screen());
    const auto panel_shot = [&](const char *button, const char *name) {
        for (auto *b : title->findChildren<StyledButton *>())
            if (b->text() == QCoreApplication::translate("TitleScreen", button)) press(b);
        shot(name);
        if (OverlayLayer *top = OverlayLayer::top_of(title)) top->close_overlay();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    panel_shot("游戏说明", "title_rules");
    panel_shot("读取存档", "title_load");
    panel_shot("设置", "title_settings");
    if (!g_aids_suffix.isEmpty()) panel_shot("战绩", "title_history");

    // The government's roster, and of it the card with the longest ability turned over.
    RandomService::seed(SEED);
    GameSettings::instance().player_faction = Faction::GOVERNMENT;
    window.enter(ScreenId::CharacterSelect);
    shot("character");
    auto *chars = qobject_cast<CharacterSelectScreen *>(window.current_screen());
    int longest = 0;
    for (int i = 1; i < 3; ++i)
        if (chars->characters()[size_t(i)].description.size() > chars->characters()[size_t(longest)].description.size())
            longest = i;
    press(chars->card_panel(longest));
    Pacing::run_until_idle(); // the flash over
    shot("character_revealed");

    window.enter(ScreenId::EventSchedule);
    auto *events = qobject_cast<EventScheduleScreen *>(window.current_screen());
    for (int i = 0; i < 2; ++i) {
        press(events->event_card(i));
        press(events->round_slot(i * 2));
    }
    press(events->event_card(2)); // the next card picked up
    shot("events");

    GameSettings::instance().player_faction = Faction::COUP;
    GameSettings::instance().player_character_id = QStringLiteral("coup_druzhin");
    window.enter(ScreenId::CoupPlacement);
    auto *coup = qobject_cast<CoupPlacementScreen *>(window.current_screen());
    for (int i = 0; i < 4; ++i) press(coup->plus_button(0));
    for (int i = 0; i < 2; ++i) press(coup->plus_button(2));
    shot("coup");
    return ok;
}
}

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
    // The window reads its settings and the match writes its autosave: both
    // into a scratch folder, never the player's.
    QTemporaryDir scratch;
    qputenv("XDG_DATA_HOME", QDir(scratch.path()).filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", QDir(scratch.path()).filePath(QStringLiteral("config")).toLocal8Bit());
    Log::install_handler();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Valdmora"));
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    if (argc > 2) Assets::set_root(QString::fromLocal8Bit(argv[2]));
    QDir().mkpath(out);
    CoreServices services;
    services.settings->open(Settings::default_file()); // a fresh file: 自动 scale, default speed
    Pacing::set_scale(0.0); // nothing moves on by itself; the driver runs the clock
    UiServices ui;
    Fonts::apply_app_font();
    // VALDMORA_LANGUAGE=en draws every picture in English (the second run too).
    if (const QString lang = qEnvironmentVariable("VALDMORA_LANGUAGE"); !lang.isEmpty()) Language::apply_code(lang);
    QStringList flags;
    for (int i = 3; i < argc; ++i) flags << QString::fromLatin1(argv[i]);
    const bool ratio_pass = flags.contains(QLatin1String("--ratio-pass"));
    // Display aids: the window applies them as the settings panel would.
    if (flags.contains(QLatin1String("--large-text"))) {
        services.settings->set_large_text(true);
        g_aids_suffix += QStringLiteral("_large");
    }
    if (flags.contains(QLatin1String("--high-contrast"))) {
        services.settings->set_high_contrast(true);
        g_aids_suffix += QStringLiteral("_contrast");
    }
    if (flags.contains(QLatin1String("--colour-blind"))) {
        services.settings->set_colour_blind(true);
        g_aids_suffix += QStringLiteral("_colourblind");
    }
    if (ratio_pass) g_ratio_suffix = QStringLiteral("@%1x").arg(qApp->devicePixelRatio());
    std::vector<std::pair<int, int>> sizes{{1280, 720}, {1920, 1080}, {1024, 600}, {1366, 728}};
    // 1280 x 693: what a 1920 x 1080 screen at 150 % leaves inside a window.
    if (ratio_pass) sizes = {{1280, 720}, {1280, 693}};
    bool ok = true;
    for (auto [w, h] : sizes) {
        for (Variant v : {Variant::Board, Variant::Popup, Variant::Busy, Variant::Attack, Variant::Cards, Variant::Computer,
                          Variant::Units, Variant::Settlement})
            ok = render(w, h, out, v) && ok;
        ok = render_faction_screen(w, h, out) && ok;
        // The first pictures, of the two sizes the game was drawn for, stay as they were;
        // a translation and the display aids are looked at in every size.
        if (ratio_pass || w < 1280 || w == 1366 || !Language::is_chinese() || !g_aids_suffix.isEmpty())
            ok = render_setup_screens(w, h, out) && ok;
    }
    if (!ratio_pass) {
        // A second run: the device-pixel ratio is fixed when the program starts.
        QProcess again;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("1.5"));
        again.setProcessEnvironment(env);
        again.setProcessChannelMode(QProcess::ForwardedChannels);
        again.start(QCoreApplication::applicationFilePath(),
                    QStringList{out, argc > 2 ? QString::fromLocal8Bit(argv[2]) : Assets::root(),
                                QStringLiteral("--ratio-pass")} +
                        flags);
        ok = again.waitForFinished(-1) && again.exitStatus() == QProcess::NormalExit && again.exitCode() == 0 && ok;
    }
    return ok ? 0 : 1;
}
