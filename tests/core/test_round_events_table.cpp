#include <QTest>

#include "core/event_database.h"
#include "core/round_events.h"
#include "rules_fixture.h"
#include "test_registry.h"
#include "test_services.h"

class TestRoundEventsTable : public QObject {
    Q_OBJECT
private slots:
    // Every card of the catalogue does something, and the table knows no other card.
    void every_catalogue_card_has_an_effect()
    {
        TestServices s;
        const auto &db = EventDatabase::instance();
        QStringList ids;
        for (const auto *list : {&db.get_coup_events(), &db.get_government_events()})
            for (const EventCard &e : *list) ids << e.id;
        QCOMPARE(ids.size(), 16);
        for (const QString &id : ids) QVERIFY2(RoundEvents::table().count(id), qPrintable(id));
        QCOMPARE(int(RoundEvents::table().size()), ids.size());

        // Each one changes the starting board, the points or the round's records.
        for (const QString &id : ids) {
            MatchState st = rules_state("0:G2 12:G3 13:G2 3:C4 5:C3 11:C3 1:N2m 4:N1m 6:N1m 7:N1m 10:N1m", 3);
            const MatchState before = st;
            Changes changes;
            const Faction side = id.startsWith("coup_") ? Faction::COUP : Faction::GOVERNMENT;
            QVERIFY(RoundEvents::apply(st, id, side, changes));
            // The radio station is not the government's here, so its broadcast finds nothing.
            if (id != "gov_broadcast") QVERIFY2(!(st == before), qPrintable(id));
        }
    }

    void an_unknown_card_changes_nothing_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("empty") << "";
        QTest::newRow("unknown") << "coup_teleport";
        QTest::newRow("a name, not an id") << "突袭";
    }
    void an_unknown_card_changes_nothing()
    {
        QFETCH(QString, id);
        MatchState st = rules_state("0:G2 3:C4 7:N1m", 3);
        const MatchState before = st;
        Changes changes;
        QVERIFY(!RoundEvents::apply(st, id, Faction::COUP, changes));
        QVERIFY(st == before);
        QVERIFY(changes.locations.empty());
        QCOMPARE(changes.points, (std::array<bool, 2>{false, false}));
    }
};

VALDMORA_TEST(TestRoundEventsTable)
#include "test_round_events_table.moc"
