/*
 * Plays seeded matches with random setups, tallies who won and which rules broke, and turns the
 * tallies into text. run_slice calls play_one for consecutive seeds, and each match adds to one
 * Totals. A worker's Totals travels as bytes through serialize and deserialize and is then summed
 * by merge, while report and decision_times only read the result. Settings, random numbers and
 * pacing are shared by the whole process, so matches run one after another and play_one sets them
 * up anew each time.
 */
#include "soak_run.h"

#include <QDataStream>
#include <QIODevice>
#include <QObject>
#include <algorithm>
#include <vector>

#include "ai/ai_opponent.h"
#include "checking_view.h"
#include "core/character_database.h"
#include "core/event_database.h"
#include "core/game_settings.h"
#include "core/map_data.h"
#include "core/pacing.h"
#include "core/random_service.h"
#include "headless_match.h"
#include "match/match_controller.h"

namespace Soak {
namespace {

const CharacterCard &pick(const std::vector<CharacterCard> &roster)
{
    // The roster must not be empty, since an empty one has no index to draw.
    return roster[size_t(RandomService::index(int(roster.size())))];
}

// Four of the side's eight event cards on its four rounds.
EventSchedule random_schedule(Faction side)
{
    const auto &events = EventDatabase::instance();
    const auto &pool = side == Faction::COUP ? events.get_coup_events() : events.get_government_events();
    std::vector<int> order(pool.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = int(i);
    // Shuffling the indices and taking the first four gives distinct cards. If a government order
    // starts 5, 2, 7, 0, rounds 6 to 9 get pool entries 5, 2, 7 and 0.
    RandomService::shuffle(order);
    const int first_round = side == Faction::COUP ? 1 : 6;
    EventSchedule schedule;
    // The schedule keeps pointers into the pool, not copies, so the database's cards must stay in
    // place while a match uses them.
    for (int k = 0; k < 4 && k < int(order.size()); ++k) schedule[first_round + k] = &pool[size_t(order[size_t(k)])];
    return schedule;
}

// Both sides' setup choices at random, as the setup screens could leave them.
void random_setup()
{
    auto &settings = GameSettings::instance();
    const auto &chars = CharacterDatabase::instance();

    // The order of the draws from here on is part of what a seed means. Adding, dropping or moving
    // one changes the match that a given seed plays.
    settings.player_faction = RandomService::index(2) == 0 ? Faction::GOVERNMENT : Faction::COUP;
    const Faction ai = settings.ai_faction();
    const bool player_coup = settings.player_faction == Faction::COUP;
    settings.player_character_id = pick(player_coup ? chars.get_coup_characters() : chars.get_government_characters()).id;
    settings.ai_character_id = pick(player_coup ? chars.get_government_characters() : chars.get_coup_characters()).id;
    settings.event_schedule = random_schedule(settings.player_faction);
    settings.ai_event_schedule = random_schedule(ai);

    // Any spread over the three entry points, an empty one included.
    const QString coup_id = player_coup ? settings.player_character_id : settings.ai_character_id;
    // The number of units depends on the coup's character, so both characters must be chosen
    // before the placement.
    const int total = chars.coup_starting_units(coup_id);
    std::array<int, 3> counts{0, 0, 0};
    // Each unit draws its entry point separately, so the counts add up to the total. With four
    // units, draws of 0, 2, 2, 1 give 1, 1 and 2.
    for (int left = total; left > 0; --left) ++counts[size_t(RandomService::index(3))];
    settings.coup_placement.clear();
    for (size_t i = 0; i < 3; ++i) settings.coup_placement[MapData::COUP_ENTRY_POINTS[i]] = counts[i];
}

// Joins the counts in the fixed order of the entry points, so equal placements share one row:
// counts of 1, 1 and 2 become "1/1/2". A missing entry reads as 0.
QString deployment_key()
{
    const auto &p = GameSettings::instance().coup_placement;
    QStringList parts;
    for (int entry : MapData::COUP_ENTRY_POINTS) {
        const auto it = p.find(entry);
        parts << QString::number(it == p.end() ? 0 : it->second);
    }
    return parts.join(QLatin1Char('/'));
}

QString largest_group_key()
{
    int most = 0;
    for (const auto &[entry, units] : GameSettings::instance().coup_placement) most = std::max(most, units);
    // Padding to two characters keeps text order equal to number order: " 4 units" sorts before
    // "10 units".
    return QStringLiteral("%1 units").arg(most, 2);
}

// This and government_character read the current settings, so they must be called before the next
// random_setup replaces them.
QString coup_character()
{
    const auto &s = GameSettings::instance();
    return s.player_faction == Faction::COUP ? s.player_character_id : s.ai_character_id;
}
QString government_character()
{
    const auto &s = GameSettings::instance();
    return s.player_faction == Faction::GOVERNMENT ? s.player_character_id : s.ai_character_id;
}

void add(std::map<QString, Tally> &m, const QString &key, bool coup_wins)
{
    Tally &t = m[key];
    ++t.played;
    if (coup_wins) ++t.coup_wins;
}

// One of three gives "33.3%"; a whole of zero gives "-" instead of a division by zero.
QString pct(int part, int whole) { return whole ? QString::number(100.0 * part / whole, 'f', 1) + QLatin1Char('%') : QStringLiteral("-"); }
}

// Plays one match from start to settlement and adds its outcome to totals. A broken rule is
// recorded as text and the match is still tallied, so one bad match doesn't stop the run.
void play_one(std::uint64_t seed, int match_number, Totals &totals, const Levels &levels)
{
    Pacing::set_scale(0.0);
    Pacing::reset();
    RandomService::clear_queue();
    // Seeding must come before random_setup, because the setup draws from the same generator as
    // the match.
    RandomService::seed(seed);
    random_setup();
    auto &setup = GameSettings::instance();
    // The AI's side is known only after random_setup has drawn the player's faction, and the
    // strength must be set before the controller is built.
    setup.ai_strength = levels.of(setup.ai_faction());
    setup.classic_rules = levels.classic;

    AIOpponent::record_times(true);
    CheckingView view;
    QObject owner;
    auto *controller = new MatchController(view, GameSettings::instance(), &owner);
    view.attach(controller);
    const HeadlessMatch::Result r = HeadlessMatch::drive(*controller, HeadlessMatch::HumanPlay::SEARCH, 100000,
                                                          levels.of(setup.player_faction));
    // A last full check, points included, on the board as the match left it. It needs the
    // controller alive.
    view.check("end");

    const auto fail = [&](const QString &what) {
        // The seed here is the match's own, so it can be given to a run of a single match with the
        // same levels to play this one again.
        totals.failures << QStringLiteral("match %1 (seed %2): %3").arg(match_number).arg(seed).arg(what);
    };
    for (const QString &f : view.failures) fail(f);
    if (!r.settled) fail(QStringLiteral("never settled (stopped in round %1)").arg(r.rounds));
    if (view.settlements != 1) fail(QStringLiteral("%1 settlements").arg(view.settlements));
    // Without a settlement settled_coup_wins still holds its default, so there is nothing to
    // compare.
    if (view.settlements >= 1 && view.settled_coup_wins != r.coup_wins) fail(QStringLiteral("settlement and result disagree"));
    if (r.settled && controller->state().round != 9) fail(QStringLiteral("settled in round %1").arg(controller->state().round));
    // Has to be read before the Pacing::reset further down.
    if (Pacing::pending() != 0) fail(QStringLiteral("%1 waits left after the settlement").arg(Pacing::pending()));

    ++totals.matches;
    totals.checks += view.checks;
    totals.human_actions += r.human_actions;
    (r.coup_wins ? totals.coup_wins : totals.government_wins) += 1;
    if (view.radio_roll) {
        ++totals.radio_rolls;
        if (r.coup_wins) ++totals.radio_coup_wins;
    }
    // Two rows per match go into this table, so its played counts sum to twice the number of
    // matches.
    add(totals.by_character, coup_character(), r.coup_wins);
    add(totals.by_character, government_character(), r.coup_wins);
    add(totals.by_deployment, deployment_key(), r.coup_wins);
    add(totals.by_largest_group, largest_group_key(), r.coup_wins);
    add(totals.by_player_side, faction_display_name(GameSettings::instance().player_faction), r.coup_wins);
    // The view still points at the controller and its state, so it must not check anything after
    // this. Deleting a QObject child also detaches it from its owner, which therefore won't delete
    // it again.
    delete controller;
    Pacing::reset();
    for (Faction f : {Faction::GOVERNMENT, Faction::COUP})
        for (double ms : AIOpponent::take_times(f)) totals.decision_ms[MatchState::side_slot(f)].append(ms);
    AIOpponent::record_times(false);
}

Totals run(std::uint64_t seed, int count, const Levels &levels) { return run_slice(seed, 0, count, levels); }

Totals run_slice(std::uint64_t seed, int first, int count, const Levels &levels)
{
    Totals totals;
    // The seed follows the match's number in the whole run, not in the slice. With base seed 100,
    // match 7 uses seed 107 whichever worker plays it.
    for (int i = first; i < first + count; ++i) play_one(seed + std::uint64_t(i), i, totals, levels);
    return totals;
}

namespace {
constexpr quint32 RECORD_MAGIC = 0x56534b31; // "VSK1"
// merge, serialize and deserialize all walk this list, so its order is also the order of the
// tables in the bytes. A new table must be listed here to survive the trip from a worker, and
// filled in play_one and printed in report separately.
std::map<QString, Tally> Totals::*const TABLES[] = {&Totals::by_character, &Totals::by_deployment,
                                                    &Totals::by_largest_group, &Totals::by_player_side};
}

// Counts are summed, but failures are appended, so merging the parts in slice order keeps the
// failures in match order.
void merge(Totals &into, const Totals &part)
{
    into.matches += part.matches;
    into.coup_wins += part.coup_wins;
    into.government_wins += part.government_wins;
    into.radio_rolls += part.radio_rolls;
    into.radio_coup_wins += part.radio_coup_wins;
    into.checks += part.checks;
    into.human_actions += part.human_actions;
    for (auto m : TABLES)
        for (const auto &[key, tally] : part.*m) {
            Tally &t = (into.*m)[key];
            t.played += tally.played;
            t.coup_wins += tally.coup_wins;
        }
    into.failures += part.failures;
    for (size_t k = 0; k < 2; ++k) into.decision_ms[k] += part.decision_ms[k];
}


// Fixed-width casts and the order of fields must match deserialize exactly. Each table is written
// as its row count followed by key, played and coup wins for each row, and the marker closes the
// record so that a cut-off one can be told apart.
QByteArray serialize(const Totals &t)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << RECORD_MAGIC << qint32(t.matches) << qint32(t.coup_wins) << qint32(t.government_wins)
        << qint32(t.radio_rolls) << qint32(t.radio_coup_wins) << qint64(t.checks) << qint64(t.human_actions);
    for (auto m : TABLES) {
        out << quint32((t.*m).size());
        for (const auto &[key, tally] : t.*m) out << key << qint32(tally.played) << qint32(tally.coup_wins);
    }
    out << t.failures << t.decision_ms[0] << t.decision_ms[1] << RECORD_MAGIC;
    return bytes;
}

bool deserialize(const QByteArray &bytes, Totals &t)
{
    QDataStream in(bytes);
    quint32 magic = 0, end = 0;
    qint32 matches, coup, gov, radio, radio_coup;
    qint64 checks, human;
    in >> magic >> matches >> coup >> gov >> radio >> radio_coup >> checks >> human;
    // Empty input from a worker that died leaves the marker at 0 and stops here, before t is
    // touched.
    if (magic != RECORD_MAGIC) return false;
    t = Totals{};
    t.matches = matches;
    t.coup_wins = coup;
    t.government_wins = gov;
    t.radio_rolls = radio;
    t.radio_coup_wins = radio_coup;
    t.checks = checks;
    t.human_actions = human;
    for (auto m : TABLES) {
        quint32 n = 0;
        in >> n;
        // The status test ends the loop when the data runs out, whatever row count was read.
        for (quint32 i = 0; i < n && in.status() == QDataStream::Ok; ++i) {
            QString key;
            qint32 played, wins;
            in >> key >> played >> wins;
            (t.*m)[key] = Tally{played, wins};
        }
    }
    in >> t.failures >> t.decision_ms[0] >> t.decision_ms[1] >> end;
    // Leftover bytes fail as well as missing ones. On failure t may already be partly filled, so
    // the caller must discard it.
    return in.status() == QDataStream::Ok && end == RECORD_MAGIC && in.atEnd();
}

QString report(const Totals &t, std::uint64_t seed, const Levels &levels)
{
    QString out;
    const auto line = [&](const QString &s) { out += s + QLatin1Char('\n'); };
    line(QStringLiteral("Valdmora balance report: %1 matches from seed %2").arg(t.matches).arg(seed));
    // 经典规则 keeps the report as it read before the other abilities existed.
    if (!levels.classic) line(QStringLiteral("  rules: full (every character's ability)"));
    if (levels.government != AIStrength::NORMAL || levels.coup != AIStrength::NORMAL)
        line(QStringLiteral("  strengths: government %1, coup %2")
                 .arg(ai_strength_key(levels.government), ai_strength_key(levels.coup)));
    line(QStringLiteral("  government wins  %1  (%2)").arg(t.government_wins, 6).arg(pct(t.government_wins, t.matches)));
    line(QStringLiteral("  coup wins        %1  (%2)").arg(t.coup_wins, 6).arg(pct(t.coup_wins, t.matches)));
    line(QStringLiteral("  radio-station roll decided  %1 matches (%2), coup won %3 of them")
             .arg(t.radio_rolls).arg(pct(t.radio_rolls, t.matches)).arg(t.radio_coup_wins));
    line(QStringLiteral("  board checks %1, human-side actions %2").arg(t.checks).arg(t.human_actions));

    const auto table = [&](const QString &title, const std::map<QString, Tally> &m, int min_played) {
        line(QString());
        line(title);
        std::vector<std::pair<QString, Tally>> rows(m.begin(), m.end());
        // Most played rows come first and ties go by key. Keys are unique, so the order is the
        // same on every run.
        std::sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) {
            return a.second.played != b.second.played ? a.second.played > b.second.played : a.first < b.first;
        });
        int hidden = 0;
        for (const auto &[key, tally] : rows) {
            if (tally.played < min_played) { ++hidden; continue; }
            const int gov = tally.played - tally.coup_wins;
            line(QStringLiteral("  %1 %2 matches  government %3  coup %4")
                     .arg(key, -18).arg(tally.played, 6).arg(pct(gov, tally.played), 6).arg(pct(tally.coup_wins, tally.played), 6));
        }
        if (hidden) line(QStringLiteral("  (%1 rows with fewer than %2 matches left out)").arg(hidden).arg(min_played));
    };
    table(QStringLiteral("By the human side's faction (both sides played by the search):"), t.by_player_side, 1);
    table(QStringLiteral("By character (each match counts for both characters):"), t.by_character, 1);
    table(QStringLiteral("By the coup's largest group at one entry point:"), t.by_largest_group, 1);
    // Rare deployments are hidden in long runs: 1000 matches require at least 5 per row, while
    // fewer than 400 require 1 and hide nothing.
    table(QStringLiteral("By coup deployment on entry points 3/5/11:"), t.by_deployment, std::max(1, t.matches / 200));

    line(QString());
    if (t.failures.isEmpty()) {
        line(QStringLiteral("Every rule held."));
    } else {
        line(QStringLiteral("%1 broken rules:").arg(t.failures.size()));
        // At most 50 failures are printed, though the heading gives the full count.
        for (const QString &f : t.failures.mid(0, 50)) line(QStringLiteral("  ") + f);
    }
    return out;
}

QString decision_times(const Totals &t, const Levels &levels)
{
    QString out;
    for (Faction f : {Faction::GOVERNMENT, Faction::COUP}) {
        // Works on a copy because sorting must not reorder the caller's totals. The slot has to
        // come from side_slot, as it did when play_one stored the times.
        QList<double> ms = t.decision_ms[MatchState::side_slot(f)];
        if (ms.isEmpty()) continue;
        std::sort(ms.begin(), ms.end());
        // Takes the sample at the truncated position, capped at the last one. With 50 samples p50
        // reads index 25 and p99 reads index 49, which is also the maximum.
        const auto at = [&ms](double q) { return ms[std::min<qsizetype>(ms.size() - 1, qsizetype(q * double(ms.size())))]; };
        out += QStringLiteral("decision time %1 %2: p50 %3 ms, p99 %4 ms, max %5 ms\n")
                   .arg(f == Faction::COUP ? QStringLiteral("coup") : QStringLiteral("government"),
                        ai_strength_key(levels.of(f)))
                   .arg(at(0.50), 0, 'f', 2)
                   .arg(at(0.99), 0, 'f', 2)
                   .arg(ms.back(), 0, 'f', 2);
    }
    return out;
}
}
