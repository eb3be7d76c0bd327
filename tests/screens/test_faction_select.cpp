#include <QTest>

#include "core/game_settings.h"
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
        auto &gs = GameSettings::instance();
        // Left over from an earlier match of the run: must survive this screen.
        gs.player_faction = Faction(1 - faction);
        gs.player_character_id = QStringLiteral("gov_krysh");
        gs.coup_placement = {{3, 4}};
        FakeHost host;
        FactionSelectScreen screen(host);
        screen.resize(1280, 720);
        screen.show();

        const auto choose = left_to_right(&screen, buttons_with_text(&screen, QStringLiteral("选择")));
        QCOMPARE(choose.size(), 2);
        left_click(choose[card]);
        QCOMPARE(int(gs.player_faction), faction);
        QCOMPARE(sound.played, QStringList{"click"});
        QCOMPARE(host.switches, std::vector<ScreenId>{ScreenId::CharacterSelect});
        QCOMPARE(gs.player_character_id, QStringLiteral("gov_krysh"));
        QCOMPARE(gs.coup_placement, (std::map<int, int>{{3, 4}}));
    }

    void missing_tokens_show_faction_squares()
    {
        TestServices s;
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
