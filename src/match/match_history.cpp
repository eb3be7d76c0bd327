/*
 * Keeps the player's record of matches in one JSON file, with one entry per match id. record()
 * makes an Entry from a MatchState and merges it into the Book; load() and clear() take the same
 * route through update(), which reads, changes and writes under one lock. Reading is strict: a
 * single faulty entry rejects the whole book, and the file is then renamed aside, never
 * overwritten. So whatever the writing side produces must pass the checks of entry_of_json().
 * stats() works on entries alone and touches no file.
 */
#include "match/match_history.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <functional>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

#include "core/log.h"
#include "core/map_data.h"
#include "match/save_file_write.h"
#include "match/save_games.h"
#include "match/save_games_record.h"

namespace {
const QString TAG = QStringLiteral("战绩"); // not translated: a log tag
const QString FORMAT = QStringLiteral("valdmora-history");
// A file with any other version counts as unreadable and is set aside, so raising this number
// without also reading the older form would start every player's record afresh.
constexpr int VERSION = 1;
// A save's own wait for another game's lock.
constexpr int LOCK_TIMEOUT_MS = 2000;
constexpr int MAX_ID_LENGTH = 256;
// entry_of() clamps to this limit and entry_of_json() refuses anything above it. If the two
// differed, one match with many hints would make the whole file count as damaged.
constexpr int MAX_HINTS = 999;

// The keys this game reads; any other key of an entry is a later game's and
// is written back as it came.
const QStringList ENTRY_KEYS{"id",     "date",   "side",   "character",  "opponent", "strength", "rules",
                             "result", "winner", "sets",   "radio_roll", "rounds",   "hints"};

QString side_key(Faction f) { return f == Faction::COUP ? QStringLiteral("coup") : QStringLiteral("government"); }
std::optional<Faction> side_of(const QJsonValue &v)
{
    // A missing key gives an undefined value, which equals neither text, so it is refused like an
    // unknown side.
    if (v == QJsonValue(QStringLiteral("government"))) return Faction::GOVERNMENT;
    if (v == QJsonValue(QStringLiteral("coup"))) return Faction::COUP;
    return std::nullopt;
}

QString result_key(MatchHistory::Result r)
{
    switch (r) {
    case MatchHistory::Result::WON: return QStringLiteral("won");
    case MatchHistory::Result::LOST: return QStringLiteral("lost");
    case MatchHistory::Result::ABANDONED: break;
    }
    return QStringLiteral("abandoned");
}
std::optional<MatchHistory::Result> result_of(const QJsonValue &v)
{
    // Compares with what result_key() writes, so reading and writing cannot drift apart.
    for (auto r : {MatchHistory::Result::WON, MatchHistory::Result::LOST, MatchHistory::Result::ABANDONED})
        if (v == QJsonValue(result_key(r))) return r;
    return std::nullopt;
}

std::optional<int> int_in(const QJsonValue &v, int lo, int hi)
{
    // JSON numbers arrive as doubles. 3.0 passes as 3, while 3.5 is refused because cutting it to
    // a whole number changes it; both bounds are themselves allowed.
    if (!v.isDouble()) return std::nullopt;
    const double d = v.toDouble();
    if (d != double(qint64(d)) || d < lo || d > hi) return std::nullopt;
    return int(d);
}

// A character's id as the match held it: the roster's, or empty when the
// match had none (the record still counts it).
bool name_ok(const QJsonValue &v) { return v.isString() && v.toString().size() <= MAX_ID_LENGTH; }

QJsonObject entry_to_json(const MatchHistory::Entry &e)
{
    // Starts from the unknown keys and writes the known ones over them, so this game's own values
    // win.
    QJsonObject o = e.extra;
    o.insert("id", e.id);
    o.insert("date", e.date.toString(Qt::ISODate));
    o.insert("side", side_key(e.side));
    o.insert("character", e.character);
    o.insert("opponent", e.opponent);
    o.insert("strength", ai_strength_key(e.strength));
    o.insert("rules", SaveRecord::rules_text(e.classic));
    o.insert("result", result_key(e.result));
    // Winner, sets and radio roll are left out when there are none. The reader relies on this: it
    // refuses a winner on an abandoned match and a radio roll of 0.
    if (e.winner) o.insert("winner", side_key(*e.winner));
    if (!e.victory_sets.empty()) {
        QJsonArray sets;
        for (int s : e.victory_sets) sets.append(s);
        o.insert("sets", sets);
    }
    if (e.radio_roll > 0) o.insert("radio_roll", e.radio_roll);
    o.insert("rounds", e.rounds);
    o.insert("hints", e.hints);
    return o;
}

bool bad(QString *error, const QString &why)
{
    // The false result lets a check report its reason and give up in a single return; callers that
    // want no reason pass a null pointer.
    if (error) *error = why;
    return false;
}

bool entry_of_json(const QJsonValue &v, MatchHistory::Entry &e, QString *error)
{
    // Stops at the first fault, which may leave e half filled, so the caller must drop e when this
    // returns false.
    if (!v.isObject()) return bad(error, QCoreApplication::translate("MatchHistory", "条目不是对象"));
    const QJsonObject o = v.toObject();
    // Exactly 32 lowercase hexadecimal digits; match_id must have this form, or its entry could be
    // written but not read back.
    static const QRegularExpression id(QStringLiteral("^[0-9a-f]{32}$"));
    if (!id.match(o.value("id").toString()).hasMatch()) return bad(error, QCoreApplication::translate("MatchHistory", "\"id\" 无效"));
    e.id = o.value("id").toString();
    e.date = QDateTime::fromString(o.value("date").toString(), Qt::ISODate);
    if (!e.date.isValid()) return bad(error, QCoreApplication::translate("MatchHistory", "\"date\" 无效"));
    const auto side = side_of(o.value("side"));
    if (!side) return bad(error, QCoreApplication::translate("MatchHistory", "\"side\" 无效"));
    e.side = *side;
    if (!name_ok(o.value("character")) || !name_ok(o.value("opponent")))
        return bad(error, QCoreApplication::translate("MatchHistory", "角色无效"));
    e.character = o.value("character").toString();
    e.opponent = o.value("opponent").toString();
    const auto strength = ai_strength_from_key(o.value("strength").toString());
    // toString() gives an empty text for a value that is no string, so the type is checked as well
    // as the key.
    if (!o.value("strength").isString() || !strength) return bad(error, QCoreApplication::translate("MatchHistory", "\"strength\" 无效"));
    e.strength = *strength;
    const QJsonValue rules = o.value("rules");
    if (rules != QJsonValue(QStringLiteral("full")) && rules != QJsonValue(QStringLiteral("classic")))
        return bad(error, QCoreApplication::translate("MatchHistory", "\"rules\" 无效"));
    e.classic = rules == QJsonValue(QStringLiteral("classic"));
    const auto result = result_of(o.value("result"));
    if (!result) return bad(error, QCoreApplication::translate("MatchHistory", "\"result\" 无效"));
    e.result = *result;
    // A finished match names its winner, and the player's result follows from it.
    if (e.result == MatchHistory::Result::ABANDONED) {
        // The mere presence of the key is refused here, whatever its value.
        if (o.contains("winner")) return bad(error, QCoreApplication::translate("MatchHistory", "中途退出的对局不应有胜者"));
        e.winner.reset();
    } else {
        e.winner = side_of(o.value("winner"));
        // The winner being the player's side must agree with the result. Side coup, winner
        // government and result "won" compares false with true and is refused.
        if (!e.winner || (*e.winner == e.side) != (e.result == MatchHistory::Result::WON))
            return bad(error, QCoreApplication::translate("MatchHistory", "\"winner\" 与 \"result\" 不符"));
    }
    e.victory_sets.clear();
    if (o.contains("sets")) {
        if (!o.value("sets").isArray()) return bad(error, QCoreApplication::translate("MatchHistory", "\"sets\" 无效"));
        for (const QJsonValue &s : o.value("sets").toArray()) {
            // Each number is an index into COUP_VICTORY_SETS, from 0 to its size less one, and may
            // occur once only.
            const auto n = int_in(s, 0, int(MapData::COUP_VICTORY_SETS.size()) - 1);
            if (!n || std::find(e.victory_sets.begin(), e.victory_sets.end(), *n) != e.victory_sets.end())
                return bad(error, QCoreApplication::translate("MatchHistory", "\"sets\" 无效"));
            e.victory_sets.push_back(*n);
        }
    }
    // 0 means that no radio die was cast; a roll in the file must lie in 1 to 6.
    e.radio_roll = 0;
    if (o.contains("radio_roll")) {
        const auto roll = int_in(o.value("radio_roll"), 1, 6);
        if (!roll) return bad(error, QCoreApplication::translate("MatchHistory", "\"radio_roll\" 无效"));
        e.radio_roll = *roll;
    }
    const auto rounds = int_in(o.value("rounds"), 1, MatchState::LAST_ROUND);
    const auto hints = int_in(o.value("hints"), 0, MAX_HINTS);
    if (!rounds || !hints) return bad(error, QCoreApplication::translate("MatchHistory", "\"rounds\" 或 \"hints\" 无效"));
    e.rounds = *rounds;
    e.hints = *hints;
    // Keys this game does not know are gathered here, and entry_to_json() writes them back.
    e.extra = QJsonObject();
    for (auto it = o.begin(); it != o.end(); ++it)
        if (!ENTRY_KEYS.contains(it.key())) e.extra.insert(it.key(), it.value());
    return true;
}

// The whole book of a file's object, or nothing with the first fault.
std::optional<MatchHistory::Book> book_of(const QJsonObject &o, QString *error)
{
    if (o.value("format") != QJsonValue(FORMAT)) {
        bad(error, QCoreApplication::translate("MatchHistory", "不是战绩文件"));
        return std::nullopt;
    }
    if (o.value("version") != QJsonValue(VERSION)) {
        bad(error, QCoreApplication::translate("MatchHistory", "版本不符"));
        return std::nullopt;
    }
    MatchHistory::Book book;
    // The name of an earlier damaged file is optional and is carried along with every later write
    // until clear() drops it.
    if (o.contains("set_aside")) {
        if (!o.value("set_aside").isString()) {
            bad(error, QCoreApplication::translate("MatchHistory", "\"set_aside\" 无效"));
            return std::nullopt;
        }
        book.set_aside = o.value("set_aside").toString();
    }
    if (!o.value("matches").isArray()) {
        bad(error, QCoreApplication::translate("MatchHistory", "缺少 \"matches\""));
        return std::nullopt;
    }
    QSet<QString> ids;
    const QJsonArray matches = o.value("matches").toArray();
    for (qsizetype i = 0; i < matches.size(); ++i) {
        MatchHistory::Entry e;
        QString why;
        // The id is looked up only after the entry has passed its own checks. A duplicate leaves
        // why empty, which is how the message below tells it from a faulty entry; entries are
        // numbered from 1 there.
        if (!entry_of_json(matches.at(i), e, &why) || ids.contains(e.id)) {
            bad(error, QCoreApplication::translate("MatchHistory", "第 %1 条: %2").arg(i + 1).arg(why.isEmpty() ? QCoreApplication::translate("MatchHistory", "重复的对局") : why));
            return std::nullopt;
        }
        ids.insert(e.id);
        book.entries.push_back(std::move(e));
    }
    return book;
}

// A name beside the record that nothing holds yet, telling what it was and when.
QString aside_path(const QString &path)
{
    const QFileInfo info(path);
    // history.json becomes history.damaged-, then the date and time, then .json, in the same
    // directory.
    const QString stem = info.dir().filePath(info.completeBaseName() + QStringLiteral(".damaged-") +
                                             QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    // The time is exact to the second only, so further files set aside within the same second get
    // -2, -3 and so on.
    for (int n = 1;; ++n) {
        const QString candidate = stem + (n == 1 ? QString() : QStringLiteral("-%1").arg(n)) + QStringLiteral(".json");
        struct stat st {};
        // lstat() looks at a link itself, so a link that points nowhere still counts as taken.
        // Only ENOENT means the name is free; any other failure moves on to the next number.
        if (::lstat(QFile::encodeName(candidate).constData(), &st) != 0 && errno == ENOENT) return candidate;
    }
}

// What stands in the record's place, read under the lock. A damaged file (or
// anything that is not a regular file) is renamed aside and a new book notes
// it; false when even that could not be done (`problem` says so, and nothing
// may then be written over it).
bool read_locked(MatchHistory::Book &book, QString *problem)
{
    const QString path = MatchHistory::path();
    const SaveRecord::Read r = SaveRecord::read(path, MatchHistory::MAX_FILE_SIZE);
    book = {};
    // No file yet is no fault: the book is empty, with no note of a file set aside.
    if (r.status == SaveRecord::Status::Missing) return true;
    // Holds the reader's reason; if the file was read but its content is wrong, book_of() replaces
    // it with its own.
    QString error = r.reason;
    if (r.status == SaveRecord::Status::Ok) {
        if (std::optional<MatchHistory::Book> b = book_of(r.record, &error)) {
            book = std::move(*b);
            return true;
        }
    }
    const QString aside = aside_path(path);
    if (std::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) != 0) {
        // errno is turned into text at once, before the logging can change it.
        const QString why = QString::fromLocal8Bit(std::strerror(errno));
        Log::warn(TAG, QStringLiteral("战绩文件损坏 (%1)，且无法移开: %2").arg(error, why));
        *problem = QCoreApplication::translate("MatchHistory", "战绩文件已损坏，且无法另存（%1）。").arg(why);
        return false;
    }
    Log::warn(TAG, QStringLiteral("战绩文件损坏 (%1)，已另存为 %2").arg(error, aside));
    // Only the file name is kept, without its directory.
    book.set_aside = QFileInfo(aside).fileName();
    return true;
}

// Reads, lets `change` work on the book, and writes it when it changed (or
// when a damaged file was set aside) — all under the saves' lock.
bool update(const std::function<void(MatchHistory::Book &)> &change, MatchHistory::Book *out, QString *problem)
{
    // The directory is made first, as the record cannot be written without it. This holds for
    // load() too.
    const QString dir = SaveGames::data_dir();
    if (!QDir().mkpath(dir)) {
        *problem = QCoreApplication::translate("MatchHistory", "无法创建数据目录。");
        Log::warn(TAG, QStringLiteral("无法创建数据目录: ") + dir);
        return false;
    }
    // Tells a damaged file that could not be moved from a failed write. In the first case
    // read_locked() has already set problem, and the later message must not replace it.
    bool readable = true;
    QString reason;
    const bool ok = SaveFiles::update_whole(
        MatchHistory::path(),
        [&]() -> std::optional<QByteArray> {
            MatchHistory::Book book;
            readable = read_locked(book, problem);
            if (!readable) return std::nullopt;
            // The copy is what decides whether anything needs writing, so a change that alters
            // nothing leaves the file untouched.
            const MatchHistory::Book before = book;
            change(book);
            // True only in the call that set a damaged file aside: the book names that file, but
            // nothing stands at the record's path. It must then be written even if change did
            // nothing, or the note would be lost. A record that never existed has no note, so
            // load() does not create one.
            const bool fresh = !before.set_aside.isEmpty() && !QFile::exists(MatchHistory::path());
            // Handed out before the write, so load() still has the entries to show if writing them
            // fails.
            if (out) *out = book;
            if (book == before && !fresh) return std::nullopt;
            return MatchHistory::to_bytes(book);
        },
        LOCK_TIMEOUT_MS, &reason);
    if (!readable) return false;
    if (!ok) {
        *problem = QCoreApplication::translate("MatchHistory", "战绩无法保存（%1）。").arg(reason);
        Log::warn(TAG, QStringLiteral("无法写入战绩: %1 (%2)").arg(MatchHistory::path(), reason));
    }
    return ok;
}

// Oldest first; the file's order between matches of the same moment.
std::vector<MatchHistory::Entry> by_date(std::vector<MatchHistory::Entry> entries)
{
    // A stable sort is needed for equal dates: the file keeps seconds only, so two entries can
    // share one.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const MatchHistory::Entry &a, const MatchHistory::Entry &b) { return a.date < b.date; });
    return entries;
}
}

namespace MatchHistory {
QString path() { return SaveGames::data_dir() + QStringLiteral("/history.json"); }

std::optional<Entry> entry_of(const MatchState &s, const QDateTime &now)
{
    // A match enters the record once a card duel has been logged or the match is over; leaving
    // before that leaves no trace.
    const bool dueled =
        std::any_of(s.log.begin(), s.log.end(), [](const LogEntry &l) { return l.kind == LogKind::DUEL; });
    // The tutorial's match is a lesson, not a match of the record.
    if (s.tutorial || s.match_id.isEmpty() || !(dueled || s.match_over())) return std::nullopt;
    Entry e;
    e.id = s.match_id;
    // With its offset: the order stays right across a change of time zone.
    e.date = now.toOffsetFromUtc(now.offsetFromUtc());
    e.side = s.player_faction;
    e.character = s.player_character_id;
    e.opponent = s.ai_character_id;
    e.strength = s.ai_strength;
    e.classic = s.classic_rules;
    // A match that is over counts as the full number of rounds, whatever round the state still
    // holds.
    e.rounds = s.match_over() ? MatchState::LAST_ROUND : s.round;
    e.hints = std::clamp(s.hints_used, 0, MAX_HINTS);
    // A match left midway ends here without a winner, and so does one whose winner is still being
    // decided; record() can replace the entry once it is settled.
    if (s.step != MatchStep::SETTLED) return e;
    e.winner = s.coup_won ? Faction::COUP : Faction::GOVERNMENT;
    // The result is derived from the winner, so the pair always meets the reader's check that the
    // two agree.
    e.result = *e.winner == s.player_faction ? Result::WON : Result::LOST;
    const auto &sets = MapData::COUP_VICTORY_SETS;
    // The list stays empty when the coup won by the radio die without holding a set. The indices
    // go into the file, so reordering COUP_VICTORY_SETS would change what older entries say.
    if (s.coup_won)
        for (size_t c = 0; c < sets.size(); ++c) {
            bool all = true;
            for (int idx : sets[c].view()) all = all && s.controls(Faction::COUP, idx);
            if (all) e.victory_sets.push_back(int(c));
        }
    for (const LogEntry &l : s.log)
        if (l.kind == LogKind::RADIO_ROLL) e.radio_roll = l.roll;
    return e;
}

QByteArray to_bytes(const Book &book)
{
    QJsonObject o;
    o.insert("format", FORMAT);
    o.insert("version", VERSION);
    if (!book.set_aside.isEmpty()) o.insert("set_aside", book.set_aside);
    QJsonArray matches;
    for (const Entry &e : book.entries) matches.append(entry_to_json(e));
    o.insert("matches", matches);
    // record() also calls this to measure the book, so its size limit applies to the indented text
    // as it is written.
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

std::optional<Book> parse(const QByteArray &bytes, QString *error)
{
    // Applies the same checks as reading the file does, but a fault is only reported and nothing
    // is set aside.
    const SaveRecord::Read r = SaveRecord::parse(bytes, MAX_FILE_SIZE);
    if (r.status != SaveRecord::Status::Ok) {
        bad(error, r.reason);
        return std::nullopt;
    }
    return book_of(r.record, error);
}

Loaded load()
{
    Loaded l;
    // The change is empty, yet this is not a pure read: it takes the lock, and may move a damaged
    // file aside and write a new record.
    update([](Book &) {}, &l.book, &l.problem);
    return l;
}

bool record(const MatchState &s, const QDateTime &now)
{
    const std::optional<Entry> made = entry_of(s, now);
    // False means either that the match does not belong in the record or that saving failed; the
    // caller cannot tell which.
    if (!made) return false;
    QString problem;
    return update(
        [&made](Book &book) {
            auto it = std::find_if(book.entries.begin(), book.entries.end(),
                                   [&made](const Entry &e) { return e.id == made->id; });
            // One match has one entry, however often it is recorded. A new id is appended and an
            // abandoned entry is replaced, but a finished one stays as it is, so playing on from
            // an older save of it cannot change the result.
            if (it == book.entries.end()) {
                book.entries.push_back(*made);
            } else if (it->result == Result::ABANDONED) {
                // Resumed and left or finished again: the match as it stands now.
                QJsonObject extra = it->extra;
                *it = *made;
                // The new entry knows nothing of the keys a later game added, so they are carried
                // over from the old one.
                it->extra = extra;
            }
            // The oldest matches give way before the file outgrows what a read takes.
            while (book.entries.size() > 1 && to_bytes(book).size() > MAX_FILE_SIZE) {
                Log::warn(TAG, QStringLiteral("战绩过多，移除最早的一局"));
                // One entry goes at a time and the size is measured again. Of equal dates the
                // first in the file goes, and the last remaining entry is kept even if it is too
                // large.
                book.entries.erase(std::min_element(book.entries.begin(), book.entries.end(),
                                                    [](const Entry &a, const Entry &b) { return a.date < b.date; }));
            }
        },
        nullptr, &problem);
}

bool clear()
{
    QString problem;
    // The empty book also drops the note of a file set aside. If there was no record, nothing has
    // changed and no file is made.
    return update([](Book &book) { book = Book{}; }, nullptr, &problem);
}

Stats stats(const std::vector<Entry> &entries, int recent)
{
    Stats st;
    int run = 0;
    // Streaks depend on the order of play, so the entries are walked by date and not in file
    // order.
    for (const Entry &e : by_date(entries)) {
        const int won = e.won() ? 1 : 0;
        ++st.total.played;
        st.total.won += won;
        st.abandoned += e.result == Result::ABANDONED ? 1 : 0;
        // The cell is made on first use, so sides and strengths never played do not appear in the
        // map.
        Tally &cell = st.by_side_strength[{e.side, e.strength}];
        ++cell.played;
        cell.won += won;
        Tally &who = st.by_character[e.character];
        ++who.played;
        who.won += won;
        // A match that was not won ends the run. Won, won, lost, won gives a best streak of 2 and
        // a current one of 1.
        run = won ? run + 1 : 0;
        st.best_streak = std::max(st.best_streak, run);
        st.recent.push_back(e);
    }
    st.current_streak = run;
    // Turned to newest first before the cut, so the cut drops the oldest: 12 matches with recent 5
    // leave the 5 latest. A negative number counts as 0 and leaves none.
    std::reverse(st.recent.begin(), st.recent.end());
    if (st.recent.size() > size_t(std::max(0, recent))) st.recent.resize(size_t(std::max(0, recent)));
    return st;
}
}
