/*
 * Exercises the writing side of SaveGames: what a record holds, how it reaches a slot file, what
 * label a slot shows and what is left behind when a write fails. set_up_match puts the choices
 * into GameSettings and the board into g_match, record() joins the two into one JSON object, and
 * write_slot stores it, after which a test reads the bytes back or loads the slot into
 * GameSettings. Settings and event cards belong to the running services, so a test that uses them
 * creates TestServices or SaveFixture first. Tests that write also point the data folder at a
 * temporary one.
 */
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <sys/resource.h>
#include <csignal>

#include "core/event_database.h"
#include "board_setup.h"
#include "core/match_state.h"
#include "core/game_settings.h"
#include "save_fixture.h"
#include "test_registry.h"

namespace {
// Gives a pointer into the catalogue rather than a copy, so comparing two results compares
// identity. The pointer must not outlive the services the catalogue belongs to.
const EventCard *card(const QString &id) { return EventDatabase::find_event(id); }

// The match a save is written from.
MatchState g_match;

// Its record, with the setup record's choices as its own setup.
QJsonObject record()
{
    // Copied on every call, so a test can change GameSettings between two saves and the next
    // record follows it. Anything a test puts into g_match.setup() directly is overwritten here.
    g_match.setup() = GameSettings::instance().setup();
    return SaveGames::build_save_data(g_match);
}

// A coup player's setup in mid-match, with something in every saved field.
void set_up_match()
{
    // These values must form a setup that loads again, because several tests save and then load
    // it. The placement adds up to 5 + 4 + 3 = 12, the number that goes with coup_druzhin, and it
    // covers the three entry points 3, 5 and 11.
    auto &gs = GameSettings::instance();
    gs.player_faction = Faction::COUP;
    gs.player_character_id = "coup_druzhin";
    gs.ai_character_id = "gov_krysh";
    // The coup side's events fill rounds 1 to 4 and the government side's rounds 6 to 9; round 5
    // has none. A load refuses a schedule that sits on the other side's rounds.
    gs.event_schedule = {{1, card("coup_ambush")}, {2, card("coup_night_raid")}, {3, card("coup_subversion")},
                         {4, card("coup_blockade")}};
    gs.ai_event_schedule = {{6, card("gov_broadcast")}, {7, card("gov_curfew")}, {8, card("gov_fortification")},
                            {9, card("gov_emergency_draft")}};
    gs.coup_placement = {{3, 5}, {5, 4}, {11, 3}};

    // Starts from an empty match so that no points or effects from an earlier call remain. An
    // empty match has no locations, hence fresh() before the two set() calls, which change
    // locations 4 and 5.
    g_match = MatchState{};
    auto &gm = g_match;
    BoardSetup::fresh(gm);
    BoardSetup::set(gm, 4, Faction::NEUTRAL, 1, true);
    BoardSetup::set(gm, 5, Faction::COUP, 7);
    gm.round = 7;
    gm.phase = Phase::ACTION;
    gm.current_faction = Faction::COUP;
    gm.points(Faction::GOVERNMENT) = 2;
    gm.points(Faction::COUP) = 4;
    // The third field is left unset and the fourth is set to false. The saved object shows the
    // difference: an unset optional gets no key, while false is written out as first_only.
    gm.event_effects[EffectKind::DICE_BONUS] = EffectRecord{Faction::COUP, 2, std::nullopt, false};
}
}

// Qt Test runs each private slot as a test of its own. A slot whose name ends in _data supplies
// the rows for the slot of the same name, which then runs once per row.
class TestSaveGames : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before every test function and every data row. Without it the global
    // match would carry the board of one test into the next, and the test that needs a match
    // without locations would depend on the running order.
    void init() { g_match = MatchState{}; }

    void save_path_is_in_the_app_data_folder()
    {
        TestServices s;
        const QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QCOMPARE(SaveGames::_get_save_path(2), base + "/save_slot_2.json");
    }

    void record_holds_every_key()
    {
        SaveFixture f;
        set_up_match();
        QVERIFY(SaveGames::write_slot(1, record()));
        const QByteArray bytes = f.get(1);
        // Looks at the raw bytes, since parsing would hide the layout. Qt's indented form puts
        // line breaks between members and a space after each colon, so either one gives it away.
        QVERIFY2(!bytes.contains('\n') && !bytes.contains(": "), "written without indentation");

        const QJsonObject o = f.get_json(1);
        // Comparing with a QJsonValue checks the type along with the value: a version saved as the
        // text "1" would fail here.
        QCOMPARE(o.value("version"), QJsonValue(1));
        QVERIFY(QRegularExpression("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d$")
                    .match(o.value("timestamp").toString()).hasMatch());
        QCOMPARE(o.value("round"), QJsonValue(7));
        // Enums are saved as plain numbers: COUP as 1, Phase::ACTION as 3, and NEUTRAL as the
        // controller 2 below. Reordering an enum would therefore change the meaning of files
        // already on disk.
        QCOMPARE(o.value("faction"), QJsonValue(1));
        QCOMPARE(o.value("phase"), QJsonValue(3));
        QCOMPARE(o.value("player_faction"), QJsonValue(1));
        QCOMPARE(o.value("player_character"), QJsonValue("coup_druzhin"));
        QCOMPARE(o.value("ai_character"), QJsonValue("gov_krysh"));
        QCOMPARE(o.value("gov_ap"), QJsonValue(2));
        QCOMPARE(o.value("coup_ap"), QJsonValue(4));

        const QJsonArray locs = o.value("locations").toArray();
        QCOMPARE(locs.size(), 14);
        // The array position is the location's number, so entries 4 and 5 are the ones
        // set_up_match changed. Entry 13, the last, was not set by hand and shows what a fresh
        // board saves.
        QCOMPARE(locs[4].toObject(), QJsonObject({{"controller", 2}, {"units", 1}, {"has_neutral", true}}));
        QCOMPARE(locs[5].toObject(), QJsonObject({{"controller", 1}, {"units", 7}, {"has_neutral", false}}));
        QCOMPARE(locs[13].toObject(), QJsonObject({{"controller", 2}, {"units", 0}, {"has_neutral", false}}));

        QCOMPARE(o.value("event_effects").toObject(),
                 QJsonObject({{"dice_bonus", QJsonObject({{"faction", 1}, {"value", 2}, {"first_only", false}})}}));
        // JSON keys are text, so the round numbers become "1" to "4". The values are card ids,
        // which can be looked up again in a later run, unlike the pointers held in memory.
        QCOMPARE(o.value("event_schedule").toObject(),
                 QJsonObject({{"1", "coup_ambush"}, {"2", "coup_night_raid"}, {"3", "coup_subversion"},
                              {"4", "coup_blockade"}}));
        QCOMPARE(o.value("ai_event_schedule").toObject().value("7"), QJsonValue("gov_curfew"));
        QCOMPARE(o.value("coup_placement").toObject(), QJsonObject({{"3", 5}, {"5", 4}, {"11", 3}}));
    }

    // The records' kinds are a type in the game; a save names them as it always has.
    void effect_kinds_keep_their_saved_names_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<EffectKind>("kind");
        QTest::newRow("attack_boost") << "attack_boost" << EffectKind::ATTACK_BOOST;
        QTest::newRow("attack_cost") << "attack_cost" << EffectKind::ATTACK_COST;
        QTest::newRow("defense_bonus") << "defense_bonus" << EffectKind::DEFENSE_BONUS;
        QTest::newRow("dice_bonus") << "dice_bonus" << EffectKind::DICE_BONUS;
        QTest::newRow("enemy_card_penalty") << "enemy_card_penalty" << EffectKind::ENEMY_CARD_PENALTY;
        QTest::newRow("enemy_march_cost") << "enemy_march_cost" << EffectKind::ENEMY_MARCH_COST;
    }
    void effect_kinds_keep_their_saved_names()
    {
        QFETCH(QString, key);
        QFETCH(EffectKind, kind);
        QCOMPARE(effect_key(kind), key);
        QCOMPARE(effect_kind_of(key), std::optional(kind));
        // The reverse of the effect in set_up_match: used is set and first_only is not, so between
        // them the two tests see each optional field both written and left out.
        const EffectRecord rec{Faction::GOVERNMENT, 1, true, std::nullopt};
        QCOMPARE(effects_to_json({{kind, rec}}),
                 QJsonObject({{key, QJsonObject({{"faction", 0}, {"value", 1}, {"used", true}})}}));
        // The lookup is exact: empty text, a different capital, a trailing space and an unlisted
        // name all give nullopt instead of the nearest kind.
        for (const char *unknown : {"", "Dice_bonus", "dice_bonus ", "free_units"})
            QCOMPARE(effect_kind_of(QString::fromLatin1(unknown)), std::nullopt);
    }

    // init has just emptied the match, so the record cannot take its locations from the board and
    // still has to supply all 14. No effects are saved as an empty object, not as null or a
    // missing key.
    void record_before_the_board_exists_still_has_14_locations()
    {
        TestServices s;
        QVERIFY(g_match.locations.empty());
        const QJsonArray locs = record().value("locations").toArray();
        QCOMPARE(locs.size(), 14);
        QCOMPARE(record().value("event_effects"), QJsonValue(QJsonObject()));
    }

    void save_then_load_gives_back_the_setup()
    {
        // Declared outside the inner block so that the folder, and with it the saved file,
        // outlives the first services and is still there for the second run.
        QTemporaryDir dir;
        std::map<int, QString> mine, theirs; // ids: the cards die with their services
        {
            TestServices s;
            SaveGames::set_data_dir_for_tests(dir.path());
            set_up_match();
            for (const auto &[round, c] : GameSettings::instance().event_schedule) mine[round] = c->id;
            for (const auto &[round, c] : GameSettings::instance().ai_event_schedule) theirs[round] = c->id;
            QVERIFY(SaveGames::write_slot(3, record()));
        }
        // A fresh run: new services, nothing set up yet.
        SaveFixture f;
        // SaveFixture brings a folder of its own. Without this switch slot 3 would be looked up
        // there and found empty.
        SaveGames::set_data_dir_for_tests(dir.path());
        QVERIFY(SaveGames::_do_load_from_title(3, GameSettings::instance()));
        const GameSettings &now = GameSettings::instance();
        QCOMPARE(now.player_faction, Faction::COUP);
        QCOMPARE(now.player_character_id, QStringLiteral("coup_druzhin"));
        QCOMPARE(now.ai_character_id, QStringLiteral("gov_krysh"));
        // The very records of this run's catalogue, not copies.
        QCOMPARE(now.event_schedule.size(), size_t(4));
        QCOMPARE(now.ai_event_schedule.size(), size_t(4));
        // Compares addresses: the loaded entry has to be the catalogue's own first coup card. A
        // copy with equal contents would fail.
        QCOMPARE(now.event_schedule.at(1), &EventDatabase::get_coup_events()[0]);
        // The sizes were checked above, so finding every saved round also proves that no extra
        // round came in. at() throws if a round is absent.
        for (const auto &[round, id] : mine) QCOMPARE(now.event_schedule.at(round), card(id));
        for (const auto &[round, id] : theirs) QCOMPARE(now.ai_event_schedule.at(round), card(id));
        QCOMPARE(now.coup_placement, (std::map<int, int>{{3, 5}, {5, 4}, {11, 3}}));
    }

    void load_without_deployment_keeps_the_runs_own()
    {
        SaveFixture f;
        // An empty value makes record_with leave the key out, so this file has no deployment at
        // all.
        f.put(1, record_with("coup_placement", QByteArray()));
        // 4 + 0 + 6 is 10, although the character in the file goes with 12. The load keeps these
        // numbers as they are; it neither clears them nor holds them against the loaded character.
        GameSettings::instance().coup_placement = {{3, 4}, {5, 0}, {11, 6}};
        QVERIFY(SaveGames::_do_load_from_title(1, GameSettings::instance()));
        QCOMPARE(GameSettings::instance().coup_placement, (std::map<int, int>{{3, 4}, {5, 0}, {11, 6}}));
        QCOMPARE(GameSettings::instance().player_character_id, QStringLiteral("coup_druzhin"));
    }

    // A run that loaded a save without a deployment may hold an earlier
    // match's, of the wrong size for this one: the save leaves it out rather
    // than write a record that would not load.
    void save_leaves_out_a_deployment_this_match_could_not_have()
    {
        SaveFixture f;
        set_up_match();
        GameSettings::instance().coup_placement = {{3, 4}, {5, 3}, {11, 3}}; // 10, with the character of 12
        QVERIFY(SaveGames::write_slot(1, record()));
        QVERIFY(!f.get_json(1).contains("coup_placement"));
        QVERIFY(SaveGames::_do_load_from_title(1, GameSettings::instance()));
        // An empty deployment is left out as well. It is not written as an empty object, which
        // would lack the entry points a load asks for.
        GameSettings::instance().coup_placement.clear(); // straight after start: none at all
        QVERIFY(SaveGames::write_slot(1, record()));
        QVERIFY(!f.get_json(1).contains("coup_placement"));
        QVERIFY(SaveGames::_do_load_from_title(1, GameSettings::instance()));
    }

    void labels_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no file
        QTest::addColumn<QString>("label");
        const QString damaged = QStringLiteral("槽位 2 — 存档损坏");
        QTest::newRow("no file") << QByteArray() << QStringLiteral("槽位 2 — 空");
        // The label shows month and day without leading zeros, but pads hours and minutes.
        QTest::newRow("filled") << record_with("round", "7") << QStringLiteral("槽位 2 — 第7回合 政变方  2026/3/1 09:05");
        QTest::newRow("empty object") << QByteArray("{}") << damaged;
        QTest::newRow("truncated") << QByteArray(j("{'round':7,'player_fa")) << damaged;
        QTest::newRow("not JSON") << QByteArray("save me") << damaged;
        QTest::newRow("array") << QByteArray("[1,2,3]") << damaged;
        QTest::newRow("wrong-typed values") << record_with("round", j("'7'")) << damaged;
        // The filler alone is MAX_FILE_SIZE bytes long, so its quotes and the rest of the record
        // push the file over the limit.
        QByteArray huge = record_with("pad", j("'") + QByteArray(SaveGames::MAX_FILE_SIZE, 'x') + j("'"));
        QTest::newRow("bigger than 1 MiB") << huge << damaged;
        // A marker, not file content: labels() sees it and creates a directory at the slot's path.
        QTest::newRow("a folder in its place") << QByteArray("<folder>") << damaged;
    }
    void labels()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, label);
        SaveFixture f;
        if (content == "<folder>") QVERIFY(QDir().mkpath(SaveGames::_get_save_path(2)));
        else if (!content.isEmpty()) f.put(2, content);
        QCOMPARE(SaveGames::slot_label(2), label);
        // Only a filled slot's label contains this word, so the branch covers empty and damaged
        // slots. An empty slot must fail without a word, a damaged one with a warning. Qt Test
        // fails a test whose announced message never arrives, so the warning is announced only
        // when there is content.
        if (!label.contains("回合")) {
            if (!content.isEmpty()) QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[存档\\] "));
            QVERIFY(!SaveGames::_do_load_from_title(2, GameSettings::instance())); // an empty or damaged slot never loads
        }
        if (!content.isEmpty() && content != "<folder>")
            QCOMPARE(SaveGames::slot_label_from_bytes(2, content), label);
        // A directory counts as existing too, so the slot is shown as damaged and not as empty.
        QCOMPARE(SaveGames::slot_file_exists(2), !content.isEmpty());
    }

    void three_empty_slots()
    {
        SaveFixture f;
        for (int slot = 1; slot <= SaveGames::SAVE_SLOTS; ++slot)
            QCOMPARE(SaveGames::slot_label(slot), QStringLiteral("槽位 %1 — 空").arg(slot));
    }

    void saving_twice_keeps_only_the_second()
    {
        SaveFixture f;
        f.put(1, QByteArray(4000, ' ') + j("{'round':2}")); // longer than the new record
        set_up_match();
        QVERIFY(SaveGames::write_slot(1, record()));
        // The round is the only thing changed between the saves, so reading 8 shows that the
        // second one replaced the first.
        g_match.round = 8;
        QVERIFY(SaveGames::write_slot(1, record()));
        QCOMPARE(f.get_json(1).value("round"), QJsonValue(8));
        QCOMPARE(QJsonDocument::fromJson(f.get(1)).object(), f.get_json(1)); // parses whole, nothing trailing
        QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files), QStringList{"save_slot_1.json"});
    }

    void creates_the_data_folder()
    {
        SaveFixture f;
        SaveGames::set_data_dir_for_tests(f.dir.path() + "/a/b");
        // Neither "a" nor "b" exists yet, so the whole chain has to be created. write_slot does
        // not check the record: this one has a round and nothing else, and would not load.
        QVERIFY(SaveGames::write_slot(2, QJsonObject{{"round", 1}}));
        QVERIFY(QFileInfo::exists(f.dir.path() + "/a/b/save_slot_2.json"));
    }

    void unwritable_folder_fails_and_keeps_the_old_file_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("read-only folder") << "read-only";
        // Root ignores permissions. A file size limit fails the write midway,
        // where writing in place would already have cut the old file.
        QTest::newRow("write fails midway") << "size-limit";
        QTest::newRow("folder under a regular file") << "under-file";
    }
    void unwritable_folder_fails_and_keeps_the_old_file()
    {
        QFETCH(QString, how);
        SaveFixture f;
        const QByteArray old = record_with("round", "3");
        const auto rw = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
        // Taken before the under-file case redirects the data folder; afterwards _get_save_path
        // would no longer lead to the old file.
        QString old_file = SaveGames::_get_save_path(1);
        rlimit saved{};
        f.put(1, old);
        if (how == "read-only") {
            // Without write permission on the folder no new file can be created in it, while the
            // old one can still be read. The probe finds out whether the rule binds this user, and
            // permissions are restored before QSKIP because QSKIP leaves the function.
            QFile::setPermissions(f.dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            QFile probe(f.dir.path() + "/probe");
            if (probe.open(QIODevice::WriteOnly)) {
                probe.remove();
                QFile::setPermissions(f.dir.path(), rw);
                QSKIP("permissions do not bind for this user (root)");
            }
        } else if (how == "under-file") {
            SaveGames::set_data_dir_for_tests(old_file + "/saves");
        }
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[存档\\] "));
        if (how == "size-limit") {
            QVERIFY(getrlimit(RLIMIT_FSIZE, &saved) == 0);
            rlimit small = saved;
            // 16 bytes is far less than a record, so the write starts and then fails. Only the
            // soft limit is lowered, which lets the process raise it again. SIGXFSZ has to be
            // ignored first, as its default action ends the process instead of letting the write
            // return an error.
            small.rlim_cur = 16;
            signal(SIGXFSZ, SIG_IGN);
            QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
        }
        // The result is kept and checked later. A failing QVERIFY returns at once and would leave
        // the size limit, the ignored signal or the read-only folder in place; the limit would
        // also hit other files the process writes.
        const bool written = SaveGames::write_slot(1, record());
        if (how == "size-limit") {
            setrlimit(RLIMIT_FSIZE, &saved);
            signal(SIGXFSZ, SIG_DFL);
        }
        if (how == "read-only") QFile::setPermissions(f.dir.path(), rw);
        QVERIFY(!written);

        QFile file(old_file);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
        QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files), QStringList{"save_slot_1.json"}); // no leftovers
        // Undoes the redirect of the under-file case so that the label is read from the old file
        // again.
        SaveGames::set_data_dir_for_tests(f.dir.path());
        QCOMPARE(SaveGames::slot_label(1), QStringLiteral("槽位 1 — 第3回合 政变方  2026/3/1 09:05"));
    }

    void delete_empties_the_slot()
    {
        SaveFixture f;
        f.put(2, "{}");
        QVERIFY(SaveGames::delete_slot(2));
        QVERIFY(!SaveGames::slot_file_exists(2));
        QCOMPARE(SaveGames::slot_label(2), QStringLiteral("槽位 2 — 空"));
        // The second delete finds no file and reports failure, so true means that a file was
        // really removed.
        QVERIFY(!SaveGames::delete_slot(2));
    }

    // Tries the numbers next to the range, 4 for writing and 0 for loading. The refused write must
    // not leave a file under the name slot 4 would have.
    void slots_outside_1_to_3_are_refused()
    {
        SaveFixture f;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[存档\\] "));
        QVERIFY(!SaveGames::write_slot(4, QJsonObject{}));
        QVERIFY(!QFileInfo::exists(SaveGames::_get_save_path(4)));
        QVERIFY(!SaveGames::_do_load_from_title(0, GameSettings::instance()));
    }
};

VALDMORA_TEST(TestSaveGames)
#include "test_save_games.moc"
