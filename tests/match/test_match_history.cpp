/*
 * Tests the file that keeps the history of matches: reading and writing it, moving a damaged one
 * aside, replacing a match's entry when it is recorded again, and the statistics drawn from the
 * entries. The usual path is to build a MatchState with match(), pass it to MatchHistory::record
 * and read the result back through load, so that the file itself is what is checked. Each test
 * that touches the disk creates a SaveFixture first. The statistics need no file and work on a
 * list of entries made by entry().
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

#include "core/map_data.h"
#include "match/match_history.h"
#include "save_fixture.h"
#include "test_registry.h"

Q_DECLARE_METATYPE(MatchState)

using MatchHistory::Entry;
using MatchHistory::Result;

namespace {
// The offset is fixed at one hour east of UTC, so the moments do not depend on the time zone of
// the machine. day must lie in 1 to 31 for the date to be valid.
QDateTime at(int day, int hour = 12)
{
    return QDateTime(QDate(2026, 12, day), QTime(hour, 0), Qt::OffsetFromUTC, 3600);
}

// The number in hexadecimal, padded with zeros to 32 digits: 10 ends in a. The last digit alone
// tells ids apart up to 15, which the order check in the statistics relies on.
QString id_of(int n) { return QStringLiteral("%1").arg(n, 32, 16, QLatin1Char('0')); }

Entry entry(int n, const QDateTime &date, Result result, Faction side = Faction::GOVERNMENT,
            AIStrength strength = AIStrength::NORMAL, const QString &character = QStringLiteral("gov_krysh"))
{
    Entry e;
    e.id = id_of(n);
    e.date = date;
    e.side = side;
    e.character = character;
    e.opponent = side == Faction::GOVERNMENT ? QStringLiteral("coup_druzhin") : QStringLiteral("gov_krysh");
    e.strength = strength;
    e.result = result;
    e.rounds = result == Result::ABANDONED ? 4 : 9;
    // The winner has to agree with the result: LOST for the government gives the coup. An
    // abandoned match has no winner.
    if (result != Result::ABANDONED) e.winner = result == Result::WON ? side : opposing_side(side);
    return e;
}

QByteArray contents(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened gives a text of its own, so it is not mistaken for an empty
    // file, which is one of the rows below.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

void put(const QByteArray &bytes)
{
    QFile f(MatchHistory::path());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The names beside the record a damaged file went to.
QStringList asides()
{
    // QDir::System is needed for the FIFO, which QDir does not list among ordinary files.
    return QDir(SaveGames::data_dir()).entryList({QStringLiteral("history.damaged-*")},
                                                 QDir::AllEntries | QDir::System | QDir::Hidden);
}

// A match as the controller holds it: begun (a duel in the record) in `round`,
// or settled with the coup holding `coup_holds`, and the radio's die if cast.
MatchState match(const QString &id, int round, std::optional<bool> coup_won = {}, std::vector<int> coup_holds = {},
                 int radio_roll = 0)
{
    MatchState s;
    s.match_id = id;
    s.player_faction = Faction::COUP;
    s.player_character_id = QStringLiteral("coup_druzhin");
    s.ai_character_id = QStringLiteral("gov_krysh");
    s.ai_strength = AIStrength::HARD;
    s.classic_rules = true;
    s.round = round;
    s.hints_used = 2;
    // Every location starts with the government, so only those in coup_holds can complete a set.
    for (int i = 0; i < MapData::LOCATION_COUNT; ++i) s.locations.emplace_back(i, Faction::GOVERNMENT, 1, false);
    for (int i : coup_holds) s.locations[size_t(i)].controller = Faction::COUP;
    LogEntry duel;
    // The duel is what marks the match as begun; a test below clears the log and the match is then
    // not recorded.
    duel.kind = LogKind::DUEL;
    s.log.push_back(duel);
    if (radio_roll) {
        LogEntry roll;
        roll.kind = LogKind::RADIO_ROLL;
        roll.roll = radio_roll;
        roll.success = radio_roll == 6;
        s.log.push_back(roll);
    }
    if (coup_won) {
        s.step = MatchStep::SETTLED;
        // The coup is the player here, so coup_won is also whether the player won.
        s.coup_won = *coup_won;
    } else {
        s.step = MatchStep::ACTING;
    }
    return s;
}

std::vector<Entry> on_file()
{
    const MatchHistory::Loaded l = MatchHistory::load();
    return l.book.entries;
}
}

class TestMatchHistory : public QObject {
    Q_OBJECT
private slots:
    // Whatever stands in the record's place that is not a whole record of
    // ours is kept aside, byte for byte, under a new name; the screen learns
    // its name and a new record starts.
    void damaged_files_are_kept_aside_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = MatchHistory::to_bytes({{entry(1, at(1), Result::WON)}, {}});
        // Writes a valid entry out, changes a single key and wraps it again, so that key alone can
        // be why the file is refused. An undefined value removes the key instead.
        const auto with_entry = [](const char *key, const QJsonValue &v) {
            QJsonObject e = QJsonDocument::fromJson(MatchHistory::to_bytes({{entry(1, at(1), Result::WON)}, {}}))
                                .object()
                                .value("matches")
                                .toArray()
                                .at(0)
                                .toObject();
            if (v.isUndefined()) e.remove(key);
            else e.insert(key, v);
            return QJsonDocument(QJsonObject{{"format", "valdmora-history"}, {"version", 1}, {"matches", QJsonArray{e}}})
                .toJson();
        };
        QTest::newRow("not JSON") << QStringLiteral("file") << QByteArray("战绩{");
        QTest::newRow("empty file") << QStringLiteral("file") << QByteArray();
        QTest::newRow("partial: cut mid-entry") << QStringLiteral("file") << good.left(good.size() / 2);
        QTest::newRow("huge") << QStringLiteral("file") << QByteArray(MatchHistory::MAX_FILE_SIZE + 1, ' ');
        QTest::newRow("foreign: a save record") << QStringLiteral("file") << record_with();
        QTest::newRow("foreign: an array") << QStringLiteral("file") << QByteArray("[1, 2, 3]");
        // The replacement relies on the exact spacing that to_bytes writes; if the text were not
        // found, the file would stay valid and the row would fail.
        QTest::newRow("a later version") << QStringLiteral("file") << QByteArray(good).replace("\"version\": 1", "\"version\": 2");
        QTest::newRow("no matches") << QStringLiteral("file") << QByteArray("{\"format\": \"valdmora-history\", \"version\": 1}");
        QTest::newRow("entry: unknown strength") << QStringLiteral("file") << with_entry("strength", "brutal");
        // The entry was won by the government's side, so a coup winner contradicts it.
        QTest::newRow("entry: winner against result") << QStringLiteral("file") << with_entry("winner", "coup");
        QTest::newRow("entry: no date") << QStringLiteral("file") << with_entry("date", QJsonValue::Undefined);
        QTest::newRow("entry: round 10") << QStringLiteral("file") << with_entry("rounds", 10);
        QTest::newRow("entry: fractional hints") << QStringLiteral("file") << with_entry("hints", 1.5);
        // Sets are numbered from 0 and there are three of them, so 3 is just out of range.
        QTest::newRow("entry: set 3") << QStringLiteral("file") << with_entry("sets", QJsonArray{3});
        QTest::newRow("the same match twice")
            << QStringLiteral("file") << MatchHistory::to_bytes({{entry(1, at(1), Result::WON), entry(1, at(2), Result::LOST)}, {}});
        QTest::newRow("a folder") << QStringLiteral("folder") << QByteArray();
        QTest::newRow("a FIFO") << QStringLiteral("fifo") << QByteArray();
        // The target's contents are valid, so it is the link itself that is refused.
        QTest::newRow("a link to a good record") << QStringLiteral("link") << good;
    }
    void damaged_files_are_kept_aside()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, bytes);
        SaveFixture fx;
        const QString path = MatchHistory::path();
        const QString outside = fx.dir.filePath("elsewhere.json");
        if (kind == "file") put(bytes);
        // Creating path/inner turns the record's path into a folder that is not empty; inner is
        // looked for later to show that the folder moved whole.
        if (kind == "folder") QVERIFY(QDir().mkpath(path + "/inner"));
        // Opening a FIFO for reading waits until something opens it for writing, so this row would
        // hang if load opened it in the plain way.
        if (kind == "fifo") QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        if (kind == "link") {
            QFile f(outside);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
            f.close();
            QVERIFY(QFile::link(outside, path));
        }

        const MatchHistory::Loaded l = MatchHistory::load();
        QVERIFY(l.book.entries.empty());
        QVERIFY(l.problem.isEmpty());
        QCOMPARE(asides().size(), 1);
        QCOMPARE(l.book.set_aside, asides().first());
        const QString aside = QDir(SaveGames::data_dir()).filePath(asides().first());
        struct stat st {};
        // lstat describes the link itself where stat would follow it to the target, and S_ISLNK
        // below needs that.
        QCOMPARE(::lstat(QFile::encodeName(aside).constData(), &st), 0);
        if (kind == "file") QCOMPARE(contents(aside), bytes);
        if (kind == "folder") QVERIFY(QFileInfo(aside + "/inner").isDir());
        if (kind == "fifo") QVERIFY(S_ISFIFO(st.st_mode));
        if (kind == "link") {
            QVERIFY(S_ISLNK(st.st_mode));
            QCOMPARE(contents(outside), bytes); // the target is never touched
        }
        // A new record stands in its place and says where the old one went,
        // until it is cleared; a second look moves nothing more.
        QVERIFY(QFileInfo(path).isFile() && !QFileInfo(path).isSymLink());
        // This second load reads the new record, so the name must have been written to disk and
        // not just returned once.
        QCOMPARE(MatchHistory::load().book.set_aside, l.book.set_aside);
        QCOMPARE(asides().size(), 1);
        QVERIFY(MatchHistory::record(match(id_of(7), 3)));
        QCOMPARE(on_file().size(), size_t(1));
        QVERIFY(MatchHistory::clear());
        const MatchHistory::Loaded cleared = MatchHistory::load();
        QVERIFY(cleared.book.entries.empty() && cleared.book.set_aside.isEmpty());
        // Clearing forgets the name but leaves the file that was set aside.
        QCOMPARE(asides().size(), 1);
    }

    // The first match ever written into a damaged file's place: it is the
    // new record's first entry, and the old file is kept.
    void a_match_ending_on_a_damaged_file_starts_a_new_one()
    {
        SaveFixture fx;
        put("{oops");
        // No load comes first: record itself has to find the damage, move the file and then write
        // the match.
        QVERIFY(MatchHistory::record(match(id_of(1), 9, true, {0, 4})));
        QCOMPARE(asides().size(), 1);
        const MatchHistory::Loaded l = MatchHistory::load();
        QCOMPARE(l.book.entries.size(), size_t(1));
        QCOMPARE(l.book.set_aside, asides().first());
    }

    // A match counts once, however often it is left, resumed and finished.
    void a_match_counts_once_data()
    {
        QTest::addColumn<QList<int>>("rounds");     // each record() call: the round (10: settled, the coup won)
        QTest::addColumn<int>("result");            // the entry's result afterwards
        QTest::addColumn<int>("entry_round");
        QTest::newRow("finished, then its screen left") << QList<int>{10, 10} << int(Result::WON) << 9;
        QTest::newRow("left, resumed and finished") << QList<int>{3, 10} << int(Result::WON) << 9;
        QTest::newRow("left twice") << QList<int>{3, 6} << int(Result::ABANDONED) << 6;
        // A finished result is final: leaving an older save at round 4 later must not turn the win
        // into an abandoned match.
        QTest::newRow("finished, then an older save left")
            << QList<int>{10, 4} << int(Result::WON) << 9;
        QTest::newRow("left, resumed, left, finished") << QList<int>{2, 5, 10} << int(Result::WON) << 9;
    }
    void a_match_counts_once()
    {
        QFETCH(QList<int>, rounds);
        QFETCH(int, result);
        QFETCH(int, entry_round);
        SaveFixture fx;
        int day = 1;
        for (int r : rounds) {
            // The id stays the same for every call of a row, and that is what ties them to one
            // entry; the 10 becomes a state settled in round 9.
            const MatchState s = r == 10 ? match(id_of(5), 9, true, {0, 4}) : match(id_of(5), r);
            QVERIFY(MatchHistory::record(s, at(day++)));
        }
        const std::vector<Entry> all = on_file();
        QCOMPARE(all.size(), size_t(1));
        QCOMPARE(int(all[0].result), result);
        QCOMPARE(all[0].rounds, entry_round);
        // Another match is another entry.
        QVERIFY(MatchHistory::record(match(id_of(6), 2), at(20)));
        QCOMPARE(on_file().size(), size_t(2));
    }

    void a_match_not_begun_is_not_recorded()
    {
        SaveFixture fx;
        MatchState s = match(id_of(1), 1);
        s.log.clear(); // no card played yet
        QVERIFY(!MatchHistory::record(s));
        s = match(QString(), 3); // no name: not a match the screen played
        QVERIFY(!MatchHistory::record(s));
        // The tutorial's match, left or finished: a lesson, not a match of the record.
        for (MatchState t : {match(id_of(2), 3), match(id_of(2), 9, true, {0, 4})}) {
            t.tutorial = true;
            QVERIFY(!MatchHistory::record(t));
        }
        QVERIFY(!QFileInfo::exists(MatchHistory::path()));
    }

    // What an entry keeps of the match, for each way it can end.
    void entry_holds_how_the_match_ended_data()
    {
        QTest::addColumn<MatchState>("state");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("winner"); // -1: none
        QTest::addColumn<QList<int>>("sets");
        QTest::addColumn<int>("roll");
        QTest::addColumn<int>("rounds");
        // 0 and 4 complete set 0, 0 and 1 complete set 2; set 1 also needs 6 and 13 and stays out.
        QTest::newRow("the coup holds two sets") << match(id_of(1), 9, true, {0, 4, 1}) << int(Result::WON)
                                                 << int(Faction::COUP) << QList<int>{0, 2} << 0 << 9;
        // The coup holds only 4, which completes no set, so the win rests on the die: sets stay
        // empty and the roll of 6 is kept.
        QTest::newRow("the radio's die, a 6") << match(id_of(1), 9, true, {4}, 6) << int(Result::WON)
                                              << int(Faction::COUP) << QList<int>{} << 6 << 9;
        QTest::newRow("the radio's die, a 2") << match(id_of(1), 9, false, {4}, 2) << int(Result::LOST)
                                              << int(Faction::GOVERNMENT) << QList<int>{} << 2 << 9;
        QTest::newRow("the government holds out") << match(id_of(1), 9, false) << int(Result::LOST)
                                                  << int(Faction::GOVERNMENT) << QList<int>{} << 0 << 9;
        QTest::newRow("left in round 5") << match(id_of(1), 5) << int(Result::ABANDONED) << -1 << QList<int>{} << 0
                                         << 5;
    }
    void entry_holds_how_the_match_ended()
    {
        QFETCH(MatchState, state);
        QFETCH(int, result);
        QFETCH(int, winner);
        QFETCH(QList<int>, sets);
        QFETCH(int, roll);
        QFETCH(int, rounds);
        SaveFixture fx;
        QVERIFY(MatchHistory::record(state, at(3)));
        const std::vector<Entry> all = on_file();
        QCOMPARE(all.size(), size_t(1));
        const Entry &e = all[0];
        QCOMPARE(int(e.result), result);
        // An absent winner is turned into -1 first, because dereferencing an empty optional is
        // undefined.
        QCOMPARE(e.winner ? int(*e.winner) : -1, winner);
        QCOMPARE(QList<int>(e.victory_sets.begin(), e.victory_sets.end()), sets);
        QCOMPARE(e.radio_roll, roll);
        QCOMPARE(e.rounds, rounds);
        QCOMPARE(e.date, at(3));
        QCOMPARE(e.side, Faction::COUP);
        QCOMPARE(e.character, QStringLiteral("coup_druzhin"));
        QCOMPARE(e.opponent, QStringLiteral("gov_krysh"));
        QCOMPARE(e.strength, AIStrength::HARD);
        QVERIFY(e.classic);
        QCOMPARE(e.hints, 2);
    }

    // Keys a later game adds to its entries go back into the file unchanged.
    void unknown_keys_of_an_entry_are_kept()
    {
        SaveFixture fx;
        Entry e = entry(1, at(1), Result::ABANDONED);
        e.extra.insert("replay", QJsonObject{{"moves", 12}});
        put(MatchHistory::to_bytes({{e}, {}}));
        QCOMPARE(on_file(), std::vector<Entry>{e});
        MatchState s = match(id_of(1), 9, true, {0, 4});
        // The id is that of the abandoned entry, so this replaces its result with a win while
        // extra has to stay.
        QVERIFY(MatchHistory::record(s, at(2)));
        QCOMPARE(on_file().at(0).extra, e.extra);
        QCOMPARE(on_file().at(0).result, Result::WON);
    }

    // A record near what a read takes: the oldest match gives way to the newest.
    void a_full_record_drops_its_oldest_match()
    {
        SaveFixture fx;
        // The size of a record without matches; taking it off the next figure leaves the bytes one
        // entry adds.
        const qsizetype empty = MatchHistory::to_bytes({}).size();
        const qsizetype one = MatchHistory::to_bytes({{entry(1, at(1), Result::LOST)}, {}}).size() - empty;
        // The + 1 allows for the comma between entries, and the - 1 leaves room to be filled by
        // the padding below. If the space were 1000 and an entry took 99, this would give 10 - 1 =
        // 9.
        const int fits = int((MatchHistory::MAX_FILE_SIZE - empty) / (one + 1)) - 1;
        MatchHistory::Book book;
        // Ids start at 10 so that none equals id_of(1), the match recorded later, and the days run
        // from 1 to 20, all before day 30.
        for (int i = 0; i < fits; ++i) book.entries.push_back(entry(i + 10, at(1 + i % 20, i % 24), Result::LOST));
        // The oldest of them all, in the middle of the file.
        book.entries[size_t(fits / 2)].date = at(1, 0).addDays(-1);
        const QString oldest = book.entries[size_t(fits / 2)].id;
        // Filled to a few bytes short of the limit: any new match overflows it.
        book.entries[0].extra.insert("pad", QString());
        // The key went in empty first, so its name and quotes are already in the size measured
        // here; each x then adds one byte.
        const qsizetype room = MatchHistory::MAX_FILE_SIZE - 8 - MatchHistory::to_bytes(book).size();
        book.entries[0].extra.insert("pad", QString(room, QLatin1Char('x')));
        QCOMPARE(MatchHistory::to_bytes(book).size(), MatchHistory::MAX_FILE_SIZE - 8);
        put(MatchHistory::to_bytes(book));
        // An entry takes far more than the 8 bytes left, so something has to be dropped.
        QVERIFY(MatchHistory::record(match(id_of(1), 9, true, {0, 4}), at(30)));
        QVERIFY(QFileInfo(MatchHistory::path()).size() <= MatchHistory::MAX_FILE_SIZE);
        const std::vector<Entry> all = on_file();
        // A file just under the limit is still a whole record, so it must not have been set aside.
        QVERIFY(asides().isEmpty());
        QCOMPARE(all.back().id, id_of(1));
        QVERIFY(std::none_of(all.begin(), all.end(), [&](const Entry &e) { return e.id == oldest; }));
        // With one match added to fits entries, this allows at most two to be dropped; the new
        // entry can be longer than the one it displaces.
        QVERIFY(int(all.size()) >= fits - 1);
    }

    // Totals, streaks and the last matches, whatever order the file holds them in.
    void stats_count_by_date()
    {
        // By date: W W L W W W A W — the abandoned match ends a streak.
        const std::vector<Entry> entries{
            entry(4, at(4), Result::WON, Faction::COUP, AIStrength::HARD, "coup_druzhin"),
            entry(1, at(1), Result::WON),
            entry(3, at(3), Result::LOST, Faction::COUP, AIStrength::EASY, "coup_druzhin"),
            entry(2, at(2), Result::WON),
            entry(8, at(8), Result::WON),
            entry(7, at(7), Result::ABANDONED),
            entry(5, at(5), Result::WON, Faction::GOVERNMENT, AIStrength::HARD),
            entry(6, at(6), Result::WON),
        };
        const MatchHistory::Stats st = MatchHistory::stats(entries, 5);
        QCOMPARE(st.total, (MatchHistory::Tally{8, 6}));
        QCOMPARE(st.abandoned, 1);
        // Days 4 to 6 are the longest run; day 7 was abandoned, so the current run is day 8 alone.
        QCOMPARE(st.best_streak, 3);
        QCOMPARE(st.current_streak, 1);
        // Days 1, 2, 6, 7 and 8, of which all but the abandoned day 7 were won.
        QCOMPARE((st.by_side_strength.at({Faction::GOVERNMENT, AIStrength::NORMAL})), (MatchHistory::Tally{5, 4}));
        QCOMPARE((st.by_side_strength.at({Faction::GOVERNMENT, AIStrength::HARD})), (MatchHistory::Tally{1, 1}));
        QCOMPARE((st.by_side_strength.at({Faction::COUP, AIStrength::EASY})), (MatchHistory::Tally{1, 0}));
        QCOMPARE(st.by_character.at("coup_druzhin"), (MatchHistory::Tally{2, 1}));
        QCOMPARE(st.recent.size(), size_t(5));
        QStringList order;
        for (const Entry &e : st.recent) order << e.id.right(1);
        // The newest comes first, and the limit of 5 leaves out days 3, 2 and 1.
        QCOMPARE(order, (QStringList{"8", "7", "6", "5", "4"}));
        // Another time zone's date sorts by the moment it names.
        std::vector<Entry> zones{entry(1, at(2, 10), Result::WON), entry(2, at(2, 10).toUTC().addSecs(-60), Result::LOST)};
        // 10:00 at one hour east is 09:00 UTC, and entry 2 is a minute earlier at 08:59 UTC, so
        // entry 1 is the most recent.
        QCOMPARE(MatchHistory::stats(zones).recent.front().id, id_of(1));
        QCOMPARE(MatchHistory::stats({}).current_streak, 0);
    }
};

VALDMORA_TEST(TestMatchHistory)
#include "test_match_history.moc"
