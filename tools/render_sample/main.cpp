// Renders a sample match screen to PNGs, to look at the map view, the HUD and
// an overlay the way a player sees them:
//   render_sample [out_dir] [assets_dir]
// writes, for 1280 x 720 and 1920 x 1080, out_dir/match_WxH.png (the starting
// board of a 4/3/3 deployment with a selection under way, a hand of three
// cards, a two-line event log and both characters) and out_dir/match_popup_WxH.png
// (the same with the round's event popup still open) and out_dir/match_busy_WxH.png
// (the action phase with the longest character and event texts) and
// out_dir/match_attack_WxH.png (the player's attack on 广播电台 chosen, its odds shown) and
// out_dir/match_settlement_WxH.png (a whole match played out, its settlement and report) and
// out_dir/match_log_WxH.png (round 5 with a full match record, the computer's reasons in it) and
// out_dir/match_computer_WxH.png (the computer's attack marked on the map, its popup open) and
// out_dir/match_units_WxH.png (the unit choice after the player's total victory),
// and out_dir/faction_WxH.png (the faction screen with the computer's strengths).
#include <QApplication>
#include <algorithm>
#include <QDir>
#include <QMouseEvent>
#include <QPixmap>
#include <QTemporaryDir>

#include "core/assets.h"
#include "core/core_services.h"
#include "core/fonts.h"
#include "core/log.h"
#include "core/pacing.h"
#include "core/random_service.h"
#include "core/game_manager.h"
#include "headless_match.h"
#include "map/map_renderer.h"
#include "match/match_controller.h"
#include "match/save_games.h"
#include "screens/faction_select.h"
#include "screens/match_screen.h"
#include "ui/framed_panel.h"
#include "ui/game_hud.h"
#include "ui/overlay_layer.h"
#include "ui/ui_services.h"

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

// The busiest left panel: the action phase with the confirm button, and the
// roster's and the catalogue's longest texts.
void fill_longest_texts(MatchScreen &screen)
{
    auto longest = [](const std::vector<CharacterCard> &cards) {
        return *std::max_element(cards.begin(), cards.end(), [](const auto &a, const auto &b) {
            return a.title.size() + a.description.size() < b.title.size() + b.description.size();
        });
    };
    const auto &roster = CharacterDatabase::instance();
    const CharacterCard gov = longest(roster.get_government_characters());
    const CharacterCard coup = longest(roster.get_coup_characters());
    std::vector<EventCard> events = EventDatabase::instance().get_coup_events();
    for (const auto &e : EventDatabase::instance().get_government_events()) events.push_back(e);
    const EventCard ev = *std::max_element(events.begin(), events.end(), [](const auto &a, const auto &b) {
        return a.name.size() + a.description.size() < b.name.size() + b.description.size();
    });
    GameManager::instance().set_phase(Phase::ACTION);
    screen.show_confirm_button(true);
    screen.show_characters(coup.name, coup.title, coup.description, Faction::COUP, gov.name, gov.title,
                           gov.description);
    screen.update_event_log(QStringLiteral("[color=#5599ff][政府] 第9回合: %1[/color]\n[color=#ddddcc]%2[/color]")
                                .arg(ev.name, ev.description));
}

// The coup player's attack from 纳诺机场 on 广播电台, target chosen, before 确认.
void choose_attack(MatchScreen &screen)
{
    GameManager &gm = GameManager::instance();
    gm.set_phase(Phase::ACTION);
    gm.set_action_points(Faction::COUP, 3);
    MatchController *c = screen.controller();
    c->current_faction_turn = Faction::COUP;
    gm.set_current_faction(Faction::COUP);
    screen.hide_hand(); // played in the duel
    screen.update_display();
    c->_on_action_requested(QStringLiteral("attack"));
    c->_on_node_clicked(5);
    c->_on_node_clicked(4);
}

// Five rounds of a match record: both sides' actions, the computer's (the
// government's) with their reasons, the longest attack line among them.
void fill_log(MatchScreen &screen)
{
    constexpr Faction G = Faction::GOVERNMENT, C = Faction::COUP;
    std::vector<LogEntry> &log = GameManager::instance().state().log;
    log.clear();
    const auto act = [&](int round, LogKind kind, Faction side, int from, int to, ActionReason why = {}) -> LogEntry & {
        LogEntry e;
        e.round = round;
        e.kind = kind;
        e.side = side;
        e.from = from;
        e.to = to;
        e.units = 1;
        e.reason = why;
        log.push_back(e);
        return log.back();
    };
    const auto fight = [&](LogEntry &e, int atk, int def, int tier, CombatResult r, int a_die, int d_die) {
        e.atk_strength = atk;
        e.def_strength = def;
        e.tier = tier;
        e.result = int(r);
        e.atk_die = a_die;
        e.def_die = d_die;
    };
    for (int round = 1; round <= 5; ++round) {
        LogEntry duel;
        duel.round = round;
        duel.kind = LogKind::DUEL;
        duel.side = round % 2 ? C : G;
        duel.cards = {2 + round % 3, 3 + round % 2};
        duel.points = {3, 4};
        log.push_back(duel);
        act(round, LogKind::MARCH, C, 5, 2);
        LogEntry &inf = act(round, LogKind::INFLUENCE, G, 0, 1, {ReasonTerm::KEY_LOCATION, 1});
        inf.roll = 3;
        inf.success = true;
        LogEntry &atk = act(round, LogKind::ATTACK, C, 2, 4);
        fight(atk, 4, 2, 0, CombatResult::TOTAL_VICTORY, 6, 1);
        atk.units = 3;
        act(round, LogKind::MARCH, G, 12, 8, {ReasonTerm::NO_GAIN, -1});
        LogEntry &back = act(round, LogKind::ATTACK, G, 0, 4, {ReasonTerm::THREAT, 0});
        fight(back, 4, 3, 1, CombatResult::MAJOR_VICTORY, 1, 6);
        back.def_bonus = 1;
        back.boosted = true;
        back.dice_bonus = 1;
        back.retreat_to = 5;
        act(round, LogKind::END_TURN, G, -1, -1).units = 0;
    }
    // Round 5's action phase, the hand played.
    GameManager &gm = GameManager::instance();
    screen.controller()->round_num = 5;
    gm.set_phase(Phase::ACTION);
    gm.set_action_points(Faction::COUP, 3);
    screen.update_display();
    screen.hide_hand();
    screen.log_changed();
    screen.mark_move(2, 4, Faction::COUP); // the computer's last attack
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

// The computer's attack from 国民公园 on 广播电台: marked on the map, its
// combat popup open over the round's record.
void computer_attack(MatchScreen &screen)
{
    fill_log(screen);
    screen.show_message(QStringLiteral("AI: 国民公园 进攻 广播电台"));
    screen.mark_move(2, 4, Faction::COUP);
    CombatReport r{6, 2, 4, "A", 0, "完胜", 4, 1, QStringLiteral("政变方 国民公园 → 广播电台"), 3};
    screen.show_combat_popup(r);
}

// The player's total victory from 总统府 (2 units): the unit choice open.
void unit_choice(MatchScreen &screen)
{
    fill_log(screen);
    screen.show_unit_select(0, 4, 2, Faction::GOVERNMENT);
}

enum class Variant { Board, Popup, Busy, Attack, Settlement, Log, Computer, Units };

bool render(int w, int h, const QString &dir, Variant variant)
{
    const bool keep_popup = variant == Variant::Popup;
    NoHost host;
    MatchScreen screen(host);
    screen.resize(w, h);
    screen.show(); // starts the match: round 1, the event, the hand
    if (!keep_popup)
        for (OverlayLayer *o : OverlayLayer::stack_of(&screen)) o->close_overlay();
    // The closed popup lets round 1 go on to its hand first.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (variant == Variant::Busy) fill_longest_texts(screen);
    if (variant == Variant::Log) fill_log(screen);
    if (variant == Variant::Computer) computer_attack(screen);
    if (variant == Variant::Units) unit_choice(screen);
    MapRenderer *map = screen.map_renderer();
    if (variant == Variant::Settlement) {
        RandomService::seed(7);
        HeadlessMatch::drive(*screen.controller(), HeadlessMatch::HumanPlay::SEARCH);
        // Only the settlement: the match's last popups are long answered.
        for (OverlayLayer *o : OverlayLayer::stack_of(&screen))
            if (!o->inherits("SettlementOverlay")) o->close_overlay();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } else if (variant == Variant::Attack) {
        choose_attack(screen);
    } else if (variant == Variant::Board || variant == Variant::Popup || variant == Variant::Busy ||
               variant == Variant::Log) {
        // A march under way: origin 5, its neighbours as targets, 4 picked.
        map->selected_node = 5;
        map->set_reachable({2, 4, 6});
        map->set_pending_target(4);
    }
    map->hovered_node = 3;
    QApplication::processEvents();
    const char *suffix = variant == Variant::Popup  ? "_popup"
                         : variant == Variant::Busy ? "_busy"
                         : variant == Variant::Attack ? "_attack"
                         : variant == Variant::Settlement ? "_settlement"
                         : variant == Variant::Log    ? "_log"
                         : variant == Variant::Computer ? "_computer"
                         : variant == Variant::Units    ? "_units"
                                                      : "";
    const QString file = QStringLiteral("%1/match%2_%3x%4.png").arg(dir, QLatin1String(suffix)).arg(w).arg(h);
    if (variant == Variant::Board && !save_tooltip(screen, 4, QStringLiteral("%1/match_tooltip_%2x%3.png").arg(dir).arg(w).arg(h)))
        return false;
    return screen.grab().save(file);
}
}

// The faction screen with both sides' cards and the computer's strengths.
bool render_faction_screen(int w, int h, const QString &out)
{
    NoHost host;
    FactionSelectScreen screen(host);
    screen.resize(w, h);
    screen.show();
    QApplication::processEvents();
    return screen.grab().save(QStringLiteral("%1/faction_%2x%3.png").arg(out).arg(w).arg(h));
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
    // The match screens write the autosave: into a scratch folder, never the player's.
    QTemporaryDir scratch;
    SaveGames::set_data_dir_for_tests(scratch.path());
    Pacing::set_scale(0.0); // nothing moves on by itself while the picture is taken
    RandomService::seed(1);
    CoreServices services;
    UiServices ui;
    Fonts::apply_app_font();
    set_up_match();
    bool ok = true;
    // The two common screens, and the window's smallest size.
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}, std::pair{960, 540}})
        for (Variant v : {Variant::Board, Variant::Popup, Variant::Busy, Variant::Attack, Variant::Settlement, Variant::Log,
                          Variant::Computer, Variant::Units})
            ok = render(w, h, out, v) && ok;
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}, std::pair{960, 540}})
        ok = render_faction_screen(w, h, out) && ok;
    return ok ? 0 : 1;
}
