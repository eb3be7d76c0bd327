#include <QRegularExpression>
#include <QTest>

#include "core/event_database.h"
#include "core/game_settings.h"
#include "save_fixture.h"
#include "test_registry.h"

namespace {
const EventCard *card(const QString &id) { return EventDatabase::instance().find_event(id); }

struct SettingsSnapshot {
    Faction player_faction;
    QString player_character_id, ai_character_id;
    std::map<int, int> coup_placement;
    EventSchedule event_schedule, ai_event_schedule;
    static SettingsSnapshot take()
    {
        const auto &gs = GameSettings::instance();
        return {gs.player_faction, gs.player_character_id, gs.ai_character_id, gs.coup_placement,
                gs.event_schedule, gs.ai_event_schedule};
    }
    bool operator==(const SettingsSnapshot &) const = default;
};

// Something in every field, so a partial write would show.
void set_up_earlier_match()
{
    auto &gs = GameSettings::instance();
    gs.player_faction = Faction::GOVERNMENT;
    gs.player_character_id = "gov_krysh";
    gs.ai_character_id = "coup_druzhin";
    gs.coup_placement = {{3, 4}, {5, 4}, {11, 4}};
    gs.event_schedule = {{6, card("gov_curfew")}};
    gs.ai_event_schedule = {{1, card("coup_ambush")}};
}

// A good record with one key replaced by raw JSON text.
QByteArray record_with(const char *key, const QByteArray &raw)
{
    QByteArray s = j("{'version':1,'round':4,'player_faction':1,'player_character':'coup_druzhin',"
                     "'ai_character':'gov_krysh','event_schedule':{'1':'coup_ambush'},"
                     "'ai_event_schedule':{'6':'gov_broadcast'},'coup_placement':{'3':5,'5':5,'11':0}}");
    if (key) {
        const QByteArray needle = j("'") + key + j("':");
        const qsizetype at = s.indexOf(needle);
        if (at >= 0) {
            // Replace the old value: up to the next top-level comma or the end.
            qsizetype end = at + needle.size(), depth = 0;
            for (; end < s.size(); ++end) {
                const char c = s[end];
                if (c == '{' || c == '[') ++depth;
                else if (c == '}' || c == ']') { if (depth-- == 0) break; }
                else if (c == ',' && depth == 0) break;
            }
            s = s.left(at + needle.size()) + raw + s.mid(end);
        } else {
            s.chop(1);
            s += j(",'") + key + j("':") + raw + "}";
        }
    }
    return s;
}
}

class TestSaveGamesLoad : public QObject {
    Q_OBJECT
private slots:
    void the_helper_record_loads()
    {
        SaveFixture f;
        f.put(1, record_with(nullptr, {}));
        QVERIFY(SaveGames::_do_load_from_title(1));
        const auto &gs = GameSettings::instance();
        QCOMPARE(gs.player_faction, Faction::COUP);
        QCOMPARE(gs.event_schedule, (EventSchedule{{1, card("coup_ambush")}}));
        QCOMPARE(gs.ai_event_schedule, (EventSchedule{{6, card("gov_broadcast")}}));
        QCOMPARE(gs.coup_placement, (std::map<int, int>{{3, 5}, {5, 5}, {11, 0}}));
    }

    void unusable_file_changes_nothing_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("truncated JSON") << record_with(nullptr, {}).left(60);
        QTest::newRow("not JSON") << QByteArray("\x89PNG\r\n");
        QTest::newRow("array") << QByteArray(j("[{'player_faction':1}]"));
        QTest::newRow("bare number") << QByteArray("7");
        QByteArray huge = record_with(nullptr, {});
        huge.insert(1, j("'pad':'") + QByteArray(SaveGames::MAX_FILE_SIZE, 'x') + j("',"));
        QTest::newRow("bigger than 1 MiB") << huge;
        QTest::newRow("round as text") << record_with("round", j("'4'"));
        QTest::newRow("player_faction as text") << record_with("player_faction", j("'1'"));
        QTest::newRow("player_faction neutral") << record_with("player_faction", "2");
        QTest::newRow("player_faction negative") << record_with("player_faction", "-1");
        QTest::newRow("player_faction fraction") << record_with("player_faction", "0.5");
        QTest::newRow("character id a number") << record_with("player_character", "12");
        QTest::newRow("ai character id null") << record_with("ai_character", "null");
        QTest::newRow("schedule an array") << record_with("event_schedule", j("['coup_ambush']"));
        QTest::newRow("placement a text") << record_with("coup_placement", j("'3:5'"));
        QTest::newRow("locations an object") << record_with("locations", "{}");
    }
    void unusable_file_changes_nothing()
    {
        QFETCH(QByteArray, content);
        SaveFixture f;
        set_up_earlier_match();
        const SettingsSnapshot before = SettingsSnapshot::take();
        f.put(1, content);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[存档\\] "));
        QTest::failOnWarning(QRegularExpression(".*"));
        QVERIFY(!SaveGames::_do_load_from_title(1));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[存档\\] "));
        QVERIFY(!SaveGames::load_from_bytes(1, content)); // the in-memory load refuses it alike
        QVERIFY(SettingsSnapshot::take() == before);
    }

    void missing_file_does_nothing_silently()
    {
        SaveFixture f;
        set_up_earlier_match();
        const SettingsSnapshot before = SettingsSnapshot::take();
        QTest::failOnWarning(QRegularExpression(".*"));
        QVERIFY(!SaveGames::_do_load_from_title(2));
        QVERIFY(SettingsSnapshot::take() == before);
    }

    void unusable_schedule_rounds_are_skipped_data()
    {
        QTest::addColumn<QByteArray>("schedule");
        QTest::newRow("unknown id") << QByteArray(j("{'1':'coup_ambush','2':'coup_teleport'}"));
        QTest::newRow("generic object text") << QByteArray(j("{'1':'coup_ambush','3':'<Object#4242>'}"));
        QTest::newRow("government card on a coup round") << QByteArray(j("{'1':'coup_ambush','2':'gov_curfew'}"));
        QTest::newRow("coup card on a government round") << QByteArray(j("{'1':'coup_ambush','7':'coup_blockade'}"));
        QTest::newRow("round 5") << QByteArray(j("{'1':'coup_ambush','5':'coup_blockade'}"));
        QTest::newRow("round 0") << QByteArray(j("{'0':'coup_blockade','1':'coup_ambush'}"));
        QTest::newRow("round 10") << QByteArray(j("{'1':'coup_ambush','10':'gov_curfew'}"));
        QTest::newRow("not a number") << QByteArray(j("{'1':'coup_ambush','two':'coup_blockade'}"));
        QTest::newRow("padded key") << QByteArray(j("{'1':'coup_ambush','02':'coup_blockade'}"));
        QTest::newRow("id not a text") << QByteArray(j("{'1':'coup_ambush','2':{'id':'coup_blockade'}}"));
    }
    void unusable_schedule_rounds_are_skipped()
    {
        QFETCH(QByteArray, schedule);
        SaveFixture f;
        set_up_earlier_match();
        f.put(1, record_with("event_schedule", schedule));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[存档\\] .*event_schedule"));
        QVERIFY(SaveGames::_do_load_from_title(1));
        const auto &gs = GameSettings::instance();
        QCOMPARE(gs.event_schedule, (EventSchedule{{1, card("coup_ambush")}}));
        QCOMPARE(gs.player_character_id, QStringLiteral("coup_druzhin")); // the rest still loads
    }

    void bad_deployment_is_not_used_data()
    {
        QTest::addColumn<QByteArray>("placement");
        QTest::newRow("not an entry point") << QByteArray(j("{'3':5,'4':5}"));
        QTest::newRow("garrison key") << QByteArray(j("{'12':3}"));
        QTest::newRow("key not a number") << QByteArray(j("{'three':5}"));
        QTest::newRow("too many units") << QByteArray(j("{'3':13}"));
        QTest::newRow("negative count") << QByteArray(j("{'3':-1,'5':5}"));
        QTest::newRow("fractional count") << QByteArray(j("{'3':2.5}"));
        QTest::newRow("count as text") << QByteArray(j("{'3':'5'}"));
    }
    void bad_deployment_is_not_used()
    {
        QFETCH(QByteArray, placement);
        SaveFixture f;
        set_up_earlier_match();
        f.put(1, record_with("coup_placement", placement));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[存档\\] .*coup_placement"));
        QVERIFY(SaveGames::_do_load_from_title(1));
        QCOMPARE(GameSettings::instance().coup_placement, (std::map<int, int>{{3, 4}, {5, 4}, {11, 4}}));
        QCOMPARE(GameSettings::instance().player_faction, Faction::COUP);
    }
};

VALDMORA_TEST(TestSaveGamesLoad)
#include "test_save_games_load.moc"
