/*
 * Shows a GameHud on a MatchState without a match screen and checks what the player would see:
 * geometry, visible buttons, texts, colours and signals. ShownHud changes the state first and then
 * tells the HUD, and the tests read the result from the widgets. Layout work and deletions that Qt
 * puts off are run by hand with sendPostedEvents before positions or child widgets are checked.
 * Expected positions come from a map image of 1402 x 1122 that is scaled to fit the window, with a
 * bar on each side taking the rest of the width.
 */
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QSignalSpy>
#include <QTest>

#include "core/character_database.h"
#include "core/event_database.h"
#include "board_setup.h"
#include "core/match_state.h"
#include "core/map_data.h"
#include "core/game_settings.h"
#include "recording_sound.h"
#include "screens/match_screen.h"
#include "test_registry.h"
#include "test_services.h"
#include "ui/framed_panel.h"
#include "ui/game_hud.h"
#include "ui/goal_panel.h"
#include "ui/hud_buttons.h"
#include "ui/match_log_panel.h"
#include "ui/rich_label.h"

namespace {
// A HUD on its own match state, told of each change as the match screen
// tells it (MatchScreen::refresh).
struct ShownHud {
    // Declared before hud, so it is destroyed after it: the HUD is given this object's address and
    // must not outlive it.
    MatchState st;
    GameHud hud;
    // The HUD is shown because isVisible() is false for any child of a hidden window, and the
    // button checks rely on it.
    ShownHud(int w = 1280, int h = 720)
    {
        hud.set_state(&st);
        hud.resize(w, h);
        hud.show();
    }
    void set_phase(Phase p)
    {
        // The state is written first, so that whatever the HUD reads from it while handling the
        // change is already the new phase.
        st.phase = p;
        hud.on_phase_changed(p);
    }
    void set_points(Faction f, int points)
    {
        st.points(f) = points;
        hud._update_display();
    }
    // Refreshes the goal panel alone; the readouts do not follow this call. With neutral set, the
    // record is flagged neutral although it may still name a controller.
    void set_location(int index, Faction controller, int units, bool neutral = false)
    {
        BoardSetup::set(st, index, controller, units, neutral);
        hud.goal_panel()->refresh();
    }
    // True only if the button and every widget above it are shown, so a button in a hidden group
    // counts as hidden.
    bool shown(HudCommand command) const { return hud.button(command)->isVisible(); }
};

QStringList label_texts_of(const QWidget *w)
{
    QStringList texts;
    for (const QLabel *l : w->findChildren<QLabel *>()) texts << l->text();
    return texts;
}

// The commands that come and go with the phase. CONFIRM is left out because it is shown on
// request, and SAVE and MENU because they stay in every phase tested.
const HudCommand ACTION_COMMANDS[] = {HudCommand::PLAY_CARD, HudCommand::MARCH, HudCommand::ATTACK,
                                     HudCommand::INFLUENCE, HudCommand::END_TURN};
}

class TestHud : public QObject {
    Q_OBJECT
private slots:
    void layout_at_1280x720()
    {
        TestServices s;
        ShownHud v;
        // The height decides the scale here: 720 / 1122 = 0.6417. The map is then 1402 * 0.6417 =
        // 899.7 wide, and each bar gets (1280 - 899.7) / 2 = 190.2.
        QVERIFY(qAbs(v.hud.layout_scale() - 0.6417) < 0.0001);
        QVERIFY(qAbs(v.hud.map_width() - 899.7) < 0.05);
        QVERIFY(qAbs(v.hud.bar_width() - 190.2) < 0.05);
        v.hud.show_message(QStringLiteral("已取消"));
        // The message line is 400 wide about the middle (640 - 200 = 440) and starts at a tenth of
        // the height, 72.
        QCOMPARE(v.hud.dice_label->geometry(), QRect(440, 72, 400, 50));

        // The bars are narrower than the panels need: the panels keep their
        // width and lie over the map's edge, each against its side of the window.
        QCOMPARE(v.hud.left_panel()->geometry(), QRect(0, 0, GameHud::PANEL_MIN_WIDTH, 720));
        QCOMPARE(v.hud.right_panel()->geometry(), QRect(1280 - GameHud::PANEL_MIN_WIDTH, 0, GameHud::PANEL_MIN_WIDTH, 720));
        for (auto *b : v.hud.findChildren<HudButton *>()) QVERIFY(b->width() >= 170);
    }

    void layout_follows_a_resize_at_once()
    {
        TestServices s;
        ShownHud v;
        v.hud.resize(1920, 1080);
        const double scale = 1080.0 / 1122.0;
        // About (1920 - 1349.5) / 2 = 285.2, so the panel is 285 wide: here the bar has room for
        // the panel and sets its width.
        const double bar = (1920 - 1402 * scale) / 2;
        QCOMPARE(v.hud.layout_scale(), scale);
        QCOMPARE(v.hud.left_panel()->width(), int(bar));
        // QRect::right() is left + width - 1, so a panel that touches the edge of a 1920 wide
        // window ends at 1919.
        QCOMPARE(v.hud.right_panel()->geometry().right(), 1919);
        QCOMPARE(v.hud.dice_label->geometry().topLeft(), QPoint(int(std::lround(960 - 200)), 108));

        // The window has the image's own size, so the scale is 1 and the map fills the width. The
        // panel must then keep its minimum width and not shrink to 0 with the bar.
        v.hud.resize(1402, 1122); // no bars at all
        QCOMPARE(v.hud.bar_width(), 0.0);
        QCOMPARE(v.hud.left_panel()->width(), GameHud::PANEL_MIN_WIDTH);
    }

    // Windows of the usual wide shapes. (Squarer windows leave bars too narrow
    // for the buttons, and the panels then cover the map's edge.)
    void panels_keep_the_locations_in_sight_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::newRow("960x540") << 960 << 540;
        QTest::newRow("1280x720") << 1280 << 720;
        QTest::newRow("1920x1080") << 1920 << 1080;
    }
    void panels_keep_the_locations_in_sight()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        TestServices s;
        ShownHud v(w, h);
        // The hand is shown so that the card buttons take part in the width the right panel asks
        // for.
        v.hud.show_hand({5, 4, 3, 2});
        const MapFit fit = MapFit::compute(w, h);
        for (int i = 0; i < 14; ++i) {
            const double x = fit.to_view(MapData::image_point(i)).x();
            // Keeps 22 pixels free on either side of each location's centre, so a panel may lie
            // over the map's edge but not over a token.
            QVERIFY2(v.hud.left_panel()->geometry().right() < x - 22, qPrintable(QString::number(i)));
            QVERIFY2(v.hud.right_panel()->geometry().left() > x + 22, qPrintable(QString::number(i)));
        }
        // Still wide enough for the buttons and the cards (narrower ones below 1280 x 720).
        const bool compact = w < 1280;
        QCOMPARE(v.hud.compact(), compact);
        for (auto *b : v.hud.findChildren<HudButton *>())
            QVERIFY(b->width() >= (compact ? GameHud::COMPACT_BUTTON_W : 170));
        QVERIFY(v.hud.right_panel()->width() >= (compact ? GameHud::COMPACT_PANEL_WIDTH : GameHud::PANEL_FLOOR_WIDTH));
    }

    void a_long_message_widens_about_the_middle()
    {
        TestServices s;
        ShownHud v;
        v.hud.show_message(QStringLiteral("政府方出5点 政变方出5点 → 政变方先手"));
        const QRect g = v.hud.dice_label->geometry();
        QVERIFY(g.width() > 400);
        // The line has to be at least as wide as its text in the current font, or the ends of the
        // message would be lost.
        QVERIFY(g.width() >= v.hud.dice_label->fontMetrics().horizontalAdvance(v.hud.dice_label->text()));
        // One pixel of play, because the centre of a whole-number rectangle with an even width
        // cannot lie exactly in the middle.
        QVERIFY(qAbs(g.center().x() - 640) <= 1);
        QVERIFY(v.hud.dice_label->isVisible());
    }

    void phase_decides_the_action_buttons_data()
    {
        QTest::addColumn<int>("phase");
        QTest::addColumn<bool>("play");
        QTest::addColumn<bool>("commands");
        // The card button belongs to DRAW alone and the four commands to ACTION alone; the other
        // three phases show neither, so the player cannot act in them.
        QTest::newRow("DRAW") << int(Phase::DRAW) << true << false;
        QTest::newRow("ACTION") << int(Phase::ACTION) << false << true;
        QTest::newRow("REVEAL") << int(Phase::REVEAL) << false << false;
        QTest::newRow("EVENT") << int(Phase::EVENT) << false << false;
        QTest::newRow("GAME_OVER") << int(Phase::GAME_OVER) << false << false;
    }
    void phase_decides_the_action_buttons()
    {
        QFETCH(int, phase);
        QFETCH(bool, play);
        QFETCH(bool, commands);
        TestServices s;
        ShownHud v;
        // Built for SETUP: nothing but save and menu.
        for (HudCommand t : ACTION_COMMANDS) QVERIFY(!v.shown(t));
        QVERIFY(!v.shown(HudCommand::CONFIRM));

        v.set_phase(Phase(phase));
        QCOMPARE(v.shown(HudCommand::PLAY_CARD), play);
        for (HudCommand t : {HudCommand::MARCH, HudCommand::ATTACK, HudCommand::INFLUENCE, HudCommand::END_TURN})
            QCOMPARE(v.shown(t), commands);
        QVERIFY(!v.shown(HudCommand::CONFIRM));
        QVERIFY(v.shown(HudCommand::SAVE));
        QVERIFY(v.shown(HudCommand::MENU));
        // No side has been set, so this also pins the government as the side named on a fresh
        // state.
        QCOMPARE(v.hud.phase_label()->text(), QStringLiteral("政府方 · ") + GameHud::phase_name(Phase(phase)));

        // Confirm answers to this call in every row's phase, not to the phase change before it,
        // which left it hidden.
        v.hud.show_confirm_button(true);
        QVERIFY(v.shown(HudCommand::CONFIRM));
    }

    // The message line moves off a place rather than cover it, and comes
    // back once the place is clear.
    void message_line_never_covers_a_place()
    {
        TestServices s;
        ShownHud v;
        v.hud.show_message(QStringLiteral("选择目标节点"));
        const QRect top = v.hud.dice_label->geometry();
        // A place of 100 x 40 inside the line of 400 x 50: 150 is taken off left and right, and 5
        // off top and bottom. The line cannot keep its position without covering it.
        const QRect place = top.adjusted(150, 5, -150, -5);
        v.hud.keep_clear_of({place});
        const QRect moved = v.hud.dice_label->geometry();
        QVERIFY(!moved.intersects(place));
        // Moving off the place must not push the line out of the window, change its size or put it
        // on the goal panel.
        QVERIFY(QRect(QPoint(0, 0), v.hud.size()).contains(moved));
        QCOMPARE(moved.size(), top.size());
        // Without this the next check could pass against a hidden panel that covers nothing.
        QVERIFY(v.hud.goal_panel()->isVisible());
        QVERIFY(!moved.intersects(v.hud.goal_panel()->geometry()));
        // A longer line is placed by the same rule.
        v.hud.show_message(QStringLiteral("完胜！3单位占领 国民公园 完胜！3单位占领 国民公园"));
        QVERIFY(!v.hud.dice_label->geometry().intersects(place));
        // The place is cleared first and the short text shown again after it. The long text had
        // widened the line, so both steps are needed before the first rectangle can come back.
        v.hud.keep_clear_of({});
        v.hud.show_message(QStringLiteral("选择目标节点"));
        QCOMPARE(v.hud.dice_label->geometry(), top);
    }

    // The label names the side that is to act, never the one that acted last.
    void phase_label_names_the_side_to_act_data()
    {
        QTest::addColumn<int>("phase");
        QTest::addColumn<QString>("label");
        // The coup player; the government acted last round and the coup won the initiative.
        QTest::newRow("the duel: the player picks") << int(Phase::DRAW) << "政变方 · 出牌阶段";
        QTest::newRow("the reveal: who opens") << int(Phase::REVEAL) << "政变方 · 揭示阶段";
        QTest::newRow("the action phase: the turn's holder") << int(Phase::ACTION) << "政府方 · 行动阶段";
    }
    void phase_label_names_the_side_to_act()
    {
        QFETCH(int, phase);
        QFETCH(QString, label);
        TestServices s;
        ShownHud v;
        auto &st = v.st;
        st.player_faction = Faction::COUP;
        st.turn_holder = Faction::COUP;
        // The government is set here alone, so a DRAW or REVEAL label that names it would be
        // reading current_faction, which at that point still tells who acted last.
        v.st.current_faction = Faction::GOVERNMENT;
        v.set_phase(Phase(phase));
        QCOMPARE(v.hud.phase_label()->text(), label);
    }

    // Through a match the left panel keeps its width and 结束回合 its place,
    // whatever the phase and the round's event; the right panel's buttons sit
    // at the bottom and the record (战报) takes the hand's room once it goes.
    void panels_keep_their_shape_through_a_match()
    {
        TestServices s;
        ShownHud v;
        auto &st = v.st;
        const auto &events = EventDatabase::instance();
        // The catalogue's own cards: the match state keeps pointers to them.
        std::vector<const EventCard *> all;
        // The loop variable must be a reference: the address of a copy would be dead after each
        // turn of the loop.
        for (const auto &e : events.get_coup_events()) all.push_back(&e);
        for (const auto &e : events.get_government_events()) all.push_back(&e);
        const auto by_length = [](const EventCard *a, const EventCard *b) {
            return a->name.size() + a->description.size() < b->name.size() + b->description.size();
        };
        // Two dereferences: min_element gives an iterator, and the element it stands on is itself
        // a pointer.
        const EventCard &shortest = **std::min_element(all.begin(), all.end(), by_length);
        const EventCard &longest = **std::max_element(all.begin(), all.end(), by_length);
        st.player_faction = Faction::GOVERNMENT;
        // The player's longest card comes in round 6 and the opponent's shortest in round 1. Both
        // are in the schedules before the panel is measured, so the width taken at the start has
        // to serve for both texts.
        st.event_schedule = {{6, &longest}};
        st.ai_event_schedule = {{1, &shortest}};
        const auto &roster = CharacterDatabase::instance();
        const CharacterCard gov = roster.get_government_characters().back();
        const CharacterCard coup = roster.get_coup_characters().back();
        v.hud.show_characters(gov.name, gov.title, gov.description, Faction::GOVERNMENT, coup.name, coup.title,
                              coup.description);
        auto where = [&](HudCommand command) {
            // Layout changes wait as posted events. Without running them the button would still
            // report its old position, and the comparisons would pass or fail by chance.
            QCoreApplication::sendPostedEvents();
            // Mapped to the HUD's own coordinates, because a position inside the parent would stay
            // the same if the whole group of buttons moved.
            return v.hud.button(command)->mapTo(&v.hud, QPoint(0, 0));
        };
        const auto event_text = [](int round, const EventCard &e) {
            return QStringLiteral("[color=#5599ff][政府] 第%1回合: %2[/color]\n[color=#ddddcc]%3[/color]")
                .arg(round)
                .arg(e.name, e.description);
        };

        v.hud.update_event_log(event_text(1, shortest));
        v.set_phase(Phase::DRAW);
        v.hud.show_hand({4, 3, 2});
        const int width = v.hud.left_panel()->width();
        const QPoint save = where(HudCommand::SAVE);
        // Measured while the hand is shown, to prove below that the record grows into the room the
        // hand leaves.
        const int log_with_hand = v.hud.match_log()->height();
        v.hud.hide_hand();
        QCOMPARE(where(HudCommand::SAVE), save);
        QVERIFY(v.hud.match_log()->height() > log_with_hand);

        v.set_phase(Phase::ACTION);
        const QPoint end_turn = where(HudCommand::END_TURN);
        v.hud.show_confirm_button(true);
        QCOMPARE(v.hud.left_panel()->width(), width);
        // The swap from the shortest to the longest text is the hardest moment for the panel:
        // neither its width nor the end-turn button may move.
        v.hud.update_event_log(event_text(6, longest));
        QCOMPARE(v.hud.left_panel()->width(), width);
        QCOMPARE(where(HudCommand::END_TURN), end_turn);
        QVERIFY(v.hud.left_needed_height(width) <= 720);
        // Back to DRAW and then to ACTION again: a position that drifted a little with each change
        // of phase would show up here.
        v.set_phase(Phase::DRAW);
        QCOMPARE(v.hud.left_panel()->width(), width);
        QCOMPARE(where(HudCommand::SAVE), save);
        v.set_phase(Phase::ACTION);
        QCOMPARE(where(HudCommand::END_TURN), end_turn);
    }

    void buttons_notify_after_the_click_cue_data()
    {
        QTest::addColumn<HudCommand>("command");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("action"); // false: a signal of its own
        QTest::addColumn<int>("phase");
        // Each row names a phase in which its button is on show: PLAY_CARD needs DRAW, the four
        // commands need ACTION, and the last three buttons need no phase of their own.
        QTest::newRow("出牌") << HudCommand::PLAY_CARD << "出牌" << true << int(Phase::DRAW);
        QTest::newRow("行军") << HudCommand::MARCH << "行军" << true << int(Phase::ACTION);
        QTest::newRow("进攻") << HudCommand::ATTACK << "进攻" << true << int(Phase::ACTION);
        QTest::newRow("施加影响") << HudCommand::INFLUENCE << "施加影响" << true << int(Phase::ACTION);
        QTest::newRow("结束回合") << HudCommand::END_TURN << "结束回合" << true << int(Phase::ACTION);
        QTest::newRow("确认") << HudCommand::CONFIRM << "确认" << false << int(Phase::ACTION);
        QTest::newRow("保存") << HudCommand::SAVE << "保存" << false << int(Phase::SETUP);
        QTest::newRow("设置") << HudCommand::SETTINGS << "设置" << false << int(Phase::SETUP);
        QTest::newRow("主菜单") << HudCommand::MENU << "主菜单" << false << int(Phase::SETUP);
    }
    void buttons_notify_after_the_click_cue()
    {
        QFETCH(HudCommand, command);
        QFETCH(QString, text);
        QFETCH(bool, action);
        QFETCH(int, phase);
        TestServices s;
        RecordingSound sound;
        ShownHud v;
        v.set_phase(Phase(phase));
        // Done for every row, as the phase alone does not bring up the confirm button.
        v.hud.show_confirm_button(true);
        QSignalSpy actions(&v.hud, &GameHud::action_requested);
        QSignalSpy confirm(&v.hud, &GameHud::confirm_requested);
        QSignalSpy save(&v.hud, &GameHud::save_requested);
        QSignalSpy settings(&v.hud, &GameHud::settings_requested);
        QSignalSpy menu(&v.hud, &GameHud::menu_requested);
        QStringList heard_at_signal;
        // Copies the list of sounds at the moment the signal arrives. Looking at it after the
        // click would show that the cue was played, but not that it came before the signal.
        connect(&v.hud, &GameHud::action_requested, this, [&] { heard_at_signal = sound.played; });

        HudButton *b = v.hud.button(command);
        QCOMPARE(b->text(), text);
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(sound.count(QStringLiteral("click")), 1);
        if (action) {
            QCOMPARE(actions.count(), 1);
            QCOMPARE(actions.at(0).at(0).value<HudCommand>(), command);
            QCOMPARE(heard_at_signal, QStringList{QStringLiteral("click")});
        } else {
            QCOMPARE(actions.count(), 0);
        }
        // Each of the four signals must stay silent for every other button, so a crossed
        // connection fails here even if the right signal was sent as well.
        QCOMPARE(confirm.count(), command == HudCommand::CONFIRM ? 1 : 0);
        QCOMPARE(save.count(), command == HudCommand::SAVE ? 1 : 0);
        QCOMPARE(settings.count(), command == HudCommand::SETTINGS ? 1 : 0);
        QCOMPARE(menu.count(), command == HudCommand::MENU ? 1 : 0);
    }

    void button_text_turns_gold_under_the_pointer()
    {
        TestServices s;
        ShownHud v;
        HudButton *b = v.hud.button(HudCommand::SAVE);
        QCOMPARE(b->current_text_color(), HudButton::TEXT);
        QCOMPARE(b->minimumSize(), QSize(170, 42));
        // The enter event is sent straight to the button, so the test does not depend on where the
        // real pointer is. The three positions are relative to the widget, to its window and to
        // the screen.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), b->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(b, &enter);
        QCOMPARE(b->current_text_color(), HudButton::TEXT_HOVER);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(b, &leave);
        QCOMPARE(b->current_text_color(), HudButton::TEXT);
    }

    void hand_list_cards_and_selection_data()
    {
        QTest::addColumn<int>("faction");
        QTest::addColumn<QColor>("color");
        QTest::newRow("government player") << int(Faction::GOVERNMENT) << QColor::fromRgbF(0.2f, 0.45f, 0.9f);
        QTest::newRow("coup player") << int(Faction::COUP) << QColor::fromRgbF(0.85f, 0.2f, 0.2f);
    }
    void hand_list_cards_and_selection()
    {
        QFETCH(int, faction);
        QFETCH(QColor, color);
        TestServices s;
        RecordingSound sound;
        ShownHud v;
        v.st.player_faction = Faction(faction);
        // The first hand is there to be replaced: if its cards stayed, the count below would be 5
        // and not 3.
        v.hud.show_hand({4, 4});
        v.hud.show_hand({5, 3, 2}); // replaces the earlier cards
        const auto &cards = v.hud.card_buttons();
        QCOMPARE(int(cards.size()), 3);
        QCOMPARE(cards[0]->text(), QStringLiteral("5 点"));
        QCOMPARE(cards[1]->text(), QStringLiteral("3 点"));
        QCOMPARE(cards[2]->text(), QStringLiteral("2 点"));
        QVERIFY(cards[0]->isVisible());
        const QColor normal = cards[0]->frame(StyledButton::Normal).modulate;
        // At rest the frame takes a quarter of the side's colour at 0.9 opacity: for the
        // government, blue is 0.9 * 0.25 = 0.225. The tolerance allows for colour channels stored
        // in whole steps.
        QVERIFY(qAbs(normal.redF() - color.redF() * 0.25) < 0.01);
        QVERIFY(qAbs(normal.blueF() - color.blueF() * 0.25) < 0.01);
        QVERIFY(qAbs(normal.alphaF() - 0.9) < 0.01);
        // Under the pointer the factor rises to 0.4: for the government, green is 0.45 * 0.4 =
        // 0.18, against 0.1125 at rest.
        QVERIFY(qAbs(cards[0]->frame(StyledButton::Hover).modulate.greenF() - color.greenF() * 0.4) < 0.01);

        QSignalSpy picked(&v.hud, &GameHud::card_selected);
        QTest::mouseClick(cards[1], Qt::LeftButton);
        QCOMPARE(picked.count(), 1);
        // The signal carries the card's index in the hand, not its points: the second card is
        // worth 3 and is reported as 1.
        QCOMPARE(picked.at(0).at(0).toInt(), 1);
        // The chosen card is brightened and the others are dimmed to half, so the choice stands
        // out by brightness as well as by its frame.
        QCOMPARE(cards[1]->tint(), (std::array<double, 3>{1.1, 1.1, 1.0}));
        QCOMPARE(cards[1]->frame(StyledButton::Normal).modulate, UITheme::TINT_SELECTED);
        QCOMPARE(cards[0]->tint(), (std::array<double, 3>{0.5, 0.5, 0.5}));
        QCOMPARE(cards[2]->tint(), (std::array<double, 3>{0.5, 0.5, 0.5}));
        QVERIFY(sound.played.isEmpty()); // cards play no click cue

        // The buttons are hidden but stay in the list, which is why cards[0] can still be read on
        // the next line.
        v.hud.hide_hand();
        QVERIFY(!cards[0]->isVisible());
    }

    // Buttons stay where they are when 确认 or the hand goes away, so the second
    // click of a double-click lands where the first one did, not on 结束回合,
    // 保 存 or 主菜单 that moved up into the freed room.
    void buttons_stay_put_when_confirm_or_hand_hides()
    {
        TestServices s;
        ShownHud v;
        auto where = [&](HudCommand command) {
            HudButton *b = v.hud.button(command);
            // Runs the waiting layout changes, so that the position is the one a second click
            // would meet.
            QCoreApplication::sendPostedEvents();
            return b->mapTo(&v.hud, QPoint(0, 0));
        };
        v.set_phase(Phase::DRAW);
        v.hud.show_hand({4, 3, 2});
        const QPoint save = where(HudCommand::SAVE);
        const QPoint menu = where(HudCommand::MENU);
        v.hud.hide_hand();
        // SAVE and MENU sit in the same panel as the hand and are the buttons that would move if
        // its room were given up.
        QCOMPARE(where(HudCommand::SAVE), save);
        QCOMPARE(where(HudCommand::MENU), menu);

        v.set_phase(Phase::ACTION);
        v.hud.show_confirm_button(true);
        const QPoint end_turn = where(HudCommand::END_TURN);
        const int left_width = v.hud.left_panel()->width();
        // The reference position was taken with confirm shown. Hiding it must leave its room empty
        // and keep the panel's width, or END_TURN would shift under the pointer.
        v.hud.show_confirm_button(false);
        QCOMPARE(where(HudCommand::END_TURN), end_turn);
        QCOMPARE(v.hud.left_panel()->width(), left_width);
        // Makes sure that the button did go away; had it stayed, the unchanged positions above
        // would prove nothing.
        QVERIFY(!v.hud.button(HudCommand::CONFIRM)->isVisible());
    }

    void characters_use_one_format_data()
    {
        QTest::addColumn<int>("p_faction");
        QTest::addColumn<QString>("p_hex");
        QTest::addColumn<QString>("a_hex");
        // The colours belong to the sides, not to the seats: the government is blue and the coup
        // red, so the two values swap when the player changes side.
        QTest::newRow("government player") << int(Faction::GOVERNMENT) << "4d8cff" << "ff4d4d";
        QTest::newRow("coup player") << int(Faction::COUP) << "ff4d4d" << "4d8cff";
    }
    void characters_use_one_format()
    {
        QFETCH(int, p_faction);
        QFETCH(QString, p_hex);
        QFETCH(QString, a_hex);
        TestServices s;
        ShownHud v;
        v.hud.show_characters(QStringLiteral("甲"), QStringLiteral("总统"), QStringLiteral("描述一"), Faction(p_faction),
                              QStringLiteral("乙"), QStringLiteral("上校"), QStringLiteral("描述二"));
        QCOMPARE(v.hud.player_character_label()->bbcode(),
                 QStringLiteral("[color=#%1]甲（总统）[/color]\n[color=#ffffff]描述一[/color]").arg(p_hex));
        QCOMPARE(v.hud.ai_character_label()->bbcode(),
                 QStringLiteral("[color=#%1]乙（上校）[/color]\n[color=#ffffff]描述二[/color]").arg(a_hex));

        // A second call replaces the panel; empty texts keep the format.
        v.hud.show_characters({}, {}, {}, Faction(p_faction), {}, {}, {});
        // The brackets and colour tags remain around empty texts, so the format does not depend on
        // what a character has to say.
        QCOMPARE(v.hud.player_character_label()->bbcode(),
                 QStringLiteral("[color=#%1]（）[/color]\n[color=#ffffff][/color]").arg(p_hex));
        // Replaced labels wait for a deferred delete and count as children until then. The test
        // runs no event loop of its own, so the deletion is asked for here, before the count.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(v.hud.left_panel()->findChildren<RichLabel *>().size(), 3); // two characters and the log
    }

    void event_log_is_replaced()
    {
        TestServices s;
        ShownHud v;
        v.hud.update_event_log(QStringLiteral("[color=#999999]第1回合 — 无事件[/color]"));
        v.hud.update_event_log(QStringLiteral("[color=#999999]第2回合 — 无事件[/color]"));
        // The plain text drops the colour tags, and equality with the second line alone shows that
        // the first was not kept above it.
        QCOMPARE(v.hud.event_log()->plain_text(), QStringLiteral("第2回合 — 无事件"));
        QCOMPARE(v.hud.event_log()->parentWidget()->objectName(), QStringLiteral("EventLogPanel"));
    }

    // The goal follows the board: every place of every set marked held by the
    // coup or not, a whole set said so; and the panel lies where no location
    // or its name is, between the side panels.
    void the_goal_follows_the_board_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::newRow("1280x720") << 1280 << 720;
        QTest::newRow("1920x1080") << 1920 << 1080;
    }
    void the_goal_follows_the_board()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        TestServices s;
        ShownHud v(w, h);
        // Another name for the same object, so each set_location below changes the board and
        // refreshes the goal panel that is read.
        auto &gm = v;
        BoardSetup::fresh(gm.st);
        for (auto [i, u] : MapData::INITIAL_NEUTRAL) gm.set_location(i, Faction::NEUTRAL, u, true);
        for (auto [i, u] : MapData::INITIAL_GOVERNMENT) gm.set_location(i, Faction::GOVERNMENT, u);
        const GoalPanel *goal = v.hud.goal_panel();
        // An empty circle is a place the coup does not hold, and the figure at the end counts held
        // places against the size of the set.
        QCOMPARE(goal->set_lines(), (QStringList{"① ○总统府 + ○广播电台　0/2", "② ○广播电台 + ○陆军总部 + ○警察厅　0/3",
                                                 "③ ○总统府 + ○圆厅议会　0/2"}));
        gm.set_location(0, Faction::COUP, 0); // held with no units
        // Places 0 and 4 are the whole first set, so its count gives way to the word for
        // controlled. The other two sets each contain one of them, which makes 1/3 and 1/2.
        gm.set_location(4, Faction::COUP, 2);
        QCOMPARE(goal->set_lines(), (QStringList{"① ●总统府 + ●广播电台　已控制", "② ●广播电台 + ○陆军总部 + ○警察厅　1/3",
                                                 "③ ●总统府 + ○圆厅议会　1/2"}));
        // The controller is still the coup and a unit is there, yet the neutral flag decides: the
        // first set falls from complete back to 1/2.
        gm.set_location(4, Faction::COUP, 1, true); // a flagged record is not held
        QCOMPARE(goal->set_lines().first(), QStringLiteral("① ●总统府 + ○广播电台　1/2"));
        QVERIFY(label_texts_of(goal).contains(GoalPanel::end_rule()));
        QVERIFY(GoalPanel::end_rule().contains(QStringLiteral("广播电台时掷骰，6点政变方胜")));

        const QRect g = goal->geometry();
        QVERIFY(QRect(0, 0, w, h).contains(g));
        QVERIFY(g.left() > v.hud.left_panel()->geometry().right());
        QVERIFY(g.right() < v.hud.right_panel()->geometry().left());
        const MapFit fit = MapFit::compute(w, h);
        for (int i = 0; i < 14; ++i) {
            // The token and, below it, the name.
            const QPointF c = fit.to_view(MapData::image_point(i));
            // Growing the panel by a margin and testing the centre is the same as keeping that
            // margin around each location. It is 40 at the top because the name hangs below its
            // token: a location 30 above the panel would have its name covered.
            QVERIFY2(!QRectF(g).adjusted(-24, -40, 24, 24).contains(c), qPrintable(QString::number(i)));
        }
    }

    void readouts_follow_the_board()
    {
        TestServices s;
        ShownHud v;
        auto &gm = v;
        QCOMPARE(v.hud.turn_label()->text(), QStringLiteral("回合 1 / 9"));
        QCOMPARE(v.hud.phase_label()->text(), QStringLiteral("政府方 · 部署阶段"));
        // Goes through set_points, which refreshes the readouts, so the new value shows without a
        // change of phase; the other side's must stay at 0.
        gm.set_points(Faction::COUP, 4);
        QCOMPARE(v.hud.coup_ap_label()->text(), QStringLiteral("政变 AP: 4"));
        QCOMPARE(v.hud.gov_ap_label()->text(), QStringLiteral("政府 AP: 0"));

        // The side to move alone does not refresh; the next phase change does.
        gm.st.round = 3;
        gm.st.current_faction = Faction::COUP;
        QCOMPARE(v.hud.phase_label()->text(), QStringLiteral("政府方 · 部署阶段"));
        // One phase change has to bring in everything that was waiting: the round, the side to
        // move and the phase itself.
        gm.set_phase(Phase::ACTION);
        QCOMPARE(v.hud.turn_label()->text(), QStringLiteral("回合 3 / 9"));
        QCOMPARE(v.hud.phase_label()->text(), QStringLiteral("政变方 · 行动阶段"));
        QCOMPARE(v.hud.phase_label()->palette().color(QPalette::WindowText), QColor::fromRgbF(1.0f, 0.3f, 0.3f)); // the coup's readout red, 5.4:1 on the panel
    }

    void longest_texts_fit_the_left_panel_at_1280x720()
    {
        TestServices s;
        ShownHud v;
        // The longest character of each side and the longest event card, in the
        // busiest phase (four commands and the confirm button shown).
        auto longest = [](const std::vector<CharacterCard> &cards) {
            // Title and description are added because both are shown. The card is returned as a
            // copy, so it does not depend on the list it came from.
            return *std::max_element(cards.begin(), cards.end(), [](const auto &a, const auto &b) {
                return a.description.size() + a.title.size() < b.description.size() + b.title.size();
            });
        };
        const auto &roster = CharacterDatabase::instance();
        const CharacterCard gov = longest(roster.get_government_characters());
        const CharacterCard coup = longest(roster.get_coup_characters());
        std::vector<EventCard> events = EventDatabase::get_coup_events();
        for (const auto &e : EventDatabase::get_government_events()) events.push_back(e);
        // Name and description together again, as the event panel prints both; two cards of the
        // same length would give the first.
        const EventCard ev = *std::max_element(events.begin(), events.end(), [](const auto &a, const auto &b) {
            return a.name.size() + a.description.size() < b.name.size() + b.description.size();
        });
        v.set_phase(Phase::ACTION);
        v.hud.show_confirm_button(true);
        v.hud.show_characters(gov.name, gov.title, gov.description, Faction::GOVERNMENT, coup.name, coup.title,
                              coup.description);
        v.hud.update_event_log(QStringLiteral("[color=#5599ff][政府] 第9回合: %1[/color]\n[color=#ddddcc]%2[/color]")
                                   .arg(ev.name, ev.description));
        // Runs the waiting layout work, so that the width read next already takes in the long
        // texts.
        QCoreApplication::sendPostedEvents();
        // The panel widens until all of it fits, staying clear of the garrison.
        QWidget *panel = v.hud.left_panel();
        // Asks for the height the contents need at the panel's actual width, so a text that is cut
        // off at the bottom would be noticed.
        QVERIFY2(v.hud.left_needed_height(panel->width()) <= 720, qPrintable(QString::number(panel->width())));
        // The garrison lies at x = 274 in the image: 274 * 0.6417 + 190.2 is about 366. Less 32
        // for its token, the panel has to end before 334.
        const double garrison_x = 274 * v.hud.layout_scale() + v.hud.bar_width();
        QVERIFY(panel->geometry().right() < garrison_x - 32);
        // Only the side with the long texts may widen; the right panel stays at its minimum and
        // covers no more of the map.
        QVERIFY(v.hud.right_panel()->width() == GameHud::PANEL_MIN_WIDTH);
    }
};

VALDMORA_TEST(TestHud)
#include "test_hud.moc"
