// The map as a screen reader hears it: one child for each place, named with
// who holds it and its part in the selection, pressed like a click.
#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

#include "core/map_data.h"
#include "core/match_state.h"
#include "map/map_renderer.h"
#include "test_registry.h"
#include "test_services.h"

namespace {
// A shown map over a small match. The map is given a pointer to state, so state is declared before
// map: members are destroyed in reverse order, and the map goes first.
struct Board {
    TestServices s;
    MatchState state;
    MapRenderer map;
    Board()
    {
        // Built in index order, so a place's position in the vector is its map index.
        for (int i = 0; i < MapData::LOCATION_COUNT; ++i) state.locations.emplace_back(i);
        // Three places get a holder of their own; the others, such as place 2, stay as built and
        // are expected to read as neutral and empty.
        state.locations[MapData::RADIO_STATION_INDEX] = LocationState(MapData::RADIO_STATION_INDEX, Faction::COUP, 3);
        state.locations[0] = LocationState(0, Faction::NEUTRAL, 2, true);
        state.locations[1] = LocationState(1, Faction::GOVERNMENT, 1);
        map.set_state(&state);
        map.resize(1280, 720);
        map.show();
    }
    // Qt's accessibility cache owns the interface and hands back the same one for the same widget,
    // so callers must not delete it and may compare pointers.
    QAccessibleInterface *view() { return QAccessible::queryAccessibleInterface(&map); }
    QAccessibleInterface *place(int i) { return view()->child(i); }
    QString name(int i) { return place(i)->text(QAccessible::Name); }
    static QString place_name(int i) { return MapData::get_location_name(i); }
};
}

// Each slot builds its own Board, so no marks, units or focus carry over from one case to the
// next.
class TestMapAccessible : public QObject {
    Q_OBJECT
private slots:
    void a_group_of_fourteen_places()
    {
        Board b;
        QAccessibleInterface *view = b.view();
        QVERIFY(view);
        QCOMPARE(view->role(), QAccessible::Grouping);
        QCOMPARE(view->childCount(), MapData::LOCATION_COUNT);
        for (int i = 0; i < MapData::LOCATION_COUNT; ++i) {
            QAccessibleInterface *p = view->child(i);
            QCOMPARE(p->role(), QAccessible::Button);
            QCOMPARE(p->parent(), view);
            QCOMPARE(view->indexOfChild(p), i);
            QVERIFY(p->text(QAccessible::Name).startsWith(Board::place_name(i)));
            QVERIFY(p->state().focusable);
            // Where it is drawn, so a reader's pointer lands on it.
            QCOMPARE(view->childAt(p->rect().center().x(), p->rect().center().y()), p);
        }
        // Valid indices end at LOCATION_COUNT - 1; one past them must give null, not a stray
        // place.
        QVERIFY(view->child(MapData::LOCATION_COUNT) == nullptr);
    }

    void names_say_owner_units_and_militia()
    {
        Board b;
        const int radio = MapData::RADIO_STATION_INDEX;
        QCOMPARE(b.name(radio), Board::place_name(radio) + QStringLiteral("，政变方 3 个单位"));
        // The militia flag adds its own word before the count, while place 2 below has no units
        // and says so in words instead of giving a zero.
        QCOMPARE(b.name(0), Board::place_name(0) + QStringLiteral("，中立，民兵 2 个单位"));
        QCOMPARE(b.name(1), Board::place_name(1) + QStringLiteral("，政府方 1 个单位"));
        QCOMPARE(b.name(2), Board::place_name(2) + QStringLiteral("，中立，无人驻守"));
        // The description reads the roads and the place's part, without markup.
        const QString desc = b.place(radio)->text(QAccessible::Description);
        QVERIFY(desc.contains(QStringLiteral("道路：")));
        QVERIFY(!desc.contains(QLatin1Char('[')));
        // The board changes: the name follows at once.
        b.state.locations[size_t(radio)].units = 5;
        // The units were written straight into the shared state, so this call is what tells the
        // map; the count read out goes from 3 to 5.
        b.map.location_changed(radio);
        QVERIFY(b.name(radio).contains(QStringLiteral("5 个单位")));
    }

    void names_follow_the_selection()
    {
        Board b;
        const int radio = MapData::RADIO_STATION_INDEX;
        b.map.reachable_label = QStringLiteral("可进攻");
        // Only the places listed here get the label: place 2 is left out and its name must not
        // carry it.
        b.map.set_reachable({radio, 1});
        QCOMPARE(b.name(radio), Board::place_name(radio) + QStringLiteral("，政变方 3 个单位，可进攻"));
        QVERIFY(!b.name(2).contains(QStringLiteral("可进攻")));
        b.map.set_pending_target(radio);
        QVERIFY(b.name(radio).endsWith(QStringLiteral("已选为目标")));
        QVERIFY(b.place(radio)->state().selected);
        b.map.clear_highlights();
        // The exact comparison shows that clearing removes both the reachable label and the target
        // wording.
        QCOMPARE(b.name(radio), Board::place_name(radio) + QStringLiteral("，政变方 3 个单位"));
    }

    void press_action_is_a_click_and_focus_follows_the_ring()
    {
        Board b;
        // The spy has to be connected before the action runs, or the signal would be missed.
        QSignalSpy clicked(&b.map, &MapRenderer::node_clicked);
        QAccessibleActionInterface *act = b.place(4)->actionInterface();
        QVERIFY(act);
        QCOMPARE(act->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        act->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.first().first().toInt(), 4);

        b.map.set_focused_node(7);
        QVERIFY(b.place(7)->state().focused);
        QVERIFY(!b.place(4)->state().focused);
        QCOMPARE(b.view()->focusChild(), b.place(7));
        // -1 stands for no focused place, so place 7 must lose its focused state.
        b.map.set_focused_node(-1);
        QVERIFY(!b.place(7)->state().focused);
    }
};

VALDMORA_TEST(TestMapAccessible)
#include "test_map_accessible.moc"
