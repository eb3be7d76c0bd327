// A whole match setup and one round played by keys alone, from the title to
// the second round, through the window as a player meets it; and what a
// screen reader finds on the way.
#include <QAccessible>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include "core/game_settings.h"
#include "core/pacing.h"
#include "core/random_service.h"
#include "map/map_renderer.h"
#include "match/match_controller.h"
#include "match/save_games.h"
#include "recording_sound.h"
#include "screen_test_util.h"
#include "screens/character_card_panel.h"
#include "screens/character_select.h"
#include "screens/coup_placement.h"
#include "screens/event_schedule.h"
#include "screens/game_window.h"
#include "screens/match_screen.h"
#include "test_registry.h"
#include "test_services.h"
#include "ui/framed_panel.h"
#include "ui/game_hud.h"
#include "ui/hud_buttons.h"
#include "ui/overlay_confirm.h"
#include "ui/overlay_event_popup.h"
#include "ui/overlay_layer.h"

namespace {
// Two scenarios drive a real GameWindow with synthetic input and read the outcome back from the
// controller's state, the map's focused_node and the accessibility tree. Keys go to whichever
// widget holds the focus, so a screen that loses track of it fails at the next step. Both tests
// set up services and the random seed first, then the save folder or match settings, and only then
// create, show and activate the window before entering a screen.
struct Keyboard {
    GameWindow &w;
    // The focus is looked up afresh for each press, since the previous key may have moved it or
    // changed the screen; with no focus the window itself gets the key. Pending events run before
    // returning, so callers can check the result at once.
    void key(int k, Qt::KeyboardModifiers mods = {})
    {
        QWidget *at = QApplication::focusWidget();
        QTest::keyClick(at ? at : &w, Qt::Key(k), mods);
        QCoreApplication::processEvents();
    }
    // Tab until `target` holds the focus.
    bool tab_to(QWidget *target)
    {
        // The cap of 60 presses turns an unreachable target into a false result instead of an
        // endless loop. A target that already has the focus costs no Tab.
        for (int i = 0; i < 60 && !target->hasFocus(); ++i) key(Qt::Key_Tab);
        return target->hasFocus();
    }
    bool reach(ScreenId id)
    {
        // A screen change may need several turns of the event loop, so this polls up to 100 times
        // and stops as soon as the screen is there.
        for (int i = 0; i < 100 && w.current_id() != id; ++i) QCoreApplication::processEvents();
        return w.current_id() == id;
    }
};

// Qt owns the returned interface, so callers must not delete it.
QAccessibleInterface *iface(QObject *o) { return QAccessible::queryAccessibleInterface(o); }
}

class TestKeyboardOnly : public QObject {
    Q_OBJECT
private slots:
    void a_whole_setup_and_a_round_without_the_mouse()
    {
        TestServices s;
        RecordingSound sound;
        RandomService::seed(7);
        // No save and no record: a first match, which the tutorial is offered before.
        QTemporaryDir data;
        SaveGames::set_data_dir_for_tests(data.path());
        // Declared after the folder and before the window, so on leaving, the window goes first,
        // then the path is put back, then the folder is removed. It also runs when a failed
        // QVERIFY returns early.
        struct Reset {
            ~Reset() { SaveGames::set_data_dir_for_tests(QString()); }
        } reset;
        GameWindow w;
        w.resize(1280, 720);
        w.show();
        // QApplication::focusWidget() reports the focus of the active window, which key() relies
        // on.
        QApplication::setActiveWindow(&w);
        w.enter(ScreenId::Title);
        Keyboard kb{w};

        QVERIFY(kb.tab_to(button(w.current_screen(), QStringLiteral("开始游戏"))));
        kb.key(Qt::Key_Return);
        // The offer starts on its safe answer: Enter plays without the tutorial.
        QVERIFY(ConfirmDialog::open_on(w.current_screen()));
        kb.key(Qt::Key_Return);
        QVERIFY(kb.reach(ScreenId::FactionSelect));
        auto *coup = w.current_screen()->findChild<QWidget *>(QStringLiteral("ChooseFaction_%1").arg(faction_value(Faction::COUP)));
        QVERIFY(kb.tab_to(coup));
        QCOMPARE(iface(coup)->text(QAccessible::Name), QStringLiteral("选择政变方"));
        kb.key(Qt::Key_Return);
        QVERIFY(kb.reach(ScreenId::CharacterSelect));

        auto *chars = qobject_cast<CharacterSelectScreen *>(w.current_screen());
        QVERIFY(kb.tab_to(chars->card_panel(0)));
        // No Tab comes between these three presses: each must land on whatever holds the focus
        // after the one before.
        kb.key(Qt::Key_Return); // turned over
        kb.key(Qt::Key_Return); // 选择此角色
        kb.key(Qt::Key_Return); // 确认选择
        QVERIFY(kb.reach(ScreenId::EventSchedule));

        auto *events = qobject_cast<EventScheduleScreen *>(w.current_screen());
        // Each pass picks card i, then puts it in slot i, so the four passes fill four different
        // rounds.
        for (int i = 0; i < 4; ++i) {
            QVERIFY(kb.tab_to(events->event_card(i)));
            kb.key(Qt::Key_Space);
            QVERIFY(kb.tab_to(events->round_slot(i)));
            kb.key(Qt::Key_Space);
        }
        QCOMPARE(events->event_schedule().size(), size_t(4));
        QVERIFY(kb.tab_to(button(events, QStringLiteral("确认安排"))));
        kb.key(Qt::Key_Return);
        QVERIFY(kb.reach(ScreenId::CoupPlacement));

        auto *deploy = qobject_cast<CoupPlacementScreen *>(w.current_screen());
        const int total = deploy->total_units();
        QVERIFY(kb.tab_to(deploy->plus_button(0)));
        // One press per unit puts the whole force on the first place, without tabbing back to the
        // button in between.
        for (int i = 0; i < total; ++i) kb.key(Qt::Key_Space);
        QVERIFY(kb.tab_to(deploy->confirm_button()));
        kb.key(Qt::Key_Return);
        QVERIFY(kb.reach(ScreenId::Match));

        auto *match = qobject_cast<MatchScreen *>(w.current_screen());
        QVERIFY(match);
        for (int i = 0; i < 100 && !match->started(); ++i) QCoreApplication::processEvents();
        MatchController &c = *match->controller();
        // A reference to the live state, so the checks below see each change without fetching it
        // again.
        const MatchState &st = c.state();
        // The tree a screen reader walks: the map's fourteen places.
        QAccessibleInterface *map = iface(match->map_renderer());
        QCOMPARE(map->role(), QAccessible::Grouping);
        QCOMPARE(map->childCount(), 14);

        // Round 1's event popup holds the keyboard from the first moment: Enter closes it.
        auto *popup = qobject_cast<EventPopup *>(OverlayLayer::top_of(match));
        QVERIFY(popup);
        QCOMPARE(iface(popup)->role(), QAccessible::Dialog);
        // isAncestorOf() is false for the widget itself, hence the second test for a popup that
        // holds the focus directly.
        QVERIFY(popup->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == popup);
        kb.key(Qt::Key_Return);
        QVERIFY(!OverlayLayer::top_of(match));

        // The duel: a card by its number.
        QCOMPARE(st.step, MatchStep::CHOOSING_CARD);
        kb.key(Qt::Key_1);
        QVERIFY(st.step != MatchStep::CHOOSING_CARD);

        // Until the round is over: close whatever pops up, let the computer
        // think, and on the player's turn march once, then end the turn.
        bool marched = false;
        // Each pass does one thing and looks again, popups first because an open one takes the
        // keys. At 0.5 seconds a pass, 400 passes allow at most 200 seconds of paced time; if they
        // run out, the round check after the loop fails.
        for (int guard = 0; guard < 400 && st.round == 1; ++guard) {
            if (OverlayLayer::top_of(match)) {
                kb.key(Qt::Key_Return);
                continue;
            }
            const bool my_turn = st.step == MatchStep::ACTING && st.turn_holder == Faction::COUP;
            if (!my_turn) {
                Pacing::advance(0.5);
                continue;
            }
            if (!marched) {
                QVERIFY(kb.tab_to(match->game_hud()->button(HudCommand::MARCH)));
                kb.key(Qt::Key_Return);
                QCOMPARE(st.step, MatchStep::CHOOSING_ORIGIN);
                kb.key(Qt::Key_Right); // the first origin
                const int from = match->map_renderer()->focused_node;
                QVERIFY(from >= 0);
                // The map's accessible children are indexed by place number, so the ringed node's
                // number finds its child directly.
                QVERIFY(map->child(from)->state().focused);
                kb.key(Qt::Key_Return);
                QCOMPARE(st.step, MatchStep::CHOOSING_TARGET);
                kb.key(Qt::Key_Right); // the first place it may go
                const int to = match->map_renderer()->focused_node;
                QVERIFY(map->child(to)->text(QAccessible::Name).endsWith(QStringLiteral("可行军")));
                kb.key(Qt::Key_Return);
                QCOMPARE(st.step, MatchStep::TARGET_CHOSEN);
                QCOMPARE(c.pending_to(), to);
                kb.key(Qt::Key_Return); // 确 认
                QVERIFY(!c.is_moving());
                marched = true;
                // Back to the top rather than straight to ending the turn, in case the march
                // raised a popup.
                continue;
            }
            QVERIFY(kb.tab_to(match->game_hud()->button(HudCommand::END_TURN)));
            kb.key(Qt::Key_Return);
        }
        // Without this, a round that ended before the player could act would still pass the round
        // check.
        QVERIFY(marched);
        QCOMPARE(st.round, 2);
        QVERIFY(sound.count("click") > 20);
    }

    void enter_confirms_a_target_the_mouse_picked()
    {
        TestServices s;
        RandomService::seed(11);
        // The setup screens are skipped here, so their choices are written by hand before the
        // match screen is entered.
        GameSettings &gs = GameSettings::instance();
        gs.player_faction = Faction::COUP;
        gs.player_character_id = QStringLiteral("coup_sharov");
        gs.ai_character_id = QStringLiteral("gov_krysh");
        gs.event_schedule.clear();
        gs.ai_event_schedule.clear();
        // All ten units stand on place 5, the origin pressed below; places 3 and 11 get none.
        gs.coup_placement = {{3, 0}, {5, 10}, {11, 0}};
        GameWindow w;
        w.resize(1280, 720);
        w.show();
        QApplication::setActiveWindow(&w);
        w.enter(ScreenId::Match);
        Keyboard kb{w};
        auto *match = qobject_cast<MatchScreen *>(w.current_screen());
        for (int i = 0; i < 100 && !match->started(); ++i) QCoreApplication::processEvents();
        MatchController &c = *match->controller();
        const MatchState &st = c.state();
        // Every card in the player's hand is a 5 and every one in the computer's a 2, so the duel
        // goes to the player whichever cards are played.
        c.state().hands[1] = {5, 5, 5};
        c.state().hands[0] = {2, 2, 2};
        // The HUD still shows the hand that was dealt, so it is given the replaced one.
        match->game_hud()->show_hand(c.state().hands[1]);
        RandomService::queue({0});
        kb.key(Qt::Key_1);
        Pacing::advance(2.0);
        QCOMPARE(st.turn_holder, Faction::COUP);
        QCOMPARE(st.step, MatchStep::ACTING);

        // An attack from 纳诺机场: the keyboard rings one target, the mouse picks another.
        QVERIFY(kb.tab_to(match->game_hud()->button(HudCommand::ATTACK)));
        kb.key(Qt::Key_Return);
        MapRenderer *map = match->map_renderer();
        map->press_location(5);
        QCOMPARE(st.step, MatchStep::CHOOSING_TARGET);
        // A copy, so it keeps the candidates as they were before the picks below.
        const std::vector<int> targets = c.selection_candidates();
        QVERIFY(targets.size() >= 2);
        kb.key(Qt::Key_Right);
        const int ringed = map->focused_node;
        int clicked = -1;
        // The last candidate other than the ringed one wins: with 4, 6 and 8 on offer and 4
        // ringed, clicked ends as 8; with 8 ringed, as 6. At least two candidates are needed, or
        // clicked could stay -1 and index out of range.
        for (int t : targets)
            if (t != ringed) clicked = t;
        // Node positions are in the map's coordinates while the click goes to the match screen, so
        // the point is mapped across.
        QTest::mouseClick(match, Qt::LeftButton, {}, map->mapTo(match, map->node_positions()[size_t(clicked)].toPoint()));
        QCOMPARE(c.pending_to(), clicked);
        QCOMPARE(map->focused_node, -1); // one selection: the keyboard's ring gives way
        QVERIFY(iface(map)->child(clicked)->text(QAccessible::Name).endsWith(QStringLiteral("已选为目标")));
        kb.key(Qt::Key_Return); // confirms the mouse's target, not the ringed one
        QVERIFY(!c.is_moving());
        QVERIFY(!st.log.empty());
        // The log shows where the attack really went, which the pending target alone would not
        // prove.
        QCOMPARE(st.log.back().to, clicked);
    }
};

VALDMORA_TEST(TestKeyboardOnly)
#include "test_keyboard_only.moc"
