#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include "core/assets.h"
#include "board_setup.h"
#include "core/match_state.h"
#include "core/map_data.h"
#include "map/map_renderer.h"
#include "ui/overlay_layer.h"
#include "ui/rich_label.h"
#include "ui/ui_theme.h"
#include "screens/match_screen.h"
#include "test_registry.h"
#include "test_services.h"

namespace {
// Points Assets at a folder for one test and back to the search afterwards.
struct AssetsRoot {
    explicit AssetsRoot(const QString &dir) { Assets::set_root(dir); }
    ~AssetsRoot() { Assets::set_root(QString()); }
};

// A folder of assets holding only the three tokens, each one flat colour.
struct TokenAssets {
    QTemporaryDir dir;
    static inline const QColor GOV{40, 80, 200};
    static inline const QColor COUP{200, 40, 40};
    static inline const QColor NEUTRAL{100, 100, 100};
    TokenAssets()
    {
        QDir(dir.path()).mkpath(QStringLiteral("sprites"));
        QDir(dir.path()).mkpath(QStringLiteral("ui"));
        const std::pair<const char *, QColor> files[] = {
            {"sprites/token_government.png", GOV}, {"sprites/token_coup.png", COUP}, {"sprites/token_neutral.png", NEUTRAL}};
        for (const auto &[name, color] : files) {
            QImage img(64, 64, QImage::Format_ARGB32);
            img.fill(color);
            img.save(dir.filePath(QString::fromLatin1(name)));
        }
    }
};

// The match the map views draw; each case starts from none.
MatchState g_match;

struct Shown {
    MapRenderer map;
    Shown(int w, int h)
    {
        map.set_state(&g_match);
        map.resize(w, h);
        map.show();
    }
};

// Plain pointer motion, as the window delivers it (QTest's goes through the
// cursor and is dropped when the cursor is already there).
void move_to(QWidget *w, QPoint p)
{
    QMouseEvent me(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &me);
}

QColor pixel(MapRenderer &m, QPointF p) { return m.grab().toImage().pixelColor(p.toPoint()); }

bool near(const QColor &a, const QColor &b, int tol = 3)
{
    return std::abs(a.red() - b.red()) <= tol && std::abs(a.green() - b.green()) <= tol &&
           std::abs(a.blue() - b.blue()) <= tol;
}
}

class TestMapRenderer : public QObject {
    Q_OBJECT
private slots:
    void fit_follows_the_views_size_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QPointF>("offset");
        QTest::newRow("exact image size") << 1402 << 1122 << 1.0 << QPointF(0, 0);
        QTest::newRow("twice as wide") << 2804 << 1122 << 1.0 << QPointF(701, 0);
        QTest::newRow("twice as high") << 1402 << 2244 << 1.0 << QPointF(0, 561);
        QTest::newRow("1280x720") << 1280 << 720 << 720.0 / 1122.0 << QPointF((1280 - 1402 * 720.0 / 1122.0) / 2, 0);
    }
    void fit_follows_the_views_size()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(double, scale);
        QFETCH(QPointF, offset);
        TestServices s;
        QTest::ignoreMessage(QtInfoMsg, "[MapRenderer] 地图渲染器已就绪");
        Shown v(w, h);
        QVERIFY(v.map.has_fit());
        QCOMPARE(v.map.draw_scale(), scale);
        QCOMPARE(v.map.draw_offset(), offset);
        QCOMPARE(int(v.map.node_positions().size()), 14);
        QCOMPARE(v.map.node_positions()[0], QPointF(647, 421) * scale + offset);

        // A later change of size fits the map anew, by the same rule; hit tests go by the new places.
        v.map.resize(w / 2, h / 2);
        QCOMPARE(v.map.draw_scale(), scale / 2);
        QCOMPARE(v.map.draw_offset(), offset / 2);
        QCOMPARE(v.map.node_positions()[0], QPointF(647, 421) * scale / 2 + offset / 2);
        QCOMPARE(v.map.hit_test(v.map.node_positions()[9]), 9);
        v.map.resize(w, h);
        QCOMPARE(v.map.draw_scale(), scale);
        QCOMPARE(v.map.node_positions()[0], QPointF(647, 421) * scale + offset);
    }

    void hit_test_radius_and_overlap()
    {
        TestServices s;
        Shown big(1402, 1122);
        QCOMPARE(big.map.hit_test(QPointF(647 + 29.9, 421)), 0);
        QCOMPARE(big.map.hit_test(QPointF(647 + 30.1, 421)), -1);
        QCOMPARE(big.map.hit_test(QPointF(5, 5)), -1);

        // At scale 0.1 locations 0 and 4 are 27 px apart: the midpoint is within
        // 30 px of both, and the lower index wins.
        Shown small(140, 112);
        const QPointF a = small.map.node_positions()[0], b = small.map.node_positions()[4];
        QVERIFY(QLineF(a, b).length() < 60);
        QCOMPARE(small.map.hit_test((a + b) / 2), 0);
    }

    void press_on_location_marks_and_notifies_once()
    {
        TestServices s;
        Shown v(1402, 1122);
        QSignalSpy spy(&v.map, &MapRenderer::node_clicked);
        v.map.set_reachable({2, 4});

        QTest::mouseClick(&v.map, Qt::RightButton, {}, QPoint(647, 421));
        QTest::mouseClick(&v.map, Qt::LeftButton, {}, QPoint(20, 20)); // no location there
        QCOMPARE(spy.count(), 0);
        QCOMPARE(v.map.selected_node, -1);

        QTest::mouseClick(&v.map, Qt::LeftButton, {}, QPoint(919, 420));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 4);
        QCOMPARE(v.map.selected_node, 4);
        QCOMPARE(v.map.pending_target, 4);
        QCOMPARE(v.map.reachable_nodes, (std::vector<int>{2, 4}));

        // A second physical press on the same spot is a new press.
        QTest::mouseClick(&v.map, Qt::LeftButton, {}, QPoint(919, 420));
        QCOMPARE(spy.count(), 2);
    }

    void press_reaches_the_map_through_a_covering_widget()
    {
        TestServices s;
        QWidget screen;
        screen.resize(1402, 1122);
        auto *map = new MapRenderer(&screen);
        map->setGeometry(screen.rect());
        auto *cover = new QPushButton(QStringLiteral("遮挡"), &screen); // over location 0
        cover->setGeometry(600, 380, 100, 80);
        screen.show();
        QSignalSpy map_spy(map, &MapRenderer::node_clicked);
        QSignalSpy cover_spy(cover, &QPushButton::clicked);

        QTest::mouseClick(cover, Qt::LeftButton, {}, QPoint(47, 41));
        QCOMPARE(map_spy.count(), 1);
        QCOMPARE(map_spy.at(0).at(0).toInt(), 0);
        QCOMPARE(cover_spy.count(), 1); // the widget on top still gets its press
    }

    void buttons_of_the_button_area_keep_their_presses()
    {
        TestServices s;
        QWidget screen;
        screen.resize(1402, 1122);
        auto *map = new MapRenderer(&screen);
        map->setGeometry(screen.rect());
        auto *panel = new QWidget(&screen); // a HUD panel lying over location 0
        panel->setGeometry(560, 340, 180, 160);
        auto *button = new QPushButton(QStringLiteral("保存"), panel);
        button->setGeometry(60, 60, 60, 30);
        map->set_button_area(panel);
        screen.show();
        QSignalSpy map_spy(map, &MapRenderer::node_clicked);
        QSignalSpy button_spy(button, &QPushButton::clicked);

        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(27, 21)); // (647, 421): location 0
        QCOMPARE(button_spy.count(), 1);
        QCOMPARE(map_spy.count(), 0);
        // The panel's own background over a location still passes the press on.
        QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(87, 100)); // (647, 440): within reach of 0
        QCOMPARE(map_spy.count(), 1);
        QCOMPARE(map_spy.at(0).at(0).toInt(), 0);
    }

    void marks_follow_the_operations()
    {
        TestServices s;
        Shown v(1402, 1122);
        QTest::mouseClick(&v.map, Qt::LeftButton, {}, QPoint(647, 421)); // origin 0
        v.map.set_reachable({1, 2});
        QCOMPARE(v.map.selected_node, 0);
        QCOMPARE(v.map.pending_target, -1);
        v.map.set_pending_target(2);
        QCOMPARE(v.map.pending_target, 2);
        v.map.clear_highlights();
        QCOMPARE(v.map.selected_node, -1);
        QCOMPARE(v.map.pending_target, -1);
        QVERIFY(v.map.reachable_nodes.empty());
    }

    void fallback_discs_show_the_controller()
    {
        TestServices s;
        QTemporaryDir empty;
        AssetsRoot root(empty.path());
        MatchState &gm = g_match;
        BoardSetup::fresh(gm);
        BoardSetup::set(gm, 0, Faction::GOVERNMENT, 2);
        BoardSetup::set(gm, 3, Faction::COUP, 0);
        BoardSetup::set(gm, 7, Faction::NEUTRAL, 1, true);
        Shown v(1402, 1122);
        QVERIFY(!v.map.has_token_image(Faction::GOVERNMENT));
        const QImage img = v.map.grab().toImage();
        // Left of centre: clear of the badge and the name.
        QVERIFY(near(img.pixelColor(647 - 10, 421), MapRenderer::faction_color(Faction::GOVERNMENT)));
        QVERIFY(near(img.pixelColor(1193 - 10, 140), QColor::fromRgbF(0.85f, 0.2f, 0.2f)));
        QVERIFY(near(img.pixelColor(802 - 10, 609), QColor::fromRgbF(0.4f, 0.4f, 0.4f)));
    }

    void tokens_neutral_flag_hover_and_badges()
    {
        TestServices s;
        TokenAssets assets;
        AssetsRoot root(assets.dir.path());
        MatchState &gm = g_match;
        BoardSetup::fresh(gm);
        BoardSetup::set(gm, 0, Faction::GOVERNMENT, 2);
        BoardSetup::set(gm, 1, Faction::GOVERNMENT, 3, true); // flagged: neutral token whoever controls it
        BoardSetup::set(gm, 3, Faction::COUP, 0);
        Shown v(1402, 1122);
        QVERIFY(v.map.has_token_image(Faction::NEUTRAL));

        const QPointF gov(647 - 10, 421), flagged(654 - 10, 145), coup(1193 - 10, 140);
        QVERIFY(near(pixel(v.map, gov), TokenAssets::GOV));
        QVERIFY(near(pixel(v.map, flagged), TokenAssets::NEUTRAL));
        QVERIFY(near(pixel(v.map, coup), TokenAssets::COUP));

        // Badge: dark plate beside location 0 (2 units), none beside location 3 (0 units).
        const QImage img = v.map.grab().toImage();
        QVERIFY(img.pixelColor(647 + 15, 421 + 8).lightness() < TokenAssets::GOV.lightness() / 2);
        QVERIFY(near(img.pixelColor(1193 + 15, 140 + 8), TokenAssets::COUP));

        // Hover brightens the token by (1.2, 1.2, 1.1).
        move_to(&v.map, QPoint(647, 421));
        QCOMPARE(v.map.hovered_node, 0);
        QVERIFY(near(pixel(v.map, gov), QColor(48, 96, 220)));
    }

    // The places of the coup's victory sets carry a gold star at the token's
    // upper left; no other place does.
    void victory_places_carry_a_star()
    {
        TestServices s;
        TokenAssets assets;
        AssetsRoot root(assets.dir.path());
        BoardSetup::fresh(g_match);
        Shown v(1402, 1122);
        const QImage img = v.map.grab().toImage();
        const std::vector<int> marked{0, 1, 4, 6, 13};
        for (int i = 0; i < 14; ++i) {
            const QPointF star = MapData::image_point(i) + QPointF(-18, -18);
            const bool gold = near(img.pixelColor(star.toPoint()), UITheme::text_gold);
            QVERIFY2(gold == (std::find(marked.begin(), marked.end(), i) != marked.end()), qPrintable(QString::number(i)));
        }
        QCOMPARE(MapRenderer::victory_sets_of(0), (std::vector<int>{0, 2}));
        QCOMPARE(MapRenderer::victory_sets_of(4), (std::vector<int>{0, 1}));
        QVERIFY(MapRenderer::victory_sets_of(12).empty());
    }

    // Each location's tooltip: name, holder and units (or militia), roads,
    // and its part in the rules.
    void tooltip_texts_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::newRow("the palace") << 0
                                    << "总统府\n控制：政府方 · 2 单位\n道路：圆厅议会、国民公园、广播电台、独立广场、大学城、戍卫营\n"
                                       "• 政变方胜利目标（第 ①、③ 组）";
        QTest::newRow("the radio station, with militia")
            << 4 << "广播电台\n控制：中立 · 民兵 1（可施加影响或进攻）\n道路：总统府、国民公园、纳诺机场\n"
                    "• 政变方胜利目标（第 ①、② 组）\n• 第9回合结束时政变方未达成任何一组而控制此地，掷骰 6 点即胜";
        QTest::newRow("an entry point") << 3 << "皮亚港\n控制：政变方 · 4 单位\n道路：国民公园\n• 政变方的入场点：开局在此部署";
        QTest::newRow("the garrison") << 12 << "戍卫营\n控制：政府方 · 3 单位\n道路：总统府、大学城、陆军总部\n• 戍卫营不能被进攻";
        QTest::newRow("empty and neutral") << 2 << "国民公园\n控制：中立 · 无人驻守，行军进入即占领\n"
                                                   "道路：总统府、圆厅议会、皮亚港、广播电台、纳诺机场";
        QTest::newRow("held with no units") << 6 << "警察厅\n控制：政变方 · 0 单位\n道路：纳诺机场、独立广场、老居民区\n"
                                                    "• 政变方胜利目标（第 ② 组）";
    }
    void tooltip_texts()
    {
        QFETCH(int, index);
        QFETCH(QString, text);
        TestServices s;
        MatchState &gm = g_match;
        BoardSetup::fresh(gm);
        for (auto [i, u] : MapData::INITIAL_NEUTRAL) BoardSetup::set(gm, i, Faction::NEUTRAL, u, true);
        for (auto [i, u] : MapData::INITIAL_GOVERNMENT) BoardSetup::set(gm, i, Faction::GOVERNMENT, u);
        BoardSetup::set(gm, 3, Faction::COUP, 4);
        BoardSetup::set(gm, 6, Faction::COUP, 0);
        Shown v(1402, 1122);
        QCOMPARE(RichLabel::strip_tags(v.map.tooltip_text(index)), text);
    }

    // Hovering a location shows its tooltip, kept up to date; moving off it,
    // or onto a popup over it, takes the tooltip away.
    void hover_shows_the_tooltip()
    {
        TestServices s;
        MatchState &gm = g_match;
        BoardSetup::fresh(gm);
        BoardSetup::set(gm, 0, Faction::GOVERNMENT, 2);
        QWidget screen;
        screen.resize(1402, 1122);
        MapRenderer map(&screen);
        map.set_state(&gm);
        map.resize(1402, 1122);
        screen.show();
        const QPoint palace(647, 421);
        move_to(&map, palace);
        QCOMPARE(map.tooltip_node(), 0);
        QVERIFY(QToolTip::isVisible());
        QVERIFY(QToolTip::text().contains(QStringLiteral("2 单位")));
        BoardSetup::set(gm, 0, Faction::COUP, 5);
        map.location_changed(0); // as the match screen passes a change on
        QVERIFY(QToolTip::text().contains(QStringLiteral("政变方")));
        QVERIFY(QToolTip::text().contains(QStringLiteral("5 单位")));

        move_to(&map, QPoint(20, 20)); // no location there: the tooltip is on its way out
        QCOMPARE(map.tooltip_node(), -1);

        auto *popup = new OverlayLayer(&screen, 10, 0.5);
        move_to(popup, palace);
        QCOMPARE(map.hovered_node, 0);
        QCOMPARE(map.tooltip_node(), -1);
        popup->close_overlay();
        move_to(&map, palace + QPoint(1, 0));
        QCOMPARE(map.tooltip_node(), 0);
        QVERIFY(QToolTip::isVisible());
    }

    void location_and_hover_changes_repaint()
    {
        TestServices s;
        BoardSetup::fresh(g_match);
        Shown v(1402, 1122);
        struct Counter : QObject {
            int paints = 0;
            bool eventFilter(QObject *, QEvent *e) override
            {
                if (e->type() == QEvent::Paint) ++paints;
                return false;
            }
        } counter;
        QVERIFY(QTest::qWaitForWindowExposed(&v.map));
        v.map.installEventFilter(&counter);

        // Repaints come through the window's update requests: wait for them, not for a time.
        BoardSetup::set(g_match, 5, Faction::COUP, 3);
        v.map.location_changed(5); // as the match screen passes a change on
        QVERIFY(QTest::qWaitFor([&] { return counter.paints >= 1; }, 2000));
        const int after_location = counter.paints;
        move_to(&v.map, QPoint(647, 421));
        QCOMPARE(v.map.hovered_node, 0);
        QVERIFY(QTest::qWaitFor([&] { return counter.paints > after_location; }, 2000));
        move_to(&v.map, QPoint(20, 20));
        QCOMPARE(v.map.hovered_node, -1);
    }
};

VALDMORA_TEST(TestMapRenderer)
#include "test_map_renderer.moc"
