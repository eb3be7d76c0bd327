/*
 * Drives the screen where a coup player shares out a pool of units over three entry points, and
 * samples pixels of its map preview to check what is drawn. The plus and minus buttons move units
 * between the pool and an entry; the labels, the preview's counts and the enabled state of the
 * buttons must follow. Confirm opens when the pool is empty, stores the placement in GameSettings
 * and asks the host for the match. Buttons, labels and count arrays number the entries 0, 1 and 2,
 * while the map and the stored placement use locations 3, 5 and 11.
 */
#include <QTest>
#include <algorithm>

#include "core/game_settings.h"
#include "core/map_data.h"
#include "recording_sound.h"
#include "screen_test_util.h"
#include "screens/coup_map_preview.h"
#include "screens/coup_placement.h"
#include "test_registry.h"
#include "test_services.h"
#include "ui/styled_button.h"

namespace {
struct Fixture {
    TestServices s;
    RecordingSound sound;
    FakeHost host;
    std::unique_ptr<CoupPlacementScreen> screen;
    // The default character has a pool of 10, and the tests that empty the pool count on that
    // number.
    explicit Fixture(const QString &character = QStringLiteral("coup_sharov"))
    {
        // Faction and character must be in place before the screen is built, as the size of the
        // pool follows from the character.
        GameSettings::instance().player_faction = Faction::COUP;
        GameSettings::instance().player_character_id = character;
        screen = std::make_unique<CoupPlacementScreen>(host);
        screen->resize(1280, 720);
        screen->show();
    }
    void press(StyledButton *b, int times = 1)
    {
        // Clicks on a disabled button are sent as well, but Qt ignores them, so a test can press a
        // greyed button to prove that nothing changes.
        for (int i = 0; i < times; ++i) left_click(b);
    }
    QString counter() const { return screen->remaining_label()->text(); }
    QString count(int i) const { return screen->entry_label(i)->text(); }
};
}

class TestCoupPlacement : public QObject {
    Q_OBJECT
private slots:
    void entry_state_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<int>("total");
        QTest::newRow("coup_druzhin") << QStringLiteral("coup_druzhin") << 12;
        QTest::newRow("coup_sharov") << QStringLiteral("coup_sharov") << 10;
        // A government character is no error here: the pool falls back to 10.
        QTest::newRow("a foreign id") << QStringLiteral("gov_krysh") << 10;
    }
    void entry_state()
    {
        QFETCH(QString, character);
        QFETCH(int, total);
        Fixture fx(character);
        // One arg() call replaces both %1 marks, so a pool of 12 must read 12 / 12.
        QCOMPARE(fx.counter(), QStringLiteral("剩余单位: %1 / %1").arg(total));
        for (int i = 0; i < 3; ++i) QCOMPARE(fx.count(i), QStringLiteral("0"));
        QVERIFY(!fx.screen->confirm_button()->isEnabled());
        for (const char *name : {"皮亚港", "纳诺机场", "奥里亚南站", "政变方 — 部署阶段"})
            QVERIFY(shows_text(fx.screen.get(), QString::fromUtf8(name)));
        QCOMPARE(buttons_with_text(fx.screen.get(), QStringLiteral("-")).size(), 3);
        QCOMPARE(buttons_with_text(fx.screen.get(), QStringLiteral("+")).size(), 3);
    }

    void limits_and_confirm_follow_remaining()
    {
        Fixture fx;
        // "-" at 0 can change nothing: greyed, with why.
        for (int i = 0; i < 3; ++i) {
            QVERIFY(!fx.screen->minus_button(i)->isEnabled());
            QVERIFY(fx.screen->plus_button(i)->isEnabled());
        }
        QCOMPARE(fx.screen->minus_button(1)->toolTip(), QStringLiteral("纳诺机场 已没有单位"));
        fx.press(fx.screen->minus_button(1));
        QCOMPARE(fx.count(1), QStringLiteral("0"));
        QCOMPARE(fx.screen->remaining(), 10);
        // The press on the greyed button made no sound either, so the count taken further down
        // starts from zero.
        QCOMPARE(fx.sound.count("click"), 0);

        fx.press(fx.screen->plus_button(0), 6);
        QVERIFY(fx.screen->minus_button(0)->isEnabled());
        QCOMPARE(fx.screen->minus_button(0)->toolTip(), QString());
        // 6 on the first entry and 4 on the third use up the pool of 10, which is what opens
        // confirm while the middle entry stays at 0.
        fx.press(fx.screen->plus_button(2), 4);
        QCOMPARE(fx.counter(), QStringLiteral("剩余单位: 0 / 10"));
        QVERIFY(fx.screen->confirm_button()->isEnabled());
        QCOMPARE(fx.screen->confirm_button()->current_text_color(), UITheme::text_gold);
        // Every "+" with nothing left is greyed, with why, and changes nothing.
        for (int i = 0; i < 3; ++i) {
            QVERIFY(!fx.screen->plus_button(i)->isEnabled());
            QCOMPARE(fx.screen->plus_button(i)->toolTip(), QStringLiteral("没有剩余单位了"));
        }
        QCOMPARE(fx.screen->plus_button(1)->current_text_color(), UITheme::text_disabled);
        fx.press(fx.screen->plus_button(1));
        QCOMPARE(fx.count(1), QStringLiteral("0"));
        // Six and four presses that placed a unit; the two on greyed buttons added none.
        QCOMPARE(fx.sound.count("click"), 10);
        QCOMPARE(fx.screen->placed(), (std::array<int, 3>{6, 0, 4}));
        // The preview keeps its own counts, so they are compared apart from the screen's to show
        // that each press reaches both.
        QCOMPARE(fx.screen->map_preview()->counts(), (std::array<int, 3>{6, 0, 4}));

        // Taking one back disables confirm again, and gives back every "+".
        fx.press(fx.screen->minus_button(0));
        for (int i = 0; i < 3; ++i) QVERIFY(fx.screen->plus_button(i)->isEnabled());
        QCOMPARE(fx.counter(), QStringLiteral("剩余单位: 1 / 10"));
        QCOMPARE(fx.count(0), QStringLiteral("5"));
        QVERIFY(!fx.screen->confirm_button()->isEnabled());
        QCOMPARE(fx.screen->confirm_button()->current_text_color(), UITheme::text_disabled);
        QCOMPARE(fx.screen->map_preview()->counts(), (std::array<int, 3>{5, 0, 4}));
        // One unit is back in the pool, so this click falls on a disabled button and must not
        // leave the screen.
        left_click(fx.screen->confirm_button());
        QVERIFY(fx.host.switches.empty());
    }

    void all_on_one_entry_point_is_stored_whole()
    {
        Fixture fx;
        // An old placement with an additional location 7. Confirming must replace the whole map
        // and not merge into it: 7 disappears, and the entries left empty are stored as 0 instead
        // of being left out.
        GameSettings::instance().coup_placement = {{3, 2}, {5, 2}, {11, 2}, {7, 1}};
        fx.press(fx.screen->plus_button(0), 10);
        LogCapture log;
        left_click(fx.screen->confirm_button());
        QCOMPARE(GameSettings::instance().coup_placement, (std::map<int, int>{{3, 10}, {5, 0}, {11, 0}}));
        QCOMPARE(log.lines, QStringList{QStringLiteral("[部署] 政变方部署完成: 皮亚港=10, 纳诺机场=0, 奥里亚南站=0")});
        QCOMPARE(fx.host.switches, std::vector<ScreenId>{ScreenId::Match});
    }

    void entry_markers_sit_on_the_fitted_points_data()
    {
        QTest::addColumn<int>("location");
        QTest::addColumn<QPointF>("expected");
        QTest::newRow("皮亚港") << 3 << QPointF(911.87, 77.36);
        QTest::newRow("纳诺机场") << 5 << QPointF(927.34, 240.37);
        QTest::newRow("奥里亚南站") << 11 << QPointF(474.22, 560.87);
    }
    void entry_markers_sit_on_the_fitted_points()
    {
        QFETCH(int, location);
        QFETCH(QPointF, expected);
        Fixture fx;
        const QPointF p = CoupMapPreview::fitted_point(location);
        // The expected points are given to two decimals, so a difference below 0.01 counts as
        // equal.
        QVERIFY2(std::abs(p.x() - expected.x()) < 0.01 && std::abs(p.y() - expected.y()) < 0.01,
                 qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
        // At 1280 x 720 the box is the map area itself; the disc is drawn there.
        QCOMPARE(fx.screen->map_preview()->box_origin(), QPointF(0, 0));
        const QImage img = fx.screen->map_preview()->grab().toImage();
        // With the box origin at 0,0 a fitted point is also a pixel of the grabbed image. The
        // sample lies 12 pixels above the centre and must be red even though no unit has been
        // placed.
        const QColor c = img.pixelColor(p.toPoint() + QPoint(0, -12));
        QVERIFY2(c.red() > 150 && c.green() < 100, qPrintable(c.name()));
    }

    void marker_shows_count_only_above_zero()
    {
        Fixture fx;
        // Location 5 is the middle entry, the one that button index 1 changes.
        const QPoint centre = CoupMapPreview::fitted_point(5).toPoint();
        // Grabs the preview afresh on each call, so it sees the current count. It looks at a
        // square of 21 by 21 pixels around the centre, where near-white pixels can come from the
        // digits but not from the bare disc.
        auto white_pixels = [&] {
            const QImage img = fx.screen->map_preview()->grab().toImage();
            int n = 0;
            for (int y = centre.y() - 10; y <= centre.y() + 10; ++y)
                for (int x = centre.x() - 10; x <= centre.x() + 10; ++x) n += img.pixelColor(x, y).lightness() > 220;
            return n;
        };
        QCOMPARE(white_pixels(), 0);
        fx.press(fx.screen->plus_button(1), 3);
        QVERIFY(white_pixels() > 5);
        fx.press(fx.screen->minus_button(1), 3);
        QCOMPARE(white_pixels(), 0);
    }

    void preview_names_every_location_and_shows_the_other_sides()
    {
        // Without the map image the dark fill is all there is under the drawing.
        NoAssets none;
        // Built after NoAssets, so the asset search already points at the empty folder when the
        // screen is made, and destroyed before the search is put back.
        Fixture fx;
        QVERIFY(!fx.screen->map_preview()->has_map_image());
        const auto forces = CoupMapPreview::starting_forces();
        const auto &map = MapData::instance();
        // Together with the search for each stock entry below, the equal size rules out additional
        // forces, as long as no location is listed twice.
        QCOMPARE(int(forces.size()), int(map.INITIAL_GOVERNMENT.size() + map.INITIAL_NEUTRAL.size()));
        const std::pair<Faction, const std::vector<std::pair<int, int>> *> stock[] = {
            {Faction::GOVERNMENT, &map.INITIAL_GOVERNMENT}, {Faction::NEUTRAL, &map.INITIAL_NEUTRAL}};
        for (const auto &[side, list] : stock)
            for (const auto &[index, units] : *list) {
                // The init capture copies the index, because before C++20 a lambda cannot capture
                // a structured binding by name.
                const auto it =
                    std::find_if(forces.begin(), forces.end(), [i = index](auto &f) { return f.location == i; });
                QVERIFY(it != forces.end());
                QCOMPARE(it->side, side);
                QCOMPARE(it->units, units);
            }

        const QImage img = fx.screen->map_preview()->grab().toImage();
        // A government disc is blue, a militia disc grey, each with its count in white.
        auto colour_beside = [&](int location) {
            // 11 pixels left of the centre is still on the disc but clear of the count, which is
            // looked for within 6 pixels of the centre.
            return img.pixelColor(CoupMapPreview::fitted_point(location).toPoint() + QPoint(-11, 0));
        };
        const QColor gov = colour_beside(12), militia = colour_beside(1);
        QVERIFY2(gov.blue() > 150 && gov.red() < 100, qPrintable(gov.name()));
        // Grey means that red and blue nearly agree; the lower limit on lightness tells the disc
        // from the dark fill.
        QVERIFY2(std::abs(militia.red() - militia.blue()) < 25 && militia.lightness() > 90, qPrintable(militia.name()));
        // QRect's right and bottom are the last pixels inside it, so the loops include them: a
        // width of 12 from x - 6 runs to x + 5.
        auto light_pixels = [&](QRect r) {
            int n = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) n += img.pixelColor(x, y).lightness() > 170;
            return n;
        };
        for (const auto &[index, units] : map.INITIAL_GOVERNMENT) {
            const QPoint c = CoupMapPreview::fitted_point(index).toPoint();
            QVERIFY(light_pixels(QRect(c - QPoint(6, 7), QSize(12, 14))) > 5);
        }
        // Every location's name is drawn under its point.
        for (int i = 0; i < MapData::LOCATION_COUNT; ++i) {
            const QPoint c = CoupMapPreview::fitted_point(i).toPoint();
            // At the three entry points the name is looked for lower down. Location 5, at about
            // 927,240, has its band from y 268 to 281 and from x 907 to 946.
            const int below = i == 3 || i == 5 || i == 11 ? 28 : 18;
            QVERIFY2(light_pixels(QRect(c.x() - 20, c.y() + below, 40, 14)) > 10,
                     qPrintable(map.get_location_name(i)));
        }
    }

    void larger_window_keeps_the_box_centred()
    {
        Fixture fx;
        fx.screen->resize(1920, 1080);
        QCOMPARE(fx.screen->map_preview()->width(), 1920);
        // The box keeps its 1280 x 720 size and the spare room is halved: (1920 - 1280) / 2 = 320
        // and (1080 - 720) / 2 = 180.
        QCOMPARE(fx.screen->map_preview()->box_origin(), QPointF(320, 180));
        // The confirm button has to end above y 980, leaving the lowest 100 pixels free.
        QCOMPARE(fx.screen->confirm_button()->geometry().bottom() < 1080 - 100, true);
    }
};

VALDMORA_TEST(TestCoupPlacement)
#include "test_coup_placement.moc"
