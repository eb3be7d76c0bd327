/*
 * Checks the fixed map tables and the arithmetic that fits the map image into a view. Names, image
 * points, neighbour lists and starting units are compared with values written out here, and the
 * roads are also checked for consistency among themselves. The fitting tests compute a scale and
 * offset for a view size, then use them to turn image points into view points.
 */
#include <QTest>
#include <set>

#include "core/map_data.h"
#include "test_registry.h"
#include "test_services.h"

class TestMapData : public QObject {
    Q_OBJECT
private slots:
    void locations_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPointF>("point");
        // The position in this table is the location index, so the order of the rows is part of
        // what is checked. Points are in pixels of the unscaled image.
        const std::pair<const char *, QPointF> rows[] = {
            {"总统府", {647, 421}},  {"圆厅议会", {654, 145}}, {"国民公园", {916, 207}},   {"皮亚港", {1193, 140}},
            {"广播电台", {919, 420}}, {"纳诺机场", {1221, 435}}, {"警察厅", {1027, 826}},  {"独立广场", {802, 609}},
            {"大学城", {365, 574}},  {"老居民区", {689, 819}}, {"一号桥梁", {404, 831}},   {"奥里亚南站", {401, 1015}},
            {"戍卫营", {274, 372}},  {"陆军总部", {374, 142}},
        };
        for (int i = 0; i < 14; ++i)
            QTest::addRow("%d", i) << i << QString::fromUtf8(rows[i].first) << rows[i].second;
    }
    void locations()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(QPointF, point);
        TestServices s;
        QCOMPARE(MapData::get_location_name(index), name);
        QCOMPARE(MapData::image_point(index), point);
    }

    // Indices just before and just after the board, and one further out, get a placeholder name
    // and empty neighbour lists from both accessors instead of reading out of bounds.
    void unknown_indices()
    {
        TestServices s;
        const MapData &map = MapData::instance();
        for (int bad : {-1, 14, 20}) {
            QCOMPARE(map.get_location_name(bad), QString("未知地点"));
            QVERIFY(map.get_neighbors(bad).empty());
            QVERIFY(MapData::neighbors_view(bad).empty());
        }
    }

    void neighbours_are_copies_in_stored_order()
    {
        TestServices s;
        const MapData &map = MapData::instance();
        QCOMPARE(map.get_neighbors(3), std::vector<int>{2});
        QCOMPARE(map.get_neighbors(0), (std::vector<int>{1, 2, 4, 7, 8, 12}));
        QCOMPARE(map.get_neighbors(11), std::vector<int>{10});
        // Emptying the returned list must not reach the map: the next call still gives six
        // neighbours for 0.
        std::vector<int> mine = map.get_neighbors(0);
        mine.clear();
        QCOMPARE(map.get_neighbors(0).size(), size_t(6));
        for (int i = 0; i < 14; ++i) {
            const auto view = MapData::neighbors_view(i);
            // The view has to give the same neighbours in the same order as the stored list.
            QCOMPARE(std::vector<int>(view.begin(), view.end()), map.adjacency[size_t(i)]);
        }
    }

    // Gathers the roads from the neighbour lists while checking that each list is sorted, has no
    // road to itself, and is answered by the other end.
    void twenty_one_roads_listed_at_both_ends()
    {
        TestServices s;
        const MapData &map = MapData::instance();
        QCOMPARE(int(map.adjacency.size()), 14);
        std::set<std::pair<int, int>> roads;
        for (int a = 0; a < 14; ++a) {
            const auto &list = map.adjacency[size_t(a)];
            QVERIFY2(std::is_sorted(list.begin(), list.end()), qPrintable(QString::number(a)));
            for (int b : list) {
                QVERIFY(b != a);
                const auto &back = map.adjacency[size_t(b)];
                QVERIFY2(std::find(back.begin(), back.end(), a) != back.end(), qPrintable(QString("%1-%2").arg(a).arg(b)));
                // A road stands in two lists but is taken from its lower end: 0-4 is added while
                // reading 0 and skipped while reading 4.
                if (b > a) roads.insert({a, b});
            }
        }
        const std::set<std::pair<int, int>> expected{{0, 1},  {0, 2},  {0, 4}, {0, 7},  {0, 8},  {0, 12}, {1, 2},
                                                     {1, 13}, {2, 3},  {2, 4}, {2, 5},  {4, 5},  {5, 6},  {6, 7},
                                                     {6, 9},  {7, 9},  {8, 10}, {8, 12}, {9, 10}, {10, 11}, {12, 13}};
        QCOMPARE(roads.size(), size_t(21));
        QVERIFY(roads == expected);
    }

    void special_locations_and_starting_lists()
    {
        TestServices s;
        const MapData &map = MapData::instance();
        // Runs one step past the board on both sides, so -1 and 14 must also be answered with
        // false.
        for (int i = -1; i < 15; ++i) QCOMPARE(map.is_garrison(i), i == 12);
        QCOMPARE(MapData::COUP_ENTRY_POINTS, (std::array<int, 3>{3, 5, 11}));
        QCOMPARE(map.INITIAL_NEUTRAL, (std::vector<std::pair<int, int>>{{7, 1}, {10, 1}, {4, 1}, {1, 2}, {6, 1}}));
        QCOMPARE(map.INITIAL_GOVERNMENT, (std::vector<std::pair<int, int>>{{13, 2}, {0, 2}, {12, 3}}));
        // Starts with all 14 locations and strikes out the 5 neutral and 3 government ones, which
        // leaves the 6 that begin empty.
        std::set<int> empty;
        for (int i = 0; i < 14; ++i) empty.insert(i);
        for (const auto &[idx, n] : map.INITIAL_NEUTRAL) empty.erase(idx);
        for (const auto &[idx, n] : map.INITIAL_GOVERNMENT) empty.erase(idx);
        QVERIFY(empty == (std::set<int>{2, 3, 5, 8, 9, 11}));
    }

    // The scale is the smaller of width / 1402 and height / 1122, and the space left over is split
    // evenly. For 2000 x 1122 the scale is 1 and the offset (2000 - 1402) / 2 = 299; for 1000 x
    // 561 it is 0.5, the image is 701 wide and the offset 149.5.
    void map_fit_data()
    {
        QTest::addColumn<QSizeF>("view");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QPointF>("offset");
        QTest::newRow("image size") << QSizeF(1402, 1122) << 1.0 << QPointF(0, 0);
        QTest::newRow("wider: centred across") << QSizeF(2000, 1122) << 1.0 << QPointF(299, 0);
        QTest::newRow("narrower: centred down") << QSizeF(1402, 1500) << 1.0 << QPointF(0, 189);
        QTest::newRow("half size, wider") << QSizeF(1000, 561) << 0.5 << QPointF(149.5, 0);
        QTest::newRow("deployment area") << QSizeF(1280, 620) << 620.0 / 1122.0 << QPointF((1280 - 1402 * 620.0 / 1122.0) / 2, 0);
    }
    void map_fit()
    {
        QFETCH(QSizeF, view);
        QFETCH(double, scale);
        QFETCH(QPointF, offset);
        const MapFit fit = MapFit::compute(view.width(), view.height());
        QCOMPARE(fit.scale, scale);
        QCOMPARE(fit.offset, offset);
        QCOMPARE(fit.map_width(), 1402 * scale);
        QCOMPARE(fit.map_height(), 1122 * scale);
        // The fitted image touches both edges along one axis.
        QVERIFY(qFuzzyCompare(fit.offset.x() * 2 + fit.map_width(), view.width()));
        // Twice the offset plus the image size gives back the view on both axes, which holds just
        // when the margins on opposite sides are equal.
        QVERIFY(qFuzzyCompare(fit.offset.y() * 2 + fit.map_height(), view.height()));
    }

    // The scale is 620 / 1122, about 0.55258, so the image is about 774.72 wide and the left
    // margin (1280 - 774.72) / 2 = 252.64. Location 0 at x 647 lands on 252.64 + 647 * 0.55258 =
    // 610.16; its y has no margin, so 421 becomes 232.64.
    void map_fit_worked_example()
    {
        const MapFit fit = MapFit::compute(1280, 620);
        QVERIFY(qAbs(fit.scale - 0.55258) < 1e-5);
        QVERIFY(qAbs(fit.offset.x() - 252.64) < 0.01);
        const QPointF palace = fit.to_view(MapData::image_point(0));
        const QPointF port = fit.to_view(MapData::image_point(3));
        QVERIFY(qAbs(palace.x() - 610.16) < 0.01 && qAbs(palace.y() - 232.64) < 0.01);
        QVERIFY(qAbs(port.x() - 911.87) < 0.01 && qAbs(port.y() - 77.36) < 0.01);
    }
};

VALDMORA_TEST(TestMapData)
#include "test_map_data.moc"
