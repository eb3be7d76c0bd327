/*
 * Checks the base every popup and dialog here builds on: a layer that fills its parent, dims it,
 * keeps its place in the stack, takes the pointer input and closes once. Most tests put bare
 * layers on a plain widget, and the last one uses real combat popups to show stacking and closing
 * together. Closing has two stages the tests keep apart: the layer is hidden and off the stack at
 * once, but deleted only when deferred deletions run. Where hit-testing matters, clicks are sent
 * to the window and not to a chosen widget.
 */
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "overlay_fixture.h"
#include "test_registry.h"
#include "test_services.h"
#include "ui/overlay_combat_popup.h"

class TestOverlayLayer : public QObject {
    Q_OBJECT
private slots:
    void covers_its_parent_and_follows_resizes()
    {
        TestServices s;
        QWidget screen;
        screen.resize(1280, 720);
        auto *layer = new OverlayLayer(&screen, 10, 0.5);
        QCOMPARE(layer->geometry(), QRect(0, 0, 1280, 720));
        // Shown before the resize because Qt holds back the resize event of a hidden widget until
        // it is shown, and the layer has to follow at once.
        screen.show();
        screen.resize(1600, 900);
        QCOMPARE(layer->geometry(), QRect(0, 0, 1600, 900));
    }

    void dims_with_black_at_its_opacity()
    {
        TestServices s;
        QWidget screen;
        screen.resize(200, 100);
        // Without a filled background there would be no known white under the layer to compute
        // from.
        screen.setAutoFillBackground(true);
        QPalette pal;
        pal.setColor(QPalette::Window, Qt::white);
        screen.setPalette(pal);
        new OverlayLayer(&screen, 10, 0.75);
        const QColor px = screen.grab().toImage().pixelColor(5, 5);
        // Black at 0.75 over white leaves a quarter of 255, which is 63.75, so 64 with 1 either
        // way for rounding. Equal channels show that the dimming adds no tint.
        QVERIFY2(qAbs(px.red() - 64) <= 1 && px.red() == px.green() && px.green() == px.blue(),
                 qPrintable(px.name()));
    }

    void stacks_by_draw_order_data()
    {
        QTest::addColumn<QList<int>>("made");    // draw orders, in creation order
        QTest::addColumn<QList<int>>("stacked"); // indices into `made`, bottom to top
        QTest::newRow("higher made last") << QList<int>{10, 12} << QList<int>{0, 1};
        QTest::newRow("higher made first") << QList<int>{12, 10} << QList<int>{1, 0};
        // Sorted by order, 10, 12, 15 and 16 sit at indices 1, 3, 2 and 0 of the list.
        QTest::newRow("all four orders") << QList<int>{16, 10, 15, 12} << QList<int>{1, 3, 2, 0};
        // The 10 (index 2) goes to the bottom, and of the two 12s the one made later (index 1)
        // ends on top.
        QTest::newRow("equal orders: newest on top") << QList<int>{12, 12, 10} << QList<int>{2, 0, 1};
    }
    void stacks_by_draw_order()
    {
        QFETCH(QList<int>, made);
        QFETCH(QList<int>, stacked);
        TestServices s;
        QWidget screen;
        screen.resize(1280, 720);
        auto *hud = new QWidget(&screen); // an ordinary child made first stays beneath
        hud->setGeometry(0, 0, 100, 100);
        QList<OverlayLayer *> layers;
        for (int order : made) layers << new OverlayLayer(&screen, order, 0.5);

        screen.show();
        // Qt puts a new child above its siblings, so the layers have to keep themselves over this
        // one.
        auto *late = new QWidget(&screen); // an ordinary child shown later goes beneath too
        late->setGeometry(screen.rect());
        late->show();

        QList<OverlayLayer *> expected;
        for (int i : stacked) expected << layers[i];
        QCOMPARE(OverlayLayer::stack_of(&screen), expected);
        // Hit-testing agrees: the last one in the order is on top, then the next...
        for (int k = expected.size() - 1; k >= 0; --k) {
            // Two points are probed: (50, 50) lies over `hud` and (640, 360) does not. Closing
            // from the top down must uncover the next layer immediately, before anything is
            // deleted.
            QCOMPARE(top_child_at(&screen, QPoint(640, 360)), expected[k]);
            QCOMPARE(top_child_at(&screen, QPoint(50, 50)), expected[k]);
            expected[k]->close_overlay();
        }
        QCOMPARE(top_child_at(&screen, QPoint(640, 360)), late);
        late->hide();
        // With `late` hidden, only `hud` is left at this point; it covers the top left 100 by 100.
        QCOMPARE(top_child_at(&screen, QPoint(50, 50)), hud);
    }

    void swallows_pointer_input_to_what_lies_beneath()
    {
        TestServices s;
        QWidget screen;
        screen.resize(1280, 720);
        auto *beneath = new QPushButton("beneath", &screen);
        beneath->setGeometry(20, 20, 200, 60);
        QSignalSpy clicked(beneath, &QPushButton::clicked);
        auto *layer = new OverlayLayer(&screen, 10, 0.6);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));

        // Sent to the window so that Qt picks the receiver itself; a click sent to the button
        // would bypass the layer. (60, 40) is inside the button, which starts at (20, 20) and is
        // 200 by 60.
        QTest::mouseClick(screen.windowHandle(), Qt::LeftButton, {}, QPoint(60, 40));
        QTest::mouseDClick(screen.windowHandle(), Qt::LeftButton, {}, QPoint(60, 40));
        QCOMPARE(clicked.count(), 0);

        layer->close_overlay();
        // The same click gets through once the layer is closed, which proves that the point was
        // right and the layer was what stopped it.
        QTest::mouseClick(screen.windowHandle(), Qt::LeftButton, {}, QPoint(60, 40));
        QCOMPARE(clicked.count(), 1);
    }

    void close_is_once_and_deletes_later()
    {
        TestServices s;
        QWidget screen;
        QPointer<OverlayLayer> layer = new OverlayLayer(&screen, 10, 0.5);
        QSignalSpy closed(layer.data(), &OverlayLayer::closed);
        layer->close_overlay();
        // The second call must do nothing: listeners act on `closed`, and it has to reach them
        // once.
        layer->close_overlay();
        QCOMPARE(closed.count(), 1);
        QVERIFY(layer->isHidden());
        QVERIFY(OverlayLayer::stack_of(&screen).isEmpty());
        flush_deletes();
        QVERIFY(layer.isNull());
    }

    // Successive computer attacks: each click takes off the newest popup.
    void stacked_combat_popups_close_one_per_click()
    {
        TestServices s;
        QWidget screen;
        screen.resize(1280, 720);
        CombatReport first, second;
        first.result = CombatResult::DEFEAT;
        second.result = CombatResult::TOTAL_VICTORY;
        new CombatPopup(&screen, first);
        // Both popups have the same draw order, so the newer one lies on top.
        QPointer<CombatPopup> newest = new CombatPopup(&screen, second);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));

        QTest::mouseClick(screen.windowHandle(), Qt::LeftButton, {}, QPoint(640, 360));
        QVERIFY(closed_or_gone(newest));
        const auto left = OverlayLayer::stack_of(&screen);
        QCOMPARE(left.size(), 1);
        // 失败 belongs to the first report, so it is the older popup that remains.
        QVERIFY(label_with(left[0], "失败"));
        QTest::mouseClick(screen.windowHandle(), Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(OverlayLayer::stack_of(&screen).isEmpty());
    }
};

VALDMORA_TEST(TestOverlayLayer)
#include "test_overlay_layer.moc"
