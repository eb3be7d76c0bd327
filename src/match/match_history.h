#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <map>
#include <optional>
#include <vector>

#include "core/ai_strength.h"
#include "core/faction.h"
#include "core/match_state.h"

// The player's record of matches (战绩): one entry per match, in a file of its
// own beside the saves, written as they are (whole, under the same lock). A
// match counts once: its entry is added when it is first left or finished,
// an abandoned one is brought up to date when it is resumed, and a finished
// one stays as it ended.
namespace MatchHistory {
enum class Result { WON, LOST, ABANDONED };

struct Entry {
    QString id; // the match's own name (MatchState::match_id)
    QDateTime date;
    Faction side = Faction::GOVERNMENT; // the player's
    QString character;                  // the player's
    QString opponent;                   // the computer's character
    AIStrength strength = AIStrength::NORMAL;
    bool classic = false;
    Result result = Result::ABANDONED;
    std::optional<Faction> winner;  // none for an abandoned match
    std::vector<int> victory_sets;  // the coup's held sets, as MapData::COUP_VICTORY_SETS numbers them
    int radio_roll = 0;             // the radio station's die when it decided, 1-6; 0 when none was cast
    int rounds = 0;                 // 9 for a finished match, else the round it was left in
    int hints = 0;
    QJsonObject extra;              // keys a later game wrote, kept as they are

    bool won() const { return result == Result::WON; }
    bool operator==(const Entry &) const = default;
};

// What the file holds.
struct Book {
    std::vector<Entry> entries; // in the order they were added
    QString set_aside;          // a damaged file this one replaced, kept under this name
    bool operator==(const Book &) const = default;
};

// Anything bigger is not one of ours; the oldest entries give way before a
// file of ours grows past it (some ten thousand matches).
constexpr qint64 MAX_FILE_SIZE = 4 * 1024 * 1024;

QString path();

// The entry a match makes as it stands, at `now`; nothing for one not begun
// (no card played yet).
std::optional<Entry> entry_of(const MatchState &s, const QDateTime &now);

// The file's text and back. parse() takes only a whole file of ours: any
// fault gives nothing and names it in `error`.
QByteArray to_bytes(const Book &book);
std::optional<Book> parse(const QByteArray &bytes, QString *error);

struct Loaded {
    Book book;
    QString problem; // for the screen: what could not be read or written; "" when all is well
};
// The record as it is. A damaged file is renamed aside (the book's set_aside
// names it) and a new one started; nothing is ever dropped unread.
Loaded load();
// The hook at a match's end and when it is left: adds or updates its entry.
// True when the file holds it.
bool record(const MatchState &s, const QDateTime &now = QDateTime::currentDateTime());
// A new, empty record. True when it was written.
bool clear();

struct Tally {
    int played = 0;
    int won = 0;
    bool operator==(const Tally &) const = default;
};
struct Stats {
    Tally total;
    int abandoned = 0;
    std::map<std::pair<Faction, AIStrength>, Tally> by_side_strength;
    std::map<QString, Tally> by_character; // the player's characters, by id
    int current_streak = 0;                // wins in a row up to the newest match
    int best_streak = 0;
    std::vector<Entry> recent; // newest first
};
// An abandoned match counts as played and not won: it ends a streak.
Stats stats(const std::vector<Entry> &entries, int recent = 20);
}
