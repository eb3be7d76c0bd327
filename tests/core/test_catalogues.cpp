/*
 * Pins down the character and event catalogues: their ids, order, sides, names and the lookups by
 * id. The order is part of the contract, because a random draw picks a character by index and the
 * cases below address events by position. Adding, removing or moving a card therefore means
 * changing the expected lists here together with the indices used further down.
 */
#include <QTest>
#include <set>

#include "core/character_database.h"
#include "core/event_database.h"
#include "core/random_service.h"
#include "test_registry.h"
#include "test_services.h"

namespace {
// Reduces a list to its ids in stored order, so one comparison covers content, order and length.
QStringList ids_of(const std::vector<CharacterCard> &cards)
{
    QStringList ids;
    for (const auto &c : cards) ids << c.id;
    return ids;
}
QStringList ids_of(const std::vector<EventCard> &cards)
{
    QStringList ids;
    for (const auto &c : cards) ids << c.id;
    return ids;
}
}

class TestCatalogues : public QObject {
    Q_OBJECT
private slots:
    void rosters_in_stored_order()
    {
        TestServices s;
        const CharacterDatabase &db = CharacterDatabase::instance();
        QCOMPARE(ids_of(db.get_government_characters()), QStringList({"gov_voinov", "gov_krysh", "gov_starov"}));
        QCOMPARE(ids_of(db.get_coup_characters()), QStringList({"coup_sharov", "coup_druzhin", "coup_oleshko"}));
        for (const auto &c : db.get_government_characters()) QCOMPARE(c.faction, Faction::GOVERNMENT);
        for (const auto &c : db.get_coup_characters()) QCOMPARE(c.faction, Faction::COUP);
    }

    // An empty name marks an id that must not be found. The last row shows that the lookup does
    // not fold case.
    void character_lookup_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::newRow("gov_voinov") << "gov_voinov" << "康斯坦丁·沃伊诺夫" << "铁腕将军";
        QTest::newRow("gov_krysh") << "gov_krysh" << "尼古拉·克雷什" << "资深文官";
        QTest::newRow("gov_starov") << "gov_starov" << "彼得·斯塔罗夫" << "前朝老臣";
        QTest::newRow("coup_sharov") << "coup_sharov" << "伊万·沙罗夫" << "少壮派军官";
        QTest::newRow("coup_druzhin") << "coup_druzhin" << "米哈伊尔·德鲁任" << "沙场老将";
        QTest::newRow("coup_oleshko") << "coup_oleshko" << "瓦西里·奥列什科" << "草根头领";
        QTest::newRow("empty id") << "" << "" << "";
        QTest::newRow("foreign id") << "gov_nobody" << "" << "";
        QTest::newRow("case matters") << "COUP_DRUZHIN" << "" << "";
    }
    void character_lookup()
    {
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(QString, title);
        TestServices s;
        const CharacterCard *c = CharacterDatabase::get_character_by_id(id);
        // Found and expected must agree in both directions. Only after that may the test stop
        // early, as there is no card to look into for an unknown id.
        QCOMPARE(c != nullptr, !name.isEmpty());
        if (!c) return;
        QCOMPARE(c->id, id);
        QCOMPARE(c->name, name);
        QCOMPARE(c->title, title);
        QVERIFY(!c->quote.isEmpty() && !c->description.isEmpty());
    }

    // Two characters change a rule, through their ability fields; the rest change none.
    void abilities_are_data()
    {
        TestServices s;
        const auto &db = CharacterDatabase::instance();
        for (const auto &roster : {db.get_government_characters(), db.get_coup_characters()}) {
            for (const CharacterCard &c : roster) {
                // Each field is compared for each card, so an ability given to another character
                // by mistake fails here as well as one that was lost.
                QCOMPARE(c.ability.hand_size, c.id == "gov_krysh" ? 4 : 0);
                QCOMPARE(c.ability.extra_starting_units, c.id == "coup_druzhin" ? 2 : 0);
            }
        }
        // Ten units are the base and Druzhin's card adds 2. An empty id, when no character is
        // chosen, falls back to the base.
        QCOMPARE(db.coup_starting_units("coup_druzhin"), 12);
        QCOMPARE(db.coup_starting_units("coup_sharov"), 10);
        QCOMPARE(db.coup_starting_units(""), 10);
    }

    void reordering_a_roster_copy_changes_no_lookup()
    {
        TestServices s;
        const CharacterDatabase &db = CharacterDatabase::instance();
        // `auto` makes a copy of the roster. Reversed, it ends with coup_sharov, and pop_back()
        // drops exactly the card that is looked up afterwards, so a lookup tied to this copy would
        // miss it.
        auto coup = db.get_coup_characters();
        std::reverse(coup.begin(), coup.end());
        coup.pop_back();
        QCOMPARE(ids_of(db.get_coup_characters()).first(), QString("coup_sharov"));
        QCOMPARE(db.get_character_by_id("coup_sharov")->name, QString("伊万·沙罗夫"));
    }

    void random_character_takes_the_drawn_index()
    {
        TestServices s;
        const CharacterDatabase &db = CharacterDatabase::instance();
        for (const auto &roster : {db.get_government_characters(), db.get_coup_characters()}) {
            for (int i = 0; i < 3; ++i) {
                // One value is queued for each draw and serves directly as the index: 0, 1 and 2
                // must give the three cards in stored order.
                RandomService::queue_value(i);
                QCOMPARE(CharacterDatabase::draw_random_character(roster)->id, roster[size_t(i)].id);
            }
        }
        QCOMPARE(RandomService::queued_count(), 0);
        // An empty roster has no index to draw, and the result is an empty optional.
        QVERIFY(!CharacterDatabase::draw_random_character({}).has_value());
    }

    void event_lists()
    {
        TestServices s;
        const EventDatabase &db = EventDatabase::instance();
        QCOMPARE(ids_of(db.get_coup_events()),
                 QStringList({"coup_ambush", "coup_forced_march", "coup_square_infiltration", "coup_undercurrent",
                              "coup_night_raid", "coup_subversion", "coup_urban_warfare", "coup_blockade"}));
        QCOMPARE(ids_of(db.get_government_events()),
                 QStringList({"gov_broadcast", "gov_elite_counter", "gov_double_march", "gov_capital_rally",
                              "gov_curfew", "gov_fortification", "gov_radio_control", "gov_emergency_draft"}));
        // Collects the ids of both sides in one set. A repeated id would be stored once and leave
        // fewer than 8 + 8 = 16.
        std::set<QString> all;
        for (const auto &e : db.get_coup_events()) {
            QCOMPARE(e.faction, Faction::COUP);
            QVERIFY(e.id.startsWith("coup_"));
            all.insert(e.id);
        }
        for (const auto &e : db.get_government_events()) {
            QCOMPARE(e.faction, Faction::GOVERNMENT);
            QVERIFY(e.id.startsWith("gov_"));
            all.insert(e.id);
        }
        QCOMPARE(all.size(), size_t(16));
        // Positions count from 0 in the lists above: 3 is coup_undercurrent and, on the other
        // side, 7 is gov_emergency_draft.
        QCOMPARE(db.get_coup_events()[3].name, QString("暗流"));
        QCOMPARE(db.get_government_events()[7].description,
                 QString("政府方在己方控制的任意两个不同区域各增加1个单位（每个区域最多1个）"));
    }

    // Compares addresses rather than contents: a getter that returned a copy would give a
    // different object at each call, and pointers kept from find_event() would not point into the
    // lists.
    void events_are_handed_out_not_copied()
    {
        TestServices s;
        const EventDatabase &db = EventDatabase::instance();
        QCOMPARE(&db.get_coup_events(), &db.get_coup_events());
        QCOMPARE(&db.get_government_events()[2], &db.get_government_events()[2]);
        // The curfew is the fifth government event, hence index 4. The lookup must return that
        // very element and not an equal one.
        QCOMPARE(db.find_event("gov_curfew"), &db.get_government_events()[4]);
        QCOMPARE(db.find_event("coup_blockade"), &db.get_coup_events()[7]);
        // An unknown id and an empty one both give a null pointer, so callers have to test the
        // result before using it.
        QVERIFY(!db.find_event("coup_nothing"));
        QVERIFY(!db.find_event(""));
    }
};

VALDMORA_TEST(TestCatalogues)
#include "test_catalogues.moc"
