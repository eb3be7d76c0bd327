/*
 * Drives the screen where the player turns up one of three face-down cards, picks it and confirms,
 * with mouse clicks sent through QTest. The steps must come in order: the pick button is not
 * visible until a card is turned, and confirm stays disabled until the pick. Results are read from
 * the shared GameSettings, the host's list of switches, the click sounds and the log. The flash
 * runs on the Pacing clock and the computer's choice is queued in RandomService, so neither
 * depends on real time or chance.
 */
#include <QLabel>
#include <QTest>

#include "core/character_database.h"
#include "core/game_settings.h"
#include "core/pacing.h"
#include "core/random_service.h"
#include "recording_sound.h"
#include "screen_test_util.h"
#include "screens/character_card_panel.h"
#include "screens/character_select.h"
#include "test_registry.h"
#include "test_services.h"
#include "ui/styled_button.h"

namespace {
// Members are destroyed in reverse order, so the screen goes first, while the host and services it
// was built on still exist.
struct Fixture {
    TestServices s;
    RecordingSound sound;
    FakeHost host;
    std::unique_ptr<CharacterSelectScreen> screen;
    explicit Fixture(Faction f)
    {
        // Set before the screen is built, because the title and the roster dealt both depend on
        // it.
        GameSettings::instance().player_faction = f;
        screen = std::make_unique<CharacterSelectScreen>(host);
        screen->resize(1280, 720);
        screen->show();
    }
    CharacterCardPanel *panel(int i) { return screen->card_panel(i); }
    // Null unless exactly one visible button has this text; the cast passes null through. It is
    // unchecked, so that button must really be a StyledButton.
    StyledButton *confirm() { return static_cast<StyledButton *>(button(screen.get(), QStringLiteral("确认选择"))); }
};
}

class TestCharacterSelect : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs the test of the same name once per row. The faction travels as an int and is
    // cast back when the Fixture is built.
    void deals_own_roster_face_down_data()
    {
        QTest::addColumn<int>("faction");
        QTest::addColumn<QString>("title");
        QTest::newRow("government") << int(Faction::GOVERNMENT) << QStringLiteral("选择你的角色 — 政府方");
        QTest::newRow("coup") << int(Faction::COUP) << QStringLiteral("选择你的角色 — 政变方");
    }
    void deals_own_roster_face_down()
    {
        QFETCH(int, faction);
        QFETCH(QString, title);
        Fixture fx{Faction(faction)};
        QVERIFY(shows_text(fx.screen.get(), title));
        QCOMPARE(int(fx.screen->characters().size()), 3);
        for (const auto &c : fx.screen->characters()) QCOMPARE(int(c.faction), faction);
        int marks = 0;
        // Each comparison adds 0 or 1, so the sum is the number of cards still showing their back.
        for (auto *l : fx.screen->findChildren<QLabel *>()) marks += l->text() == QLatin1String("?");
        QCOMPARE(marks, 3);
        QVERIFY(fx.confirm());
        QVERIFY(!fx.confirm()->isEnabled());
        QCOMPARE(fx.confirm()->visual_state(), StyledButton::Disabled);
        QCOMPARE(fx.confirm()->current_text_color(), UITheme::text_disabled);
    }

    // One repeated order proves nothing, so twelve visits must give at least two different ones.
    // If the six orders of three cards are equally likely, twelve equal deals have a chance of 1
    // in 6^11, about 363 million.
    void shuffle_varies_between_visits()
    {
        TestServices s;
        FakeHost host;
        QSet<QString> orders;
        for (int visit = 0; visit < 12; ++visit) {
            CharacterSelectScreen screen(host);
            QString order;
            for (const auto &c : screen.characters()) order += c.id + ' ';
            orders.insert(order);
        }
        QVERIFY(orders.size() > 1);
    }

    void only_the_first_card_clicked_is_revealed()
    {
        Fixture fx(Faction::GOVERNMENT);
        // Said before the flip: one flip chooses; after it, that the rest are locked.
        QVERIFY(fx.screen->hint_label()->text().contains(QStringLiteral("只能翻开一张")));
        left_click(fx.panel(1));
        QVERIFY(fx.panel(1)->is_revealed());
        QVERIFY(fx.screen->any_revealed());
        QVERIFY(fx.screen->hint_label()->text().contains(QStringLiteral("其余两张已锁定")));
        // The other two are inert, and a second click on the revealed one does nothing.
        left_click(fx.panel(0));
        left_click(fx.panel(2));
        left_click(fx.panel(1));
        QVERIFY(!fx.panel(0)->is_revealed());
        QVERIFY(!fx.panel(2)->is_revealed());
        // Four clicks were sent but one sound was played: the locked cards and the card already
        // turned stay silent too.
        QCOMPARE(fx.sound.count("click"), 1);
        // rgb() compares eight bits a channel, so finer rounding of the float colours does not
        // matter.
        QCOMPARE(fx.panel(0)->frame_style().modulate.rgb(), QColor::fromRgbF(0.08f, 0.08f, 0.14f).rgb());
        const CharacterCard &c = fx.screen->characters()[1];
        QVERIFY(shows_text(fx.panel(1), c.name));
        QVERIFY(shows_text(fx.panel(1), QStringLiteral("（%1）").arg(c.title)));
        QCOMPARE(buttons_with_text(fx.screen.get(), QStringLiteral("选择此角色")).size(), 1);
        // Revealing alone does not allow confirming.
        QVERIFY(!fx.confirm()->isEnabled());
    }

    // The flash starts at 1.5 and is back at 1.0 after 0.30 on the clock, so the first step of
    // 0.15 must land strictly between the two.
    void reveal_flashes_and_fades_on_the_pacing_clock()
    {
        Fixture fx(Faction::COUP);
        left_click(fx.panel(0));
        QCOMPARE(fx.panel(0)->flash_level(), 1.5);
        QCOMPARE(fx.panel(0)->frame_style().brightness, 1.5);
        Pacing::advance(0.15);
        QVERIFY(fx.panel(0)->flash_level() < 1.5 && fx.panel(0)->flash_level() > 1.0);
        Pacing::advance(0.15);
        QCOMPARE(fx.panel(0)->flash_level(), 1.0);
    }

    // The queued draw acts as an index into the opposing roster: for a government player 1 gives
    // coup_druzhin and 2 gives coup_oleshko.
    void pick_then_confirm_writes_both_characters_data()
    {
        QTest::addColumn<int>("faction");
        QTest::addColumn<int>("ai_draw");
        QTest::addColumn<QString>("ai_id");
        QTest::newRow("government meets druzhin") << int(Faction::GOVERNMENT) << 1 << QStringLiteral("coup_druzhin");
        QTest::newRow("government meets oleshko") << int(Faction::GOVERNMENT) << 2 << QStringLiteral("coup_oleshko");
        QTest::newRow("coup meets krysh") << int(Faction::COUP) << 1 << QStringLiteral("gov_krysh");
        QTest::newRow("coup meets voinov") << int(Faction::COUP) << 0 << QStringLiteral("gov_voinov");
    }
    void pick_then_confirm_writes_both_characters()
    {
        QFETCH(int, faction);
        QFETCH(int, ai_draw);
        QFETCH(QString, ai_id);
        Fixture fx{Faction(faction)};
        left_click(fx.panel(2));
        auto *pick = button(fx.screen.get(), QStringLiteral("选择此角色"));
        left_click(pick);
        QCOMPARE(fx.screen->selected_index(), 2);
        QVERIFY(fx.confirm()->isEnabled());
        QCOMPARE(fx.confirm()->current_text_color(), UITheme::text_gold);
        // Once a pick is made, the cards not picked have a lighter tint than when merely locked:
        // for the government 0.12, 0.12, 0.21 instead of 0.08, 0.08, 0.14.
        const QColor dim = faction == int(Faction::GOVERNMENT) ? QColor::fromRgbF(0.12f, 0.12f, 0.21f)
                                                               : QColor::fromRgbF(0.21f, 0.09f, 0.09f);
        QCOMPARE(fx.panel(0)->frame_style().modulate.rgb(), dim.rgb());
        // The picked panel: gold frame, 1.1 bright.
        Pacing::run_until_idle();
        // Read after the clock has run out, since the reveal's flash starts at 1.5 and would hide
        // the settled value.
        QCOMPARE(fx.panel(2)->frame_style().brightness, 1.1);
        // Picking again repeats the same pick.
        left_click(pick);
        QCOMPARE(fx.screen->selected_index(), 2);

        // The deal is shuffled, so the expected character is taken from the screen and not from a
        // fixed id.
        const CharacterCard mine = fx.screen->characters()[2];
        const CharacterCard *ai = CharacterDatabase::get_character_by_id(ai_id);
        QVERIFY(ai);
        LogCapture log;
        // Queued right before the click that uses it, so that no earlier draw can take it.
        RandomService::queue({ai_draw});
        left_click(fx.confirm());
        auto &gs = GameSettings::instance();
        QCOMPARE(gs.player_character_id, mine.id);
        QCOMPARE(gs.ai_character_id, ai_id);
        QCOMPARE(log.lines, (QStringList{QStringLiteral("[角色选择] 玩家选择: %1 (%2)").arg(mine.name, mine.title),
                                          QStringLiteral("[角色选择] AI 选择: %1 (%2)").arg(ai->name, ai->title)}));
        QCOMPARE(fx.host.switches, std::vector<ScreenId>{ScreenId::EventSchedule});
    }
};

// The Q_OBJECT class is defined in a source file, so its moc output has to be included after it.
VALDMORA_TEST(TestCharacterSelect)
#include "test_character_select.moc"
