// libFuzzer target: whatever bytes sit in a save slot, the title screen's slot
// label, the load and the match it starts must neither crash nor trip a
// sanitizer; the label and the load must agree (a slot loads exactly when its
// label names a round); a loaded setup must be one the setup screens could
// have made, and a resumed match one the rules reach, that plays on and saves
// back as itself; and the file paths must hold: the bytes go into a real slot file
// (or, for some inputs, a FIFO, a folder or a link takes its place), the label
// and the load read it there, a save replaces it without writing through a
// link and reads back as the match it saved, and a delete empties the slot.
//
//   fuzz_save_slot [libFuzzer options] [corpus folders]
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <random>
#include <map>
#include <set>
#include <sys/stat.h>

#include "core/character_database.h"
#include "core/core_services.h"
#include "core/event_database.h"
#include "core/game_settings.h"
#include "core/pacing.h"
#include "core/round_events.h"
#include "core/rules.h"
#include "match/match_controller.h"
#include "match/save_games.h"
#include "match/save_games_record.h"
#include "null_view.h"
#include "setup_copy.h"

namespace {
struct World {
    std::unique_ptr<QGuiApplication> app;
    std::unique_ptr<CoreServices> services;
    std::unique_ptr<QTemporaryDir> dir; // the save folder, and beside it a link's target
    QString outside;
};

World &world()
{
    static World w = [] {
        World n;
        static int argc = 1;
        static char name[] = "fuzz_save_slot";
        static char *argv[] = {name, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
        // Every rejected file logs a warning; a million of them only slow the run.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        n.app = std::make_unique<QGuiApplication>(argc, argv);
        QGuiApplication::setApplicationName(QStringLiteral("Valdmora"));
        n.services = std::make_unique<CoreServices>();
        Pacing::set_scale(0.0);
        n.dir = std::make_unique<QTemporaryDir>();
        if (!n.dir->isValid()) std::abort();
        QDir(n.dir->path()).mkpath(QStringLiteral("saves"));
        SaveGames::set_data_dir_for_tests(n.dir->filePath(QStringLiteral("saves")));
        n.outside = n.dir->filePath(QStringLiteral("outside.json"));
        return n;
    }();
    return w;
}

void clear_setup()
{
    auto &s = GameSettings::instance();
    s.player_faction = Faction::GOVERNMENT;
    s.player_character_id.clear();
    s.ai_character_id.clear();
    s.coup_placement.clear();
    s.event_schedule.clear();
    s.ai_event_schedule.clear();
}

// A schedule as the event scheduling screen makes it: the side's four
// rounds, each a different event of that side, the catalogue's own record.
bool schedule_made_by_screens(const EventSchedule &schedule, Faction side)
{
    const int first = side == Faction::COUP ? 1 : 6;
    if (schedule.size() != 4) return false;
    std::set<const EventCard *> seen;
    for (const auto &[round, card] : schedule) {
        if (round < first || round > first + 3 || !card) return false;
        if (EventDatabase::find_event(card->id) != card || card->faction != side) return false;
        if (!seen.insert(card).second) return false;
    }
    return true;
}

// What the setup screens could have left for a match (a load from a record
// without a deployment leaves the run's own, here none).
bool setup_made_by_screens()
{
    const auto &s = GameSettings::instance();
    if (s.player_faction != Faction::GOVERNMENT && s.player_faction != Faction::COUP) return false;
    const Faction ai = opposing_side(s.player_faction);
    const auto &roster = CharacterDatabase::instance();
    const CharacterCard *mine = roster.get_character_by_id(s.player_character_id);
    const CharacterCard *theirs = roster.get_character_by_id(s.ai_character_id);
    if (!mine || mine->faction != s.player_faction || !theirs || theirs->faction != ai) return false;
    if (!schedule_made_by_screens(s.event_schedule, s.player_faction) ||
        !schedule_made_by_screens(s.ai_event_schedule, ai))
        return false;
    if (s.coup_placement.empty()) return true;
    const QString &coup = s.player_faction == Faction::COUP ? s.player_character_id : s.ai_character_id;
    int total = 0;
    for (const int entry : {3, 5, 11}) {
        const auto it = s.coup_placement.find(entry);
        if (it == s.coup_placement.end() || it->second < 0) return false;
        total += it->second;
    }
    return s.coup_placement.size() == 3 && total == (coup == QLatin1String("coup_druzhin") ? 12 : 10);
}

// The points, the initiative and the winner as the rules' own steps give
// them: the round's event from the player's schedule first, the reveal on a
// copy, the victory sets and the radio roll at the record's end.
bool points_and_end_by_rules(const MatchState &m)
{
    MatchState start = m;
    start.action_points = start.round_point_delta = {0, 0};
    Changes ignored;
    for (const auto &[schedule, side] : {std::pair{&m.event_schedule, m.player_faction},
                                         std::pair{&m.ai_event_schedule, m.ai_faction()}}) {
        const auto it = schedule->find(m.round);
        if (it != schedule->end() && it->second) {
            RoundEvents::apply(start, it->second->id, side, ignored);
            break;
        }
    }
    if (m.round_point_delta != start.round_point_delta) return false;
    if (m.step == MatchStep::CHOOSING_CARD) return m.action_points == start.action_points;
    MatchState revealed = m;
    Rules::reveal(revealed, ignored);
    if (m.initiative != revealed.initiative) return false;
    for (const size_t i : {size_t(0), size_t(1)})
        if (m.action_points[i] > revealed.action_points[i] || (m.match_over() && m.action_points[i] != 0)) return false;
    int rolls = 0;
    for (const LogEntry &e : m.log) rolls += e.kind == LogKind::RADIO_ROLL ? 1 : 0;
    const bool roll_due = !m.coup_holds_victory_set() && m.controls(Faction::COUP, 4);
    if (!m.match_over()) return rolls == 0;
    if (m.step == MatchStep::DECIDING) return roll_due && rolls == 0;
    if (!roll_due) return rolls == 0 && m.coup_won == m.coup_holds_victory_set();
    if (rolls != 1) return false;
    const LogEntry &last = m.log.back();
    return last.kind == LogKind::RADIO_ROLL && last.roll >= 1 && last.success == (last.roll == 6) &&
           m.coup_won == last.success;
}

// A match the rules can reach, judged apart from the save's own check: a
// board of 14 with militia only where it starts and nobody's units only what
// is left of it, points and hands within their limits, each side's cards from
// its own deck, the points, initiative and winner the rules give, a step a
// resume can take, and a waiting unit choice only after an attack the rules
// allow, in the player's turn.
bool match_made_by_rules(const MatchState &m)
{
    static const std::map<int, int> militia{{1, 2}, {4, 1}, {6, 1}, {7, 1}, {10, 1}};
    static const std::multiset<int> decks[2] = {{2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4},
                                                {3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 5, 5}};
    if (m.round < 1 || m.round > 9 || m.locations.size() != 14) return false;
    for (const LocationState &loc : m.locations) {
        if (loc.units < 0) return false;
        const auto start = militia.find(loc.index);
        if (loc.has_neutral_units &&
            (loc.controller != Faction::NEUTRAL || start == militia.end() || start->second != loc.units))
            return false;
        if (loc.controller == Faction::NEUTRAL && loc.units > 0 && (start == militia.end() || loc.units > start->second))
            return false;
    }
    for (const size_t i : {size_t(0), size_t(1)}) {
        if (m.action_points[i] < 0 || m.action_points[i] > 7 || m.hands[i].size() > 4) return false;
        std::multiset<int> left = decks[i];
        std::vector<int> cards = m.decks[i];
        cards.insert(cards.end(), m.hands[i].begin(), m.hands[i].end());
        if (m.played[i] != 0) cards.push_back(m.played[i]);
        for (const int c : cards) {
            const auto it = left.find(c);
            if (it == left.end()) return false;
            left.erase(it);
        }
    }
    if (m.step == MatchStep::SETUP || m.step == MatchStep::REVEALING || m.selecting()) return false;
    if (!points_and_end_by_rules(m)) return false;
    if (m.step != MatchStep::CHOOSING_UNITS) return true;
    const UnitChoice &u = m.unit_choice;
    const LocationState *atk = m.location(u.atk_idx);
    const LocationState *def = m.location(u.def_idx);
    return atk && def && u.def_idx != 12 && u.atk_faction == m.player_faction && atk->controller == u.atk_faction &&
           def->controller != u.atk_faction && atk->units == u.total && m.turn_holder == m.player_faction;
}

// Every line of the record as the game writes one: an object of plain values
// and the duel's two pairs of numbers.
bool log_flat(const QJsonObject &record)
{
    for (const QJsonValue &entry : record.value(QStringLiteral("log")).toArray()) {
        if (!entry.isObject()) return false;
        const QJsonObject o = entry.toObject();
        for (auto it = o.begin(); it != o.end(); ++it) {
            const QJsonArray pair = it.value().toArray();
            const bool is_pair = it.value().isArray() && pair.size() == 2 && pair[0].isDouble() && pair[1].isDouble();
            if (it.value().isObject() || it.value().isNull() || (it.value().isArray() && !is_pair)) return false;
        }
    }
    return true;
}

bool is_regular(const QString &path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void check(bool ok)
{
    if (!ok) std::abort();
}

// What takes the slot's place, from the input itself so a crash replays.
// Real files (and the save's flush to disk) cost ~100 times the in-memory
// checks, so only one input in eight goes through them.
enum class Entry { None, File, Fifo, Folder, Link };
Entry entry_for(const QByteArray &bytes)
{
    const size_t h = qHash(bytes, 0);
    if (h % 8 != 0) return Entry::None;
    switch ((h / 8) % 8) {
    case 1: return Entry::Fifo;
    case 2: return Entry::Folder;
    case 3: return Entry::Link;
    default: return Entry::File;
    }
}

// The title screen enters the match at once: it must start and play its
// first round from whatever the file held.
// The match the last first round left, for the save that follows.
MatchState g_played;

void play_first_round(const std::optional<MatchState> &resumed = std::nullopt)
{
    NullView view;
    QObject owner;
    auto *controller = new MatchController(view, GameSettings::instance(), &owner);
    if (resumed) controller->resume(*resumed);
    else controller->start();
    Pacing::run_until_idle(2000);
    Pacing::reset();
    g_played = controller->state();
}

void put_entry(Entry kind, const QByteArray &bytes)
{
    const QString slot = SaveGames::_get_save_path(1);
    const QByteArray native = QFile::encodeName(slot);
    bool ok = true;
    switch (kind) {
    case Entry::Fifo: ok = ::mkfifo(native.constData(), 0600) == 0; break;
    case Entry::Folder: ok = QDir().mkpath(slot + QStringLiteral("/inner")); break;
    case Entry::Link: {
        QFile target(world().outside);
        ok = target.open(QIODevice::WriteOnly) && target.write(bytes) == bytes.size();
        target.close();
        ok = ok && QFile::link(world().outside, slot);
        break;
    }
    case Entry::None: break;
    case Entry::File: {
        QFile f(slot);
        ok = f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
        break;
    }
    }
    check(ok);
}
}

// Byte mutations rarely turn one valid card id into another, so half the
// time a record that parses gets one value swapped for a plausible one: the
// ids, rounds and counts a save holds. That reaches records the screens could
// not make (a card twice, a schedule on the other side's rounds, 36 units)
// that still pass every type check.
namespace {
QJsonValue plausible_value(std::mt19937 &rng)
{
    const auto &events = EventDatabase::instance();
    const auto &roster = CharacterDatabase::instance();
    switch (rng() % 6) {
    case 0: {
        const auto &pool = rng() % 2 ? events.get_coup_events() : events.get_government_events();
        return pool[rng() % pool.size()].id;
    }
    case 1: {
        const auto pool = rng() % 2 ? roster.get_coup_characters() : roster.get_government_characters();
        return pool[rng() % pool.size()].id;
    }
    case 2: return int(rng() % 14) - 1;
    case 3: return double(rng() % 200) / 10.0;
    case 4: return QStringLiteral("2026-12-30T05:00:00");
    default: return QJsonValue();
    }
}

// Swaps, adds or removes one member of the record or of one of its objects.
bool mutate_record(QJsonObject &record, std::mt19937 &rng)
{
    if (record.isEmpty()) return false;
    const QStringList keys = record.keys();
    const QString key = keys[int(rng() % keys.size())];
    QJsonValue value = record.value(key);
    if (value.isObject() && rng() % 4 != 0) {
        QJsonObject inner = value.toObject();
        const QString member = inner.isEmpty() || rng() % 3 == 0 ? QString::number(rng() % 13)
                                                                  : inner.keys()[int(rng() % inner.size())];
        if (rng() % 5 == 0) inner.remove(member);
        else inner.insert(member, plausible_value(rng));
        record.insert(key, inner);
    } else if (rng() % 6 == 0) {
        record.remove(key);
    } else {
        record.insert(key, plausible_value(rng));
    }
    return true;
}
}

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t *data, std::size_t size, std::size_t max_size);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t *data, std::size_t size, std::size_t max_size,
                                               unsigned int seed)
{
    world();
    std::mt19937 rng(seed);
    if (rng() % 2 == 0) {
        const QJsonDocument doc =
            QJsonDocument::fromJson(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
        QJsonObject record = doc.object();
        if (doc.isObject() && mutate_record(record, rng)) {
            const QByteArray out = QJsonDocument(record).toJson(QJsonDocument::Compact);
            if (std::size_t(out.size()) <= max_size) {
                std::memcpy(data, out.constData(), std::size_t(out.size()));
                return std::size_t(out.size());
            }
        }
    }
    return LLVMFuzzerMutate(data, size, max_size);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    World &w = world();
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString empty = QStringLiteral("槽位 1 — 空");
    const QString damaged = QStringLiteral("槽位 1 — 存档损坏");

    // In memory: the label, and the load agreeing with it.
    const QString label = SaveGames::slot_label_from_bytes(1, bytes);
    check(label.startsWith(QStringLiteral("槽位 1 — ")) && label != empty);
    const bool shows_match = label != damaged;
    clear_setup();
    const bool loads = SaveGames::load_from_bytes(1, bytes, GameSettings::instance());
    check(loads == shows_match);
    check(!loads || setup_made_by_screens());
    const SetupCopy from_memory = SetupCopy::take();

    // A record that holds a match resumes it: one the rules reach, at a
    // point a save keeps, that a save writes back as the same match and that
    // plays on.
    std::optional<MatchState> resumed;
    const bool resumes = SaveGames::load_from_bytes(1, bytes, GameSettings::instance(), &resumed);
    check(!resumes || loads);
    check(resumes == resumed.has_value());
    if (resumes) {
        check(resumed && match_made_by_rules(*resumed) && SaveRecord::at_sound_point(*resumed) == *resumed);
        QJsonObject again = SaveRecord::parse(bytes).record;
        check(log_flat(again));
        SaveRecord::write_match(*resumed, again);
        QString error;
        const std::optional<SaveRecord::Checked> back = SaveRecord::check(again, &error);
        check(back && back->match == resumed);
        play_first_round(resumed);
    }
    const Entry kind = entry_for(bytes);
    if (kind == Entry::None) {
        if (loads) play_first_round();
        return 0;
    }

    // On a real file, or something else in the file's place.
    put_entry(kind, bytes);
    const QByteArray outside_before = contents(w.outside);
    check(SaveGames::slot_file_exists(1));
    check(SaveGames::slot_label(1) == (kind == Entry::File ? label : damaged));
    clear_setup();
    const bool loaded = SaveGames::_do_load_from_title(1, GameSettings::instance());
    check(loaded == (kind == Entry::File && loads));
    // Nothing played: the save keeps the setup record alone.
    g_played = MatchState{};
    g_played.setup() = GameSettings::instance().setup();
    if (loaded) {
        check(SetupCopy::take() == from_memory);
        play_first_round();
    }
    check(SaveGames::resume_from_title(1, GameSettings::instance()) == (loaded ? resumed : std::optional<MatchState>()));

    // A save replaces whatever stands there, a folder excepted, and never
    // writes through a link; a save of a loaded match loads back as it.
    const SetupCopy before_save = SetupCopy::take();
    const bool saved = SaveGames::write_slot(1, SaveGames::build_save_data(g_played));
    check(saved == (kind != Entry::Folder));
    check(contents(w.outside) == outside_before);
    if (saved) {
        check(is_regular(SaveGames::_get_save_path(1)));
        if (loaded) {
            check(SaveGames::slot_label(1) != damaged);
            clear_setup();
            check(SaveGames::_do_load_from_title(1, GameSettings::instance()));
            check(SetupCopy::take() == before_save);
        }
    }

    // A delete empties the slot, whatever stood there.
    check(SaveGames::delete_slot(1));
    check(!SaveGames::slot_file_exists(1) && SaveGames::slot_label(1) == empty);
    QFile::remove(w.outside);
    return 0;
}
