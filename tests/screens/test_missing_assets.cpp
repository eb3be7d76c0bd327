/*
 * Runs the title, character and placement screens while a NoAssets object is alive, and checks
 * that each still draws its fallback and still takes clicks. Each case creates its services and
 * NoAssets before the screen, shows it at 1280x720, then clicks real buttons or reads pixels from
 * a grab. The save directory and the game settings are shared between cases, so they are set
 * before the screen that uses them is built.
 */
#include <QTest>

#include "core/game_settings.h"
#include "match/save_games.h"
#include "screen_test_util.h"
#include "screens/character_card_panel.h"
#include "screens/character_select.h"
#include "screens/coup_map_preview.h"
#include "screens/coup_placement.h"
#include "screens/title_panels.h"
#include "screens/title_screen.h"
#include "ui/overlay_confirm.h"
#include "test_registry.h"
#include "test_services.h"
#include "ui/styled_button.h"

// Every image of the setup screens is optional: without it the screen still
// draws its fallback and still works.
class TestMissingAssets : public QObject {
    Q_OBJECT
private slots:
    void delete_button_keeps_its_word()
    {
        TestServices s;
        NoAssets none;
        QTemporaryDir saves;
        // The temporary directory is declared before the screen, so it is still there until the
        // screen has been destroyed.
        SaveGames::set_data_dir_for_tests(saves.path());
        MatchState none_begun;
        none_begun.setup() = GameSettings::instance().setup();
        QVERIFY(SaveGames::write_slot(1, SaveGames::build_save_data(none_begun)));
        FakeHost host;
        TitleScreen screen(host);
        screen.resize(1280, 720);
        screen.show();
        left_click(button(&screen, QStringLiteral("读取存档")));
        // The object name ends in the slot number, so this is the button of the slot written
        // above.
        auto *del = screen.load_list()->findChild<DeleteButton *>(QStringLiteral("DeleteButton_1"));
        QVERIFY(del);
        QVERIFY(!del->has_image());
        QVERIFY(shows_text(del, QStringLiteral("删除")));
        left_click(del);
        auto *ask = ConfirmDialog::open_on(&screen);
        QVERIFY(ask);
        left_click(ask->accept_button());
        QVERIFY(!SaveGames::slot_file_exists(1));
        SaveGames::set_data_dir_for_tests(QString());
    }

    void character_cards_work_on_a_bare_window()
    {
        TestServices s;
        NoAssets none;
        FakeHost host;
        CharacterSelectScreen screen(host);
        screen.resize(1280, 720);
        screen.show();
        left_click(screen.card_panel(0));
        left_click(button(&screen, QStringLiteral("选择此角色")));
        QVERIFY(button(&screen, QStringLiteral("确认选择"))->isEnabled());
    }

    void preview_without_map_keeps_markers()
    {
        TestServices s;
        NoAssets none;
        FakeHost host;
        // Set before the screen is built; this character brings the 12 units checked at the end.
        GameSettings::instance().player_character_id = QStringLiteral("coup_druzhin");
        CoupPlacementScreen screen(host);
        screen.resize(1280, 720);
        screen.show();
        QVERIFY(!screen.map_preview()->has_map_image());
        const QImage img = screen.map_preview()->grab().toImage();
        // The dark fill where the map would be, the red disc on each entry point.
        QCOMPARE(img.pixelColor(640, 300).rgb(), QColor::fromRgbF(0.04f, 0.04f, 0.1f).rgb());
        for (int loc : {3, 5, 11}) {
            // The disc must reach 12 pixels above its point. The limits allow for shading yet rule
            // out the dark fill, whose channels are near 10, 10 and 25.
            const QColor c = img.pixelColor(CoupMapPreview::fitted_point(loc).toPoint() + QPoint(0, -12));
            QVERIFY2(c.red() > 150 && c.green() < 100, qPrintable(c.name()));
        }
        QCOMPARE(screen.total_units(), 12);
    }
};

VALDMORA_TEST(TestMissingAssets)
#include "test_missing_assets.moc"
