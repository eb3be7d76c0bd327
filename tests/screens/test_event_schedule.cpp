/*
 * Drives the event scheduling screen with synthetic clicks and drag events and checks the card
 * row, the slots, the log and the schedules that confirming writes to the shared game settings. A
 * fixture writes the side to that record first and builds the screen afterwards. Schedules are
 * compared by the address of a card in the event database. The computer's scheduling and
 * deployment are also called directly with queued random numbers, so that exact results can be
 * asserted, while the seeded runs through the confirm button check totals and minimums.
 */
#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <set>

#include "core/event_database.h"
#include "core/game_settings.h"
#include "core/random_service.h"
#include "recording_sound.h"
#include "screen_test_util.h"
#include "screens/event_schedule.h"
#include "test_registry.h"
#include "test_services.h"
#include "ui/framed_panel.h"
#include "ui/styled_button.h"

namespace {
// The services, the sound and the host are declared before the screen, so they exist when it is
// built and outlive it: members are destroyed in reverse order. Moving the screen up would leave
// it with a host that is already gone at teardown.
struct Fixture {
    TestServices s;
    RecordingSound sound;
    FakeHost host;
    std::unique_ptr<EventScheduleScreen> screen;
    explicit Fixture(Faction f, const QString &ai_character = QString())
    {
        // Both values go into the shared record before the screen is built, because the screen is
        // handed nothing but the host. The default empty id is written too, so a character left in
        // the record does not reach this fixture's test.
        GameSettings::instance().player_faction = f;
        GameSettings::instance().ai_character_id = ai_character;
        screen = std::make_unique<EventScheduleScreen>(host);
        screen->resize(1280, 720);
        screen->show();
    }
    // Slot positions are 0..3 from left to right.
    void place(int card, int slot)
    {
        // The card has to be pressed first: a slot press places the card selected at that moment.
        // With a slot that is already filled, the same two presses swap the cards.
        left_click(screen->event_card(card));
        left_click(screen->round_slot(slot));
    }
    void fill_all()
    {
        // Card i goes to slot i, so after confirming, drawn_events()[i] belongs to the side's
        // round number i, counted from 0. The schedule test relies on this pairing.
        for (int i = 0; i < 4; ++i) place(i, i);
    }
    StyledButton *confirm() { return static_cast<StyledButton *>(button(screen.get(), QStringLiteral("确认安排"))); }
};

// Compares addresses, so the pool has to be the database's own vector, taken by reference. A copy
// of the pool holds the same cards at other addresses and would give false for each of them.
bool in_pool(const EventCard *ev, const std::vector<EventCard> &pool)
{
    for (const auto &c : pool)
        if (&c == ev) return true;
    return false;
}
}

// Qt Test runs the private slots as tests, except that a slot whose name ends in _data fills the
// table for the test of the same name, which then runs once per row and reads its values with
// QFETCH.
class TestEventSchedule : public QObject {
    Q_OBJECT
private slots:
    // The coup side plans rounds 1 to 4 and the government rounds 6 to 9; round 5 is in neither
    // row. Slot i stands for round 1 + i or 6 + i.
    void deals_four_distinct_cards_of_own_side_data()
    {
        QTest::addColumn<int>("faction");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("coup") << int(Faction::COUP)
                              << QStringList{"第1回合", "第2回合", "第3回合", "第4回合"};
        QTest::newRow("government") << int(Faction::GOVERNMENT)
                                    << QStringList{"第6回合", "第7回合", "第8回合", "第9回合"};
    }
    void deals_four_distinct_cards_of_own_side()
    {
        QFETCH(int, faction);
        QFETCH(QStringList, labels);
        // The braces matter: with round brackets this line would declare a function named fx that
        // takes a Faction, instead of building the fixture.
        Fixture fx{Faction(faction)};
        const auto &db = EventDatabase::instance();
        const auto &pool = faction == int(Faction::COUP) ? db.get_coup_events() : db.get_government_events();
        const auto &drawn = fx.screen->drawn_events();
        QCOMPARE(int(drawn.size()), 4);
        QCOMPARE(int(std::set<const EventCard *>(drawn.begin(), drawn.end()).size()), 4);
        for (const EventCard *ev : drawn) {
            QVERIFY(in_pool(ev, pool));
            QVERIFY(shows_text(fx.screen.get(), ev->name));
        }
        for (int i = 0; i < 4; ++i) {
            QVERIFY(shows_text(fx.screen->round_slot(i), labels[i]));
            QCOMPARE(fx.screen->slot_label(i)->text(), QStringLiteral("（空）"));
        }
        QVERIFY(!fx.confirm()->isEnabled());
    }

    void placing_rules()
    {
        Fixture fx(Faction::COUP);
        const auto drawn = fx.screen->drawn_events();
        // No card selected: the slot stays empty.
        left_click(fx.screen->round_slot(0));
        QCOMPARE(fx.screen->slot_label(0)->text(), QStringLiteral("（空）"));
        QVERIFY(fx.screen->event_schedule().empty());
        QCOMPARE(fx.sound.played, QStringList{"click"});

        // Selecting highlights one card; pressing another moves the highlight.
        left_click(fx.screen->event_card(0));
        left_click(fx.screen->event_card(2));
        QCOMPARE(fx.screen->selected_card_index(), 2);
        QCOMPARE(fx.screen->event_card(2)->frame_style().modulate.rgb(), UITheme::TINT_SELECTED.rgb());
        QVERIFY(fx.screen->event_card(0)->frame_style().modulate.rgb() != UITheme::TINT_SELECTED.rgb());

        left_click(fx.screen->round_slot(1));
        QCOMPARE(fx.screen->slot_label(1)->text(), drawn[2]->name);
        QVERIFY(!fx.screen->event_card(2)->isVisible());
        QCOMPARE(fx.screen->selected_card_index(), -1);
        for (int i : {0, 1, 3})
            QVERIFY(fx.screen->event_card(i)->frame_style().modulate.rgb() != UITheme::TINT_SELECTED.rgb());
        // Without a new press on a card, the next slot press places nothing.
        left_click(fx.screen->round_slot(0));
        QCOMPARE(fx.screen->slot_label(0)->text(), QStringLiteral("（空）"));

        // A selected card pressed onto a filled slot swaps with the card there.
        left_click(fx.screen->event_card(3));
        left_click(fx.screen->round_slot(1));
        QCOMPARE(fx.screen->slot_label(1)->text(), drawn[3]->name);
        QCOMPARE(fx.screen->event_schedule().size(), size_t(1));
        // The schedule is keyed by round, not by slot: slot 1 on the coup side is round 1 + 1 = 2.
        QCOMPARE(fx.screen->event_schedule().at(2), drawn[3]);
        QCOMPARE(fx.screen->selected_card_index(), -1);
        // One click per press so far: slot 0, card 0, card 2, slot 1, slot 0 again, card 3, slot
        // 1, which makes 7.
        QCOMPARE(fx.sound.count("click"), 7);
        QVERIFY(!fx.screen->event_card(3)->isVisible());
        QVERIFY(fx.screen->event_card(2)->isVisible());
    }

    void filled_slot_shows_the_rule_and_gives_the_card_back()
    {
        Fixture fx(Faction::COUP);
        QCoreApplication::processEvents();
        const auto drawn = fx.screen->drawn_events();
        QList<QPoint> card_at;
        for (int i = 0; i < 4; ++i) card_at << fx.screen->event_card(i)->pos();
        QVERIFY(!fx.screen->slot_rule_label(0)->isVisible());

        fx.place(1, 0);
        QCoreApplication::processEvents();
        QCOMPARE(fx.screen->slot_label(0)->text(), drawn[1]->name);
        QCOMPARE(fx.screen->slot_rule_label(0)->text(), drawn[1]->description);
        QVERIFY(fx.screen->slot_rule_label(0)->isVisible());
        // The other cards stay where they were: the next click lands on a card, not a gap.
        for (int i : {0, 2, 3}) QCOMPARE(fx.screen->event_card(i)->pos(), card_at[i]);

        // With nothing selected a press on the filled slot takes the card back, to its own place.
        left_click(fx.screen->round_slot(0));
        QCoreApplication::processEvents();
        QVERIFY(fx.screen->event_schedule().empty());
        QCOMPARE(fx.screen->slot_label(0)->text(), QStringLiteral("（空）"));
        QVERIFY(!fx.screen->slot_rule_label(0)->isVisible());
        QVERIFY(fx.screen->event_card(1)->isVisible());
        QCOMPARE(fx.screen->event_card(1)->pos(), card_at[1]);
        QCOMPARE(fx.screen->selected_card_index(), -1);

        // Taking back after all four were placed disables confirm again; the log
        // follows the order in which the slots were last filled.
        fx.fill_all();
        QVERIFY(fx.confirm()->isEnabled());
        left_click(fx.screen->round_slot(1));
        QVERIFY(!fx.confirm()->isEnabled());
        // Taking card 1 back and placing it again moves round 2 from second place to last, which
        // gives the order 1, 3, 4, 2 below.
        fx.place(1, 1);
        LogCapture log;
        left_click(fx.confirm());
        QCOMPARE(log.lines.mid(1, 4), (QStringList{QStringLiteral("  第1回合: ") + drawn[0]->name,
                                                    QStringLiteral("  第3回合: ") + drawn[2]->name,
                                                    QStringLiteral("  第4回合: ") + drawn[3]->name,
                                                    QStringLiteral("  第2回合: ") + drawn[1]->name}));
    }

    // Offscreen, QDrag::exec cannot be driven by synthetic mouse input, so the
    // drop goes through the slot's own drag-enter and drop handlers with the
    // data a dragged card carries.
    void dropping_a_card_on_a_slot_places_it()
    {
        Fixture fx(Faction::GOVERNMENT);
        const auto drawn = fx.screen->drawn_events();
        FramedPanel *slot = fx.screen->round_slot(2);
        auto drop = [&](int card) {
            // card_mime() gives a bare pointer that this lambda owns. The events keep the pointer
            // without owning it, so the data must live until both have been sent.
            std::unique_ptr<QMimeData> mime(EventScheduleScreen::card_mime(card));
            const QPoint at = slot->rect().center();
            QDragEnterEvent enter(at, Qt::MoveAction, mime.get(), Qt::LeftButton, {});
            QApplication::sendEvent(slot, &enter);
            if (!enter.isAccepted()) return false;
            QDropEvent dropped(at, Qt::MoveAction, mime.get(), Qt::LeftButton, {});
            QApplication::sendEvent(slot, &dropped);
            return dropped.isAccepted();
        };
        QVERIFY(drop(3));
        QCOMPARE(fx.screen->event_schedule().at(8), drawn[3]);
        QCOMPARE(fx.screen->slot_label(2)->text(), drawn[3]->name);
        QCOMPARE(fx.screen->slot_rule_label(2)->text(), drawn[3]->description);
        QVERIFY(!fx.screen->event_card(3)->isVisible());
        QCOMPARE(fx.sound.count("click"), 1);
        // A placed card cannot be dropped again, and foreign data is refused.
        QVERIFY(!drop(3));
        QVERIFY(!drop(7));
        {
            QMimeData text;
            // Card 0 is still in the row, so the number itself would be acceptable. What has to be
            // refused is plain text in place of the card data.
            text.setText(QStringLiteral("0"));
            QDragEnterEvent enter(slot->rect().center(), Qt::MoveAction, &text, Qt::LeftButton, {});
            QApplication::sendEvent(slot, &enter);
            QVERIFY(!enter.isAccepted());
        }
        // Dropped on a filled slot, a card takes the place and the other goes back to the row.
        QVERIFY(drop(0));
        QCOMPARE(fx.screen->event_schedule().size(), size_t(1));
        QCOMPARE(fx.screen->event_schedule().at(8), drawn[0]);
        QVERIFY(fx.screen->event_card(3)->isVisible());
        QVERIFY(!fx.screen->event_card(0)->isVisible());
    }

    void pressing_and_moving_a_card_starts_a_drag()
    {
        Fixture fx(Faction::COUP);
        QWidget *card = fx.screen->event_card(1);
        QTest::mousePress(card, Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(fx.screen->selected_card_index(), 1);
        QVERIFY(card->findChildren<QDrag *>().isEmpty());
        // Offscreen the drag ends at once with nothing accepted.
        QMouseEvent move(QEvent::MouseMove, QPointF(60, 40), card->mapToGlobal(QPointF(60, 40)), Qt::NoButton,
                         Qt::LeftButton, {});
        // The left button is reported as held, and the pointer has gone 40 + 20 = 60 pixels from
        // the press at (20, 20), well past Qt's default drag distance.
        QApplication::sendEvent(card, &move);
        // Looked up right after the move, before the event loop runs again, because Qt disposes of
        // a finished QDrag by itself.
        const auto drags = card->findChildren<QDrag *>();
        QCOMPARE(drags.size(), 1);
        QCOMPARE(fx.screen->card_from_mime(drags.first()->mimeData()), 1);
        QVERIFY(fx.screen->event_schedule().empty());
        QVERIFY(card->isVisible());
    }

    void confirm_enabled_only_at_four()
    {
        Fixture fx(Faction::GOVERNMENT);
        for (int i = 0; i < 3; ++i) fx.place(i, i);
        QVERIFY(!fx.confirm()->isEnabled());
        left_click(fx.confirm());
        QVERIFY(fx.host.switches.empty());
        fx.place(3, 3);
        QVERIFY(fx.confirm()->isEnabled());
        QCOMPARE(fx.confirm()->current_text_color(), UITheme::text_gold);
    }

    void emptied_card_row_keeps_the_layout_still()
    {
        Fixture fx(Faction::COUP);
        QCoreApplication::processEvents();
        // Hidden widgets normally give up their space in a Qt layout. With all four cards placed
        // the row is empty, and without reserved room the slots and the confirm button would jump.
        const QPoint slot_at = fx.screen->round_slot(0)->pos();
        const QPoint confirm_at = fx.confirm()->pos();
        fx.fill_all();
        QCoreApplication::processEvents();
        QCOMPARE(fx.screen->round_slot(0)->pos(), slot_at);
        QCOMPARE(fx.confirm()->pos(), confirm_at);
    }

    void log_follows_fill_order()
    {
        Fixture fx(Faction::GOVERNMENT);
        const auto drawn = fx.screen->drawn_events();
        // Rounds 9, 6, 8, 7 are slot positions 3, 0, 2, 1.
        fx.place(0, 3);
        fx.place(1, 0);
        fx.place(2, 2);
        fx.place(3, 1);
        LogCapture log;
        left_click(fx.confirm());
        // For a government player, confirming also deploys the computer's coup units, which logs a
        // line of its own, so just the first five lines are compared.
        QCOMPARE(log.lines.mid(0, 5), (QStringList{QStringLiteral("[事件安排] 政府方 事件安排完成:"),
                                                    QStringLiteral("  第9回合: ") + drawn[0]->name,
                                                    QStringLiteral("  第6回合: ") + drawn[1]->name,
                                                    QStringLiteral("  第8回合: ") + drawn[2]->name,
                                                    QStringLiteral("  第7回合: ") + drawn[3]->name}));
    }

    void confirm_writes_both_schedules_data()
    {
        QTest::addColumn<int>("faction");
        QTest::newRow("coup player") << int(Faction::COUP);
        QTest::newRow("government player") << int(Faction::GOVERNMENT);
    }
    void confirm_writes_both_schedules()
    {
        QFETCH(int, faction);
        const bool coup = faction == int(Faction::COUP);
        Fixture fx{Faction(faction)};
        auto &gs = GameSettings::instance();
        const auto &db = EventDatabase::instance();
        // Left from an earlier match: replaced whole.
        gs.ai_event_schedule = {{5, &db.get_coup_events()[0]}, {coup ? 1 : 6, &db.get_coup_events()[1]}};
        gs.event_schedule = {{5, &db.get_coup_events()[0]}};
        fx.fill_all();
        left_click(fx.confirm());

        const std::vector<int> mine = coup ? std::vector<int>{1, 2, 3, 4} : std::vector<int>{6, 7, 8, 9};
        const std::vector<int> theirs = coup ? std::vector<int>{6, 7, 8, 9} : std::vector<int>{1, 2, 3, 4};
        const auto &their_pool = coup ? db.get_government_events() : db.get_coup_events();
        QCOMPARE(gs.event_schedule.size(), size_t(4));
        for (size_t i = 0; i < 4; ++i) QCOMPARE(gs.event_schedule.at(mine[i]), fx.screen->drawn_events()[i]);
        // The leftovers sat at round 5 and at a round of the player's own, 1 or 6, so keeping them
        // would give 6 entries here.
        QCOMPARE(gs.ai_event_schedule.size(), size_t(4));
        std::set<const EventCard *> distinct;
        for (int r : theirs) {
            QVERIFY(gs.ai_event_schedule.count(r));
            QVERIFY(in_pool(gs.ai_event_schedule.at(r), their_pool));
            distinct.insert(gs.ai_event_schedule.at(r));
        }
        QCOMPARE(distinct.size(), size_t(4));
        // Comparing the whole list also proves that there was one switch. A coup player goes on to
        // deploy; a government player goes straight to the match, as the computer has deployed
        // already.
        QCOMPARE(fx.host.switches, std::vector<ScreenId>{coup ? ScreenId::CoupPlacement : ScreenId::Match});
        // Only the computer's coup deployment writes the entry points.
        QCOMPARE(gs.coup_placement.empty(), coup);
    }

    void ai_schedule_follows_the_shuffle()
    {
        TestServices s;
        // Fisher-Yates over 8 indices draws index(8), index(7), ..., index(2): queue
        // zeros and each step swaps with the front.
        RandomService::queue({0, 0, 0, 0, 0, 0, 0});
        // The argument is the player's side, so the computer schedules coup cards for rounds 1 to
        // 4.
        EventScheduleScreen::_ai_schedule_events(Faction::GOVERNMENT);
        auto &gs = GameSettings::instance();
        const auto &pool = EventDatabase::get_coup_events();
        // [0..7] -> swap(7,0) -> [7,1..6,0] -> swap(6,0) -> [6,1..5,7,0] ... ends [1,2,3,4,5,6,7,0].
        QCOMPARE(gs.ai_event_schedule.at(1), &pool[1]);
        QCOMPARE(gs.ai_event_schedule.at(2), &pool[2]);
        QCOMPARE(gs.ai_event_schedule.at(3), &pool[3]);
        QCOMPARE(gs.ai_event_schedule.at(4), &pool[4]);
    }

    // Each of the three entry points starts with 1 unit, and each remaining unit goes where a draw
    // says: 0 for location 3, 1 for 5, 2 for 11. Twelve units leave 9 draws and ten leave 7. In
    // the second row 1 is drawn three times and 2 four times, which gives 1, 1 + 3 = 4 and 1 + 4 =
    // 5.
    void ai_deployment_data()
    {
        QTest::addColumn<QString>("ai_character");
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QList<int>>("counts");
        QTest::newRow("druzhin: 12") << QStringLiteral("coup_druzhin") << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0}
                                     << QList<int>{10, 1, 1};
        QTest::newRow("others: 10") << QStringLiteral("coup_sharov") << QList<int>{2, 1, 2, 1, 2, 1, 2}
                                    << QList<int>{1, 4, 5};
        QTest::newRow("no character: 10") << QString() << QList<int>{1, 1, 1, 1, 1, 1, 1} << QList<int>{1, 8, 1};
    }
    void ai_deployment()
    {
        QFETCH(QString, ai_character);
        QFETCH(QList<int>, draws);
        QFETCH(QList<int>, counts);
        TestServices s;
        auto &gs = GameSettings::instance();
        gs.ai_character_id = ai_character;
        gs.coup_placement = {{3, 9}, {5, 9}, {11, 9}};
        for (int d : draws) RandomService::queue_value(d);
        LogCapture log;
        EventScheduleScreen::_ai_deploy_coup();
        QCOMPARE(gs.coup_placement, (std::map<int, int>{{3, counts[0]}, {5, counts[1]}, {11, counts[2]}}));
        QCOMPARE(RandomService::queued_count(), 0);
        QCOMPARE(log.lines, QStringList{QStringLiteral("[部署] AI政变方自动部署: 皮亚港=%1, 纳诺机场=%2, 奥里亚南站=%3")
                                            .arg(counts[0])
                                            .arg(counts[1])
                                            .arg(counts[2])});
    }

    void ai_deployment_through_confirm_data()
    {
        QTest::addColumn<QString>("ai_character");
        QTest::addColumn<int>("total");
        QTest::newRow("coup_druzhin") << QStringLiteral("coup_druzhin") << 12;
        QTest::newRow("coup_oleshko") << QStringLiteral("coup_oleshko") << 10;
    }
    void ai_deployment_through_confirm()
    {
        QFETCH(QString, ai_character);
        QFETCH(int, total);
        for (int seed = 1; seed <= 5; ++seed) {
            Fixture fx(Faction::GOVERNMENT, ai_character);
            // Seeded after the four cards were dealt, so the seed governs the draws made from here
            // on, among them the deployment.
            RandomService::seed(std::uint64_t(seed));
            fx.fill_all();
            left_click(fx.confirm());
            const auto &cp = GameSettings::instance().coup_placement;
            QCOMPARE(cp.size(), size_t(3));
            QVERIFY(cp.at(3) >= 1 && cp.at(5) >= 1 && cp.at(11) >= 1);
            QCOMPARE(cp.at(3) + cp.at(5) + cp.at(11), total);
        }
    }
};

// The class with Q_OBJECT stands in a .cpp file, so its moc file is included below, once the class
// is complete; without it the meta-object code would be missing at link time.
VALDMORA_TEST(TestEventSchedule)
#include "test_event_schedule.moc"
