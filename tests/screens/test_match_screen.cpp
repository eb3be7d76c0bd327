#include <QAbstractButton>
#include <QFile>
#include <QJsonDocument>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "board_setup.h"
#include "core/match_state.h"
#include "core/game_settings.h"
#include "core/pacing.h"
#include "core/random_service.h"
#include "map/map_renderer.h"
#include "match/save_games.h"
#include "match/save_games_record.h"
#include "reachable_setup.h"
#include "match/match_controller.h"
#include "recording_sound.h"
#include "match_screen_fixture.h"
#include "ui/preview_panel.h"
#include "ui/goal_panel.h"
#include "screen_test_util.h"
#include "screens/game_window.h"
#include "screens/match_screen.h"
#include "match_driver.h"
#include "test_registry.h"
#include "test_services.h"
#include "ui/framed_panel.h"
#include "ui/game_hud.h"
#include "ui/settings_panel.h"
#include "ui/hud_buttons.h"
#include "ui/overlay_confirm.h"
#include "ui/overlay_layer.h"
#include "ui/overlay_toast.h"
#include "ui/overlay_combat_popup.h"
#include "ui/overlay_event_popup.h"
#include "core/event_database.h"


class TestMatchScreen : public QObject {
    Q_OBJECT
private slots:
    void entering_builds_the_layers_and_starts_round_one()
    {
        Match m;
        QVERIFY(m.screen.started());
        QCOMPARE(m.screen.map_renderer()->objectName(), QStringLiteral("MapRenderer"));
        QCOMPARE(m.hud().objectName(), QStringLiteral("GameHUD"));
        QVERIFY(m.screen.map_renderer()->has_fit());
        // The HUD lies over the map; the board is laid out and the hand is up.
        QCOMPARE(m.screen.childAt(m.node(0)), static_cast<QWidget *>(&m.hud()));
        QCOMPARE(m.c().state().location(3)->units, 4);
        QCOMPARE(m.c().state().phase, Phase::DRAW);
        QCOMPARE(int(m.hud().card_buttons().size()), 3);
        QVERIFY(m.screen.message_visible());
        QCOMPARE(m.screen.message_text(), QStringLiteral("第1回合 — 选择一张手牌打出"));
    }

    void a_resize_refits_the_map_and_relays_the_hud()
    {
        Match m;
        MapRenderer *map = m.screen.map_renderer();
        const auto first = map->node_positions();
        m.screen.resize(1920, 1080);
        QCOMPARE(map->size(), QSize(1920, 1080));
        // The same fit rule for the new size: the map fills the height and stays centred.
        const MapFit fit = MapFit::compute(1920, 1080);
        QCOMPARE(map->draw_scale(), fit.scale);
        QCOMPARE(map->draw_offset(), fit.offset);
        for (int i = 0; i < MapData::LOCATION_COUNT; ++i)
            QCOMPARE(map->node_positions()[size_t(i)], fit.to_view(MapData::image_point(i)));
        QCOMPARE(m.hud().size(), QSize(1920, 1080));
        QCOMPARE(m.hud().right_panel()->geometry().right(), 1919);
        // The panels keep to the bars the new fit leaves free.
        QVERIFY(m.hud().left_panel()->geometry().right() < map->node_positions()[12].x());
        // Presses find the locations where they are drawn now, not where they were.
        QSignalSpy clicked(map, &MapRenderer::node_clicked);
        m.click(m.node(7));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).toInt(), 7);
        QVERIFY(map->hit_test(first[7]) != 7);
        // Back to the first size: the first places again.
        m.screen.resize(1280, 720);
        QCOMPARE(map->node_positions(), first);
    }

    void a_round_played_by_clicking_the_hud_and_the_map()
    {
        Match m;
        MatchState &gm = m.c().state();
        m.c().state().hands[0] = {5, 3, 2};
        m.c().state().hands[1] = {2, 2, 2};
        m.screen.show_hand(m.c().state().hands[0]);
        RandomService::queue({0}); // the computer plays its first card

        m.click(m.centre_of(m.hud().card_buttons()[0]));
        QCOMPARE(m.c().player_played(), 5);
        QCOMPARE(gm.phase, Phase::REVEAL);
        Pacing::advance(2.0);
        QCOMPARE(gm.phase, Phase::ACTION);
        QCOMPARE(gm.points(Faction::GOVERNMENT), 5);
        QVERIFY(m.hud().button(HudCommand::MARCH)->isVisible());

        // March one unit from the palace to the empty park: origin and target
        // are pressed on the map, through the HUD layer that covers it.
        m.click_button(HudCommand::MARCH);
        m.click(m.node(0));
        QCOMPARE(m.c().pending_from(), 0);
        QVERIFY(!m.screen.map_renderer()->reachable_nodes.empty());
        m.click(m.node(2));
        QCOMPARE(m.c().pending_to(), 2);
        QCOMPARE(m.screen.map_renderer()->pending_target, 2);
        QVERIFY(m.hud().button(HudCommand::CONFIRM)->isVisible());
        m.click_button(HudCommand::CONFIRM);
        QCOMPARE(gm.location(0)->units, 1);
        QCOMPARE(gm.location(2)->controller, Faction::GOVERNMENT);
        QCOMPARE(gm.location(2)->units, 1);
        QCOMPARE(gm.points(Faction::GOVERNMENT), 4);
        QCOMPARE(m.hud().gov_ap_label()->text(), QStringLiteral("政府 AP: 4"));

        // Ending the turn with 4 points left asks first, once; then it hands
        // over to the computer, which gives up its points, and round 2
        // begins with a fresh hand.
        m.click_button(HudCommand::END_TURN);
        ConfirmDialog *ask = ConfirmDialog::open_on(&m.screen);
        QVERIFY(ask);
        QCOMPARE(ask->findChild<QLabel *>(QStringLiteral("ConfirmQuestion"))->text(),
                 QStringLiteral("还有 4 点行动点，确定结束？"));
        QCOMPARE(gm.round, 1);
        m.click(m.centre_of(ask->accept_button()));
        Pacing::advance(1.0);
        QCOMPARE(gm.round, 2);
        QCOMPARE(gm.phase, Phase::DRAW);
        QCOMPARE(m.hud().turn_label()->text(), QStringLiteral("回合 2 / 9"));
        QVERIFY(m.hud().card_buttons().front()->isVisible());
        QVERIFY(m.sound.count(QStringLiteral("click")) >= 3);
    }

    // The press that closes a popup is the popup's: it does not also pick the
    // location beneath. The next press does.
    void a_press_that_closes_a_popup_stays_the_popups()
    {
        Match m;
        m.c().state().hands[0] = {5, 3, 2};
        m.c().state().hands[1] = {2, 2, 2};
        m.screen.show_hand(m.c().state().hands[0]);
        RandomService::queue({0});
        m.click(m.centre_of(m.hud().card_buttons()[0]));
        Pacing::advance(2.0);
        m.click_button(HudCommand::MARCH);

        m.screen.show_toast(QStringLiteral("槽位 1 保存成功！"));
        QPointer<OverlayLayer> toast = OverlayLayer::stack_of(&m.screen).last();
        QVERIFY(qobject_cast<Toast *>(toast.data()));
        QCOMPARE(m.screen.childAt(m.node(0)), static_cast<QWidget *>(toast.data()));
        m.click(m.node(0));
        QVERIFY(!toast || toast->is_closed());
        QCOMPARE(m.c().pending_from(), -1);
        m.click(m.node(0));
        QCOMPARE(m.c().pending_from(), 0);

        // A double click on a popup: its second click reaches nothing beneath.
        m.c().cancel_selection();
        m.c().give_command(HudCommand::MARCH);
        m.screen.show_toast(QStringLiteral("槽位 1 保存成功！"));
        double_click_at(&m.screen, m.node(0));
        QCOMPARE(m.c().pending_from(), -1);
    }

    // The player's attack ends the round, but the next round (and its event
    // popup) waits until its combat popup has been clicked away; then the
    // hand waits for the event popup. The computer's move shows on the map.
    void the_match_waits_for_the_screens_popups()
    {
        Match m;
        m.play_into_action_phase();
        GameSettings::instance().ai_event_schedule = {{2, EventDatabase::find_event("coup_ambush")}};
        m.c().state().ai_event_schedule = GameSettings::instance().ai_event_schedule;
        MatchState &gm = m.c().state();
        BoardSetup::set(gm, 0, Faction::GOVERNMENT, 4);
        BoardSetup::set(gm, 4, Faction::COUP, 1);
        gm.points(Faction::GOVERNMENT) = 2;
        gm.points(Faction::COUP) = 0;
        RandomService::queue({1, 6}); // a defeat: no unit choice
        m.c().give_command(HudCommand::ATTACK);
        m.c().pick_place(0);
        m.c().pick_place(4);
        m.c().confirm();
        QVERIFY(m.screen.popup_open());
        auto *combat = OverlayLayer::top_of(&m.screen);
        QVERIFY(qobject_cast<CombatPopup *>(combat));
        QStringList texts;
        for (const QLabel *l : combat->findChildren<QLabel *>()) texts << l->text();
        QVERIFY(texts.contains(QStringLiteral("政府方 总统府 → 广播电台")));
        Pacing::advance(60.0);
        QCOMPARE(m.c().state().round, 1);

        m.click(m.node(7)); // on the popup: closes it, picks nothing
        QCoreApplication::processEvents();
        QVERIFY(!m.screen.popup_open() || qobject_cast<EventPopup *>(OverlayLayer::top_of(&m.screen)));
        Pacing::advance(2.5);
        QCOMPARE(m.c().state().round, 2);
        QVERIFY(qobject_cast<EventPopup *>(OverlayLayer::top_of(&m.screen)));
        QVERIFY(!m.hud().card_buttons().front()->isVisible());
        Pacing::advance(60.0);
        QVERIFY(qobject_cast<EventPopup *>(OverlayLayer::top_of(&m.screen)));
        m.click(m.node(7));
        QCoreApplication::processEvents();
        QVERIFY(!m.screen.popup_open());
        QVERIFY(m.hud().card_buttons().front()->isVisible());
        QCOMPARE(m.c().pending_from(), -1);
        QCOMPARE(m.screen.map_renderer()->selected_node, -1);
        // Nor does a press on the map that no selection takes leave a ring.
        m.click(m.node(7));
        QCOMPARE(m.screen.map_renderer()->selected_node, -1);
        QCOMPARE(m.screen.map_renderer()->pending_target, -1);

        m.screen.mark_move(3, 2, Faction::COUP);
        QCOMPARE(m.screen.map_renderer()->move_mark_from(), 3);
        QCOMPARE(m.screen.map_renderer()->move_mark_to(), 2);
    }

    void overlays_stack_above_the_hud()
    {
        Match m;
        m.screen.show_slot_panel({1, 2, 3});
        m.screen.show_toast(QStringLiteral("保存失败！"));
        LogEntry event;
        event.round = 1;
        event.kind = LogKind::EVENT;
        event.event_id = QStringLiteral("coup_ambush");
        m.screen.show_event_popup(event, true);
        const auto stack = OverlayLayer::stack_of(&m.screen);
        QCOMPARE(stack.size(), 3);
        QCOMPARE(stack.first()->draw_order(), 10);
        QCOMPARE(stack.last()->draw_order(), 16);
        // Every overlay lies above the HUD.
        const auto children = m.screen.children();
        const qsizetype hud_at = children.indexOf(&m.hud());
        for (OverlayLayer *o : stack) QVERIFY(children.indexOf(o) > hud_at);
        m.screen.close_slot_panel();
        QCOMPARE(OverlayLayer::stack_of(&m.screen).size(), 2);
    }

    void settings_open_from_the_hud_over_the_match()
    {
        Match m;
        m.click_button(HudCommand::SETTINGS);
        SettingsPanel *panel = m.screen.settings_panel();
        QVERIFY(panel && panel->isVisible());
        QCOMPARE(OverlayLayer::top_of(&m.screen), static_cast<OverlayLayer *>(panel));
        // A second request (the keyboard's) finds the open panel rather than stacking another.
        QCOMPARE(m.screen.open_settings(), panel);
        QCOMPARE(m.screen.findChildren<SettingsPanel *>().size(), 1);
        // The panel covers the HUD: a press over 主菜单's place does not reach it.
        QWidget *hit = m.screen.childAt(m.centre_of(m.hud().button(HudCommand::MENU)));
        QVERIFY(hit == panel || panel->isAncestorOf(hit));
    }

    void play_card_button_changes_nothing_but_the_cue()
    {
        Match m;
        for (HudCommand t : {HudCommand::MARCH, HudCommand::ATTACK, HudCommand::INFLUENCE, HudCommand::END_TURN,
                             HudCommand::CONFIRM})
            QVERIFY(!m.hud().button(t)->isVisible());
        const auto hand = m.c().state().hands[0];
        const int clicks = m.sound.count(QStringLiteral("click"));
        m.click_button(HudCommand::PLAY_CARD);
        QCOMPARE(m.sound.count(QStringLiteral("click")), clicks + 1);
        QCOMPARE(m.c().state().phase, Phase::DRAW);
        QCOMPARE(m.c().state().hands[0], hand);
        QVERIFY(m.hud().card_buttons().front()->isVisible());
    }

    // The dialogs that continue the match call back into the controller.
    void overlay_buttons_reach_the_controller()
    {
        Match m;
        MatchState &gm = m.c().state();
        auto button = [&](const QString &text) -> QAbstractButton * {
            for (OverlayLayer *o : OverlayLayer::stack_of(&m.screen))
                for (auto *b : o->findChildren<QAbstractButton *>())
                    if (b->text() == text && b->isVisible()) return b;
            return nullptr;
        };
        auto press = [&](const QString &text) {
            QAbstractButton *b = button(text);
            QVERIFY2(b, qPrintable(text));
            m.click(m.centre_of(b));
        };

        // Total victory from 0 (2 units) into 1: one unit stays, one enters
        // (where the choice starts), after a look at all and back.
        MatchDriver::choosing_units(m.c(), 0, 1, 2, Faction::GOVERNMENT);
        press(QStringLiteral(" + "));
        press(QStringLiteral(" - "));
        press(QStringLiteral("确认"));
        QCOMPARE(gm.location(1)->controller, Faction::GOVERNMENT);
        QCOMPARE(gm.location(1)->units, 1);
        QCOMPARE(gm.location(0)->units, 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // Save into slot 3 from the HUD's button.
        const QString path = SaveGames::_get_save_path(3);
        QFile::remove(path);
        m.click_button(HudCommand::SAVE);
        press(SaveGames::slot_label(3));
        QVERIFY(QFile::exists(path));
        QFile::remove(path);
        Pacing::advance(Toast::READ_TIME); // the toast that reports it goes by itself
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(OverlayLayer::stack_of(&m.screen).isEmpty());

        // The settlement's button leaves for the title screen.
        m.screen.show_settlement(SettlementInfo{});
        press(QStringLiteral("返回主菜单"));
        QCOMPARE(m.host.switches, QList<ScreenId>{ScreenId::Title});
    }

    // The odds before 确认 lie above the goal panel, never over it.
    void the_preview_keeps_off_the_goal_panel()
    {
        Match m;
        m.play_into_action_phase();
        m.click_button(HudCommand::ATTACK);
        m.click(m.node(0));
        m.click(m.node(4));
        const PreviewPanel *p = m.screen.preview_panel();
        QVERIFY(p->isVisible());
        const QRect goal = m.hud().goal_panel()->geometry();
        QVERIFY(goal.isValid() && m.hud().goal_panel()->isVisible());
        QVERIFY(!p->geometry().intersects(goal));
    }

    void menu_button_leaves_for_the_title_once()
    {
        Match m;
        m.click_button(HudCommand::MENU);
        m.screen.return_to_menu(); // a second request while leaving
        QCOMPARE(m.host.switches, QList<ScreenId>{ScreenId::Title});
    }

    // 主菜单 asks only when leaving would lose something: a card played or an
    // action since the match began or was last saved.
    void menu_asks_while_actions_are_unsaved()
    {
        QTemporaryDir saves;
        SaveGames::set_data_dir_for_tests(saves.path());
        Match m;
        m.c().state().hands[0] = {5, 3, 2};
        m.c().state().hands[1] = {2, 2, 2};
        m.screen.show_hand(m.c().state().hands[0]);
        RandomService::queue({0});
        m.click(m.centre_of(m.hud().card_buttons()[0]));
        QVERIFY(m.c().has_unsaved_actions());

        m.click_button(HudCommand::MENU);
        QPointer<ConfirmDialog> ask = ConfirmDialog::open_on(&m.screen);
        QVERIFY(ask);
        QCOMPARE(ask->accept_button()->text(), QStringLiteral("返回主菜单"));
        QVERIFY(m.host.switches.isEmpty());
        QTest::keyClick(ask.data(), Qt::Key_Escape);
        QVERIFY(!ask || ask->is_closed());
        QVERIFY(m.host.switches.isEmpty());

        // Saved (into an empty slot: no question), 主菜单 leaves at once.
        m.click_button(HudCommand::SAVE);
        QVERIFY(!ConfirmDialog::open_on(&m.screen));
        m.click(m.centre_of(button_in_overlays(m.screen, SaveGames::slot_label(1))));
        QVERIFY(QFile::exists(SaveGames::_get_save_path(1)));
        QVERIFY(!m.c().has_unsaved_actions());
        Pacing::advance(Toast::READ_TIME);
        flush();
        m.click_button(HudCommand::MENU);
        QVERIFY(!ConfirmDialog::open_on(&m.screen));
        QCOMPARE(m.host.switches, QList<ScreenId>{ScreenId::Title});
        SaveGames::set_data_dir_for_tests(QString());
    }

    void a_filled_slot_is_overwritten_only_when_confirmed()
    {
        QTemporaryDir saves;
        SaveGames::set_data_dir_for_tests(saves.path());
        Match m;
        QFile old(SaveGames::_get_save_path(2));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("not json");
        old.close();

        m.click_button(HudCommand::SAVE);
        m.click(m.centre_of(button_in_overlays(m.screen, SaveGames::slot_label(2))));
        ConfirmDialog *ask = ConfirmDialog::open_on(&m.screen);
        QVERIFY(ask);
        QCOMPARE(ask->findChild<QLabel *>(QStringLiteral("ConfirmQuestion"))->text(),
                 QStringLiteral("覆盖槽位 2 的存档？"));
        QCOMPARE(ask->findChild<QLabel *>(QStringLiteral("ConfirmDetail"))->text(), SaveGames::slot_label(2));
        // 取消 goes back to the slots, the old file untouched.
        m.click(m.centre_of(ask->cancel_button()));
        flush();
        QVERIFY(!ConfirmDialog::open_on(&m.screen));
        QVERIFY(button_in_overlays(m.screen, SaveGames::slot_label(2)));
        QCOMPARE(SaveGames::slot_label(2), QStringLiteral("槽位 2 — 存档损坏"));

        m.click(m.centre_of(button_in_overlays(m.screen, SaveGames::slot_label(2))));
        QVERIFY(ConfirmDialog::open_on(&m.screen));
        m.click(m.centre_of(ConfirmDialog::open_on(&m.screen)->accept_button()));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QVERIFY(QJsonDocument::fromJson(old.readAll()).isObject());
        SaveGames::set_data_dir_for_tests(QString());
    }

    // Only when the autosave cannot be written is there anything to ask.
    void closing_the_window_mid_match_asks_when_the_autosave_fails()
    {
        QTemporaryDir saves;
        QFile blocker(saves.filePath("file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        SaveGames::set_data_dir_for_tests(blocker.fileName() + "/saves"); // under a file: never made
        TestServices s;
        use_reachable_setup(Faction::GOVERNMENT);
        GameWindow w;
        w.resize(1280, 720);
        w.show();
        w.enter(ScreenId::Match);
        auto *screen = qobject_cast<MatchScreen *>(w.current_screen());
        screen->controller()->ai_decide = [](Faction) { return AIAction{}; };
        // Nothing played yet: nothing to lose, no question.
        QVERIFY(!screen->ask_before_closing([] {}));

        RandomService::queue({0});
        screen->controller()->play_card(0);
        QVERIFY(!w.close());
        QVERIFY(w.isVisible());
        ConfirmDialog *ask = ConfirmDialog::open_on(screen);
        QVERIFY(ask);
        QCOMPARE(ask->findChild<QLabel *>(QStringLiteral("ConfirmQuestion"))->text(), QStringLiteral("确定退出游戏？"));
        QTest::keyClick(ask, Qt::Key_Escape);
        QVERIFY(w.isVisible());
        QVERIFY(!w.close());
        QTest::keyClick(ConfirmDialog::open_on(screen), Qt::Key_Return);
        QVERIFY(!w.isVisible());
        SaveGames::set_data_dir_for_tests(QString());
    }

    // A round's start writes the autosave; closing mid-match writes it and
    // closes at once; the next run's title continues from it.
    void the_autosave_keeps_the_match_through_closing_the_window()
    {
        QTemporaryDir saves;
        SaveGames::set_data_dir_for_tests(saves.path());
        Pacing::set_scale(0);
        MatchState at_close;
        {
            TestServices s;
            use_reachable_setup(Faction::COUP);
            GameWindow w;
            w.resize(1280, 720);
            w.show();
            QTest::ignoreMessage(QtInfoMsg, "[存档] 已自动保存（第1回合）");
            w.enter(ScreenId::Match);
            auto *screen = qobject_cast<MatchScreen *>(w.current_screen());
            MatchController *c = screen->controller();
            c->ai_decide = [](Faction) { return AIAction{}; };
            QVERIFY(SaveGames::entry(SaveGames::AUTOSAVE).resumable);
            QCOMPARE(SaveGames::entry(SaveGames::AUTOSAVE).label.left(15), QStringLiteral("自动存档 — 第1回合 政变方"));
            QVERIFY(!c->has_unsaved_actions()); // 主菜单 counts the autosave as a save
            // Through round 1: the card, then both sides end their turns.
            RandomService::queue({0});
            c->play_card(0);
            Pacing::run_until_idle();
            QTest::ignoreMessage(QtInfoMsg, "[存档] 已自动保存（第2回合）");
            for (int i = 0; i < 4 && c->state().round == 1; ++i) {
                c->close_popups(); // the player reads the round's event and closes it
                if (!c->ai_to_move()) c->give_command(HudCommand::END_TURN);
                Pacing::run_until_idle();
            }
            QCOMPARE(c->state().round, 2);
            QCOMPARE(SaveGames::entry(SaveGames::AUTOSAVE).label.left(11), QStringLiteral("自动存档 — 第2回合"));
            RandomService::queue({0});
            c->play_card(0);
            Pacing::run_until_idle();
            QVERIFY(c->has_unsaved_actions());
            at_close = SaveRecord::at_sound_point(c->state());
            QVERIFY(w.close()); // no question: the autosave holds the match
            QVERIFY(!ConfirmDialog::open_on(screen));
        }
        // The next run.
        TestServices s;
        GameWindow w;
        w.resize(1280, 720);
        w.show();
        w.enter(ScreenId::Title);
        auto *title = w.current_screen();
        QAbstractButton *go_on = button(title, QStringLiteral("继续游戏"));
        QVERIFY(go_on);
        QVERIFY(go_on->y() < button(title, QStringLiteral("开始游戏"))->y());
        QTest::ignoreMessage(QtInfoMsg, "[存档] 继续对局：自动存档，第2回合");
        left_click(go_on);
        QCoreApplication::processEvents(); // the switch waits for the click to finish
        auto *screen = qobject_cast<MatchScreen *>(w.current_screen());
        QVERIFY(screen);
        const MatchState &resumed = screen->controller()->state();
        QVERIFY(resumed.round == 2);
        QCOMPARE(resumed.locations, at_close.locations);
        QCOMPARE(resumed.hands, at_close.hands);
        QCOMPARE(resumed.action_points, at_close.action_points);
        QCOMPARE(resumed.step, at_close.step);
        SaveGames::set_data_dir_for_tests(QString());
    }

    void the_window_builds_the_match_screen()
    {
        TestServices s;
        GameSettings::instance().coup_placement = {{3, 4}, {5, 3}, {11, 3}};
        GameWindow w;
        w.resize(1280, 720);
        w.show();
        w.enter(ScreenId::Match);
        auto *screen = qobject_cast<MatchScreen *>(w.current_screen());
        QVERIFY(screen);
        QVERIFY(screen->started());
        QCOMPARE(screen->size(), QSize(1280, 720));
        QCOMPARE(screen->controller()->state().phase, Phase::DRAW);
    }
};

VALDMORA_TEST(TestMatchScreen)
#include "test_match_screen.moc"
