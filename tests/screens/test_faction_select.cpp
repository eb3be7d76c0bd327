/*
 * Checks the side selection screen: what a press writes to the shared setup record, what is left
 * alone there, and what the cards show. The strength chosen on the screen is kept in the
 * preferences and travels through the setup record into a match, while the preferred rules decide
 * both the record's rules flag and the win rates shown. Two tests put the opposite value into the
 * record before the press, so that a screen that writes nothing is caught.
 */
#include <QTest>

#include <QTemporaryDir>

#include "core/game_settings.h"
#include "core/match_state.h"
#include "core/settings.h"
#include "recording_sound.h"
#include "screen_test_util.h"
#include "screens/faction_select.h"
#include "test_registry.h"
#include "test_services.h"

class TestFactionSelect : public QObject {
    Q_OBJECT
private slots:
    void select_writes_only_the_faction_data()
    {
        QTest::addColumn<int>("card");
        QTest::addColumn<int>("faction");
        QTest::newRow("government, left") << 0 << int(Faction::GOVERNMENT);
        QTest::newRow("coup, right") << 1 << int(Faction::COUP);
    }
    void select_writes_only_the_faction()
    {
        QFETCH(int, card);
        QFETCH(int, faction);
        TestServices s;
        RecordingSound sound;
        // The record starts with the opposite side, so a press that writes nothing fails the
        // check. 1 - faction gives that side as long as the two values are 0 and 1.
        auto &gs = GameSettings::instance();
        // Left over from an earlier match of the run: must survive this screen.
        gs.player_faction = Faction(1 - faction);
        gs.player_character_id = QStringLiteral("gov_krysh");
        gs.coup_placement = {{3, 4}};
        FakeHost host;
        FactionSelectScreen screen(host);
        screen.resize(1280, 720);
        screen.show();

        // Both cards have a button with the same text, so position tells them apart: index 0 is
        // the left one, the government.
        const auto choose = left_to_right(&screen, buttons_with_text(&screen, QStringLiteral("选择")));
        QCOMPARE(choose.size(), 2);
        left_click(choose[card]);
        QCOMPARE(int(gs.player_faction), faction);
        QCOMPARE(sound.played, QStringList{"click"});
        QCOMPARE(host.switches, std::vector<ScreenId>{ScreenId::CharacterSelect});
        QCOMPARE(gs.player_character_id, QStringLiteral("gov_krysh"));
        QCOMPARE(gs.coup_placement, (std::map<int, int>{{3, 4}}));
    }

    // Three strengths, normal first chosen; the one picked goes into the
    // setup record with the side, from there into the match, and is
    // remembered for the next visit. Each card shows what every strength won
    // against the normal computer with that side taken.
    void the_strength_chosen_reaches_the_match()
    {
        TestServices s;
        RecordingSound sound;
        QTemporaryDir dir;
        // The screen reads and writes this object, as the check on prefs after the press shows,
        // and its file lies in a temporary folder. The folder is declared first, so it outlives
        // the preferences.
        Settings prefs;
        prefs.open(dir.filePath("Valdmora.conf"));
        auto &gs = GameSettings::instance();
        FakeHost host;
        {
            // Lives in its own block, so the first screen is gone before the match takes the setup
            // and a second screen is opened.
            FactionSelectScreen screen(host);
            screen.resize(1280, 720);
            screen.show();
            QCOMPARE(screen.chosen_strength(), AIStrength::NORMAL);
            for (const char *name : {"简单", "普通", "困难", "专家"})
                QCOMPARE(buttons_with_text(&screen, QString::fromUtf8(name)).size(), 1);
            for (Faction f : {Faction::GOVERNMENT, Faction::COUP}) {
                auto *card = screen.findChild<QWidget *>(QStringLiteral("FactionCard_%1").arg(faction_value(f)));
                auto *rates = card->findChild<QLabel *>(QStringLiteral("StrengthRates"));
                QVERIFY(rates);
                // Whose chances: the computer's, on the side the player leaves it.
                QVERIFY2(rates->text().startsWith(
                             QStringLiteral("对手电脑（%1）的胜率").arg(faction_display_name(opposing_side(f)))),
                         qPrintable(rates->text()));
                // The rate is shown with no decimals, so a value such as 41.6 would read 42%. The
                // last % of the pattern has no digit after it and stays as it is.
                for (AIStrength d : ALL_STRENGTHS)
                    QVERIFY2(rates->text().contains(QStringLiteral("%1 %2%").arg(ai_strength_name(d)).arg(
                                 FactionSelectScreen::measured_win_rate(d, f), 0, 'f', 0)),
                             qPrintable(rates->text()));
            }
            left_click(buttons_with_text(&screen, QStringLiteral("困难")).first());
            QCOMPARE(prefs.difficulty(), AIStrength::HARD);
            left_click(left_to_right(&screen, buttons_with_text(&screen, QStringLiteral("选择")))[1]);
        }
        QCOMPARE(gs.player_faction, Faction::COUP);
        QCOMPARE(gs.ai_strength, AIStrength::HARD);
        MatchState match;
        // take_setup() is the step that carries the strength from the record into the match; the
        // press on the screen reached just the record and the preferences.
        match.take_setup(gs);
        QCOMPARE(match.ai_strength, AIStrength::HARD);

        // Not shown or resized: the remembered strength is there as soon as the screen is built.
        FactionSelectScreen again(host);
        QCOMPARE(again.chosen_strength(), AIStrength::HARD);
        // The harder the computer, the more it wins, on either side, by either rules.
        for (bool classic : {false, true})
            for (Faction f : {Faction::GOVERNMENT, Faction::COUP}) {
                // The comparisons are strict, so two strengths with equal rates fail too. The
                // loops cover both sides under both rule sets, four chains in all.
                QVERIFY(FactionSelectScreen::measured_win_rate(AIStrength::EASY, f, classic)
                        < FactionSelectScreen::measured_win_rate(AIStrength::NORMAL, f, classic));
                QVERIFY(FactionSelectScreen::measured_win_rate(AIStrength::NORMAL, f, classic)
                        < FactionSelectScreen::measured_win_rate(AIStrength::HARD, f, classic));
                QVERIFY(FactionSelectScreen::measured_win_rate(AIStrength::HARD, f, classic)
                        < FactionSelectScreen::measured_win_rate(AIStrength::EXPERT, f, classic));
            }
    }

    // Under 经典规则 the cards show what the strengths won by those rules.
    void the_rates_follow_the_rules_preferred()
    {
        TestServices s;
        RecordingSound sound;
        Settings::instance().set_rules(Settings::RuleSet::Classic);
        FakeHost host;
        FactionSelectScreen screen(host);
        auto *card = screen.findChild<QWidget *>(QStringLiteral("FactionCard_%1").arg(faction_value(Faction::COUP)));
        const QString text = card->findChild<QLabel *>(QStringLiteral("StrengthRates"))->text();
        QVERIFY2(text.contains(QStringLiteral("困难 %1%").arg(
                     FactionSelectScreen::measured_win_rate(AIStrength::HARD, Faction::COUP, true), 0, 'f', 0)),
                 qPrintable(text));
        // With equal rates the text check above would pass whichever rules the card used, so the
        // two values must differ for it to mean anything.
        QVERIFY(FactionSelectScreen::measured_win_rate(AIStrength::HARD, Faction::COUP, true)
                != FactionSelectScreen::measured_win_rate(AIStrength::HARD, Faction::COUP, false));
    }

    void select_takes_the_rules_preference_data()
    {
        QTest::addColumn<bool>("classic");
        QTest::newRow("full") << false;
        QTest::newRow("classic") << true;
    }
    void select_takes_the_rules_preference()
    {
        // A new match is set up under the rules preferred now, whatever the last one used.
        QFETCH(bool, classic);
        TestServices s;
        RecordingSound sound;
        Settings::instance().set_rules(classic ? Settings::RuleSet::Classic : Settings::RuleSet::Full);
        // The opposite flag stands in the record first, so a press that leaves it untouched fails.
        GameSettings::instance().classic_rules = !classic;
        FakeHost host;
        FactionSelectScreen screen(host);
        screen.resize(1280, 720);
        screen.show();
        left_click(left_to_right(&screen, buttons_with_text(&screen, QStringLiteral("选择")))[0]);
        QCOMPARE(GameSettings::instance().classic_rules, classic);
    }

    void missing_tokens_show_faction_squares()
    {
        TestServices s;
        // Has to exist before the screen, so that the images are already missing when the cards
        // are built.
        NoAssets none;
        FakeHost host;
        FactionSelectScreen screen(host);
        screen.resize(1280, 720);
        screen.show();
        for (Faction f : {Faction::GOVERNMENT, Faction::COUP}) {
            auto *card = screen.findChild<QWidget *>(QStringLiteral("FactionCard_%1").arg(faction_value(f)));
            QVERIFY(card);
            auto *token = card->findChild<QLabel *>(QStringLiteral("Token"));
            QVERIFY(token);
            QCOMPARE(token->size(), QSize(96, 96));
            // The token is rendered as it would appear, and pixel (48, 48) is the middle of the 96
            // x 96 square, where the side's colour must show in place of an image.
            const QImage img = token->grab().toImage();
            QCOMPARE(img.pixelColor(48, 48).rgb(), FactionSelectScreen::faction_color(f).rgb());
        }
        QVERIFY(shows_text(&screen, QStringLiteral("政府方")));
        QVERIFY(shows_text(&screen, QStringLiteral("夺取权力，颠覆秩序")));
        QVERIFY(shows_text(&screen, QStringLiteral("选择阵营后将进入角色选择")));
    }
};

VALDMORA_TEST(TestFactionSelect)
#include "test_faction_select.moc"
