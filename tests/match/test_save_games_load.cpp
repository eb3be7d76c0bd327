/*
 * Checks which slot files a load accepts and that a refused one leaves GameSettings exactly as it
 * was. Most cases start from the valid text of record_with and change one value, so each row aims
 * at a single rule. The shared test body first fills GameSettings with a different match and takes
 * a SetupCopy, then offers the same bytes as a file and from memory, and compares the settings at
 * the end. Labels are checked along with the loads, because a slot shown as filled should also
 * load.
 */
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTest>

#include "core/event_database.h"
#include "core/game_settings.h"
#include "save_fixture.h"
#include "setup_copy.h"
#include "test_registry.h"

namespace {
const EventCard *card(const QString &id) { return EventDatabase::find_event(id); }

// Something in every field, so a partial write would show.
void set_up_earlier_match()
{
    auto &gs = GameSettings::instance();
    // Every value differs from those in record_with: the sides and characters are swapped, the
    // schedules are shorter and the placement is 4, 4, 4 instead of 5, 5, 2. Whichever field a
    // refused load wrote, the comparison would notice.
    gs.player_faction = Faction::GOVERNMENT;
    gs.player_character_id = "gov_krysh";
    gs.ai_character_id = "coup_druzhin";
    gs.coup_placement = {{3, 4}, {5, 4}, {11, 4}};
    gs.event_schedule = {{6, card("gov_curfew")}};
    gs.ai_event_schedule = {{1, card("coup_ambush")}};
}

// record_with drops a key when it is given an empty value, which is different from saving the key
// with empty text.
QByteArray without(const char *key) { return record_with(key, QByteArray()); }
}

class TestSaveGamesLoad : public QObject {
    Q_OBJECT
private slots:
    // The baseline for the refusals below. If the unchanged record did not load, a row that alters
    // one value would be refused for the wrong reason and prove nothing.
    void the_helper_record_loads()
    {
        SaveFixture f;
        f.put(1, record_with());
        QCOMPARE(SaveGames::slot_label(1), QStringLiteral("槽位 1 — 第4回合 政变方  2026/3/1 09:05"));
        QVERIFY(SaveGames::_do_load_from_title(1, GameSettings::instance()));
        const auto &gs = GameSettings::instance();
        QCOMPARE(gs.player_faction, Faction::COUP);
        QCOMPARE(gs.player_character_id, QStringLiteral("coup_druzhin"));
        QCOMPARE(gs.ai_character_id, QStringLiteral("gov_krysh"));
        QCOMPARE(gs.event_schedule, (EventSchedule{{1, card("coup_ambush")}, {2, card("coup_night_raid")},
                                                   {3, card("coup_subversion")}, {4, card("coup_blockade")}}));
        QCOMPARE(gs.ai_event_schedule.at(7), card("gov_curfew"));
        QCOMPARE(gs.coup_placement, (std::map<int, int>{{3, 5}, {5, 5}, {11, 2}}));
    }

    // The keys a load does not read back may be missing; they are checked
    // for their type only.
    void keys_not_read_back_may_be_missing()
    {
        SaveFixture f;
        QJsonObject o = QJsonDocument::fromJson(record_with()).object();
        for (const char *key : {"faction", "phase", "gov_ap", "coup_ap", "locations", "event_effects"})
            o.remove(key);
        const QByteArray r = QJsonDocument(o).toJson(QJsonDocument::Compact);
        f.put(1, r);
        // The label needs the round, the player's side and the timestamp, all of which are still
        // there.
        QVERIFY(SaveGames::slot_label(1).startsWith("槽位 1 — 第4回合 "));
        QVERIFY(SaveGames::_do_load_from_title(1, GameSettings::instance()));
    }

    // Everything that is not a record the game can reach: the file, its
    // form, and every value the load or the label uses. One check for both.
    void unusable_file_changes_nothing_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("truncated JSON") << record_with().left(60);
        QTest::newRow("not JSON") << QByteArray("\x89PNG\r\n");
        QTest::newRow("array") << QByteArray(j("[{'player_faction':1}]"));
        QTest::newRow("bare number") << QByteArray("7");
        QTest::newRow("empty object") << QByteArray("{}");
        QByteArray huge = record_with();
        // Inserted right after the opening brace, with its own trailing comma, so the text stays
        // well-formed JSON and only its size speaks against it.
        huge.insert(1, j("'pad':'") + QByteArray(SaveGames::MAX_FILE_SIZE, 'x') + j("',"));
        QTest::newRow("bigger than 1 MiB") << huge;

        // coup_placement is not in this list because a record without it is accepted and the run
        // keeps its own deployment.
        for (const char *key : {"version", "timestamp", "round", "player_faction", "player_character",
                                "ai_character", "event_schedule", "ai_event_schedule"})
            QTest::addRow("no %s", key) << without(key);
        QTest::newRow("version 2") << record_with("version", "2");
        QTest::newRow("version as text") << record_with("version", j("'1'"));

        QTest::newRow("round as text") << record_with("round", j("'4'"));
        // 0 and 10 lie just outside the rounds the schedules use, 1 to 9. 4.5 has to be refused
        // and not cut down to 4.
        QTest::newRow("round 0") << record_with("round", "0");
        QTest::newRow("round -5") << record_with("round", "-5");
        QTest::newRow("round 10") << record_with("round", "10");
        QTest::newRow("round 10^9") << record_with("round", "1000000000");
        QTest::newRow("round 4.5") << record_with("round", "4.5");

        QTest::newRow("timestamp a number") << record_with("timestamp", "5");
        QTest::newRow("timestamp empty") << record_with("timestamp", j("''"));
        // The form is fixed: four digits for the year, two for every other part, no zone. 30
        // February and hour 24 have the right shape but are no real date or time, so a pattern
        // alone would let them through.
        QTest::newRow("timestamp unpadded") << record_with("timestamp", j("'2026-3-1T9:05:07'"));
        QTest::newRow("timestamp with a zone") << record_with("timestamp", j("'2026-03-01T09:05:07Z'"));
        QTest::newRow("timestamp 30 February") << record_with("timestamp", j("'2026-02-30T09:05:07'"));
        QTest::newRow("timestamp hour 24") << record_with("timestamp", j("'2026-03-01T24:05:07'"));
        // Full-width digits count as digits in Unicode, so a check that accepts any digit would
        // pass them.
        QTest::newRow("timestamp other digits") << record_with("timestamp", QByteArray(j("'２０２６-03-01T09:05:07'")));
        // The JSON parser turns the escapes into a real newline and an invisible mark behind an
        // otherwise valid timestamp, which would then end up in the label.
        QTest::newRow("timestamp newline and right-to-left mark")
            << record_with("timestamp", j("'2026-03-01T09:05:07\\n\\u200f'"));
        // 500,000 bytes stay below the file size limit, so the timestamp's own check has to stop
        // this one.
        QTest::newRow("timestamp 500 000 characters")
            << record_with("timestamp", j("'") + QByteArray(500000, '7') + j("'"));

        QTest::newRow("player_faction as text") << record_with("player_faction", j("'1'"));
        // 2 is a real Faction value, but no player can have it. 0.5 would become 0, the
        // government, if it were simply converted to an integer.
        QTest::newRow("player_faction neutral") << record_with("player_faction", "2");
        QTest::newRow("player_faction negative") << record_with("player_faction", "-1");
        QTest::newRow("player_faction 0.5") << record_with("player_faction", "0.5");

        QTest::newRow("character id a number") << record_with("player_character", "12");
        QTest::newRow("ai character id null") << record_with("ai_character", "null");
        QTest::newRow("player character unknown") << record_with("player_character", j("'coup_nobody'"));
        QTest::newRow("player character empty") << record_with("player_character", j("''"));
        // This row and the next test the pairing: the player's character must belong to
        // player_faction and the computer's to the other side.
        QTest::newRow("player character of the other side") << record_with("player_character", j("'gov_starov'"));
        QTest::newRow("computer of the player's side") << record_with("ai_character", j("'coup_sharov'"));

        QTest::newRow("schedule an array") << record_with("event_schedule", j("['coup_ambush']"));
        // Replaces only the player's schedule. In the base record the player is the coup side,
        // which needs exactly the rounds 1 to 4, each with a different coup card.
        const auto mine = [](const char *schedule) { return record_with("event_schedule", j(schedule)); };
        QTest::newRow("schedule of three rounds")
            << mine("{'1':'coup_ambush','2':'coup_night_raid','3':'coup_subversion'}");
        QTest::newRow("schedule of five rounds")
            << mine("{'1':'coup_ambush','2':'coup_night_raid','3':'coup_subversion','4':'coup_blockade',"
                    "'5':'coup_undercurrent'}");
        QTest::newRow("schedule on the computer's rounds")
            << mine("{'6':'coup_ambush','7':'coup_night_raid','8':'coup_subversion','9':'coup_blockade'}");
        QTest::newRow("the same card twice")
            << mine("{'1':'coup_ambush','2':'coup_ambush','3':'coup_subversion','4':'coup_blockade'}");
        QTest::newRow("government card on a coup round")
            << mine("{'1':'coup_ambush','2':'gov_curfew','3':'coup_subversion','4':'coup_blockade'}");
        QTest::newRow("unknown id")
            << mine("{'1':'coup_ambush','2':'coup_teleport','3':'coup_subversion','4':'coup_blockade'}");
        QTest::newRow("generic object text")
            << mine("{'1':'coup_ambush','2':'<Object#4242>','3':'coup_subversion','4':'coup_blockade'}");
        QTest::newRow("id not a text")
            << mine("{'1':'coup_ambush','2':{'id':'coup_night_raid'},'3':'coup_subversion','4':'coup_blockade'}");
        // As a number "01" is 1, and the rounds would look complete. The key has to be compared as
        // text to refuse it.
        QTest::newRow("padded round")
            << mine("{'01':'coup_ambush','2':'coup_night_raid','3':'coup_subversion','4':'coup_blockade'}");
        QTest::newRow("computer's schedule on the player's rounds")
            << record_with("ai_event_schedule",
                           j("{'1':'gov_broadcast','2':'gov_curfew','3':'gov_fortification','4':'gov_emergency_draft'}"));

        const auto placed = [](const char *placement) { return record_with("coup_placement", j(placement)); };
        QTest::newRow("placement a text") << placed("'3:5'");
        QTest::newRow("36 units, 12 on each entry") << placed("{'3':12,'5':12,'11':12}");
        QTest::newRow("10 units with the character that gives 12") << placed("{'3':4,'5':4,'11':2}");
        // Here the placement stays at 5 + 5 + 2 = 12 and the character changes, the opposite of
        // the row above.
        QTest::newRow("12 units without that character")
            << QByteArray(record_with("player_character", j("'coup_sharov'")));
        // 6 + 6 gives the right total of 12, so only the check for all three entry points catches
        // it. The next two rows also add up to 12 but swap one entry point for another location.
        QTest::newRow("an entry point missing") << placed("{'3':6,'5':6}");
        QTest::newRow("not an entry point") << placed("{'3':5,'4':5,'11':2}");
        QTest::newRow("garrison key") << placed("{'3':5,'5':5,'12':2}");
        QTest::newRow("key not a number") << placed("{'three':5,'5':5,'11':2}");
        // -1 + 8 + 5 is 12 again, as is 2.5 + 7.5 + 2 below, so each count has to be checked by
        // itself and not just the sum.
        QTest::newRow("negative count") << placed("{'3':-1,'5':8,'11':5}");
        QTest::newRow("fractional count") << placed("{'3':2.5,'5':7.5,'11':2}");
        QTest::newRow("count as text") << placed("{'3':'5','5':5,'11':2}");

        // A load does not read locations back, yet a wrong type still makes the record unusable.
        QTest::newRow("locations an object") << record_with("locations", "{}");
    }
    void unusable_file_changes_nothing()
    {
        QFETCH(QByteArray, content);
        SaveFixture f;
        set_up_earlier_match();
        // Taken after the earlier match is set up and before the file is touched, so it is the
        // state both refused loads must leave behind.
        const SetupCopy before = SetupCopy::take();
        f.put(1, content);
        QCOMPARE(SaveGames::slot_label(1), QStringLiteral("槽位 1 — 存档损坏"));
        QCOMPARE(SaveGames::slot_label_from_bytes(1, content), QStringLiteral("槽位 1 — 存档损坏"));
        QVERIFY(SaveGames::slot_file_exists(1)); // so the list offers to delete it
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[存档\\] "));
        // The line above allows one warning that starts with the save tag; any further warning
        // fails the test. Each ignoreMessage covers a single message, so the second load needs its
        // own.
        QTest::failOnWarning(QRegularExpression(".*"));
        QVERIFY(!SaveGames::_do_load_from_title(1, GameSettings::instance()));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[存档\\] "));
        QVERIFY(!SaveGames::load_from_bytes(1, content, GameSettings::instance())); // the in-memory load refuses it alike
        QVERIFY(SetupCopy::take() == before);
    }

    // An empty slot is no error: the load returns false and leaves the settings alone, and
    // failOnWarning without any announced message makes even one warning a failure.
    void missing_file_does_nothing_silently()
    {
        SaveFixture f;
        set_up_earlier_match();
        const SetupCopy before = SetupCopy::take();
        QTest::failOnWarning(QRegularExpression(".*"));
        QVERIFY(!SaveGames::_do_load_from_title(2, GameSettings::instance()));
        QVERIFY(SetupCopy::take() == before);
    }

};

VALDMORA_TEST(TestSaveGamesLoad)
#include "test_save_games_load.moc"
