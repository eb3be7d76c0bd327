/*
 * Runs the main window through its screens: switching, keyboard focus, the function keys, the
 * saved window place, scaling, display aids, a whole new game by clicks, and a replay. enter()
 * replaces the screen at once, while a switch asked for by a press is deferred, so those tests
 * pump events until the new screen stands. Screens share the setup record and the preferences,
 * which tests fill beforehand when a screen is entered out of its usual order. Pointers into a
 * screen die with it, so what is needed later is copied first or watched through a QPointer.
 */
#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QScrollArea>
#include <QTest>

#include "core/game_settings.h"
#include "core/settings.h"
#include "core/side_colors.h"
#include "core/pacing.h"
#include "match/save_games.h"
#include "recording_sound.h"
#include "screen_test_util.h"
#include "screens/character_select.h"
#include "screens/character_card_panel.h"
#include "screens/coup_placement.h"
#include "screens/event_schedule.h"
#include "screens/game_window.h"
#include "screens/match_screen.h"
#include "screens/title_panels.h"
#include "screens/title_screen.h"
#include "map/map_renderer.h"
#include "match/match_controller.h"
#include "reachable_setup.h"
#include "ui/game_hud.h"
#include "ui/framed_panel.h"
#include "ui/goal_panel.h"
#include "ui/overlay_settlement.h"
#include "ui/ui_theme.h"
#include "ui/hud_buttons.h"
#include "ui/ui_scale.h"
#include "ui/styled_button.h"
#include "test_registry.h"
#include "test_services.h"
#include "match_driver.h"

namespace {
// Runs the deferred switch without waiting real time.
bool pump_until(const std::function<bool()> &done)
{
    // The limit of 100 rounds turns a switch that does not come into a failed check rather than a
    // hang. The condition is asked again at the end, so it must have no side effects.
    for (int i = 0; i < 100 && !done(); ++i) QCoreApplication::processEvents();
    return done();
}

// Gives null when the window shows a screen of another type, so a check on the result also checks
// that the right screen is open.
template <class T>
T *current(GameWindow &w)
{
    return qobject_cast<T *>(w.current_screen());
}
}

class TestGameWindow : public QObject {
    Q_OBJECT
private slots:
    void switching_discards_the_old_screen()
    {
        TestServices s;
        GameWindow w;
        w.resize(1280, 720);
        w.show();
        w.enter(ScreenId::Title);
        // Turns null when the screen is deleted, which is how the test sees its end.
        QPointer<QWidget> title = w.current_screen();
        left_click(button(w.current_screen(), QStringLiteral("读取存档")));
        QVERIFY(pump_until([&] { return w.current_screen()->findChildren<QWidget *>().size() > 0; }));
        w.enter(ScreenId::FactionSelect);
        // No events are processed in between: the old screen has to be gone when enter() returns,
        // not at some later turn of the event loop.
        QVERIFY(title.isNull());
        QCOMPARE(w.findChildren<QWidget *>(Qt::FindDirectChildrenOnly).size(), 1);
        QCOMPARE(w.current_screen()->geometry(), w.rect());
        w.resize(1920, 1080);
        QCOMPARE(w.current_screen()->geometry(), w.rect());
    }

    // Each setup screen starts the keyboard on its first control, its ring
    // shown at once rather than after the first Tab.
    void setup_screens_focus_their_first_control_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("heard");
        QTest::newRow("faction") << int(ScreenId::FactionSelect) << QStringLiteral("ChooseFaction_0") << QStringLiteral("选择阵营");
        QTest::newRow("character draw") << int(ScreenId::CharacterSelect) << QStringLiteral("CharacterCard_0") << QStringLiteral("选择角色");
        QTest::newRow("events") << int(ScreenId::EventSchedule) << QStringLiteral("EventCard_0") << QStringLiteral("安排事件卡");
        QTest::newRow("deployment") << int(ScreenId::CoupPlacement) << QStringLiteral("Plus_0") << QStringLiteral("部署");
    }
    void setup_screens_focus_their_first_control()
    {
        QFETCH(int, screen);
        QFETCH(QString, first);
        TestServices s;
        // The screens are entered directly, so the record is given a side and a character here,
        // which the earlier screens would otherwise have written. The deployment belongs to the
        // coup side.
        GameSettings::instance().player_faction = Faction::COUP;
        GameSettings::instance().player_character_id = QStringLiteral("coup_druzhin");
        GameWindow w;
        w.resize(1280, 720);
        w.show();
        // The application has a focus widget just while one of its windows is active, and this
        // does not wait for a window manager to make it so.
        QApplication::setActiveWindow(&w);
        w.enter(ScreenId(screen));
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        QCOMPARE(focus->objectName(), first);
        // Reached as by Tab: the reason the ring is drawn for.
        QVERIFY(focus->hasFocus() && focus->isVisible());
        // The screen is a named group, which a reader says as the focus comes
        // in (a plain widget is a filler, which Orca passes over in silence).
        QFETCH(QString, heard);
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w.current_screen());
        QCOMPARE(i->role(), QAccessible::Grouping);
        QCOMPARE(i->text(QAccessible::Name), heard);
    }

    // The title gives the keyboard to none of its buttons (its look stays):
    // what a reader hears on the focused screen says how to go on.
    void the_title_tells_a_reader_how_to_go_on()
    {
        TestServices s;
        GameWindow w;
        w.resize(1280, 720);
        w.show();
        w.enter(ScreenId::Title);
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w.current_screen());
        QCOMPARE(i->text(QAccessible::Name), QStringLiteral("主菜单"));
        QVERIFY(i->text(QAccessible::Description).contains(QStringLiteral("Tab")));
    }

    // F1 gives the rules on every screen, once, and the screen's keyboard back after.
    void f1_opens_the_rules_on_every_screen_data()
    {
        QTest::addColumn<int>("screen");
        QTest::newRow("title") << int(ScreenId::Title);
        QTest::newRow("faction") << int(ScreenId::FactionSelect);
        QTest::newRow("events") << int(ScreenId::EventSchedule);
        QTest::newRow("match") << int(ScreenId::Match);
    }
    void f1_opens_the_rules_on_every_screen()
    {
        QFETCH(int, screen);
        TestServices s;
        GameSettings::instance().coup_placement = {{3, 4}, {5, 3}, {11, 3}};
        GameWindow w;
        w.resize(1280, 720);
        w.show();
        QApplication::setActiveWindow(&w);
        w.enter(ScreenId(screen));
        // The screen or the control it starts the keyboard on.
        QWidget *before = QApplication::focusWidget();
        QVERIFY(before == w.current_screen() || w.current_screen()->isAncestorOf(before));
        // Asks for the focus widget at each press, because the panel opened by the first F1 takes
        // the keyboard. The second F1 therefore arrives inside the panel and must not open
        // another.
        auto f1 = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1); };
        f1();
        f1();
        const auto panels = w.current_screen()->findChildren<InfoPanel *>();
        QCOMPARE(panels.size(), 1);
        QVERIFY(panels[0]->content_label()->text().startsWith(QStringLiteral("【胜利条件】")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(panels[0]->is_closed());
        QCOMPARE(QApplication::focusWidget(), before);
    }

    void a_pending_flash_dies_with_its_screen()
    {
        TestServices s;
        GameSettings::instance().player_faction = Faction::GOVERNMENT;
        GameWindow w;
        w.resize(1280, 720);
        w.enter(ScreenId::CharacterSelect);
        left_click(current<CharacterSelectScreen>(w)->card_panel(0));
        // Without a wait pending here the rest of the test would prove nothing.
        QVERIFY(Pacing::pending() > 0);
        w.enter(ScreenId::Title);
        // The waits of the discarded card fire into nothing.
        Pacing::run_until_idle();
        QVERIFY(qobject_cast<QWidget *>(w.current_screen()));
    }

    void new_game_by_clicking_data()
    {
        QTest::addColumn<int>("faction");
        QTest::newRow("government") << int(Faction::GOVERNMENT);
        QTest::newRow("coup") << int(Faction::COUP);
    }
    void new_game_by_clicking()
    {
        QFETCH(int, faction);
        const bool coup = faction == int(Faction::COUP);
        TestServices s;
        RecordingSound sound;
        auto &gs = GameSettings::instance();
        // The tutorial's offer before a first match has tests of its own.
        Settings::instance().set_tutorial_offered(true);
        GameWindow w;
        w.resize(1280, 720);
        w.show();
        w.enter(ScreenId::Title);

        left_click(button(w.current_screen(), QStringLiteral("开始游戏")));
        QVERIFY(pump_until([&] { return w.current_id() == ScreenId::FactionSelect; }));
        const auto choose = left_to_right(w.current_screen(), buttons_with_text(w.current_screen(), QStringLiteral("选择")));
        left_click(choose[coup ? 1 : 0]);
        QVERIFY(pump_until([&] { return w.current_id() == ScreenId::CharacterSelect; }));
        QCOMPARE(int(gs.player_faction), faction);

        auto *chars = current<CharacterSelectScreen>(w);
        QVERIFY(chars);
        left_click(chars->card_panel(1));
        left_click(button(chars, QStringLiteral("选择此角色")));
        // Copied before the confirm press, since the character screen is gone once the switch has
        // run.
        const QString mine = chars->characters()[1].id;
        left_click(button(chars, QStringLiteral("确认选择")));
        QVERIFY(pump_until([&] { return w.current_id() == ScreenId::EventSchedule; }));
        QCOMPARE(gs.player_character_id, mine);
        QVERIFY(gs.ai_character_id.startsWith(coup ? "gov_" : "coup_"));

        auto *events = current<EventScheduleScreen>(w);
        QVERIFY(events);
        // The cards go in from the last slot to the first, so the round order of the schedule
        // cannot come from the order of placing.
        for (int i = 0; i < 4; ++i) {
            left_click(events->event_card(i));
            left_click(events->round_slot(3 - i));
        }
        left_click(button(events, QStringLiteral("确认安排")));
        if (coup) {
            QVERIFY(pump_until([&] { return w.current_id() == ScreenId::CoupPlacement; }));
            QCOMPARE(gs.event_schedule.begin()->first, 1);
            QCOMPARE(gs.ai_event_schedule.begin()->first, 6);
            // A coup player's units are written by the deployment screen that follows, so nothing
            // may stand here yet.
            QVERIFY(gs.coup_placement.empty());
            auto *deploy = current<CoupPlacementScreen>(w);
            QVERIFY(deploy);
            // Read from the screen, because the characters on offer are drawn and the number of
            // units depends on the one taken.
            const int total = deploy->total_units();
            // The presses go round the three entry points: 10 of them fall as 4, 3, 3 and 12 as 4,
            // 4, 4.
            for (int i = 0; i < total; ++i) left_click(deploy->plus_button(i % 3));
            left_click(button(deploy, QStringLiteral("确认部署")));
        }
        QVERIFY(pump_until([&] { return w.current_id() == ScreenId::Match; }));
        auto *match = current<MatchScreen>(w);
        QVERIFY(match);
        QVERIFY(pump_until([&] { return match->started(); }));
        QCOMPARE(gs.event_schedule.size(), size_t(4));
        QCOMPARE(gs.ai_event_schedule.size(), size_t(4));
        QCOMPARE(gs.event_schedule.count(coup ? 1 : 6), size_t(1));
        QCOMPARE(gs.ai_event_schedule.count(coup ? 6 : 1), size_t(1));
        QCOMPARE(gs.coup_placement.size(), size_t(3));
        int units = 0;
        for (auto [entry, n] : gs.coup_placement) units += n;
        // The coup character is the player's or the computer's, depending on the side taken; that
        // one decides between 12 and 10 units.
        const bool druzhin = (coup ? gs.player_character_id : gs.ai_character_id) == QLatin1String("coup_druzhin");
        QCOMPARE(units, druzhin ? 12 : 10);
        // A lower bound: the government path alone has 1 press on the title, 1 for the side, 3 for
        // the character and 9 for the events, 14 in all.
        QVERIFY(sound.count("click") >= 10);
    }

    void the_window_opens_where_it_was_left_data()
    {
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QRect>("expected");
        // The corner follows from (1920 - 1280) / 2 = 320 and (1080 - 720) / 2 = 180.
        const QRect centred(320, 180, 1280, 720); // on the 1920 x 1080 primary screen
        QTest::newRow("nothing saved") << false << QRect() << centred;
        QTest::newRow("on the primary screen") << true << QRect(50, 40, 1500, 900) << QRect(50, 40, 1500, 900);
        QTest::newRow("on the second screen") << true << QRect(2000, 100, 1280, 720) << QRect(2000, 100, 1280, 720);
        QTest::newRow("a screen that is gone") << true << QRect(5000, 100, 1280, 720) << centred;
        // It spans x from 1500 to 2780 and so crosses the edge at 1920. Every part of it would be
        // in sight, yet a saved place counts just when one screen holds the whole of it.
        QTest::newRow("across two screens") << true << QRect(1500, 100, 1280, 720) << centred;
        QTest::newRow("partly above the screen") << true << QRect(100, -50, 1280, 720) << centred;
    }
    void the_window_opens_where_it_was_left()
    {
        QFETCH(bool, saved);
        QFETCH(QRect, place);
        QFETCH(QRect, expected);
        // The second screen starts where the first one ends, at x = 1920, and reaches to 4480, so
        // 2000 + 1280 = 3280 fits and 5000 lies outside.
        const QList<QRect> screens{QRect(0, 0, 1920, 1080), QRect(1920, 0, 2560, 1440)};
        std::optional<Settings::Placement> p;
        if (saved) p = Settings::Placement{place, false};
        QCOMPARE(GameWindow::opening_rect(p, screens), expected);
        // A primary screen smaller than the window keeps its corner in sight.
        QCOMPARE(GameWindow::opening_rect(std::nullopt, {QRect(0, 0, 1024, 600)}).topLeft(), QPoint(0, 0));
    }

    void started_fullscreen_f11_leaves_and_reenters()
    {
        TestServices s;
        Settings &settings = Settings::instance();
        settings.set_fullscreen(true);
        GameWindow w;
        w.enter(ScreenId::Title);
        w.show_as_saved();
        // The window state and the keys are dependable once the window is exposed and active, so
        // both are waited for.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QVERIFY(w.isFullScreen());
        // An open panel does not keep F11 from the window.
        left_click(button(w.current_screen(), QStringLiteral("游戏说明")));
        // Sent to the control that has the focus inside the panel, or to the window when none has
        // it.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w, Qt::Key_F11);
        QVERIFY(!w.isFullScreen());
        QVERIFY(!settings.fullscreen());
        QVERIFY(!w.isMaximized());
        // From maximised, F11 twice comes back to maximised.
        w.showMaximized();
        QTest::keyClick(&w, Qt::Key_F11);
        QVERIFY(w.isFullScreen());
        QVERIFY(settings.fullscreen());
        QTest::keyClick(&w, Qt::Key_F11);
        QVERIFY(w.isMaximized());
        // Back to fullscreen, so that the switch in the settings has something to leave.
        QTest::keyClick(&w, Qt::Key_F11);
        // The settings' switch works the same way.
        settings.set_fullscreen(false);
        QVERIFY(!w.isFullScreen());
    }

    void quitting_keeps_the_place_and_the_maximised_state()
    {
        TestServices s;
        Settings &settings = Settings::instance();
        GameWindow w;
        w.enter(ScreenId::Title);
        w.show_as_saved();
        w.resize(1300, 750);
        w.move(30, 40); // the frame's corner
        w.save_placement();
        // Kept as the frame's corner and the inside's size, as move() and resize() take them back.
        const QRect place(30, 40, 1300, 750);
        QCOMPARE(w.frameGeometry().topLeft(), place.topLeft());
        QCOMPARE(*settings.placement(), (Settings::Placement{place, false}));
        w.showMaximized();
        w.save_placement();
        QVERIFY(settings.placement()->maximized);
        // While maximised, the saved rectangle stays the normal one. Saving the maximised size
        // would leave no smaller window to go back to on the next start.
        QCOMPARE(settings.placement()->rect, place);
        // Fullscreen from maximised: still remembered as maximised.
        w.toggle_fullscreen();
        w.save_placement();
        QVERIFY(settings.placement()->maximized);
    }

    // A percent of 0 means automatic: the factor is the smaller of width / 1280 and height / 720,
    // brought down to a step. For 1920 x 1200 that is 1.5 against 1.67, so 1.5; for 1300 x 740 it
    // is 1.02 against 1.03, so 1.0. A set percentage is kept up to what the window holds: 125
    // stays 1.25 at 2560 x 1440, while 200 at 1920 x 1080 becomes 1.5.
    void interface_scale_for_window_and_setting_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("percent");
        QTest::addColumn<double>("factor");
        QTest::newRow("auto 1280x720") << QSize(1280, 720) << 0 << 1.0;
        QTest::newRow("auto 1920x1080") << QSize(1920, 1080) << 0 << 1.5;
        QTest::newRow("auto 2560x1440") << QSize(2560, 1440) << 0 << 2.0;
        QTest::newRow("auto, narrow for its height") << QSize(1920, 1200) << 0 << 1.5;
        QTest::newRow("auto, in steps") << QSize(1300, 740) << 0 << 1.0;
        QTest::newRow("100 % stays 100 %") << QSize(1920, 1080) << 100 << 1.0;
        QTest::newRow("125 %") << QSize(2560, 1440) << 125 << 1.25;
        QTest::newRow("200 % cut to what the window holds") << QSize(1920, 1080) << 200 << 1.5;
        QTest::newRow("200 % in the smallest window") << QSize(1280, 720) << 200 << 1.0;
    }
    void interface_scale_for_window_and_setting()
    {
        QFETCH(QSize, window);
        QFETCH(int, percent);
        QFETCH(double, factor);
        QCOMPARE(UiScale::factor_for(window, percent), factor);
    }

    void screens_grow_with_the_window_and_shrink_back()
    {
        TestServices s;
        GameWindow w;
        w.resize(1280, 720);
        w.show();
        w.enter(ScreenId::Title);
        auto *start = qobject_cast<StyledButton *>(button(w.current_screen(), QStringLiteral("开始游戏")));
        QVERIFY(start);
        // Sizes at factor 1. At 1920 x 1080 they are multiplied by 1.5: 320 x 68 becomes 480 x 102
        // and the 24 pixel text 36.
        QCOMPARE(start->minimumSize(), QSize(320, 68));
        QCOMPARE(start->font().pixelSize(), 24);
        w.resize(1920, 1080);
        QCOMPARE(start->minimumSize(), QSize(480, 102));
        QCOMPARE(start->font().pixelSize(), 36);
        // A panel opened later takes the scale too, while its share of the window stays a share.
        left_click(button(w.current_screen(), QStringLiteral("读取存档")));
        auto *cancel = button(w.current_screen(), QStringLiteral("取消"));
        QVERIFY(cancel);
        QCOMPARE(cancel->minimumSize(), QSize(240, 54));
        auto *title = qobject_cast<TitleScreen *>(w.current_screen());
        QCOMPARE(title->load_list()->panel()->size(), QSize(int(1920 * 0.6), int(1080 * 0.7)));
        // The rules panel's text area keeps clear of its larger heading and 关闭, and fits beside its scroll bar.
        title->load_list()->close_overlay();
        left_click(button(w.current_screen(), QStringLiteral("游戏说明")));
        InfoPanel *info = title->info_panel();
        QVERIFY(info);
        QCOMPARE(info->panel()->size(), QSize(int(1920 * 0.6), int(1080 * 0.8)));
        auto *close = button(info, QStringLiteral("关闭"));
        // Three ways the enlarged panel could go wrong: the text running under the button, the
        // button leaving the panel, and the text being wider than the view beside the scroll bar.
        QVERIFY(info->scroll_area()->geometry().bottom() < close->y());
        QVERIFY(info->panel()->rect().contains(close->geometry()));
        QVERIFY(info->scroll_area()->viewport()->width() >= info->content_label()->width());
        info->close_overlay();
        // A fixed setting applies at once, at the same window size.
        Settings::instance().set_scale_percent(100);
        QCOMPARE(start->minimumSize(), QSize(320, 68));
        // The panel was closed before the change, and its button still follows: 240 x 54 at 1.5
        // goes back to 160 x 36 at 1.
        QCOMPARE(cancel->minimumSize(), QSize(160, 36));
        Settings::instance().set_scale_percent(0);
        w.resize(1280, 720);
        QCOMPARE(start->minimumSize(), QSize(320, 68));
        QCOMPARE(start->font().pixelSize(), 24);
        // The next screen is built at the window's scale.
        w.resize(2560, 1440);
        w.enter(ScreenId::FactionSelect);
        const auto picks = buttons_with_text(w.current_screen(), QStringLiteral("选择"));
        QCOMPARE(picks.size(), 2);
        // 160 x 44 at factor 1, doubled because 2560 x 1440 gives 2.
        QCOMPARE(picks.first()->minimumSize(), QSize(320, 88));
    }

    void display_aids_apply_at_once()
    {
        TestServices s;
        GameWindow w;
        w.resize(1280, 720);
        w.show();
        w.enter(ScreenId::Title);
        auto *start = qobject_cast<StyledButton *>(button(w.current_screen(), QStringLiteral("开始游戏")));
        QCOMPARE(start->font().pixelSize(), 24);
        Settings &st = Settings::instance();
        st.set_large_text(true);
        QCOMPARE(start->font().pixelSize(), 30); // text alone grows
        QCOMPARE(start->minimumSize(), QSize(320, 68));
        st.set_colour_blind(true);
        // The palette and the contrast are kept in static state rather than in the window, so they
        // are read there, and the test turns them off again at the end.
        QCOMPARE(SideColors::palette(), SideColors::Palette::ColourBlind);
        st.set_high_contrast(true);
        QVERIFY(UITheme::high_contrast());
        // And back: the game looks as it did.
        st.set_large_text(false);
        st.set_colour_blind(false);
        st.set_high_contrast(false);
        QCOMPARE(start->font().pixelSize(), 24);
        QCOMPARE(SideColors::palette(), SideColors::Palette::Standard);
        QVERIFY(!UITheme::high_contrast());
    }

    void the_match_grows_with_the_window()
    {
        TestServices s;
        RecordingSound sound;
        GameSettings::instance().player_faction = Faction::GOVERNMENT;
        GameSettings::instance().coup_placement = {{3, 4}, {5, 3}, {11, 3}};
        GameWindow w;
        w.resize(1920, 1080);
        w.show();
        w.enter(ScreenId::Match);
        auto *match = current<MatchScreen>(w);
        QVERIFY(match && match->started());
        // An empty action stands in for the computer's decision, so nothing is computed that the
        // test does not look at.
        match->controller()->ai_decide = [](Faction) { return AIAction{}; };
        // 170 x 42 at factor 1, times 1.5.
        QCOMPARE(match->game_hud()->button(HudCommand::MENU)->minimumSize(), QSize(255, 63));
        // The locations' marks, and so their hit circles, grow by the same factor.
        MapRenderer *map = match->map_renderer();
        const QPointF c = map->node_positions()[7];
        // Half a pixel inside the scaled radius still hits location 7 and half a pixel outside
        // hits nothing, which is reported as -1. With an unscaled radius the first check would
        // fail.
        QCOMPARE(map->hit_test(c + QPointF(MapRenderer::HIT_RADIUS * 1.5 - 0.5, 0)), 7);
        QCOMPARE(map->hit_test(c + QPointF(MapRenderer::HIT_RADIUS * 1.5 + 0.5, 0)), -1);
        // The goal panel grows too, and still lies clear of every location and its name.
        const QRectF goal = match->game_hud()->goal_panel()->geometry();
        QVERIFY(QRectF(w.rect()).contains(goal));
        // The panel is grown by 36 pixels at the left, right and bottom and by 60 at the top, so a
        // location above it has to keep more distance than one beside or below it.
        for (QPointF p : map->node_positions()) QVERIFY(!goal.adjusted(-36, -60, 36, 36).contains(p));
    }

    // 再来一局 on the settlement: a new match screen, round 1, with the ended
    // match's own setup even when the setup record was changed since.
    void play_again_starts_a_fresh_match_with_the_same_setup()
    {
        TestServices s;
        RecordingSound sound;
        use_reachable_setup(Faction::COUP, QStringLiteral("coup_druzhin"), QStringLiteral("gov_krysh"));
        GameSettings::instance().ai_strength = AIStrength::HARD;
        GameWindow w;
        w.resize(1280, 720);
        w.show();
        w.enter(ScreenId::Match);
        // The new screen has the same type as the old one, so the old one is watched through a
        // QPointer that turns null at its deletion.
        QPointer<MatchScreen> first = current<MatchScreen>(w);
        QVERIFY(first && first->started());
        MatchController *c = first->controller();
        c->ai_decide = [](Faction) { return AIAction{}; };
        // A copy, not a reference: the controller and its state go with the first screen, and the
        // comparisons come after that. It is taken before a card is played.
        const MatchState setup = c->state();
        c->play_card(0);
        // Jumps to the last round, so that settling the pending steps brings the match to its end
        // and the settlement appears, without playing the rounds between.
        c->state().round = MatchState::LAST_ROUND;
        MatchDriver::settle(*c, true);
        GameSettings::instance().player_faction = Faction::GOVERNMENT; // as if a screen had written it
        GameSettings::instance().ai_strength = AIStrength::EASY;

        auto *settlement = first->findChild<SettlementOverlay *>();
        QVERIFY(settlement);
        // Larger and back: the panel keeps a margin to the window's edges at either size.
        for (QSize sz : {QSize(1920, 1080), QSize(1280, 720)}) {
            w.resize(sz);
            QCoreApplication::processEvents();
            const QRect panel = settlement->findChild<FramedPanel *>()->geometry();
            QVERIFY2(panel.left() >= 40 && panel.right() <= sz.width() - 40 && panel.top() >= 0 &&
                         panel.bottom() < sz.height(),
                     qPrintable(QStringLiteral("%1 in %2").arg(panel.width()).arg(sz.width())));
        }
        left_click(button(settlement, QStringLiteral("再来一局")));
        // Both conditions are needed: the screen id is the same before and after, so a look at the
        // type alone would find the old match.
        QVERIFY(pump_until([&] { return first.isNull() && current<MatchScreen>(w); }));
        MatchScreen *again = current<MatchScreen>(w);
        QVERIFY(again->started());
        const MatchState &now = again->controller()->state();
        QCOMPARE(now.round, 1);
        QCOMPARE(now.step, MatchStep::CHOOSING_CARD);
        QVERIFY(now.holdings.empty());
        QVERIFY(!now.coup_won);
        // An entry from another round would be a remnant of the ended match, which had been moved
        // to its last round.
        for (const LogEntry &e : now.log) QCOMPARE(e.round, 1);
        QCOMPARE(now.player_faction, Faction::COUP);
        QCOMPARE(now.player_character_id, setup.player_character_id);
        QCOMPARE(now.ai_character_id, setup.ai_character_id);
        QCOMPARE(now.event_schedule, setup.event_schedule);
        QCOMPARE(now.ai_event_schedule, setup.ai_event_schedule);
        QCOMPARE(now.coup_placement, setup.coup_placement);
        // The record says EASY by now, so HARD can come from the ended match alone.
        QCOMPARE(now.ai_strength, AIStrength::HARD);
        // The deployment stands on the board again.
        for (const auto &[index, units] : setup.coup_placement) QCOMPARE(now.location(index)->units, units);
        QCOMPARE(int(now.hand(Faction::COUP).size()), 3);
    }
};

VALDMORA_TEST(TestGameWindow)
#include "test_game_window.moc"
