// Writes seeds for the save fuzzer: real saves of a started match, taken at a
// few moments, and damaged copies of them. Deterministic (seeded dice, a fixed
// timestamp), so running it again on an unchanged tree gives the same files.
//
//   make_save_corpus <folder>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QObject>
#include <cstdio>

#include "board_setup.h"
#include "core/core_services.h"
#include "core/event_database.h"
#include "core/game_settings.h"
#include "core/log.h"
#include "core/pacing.h"
#include "core/random_service.h"
#include "match/match_controller.h"
#include "match/save_games.h"
#include "headless_match.h"
#include "null_view.h"
#include "reachable_setup.h"

namespace {
QDir g_out;
int g_written = 0;

void put(const QString &name, const QByteArray &bytes)
{
    QFile f(g_out.filePath(name));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(f.fileName()));
        std::exit(1);
    }
    ++g_written;
}

// The match last started or played, as its controller left it.
MatchState g_match;

QByteArray save_now()
{
    QJsonObject o = SaveGames::build_save_data(g_match);
    o.insert("timestamp", "2026-12-30T05:00:00");
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

const EventCard *card(const char *id) { return EventDatabase::find_event(QString::fromLatin1(id)); }

// A real match: the setup screens' choices, then the controller's own start.
QByteArray started_match(Faction player)
{
    auto &gs = GameSettings::instance();
    gs.player_faction = player;
    const bool coup = player == Faction::COUP;
    gs.player_character_id = coup ? "coup_druzhin" : "gov_krysh";
    gs.ai_character_id = coup ? "gov_krysh" : "coup_druzhin";
    const EventSchedule coup_events{{1, card("coup_ambush")}, {2, card("coup_night_raid")},
                                    {3, card("coup_subversion")}, {4, card("coup_blockade")}};
    const EventSchedule gov_events{{6, card("gov_broadcast")}, {7, card("gov_curfew")},
                                   {8, card("gov_fortification")}, {9, card("gov_emergency_draft")}};
    gs.event_schedule = coup ? coup_events : gov_events;
    gs.ai_event_schedule = coup ? gov_events : coup_events;
    gs.coup_placement = {{3, 4}, {5, 4}, {11, 4}};

    NullView view;
    QObject owner;
    auto *c = new MatchController(view, GameSettings::instance(), &owner);
    c->start();
    Pacing::run_until_idle();
    g_match = c->state();
    return save_now();
}

// A damaged copy: `bytes` with `at..at+len` replaced.
QByteArray spliced(QByteArray bytes, qsizetype at, qsizetype len, const QByteArray &with)
{
    return bytes.replace(at, len, with);
}

// `save` with the value of `key` replaced by `value`, as written.
QByteArray with_value(const QByteArray &save, const char *key, const QByteArray &value)
{
    const QByteArray name = QByteArray("\"") + key + "\":";
    const qsizetype at = save.indexOf(name);
    if (at < 0) {
        std::fprintf(stderr, "no key %s in the save\n", key);
        std::exit(1);
    }
    qsizetype from = at + name.size(), to = from, depth = 0;
    for (; to < save.size(); ++to) {
        const char ch = save[to];
        if (ch == '{' || ch == '[') ++depth;
        else if ((ch == '}' || ch == ']') && depth-- == 0) break;
        else if (ch == ',' && depth == 0) break;
    }
    return spliced(save, from, to - from, value);
}

// A match played on by the test driver (the search on both sides) for
// `steps`, then saved where it stands: a record that resumes.
QByteArray played_match(Faction player, int steps)
{
    started_match(player);
    NullView view;
    QObject owner;
    auto *c = new MatchController(view, GameSettings::instance(), &owner);
    HeadlessMatch::drive(*c, HeadlessMatch::HumanPlay::SEARCH, steps);
    g_match = c->state();
    return save_now();
}

// The player's total victory waiting for its unit choice (open_unit_choice).
QByteArray unit_choice_match()
{
    started_match(Faction::GOVERNMENT);
    open_unit_choice(g_match);
    return save_now();
}
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_save_corpus <folder>\n");
        return 2;
    }
    g_out.setPath(QString::fromLocal8Bit(argv[1]));
    g_out.mkpath(".");
    Log::install_handler();
    FILE *null = std::fopen("/dev/null", "w");
    Log::set_streams(null, stderr);
    Pacing::set_scale(0.0);
    RandomService::seed(20261230);

    QByteArray gov, coup, late;
    {
        CoreServices s;
        gov = started_match(Faction::GOVERNMENT);
    }
    {
        CoreServices s;
        coup = started_match(Faction::COUP);
        // Later in the same match: a changed board, effects, another phase.
        MatchState &gm = g_match;
        gm.round = 7;
        gm.phase = Phase::ACTION;
        BoardSetup::set(gm, 4, Faction::NEUTRAL, 1, true);
        BoardSetup::set(gm, 5, Faction::COUP, 7);
        gm.points(Faction::COUP) = 4;
        gm.event_effects[EffectKind::DICE_BONUS] = EffectRecord{Faction::COUP, 2, std::nullopt, false};
        gm.event_effects[EffectKind::ATTACK_COST] = EffectRecord{Faction::GOVERNMENT, 1, true, std::nullopt};
        late = save_now();
    }
    put("started_government.json", gov);
    put("started_coup.json", coup);
    put("started_coup_round7.json", late);

    // Records that resume (version 2): the action phase of round 1, a later
    // round, the settlement, the unit choice; and damaged copies a resume must
    // refuse.
    QByteArray acting, later, settled, choice;
    {
        CoreServices s;
        acting = played_match(Faction::GOVERNMENT, 1);
    }
    {
        CoreServices s;
        later = played_match(Faction::COUP, 20);
    }
    {
        CoreServices s;
        settled = played_match(Faction::GOVERNMENT, 60);
    }
    {
        CoreServices s;
        choice = unit_choice_match();
    }
    for (const QByteArray *v2 : {&acting, &later, &settled, &choice}) {
        if (!v2->contains("\"version\":2")) {
            std::fprintf(stderr, "a resumable seed was saved as its setup alone\n");
            return 1;
        }
    }
    put("resume_acting.json", acting);
    put("resume_later.json", later);
    put("resume_settled.json", settled);
    put("resume_unit_choice.json", choice);
    put("resume_hand_foreign.json", with_value(later, "gov_hand", "[5,5]"));
    put("resume_step_reveal.json", with_value(later, "step", "2"));
    put("resume_points_high.json", with_value(later, "gov_ap", "70"));
    put("resume_effect_unknown.json", with_value(later, "event_effects", "{\"free\":{\"faction\":0}}"));
    put("resume_unit_choice_odd.json",
        with_value(choice, "unit_choice", "{\"attacker\":0,\"defender\":0,\"total\":1e9}"));
    put("resume_unit_choice_garrison.json",
        with_value(choice, "unit_choice", "{\"attacker\":0,\"defender\":12,\"faction\":0,\"total\":2}"));

    // Cut short at a few points, as a write that stopped midway would leave it.
    for (const qsizetype n : {qsizetype(0), qsizetype(1), qsizetype(40), late.size() / 2, late.size() - 1})
        put(QStringLiteral("truncated_%1.json").arg(n), late.left(n));

    // Values of the wrong kind or out of range, in an otherwise real save.
    const auto swap = [&](const char *key, const QByteArray &value) { return with_value(late, key, value); };
    put("faction_text.json", swap("player_faction", "\"1\""));
    put("faction_neutral.json", swap("player_faction", "2"));
    put("round_huge.json", swap("round", "1e300"));
    put("round_negative.json", swap("round", "-2147483649"));
    put("schedule_array.json", swap("event_schedule", "[\"coup_ambush\"]"));
    put("schedule_bad_rounds.json",
        swap("event_schedule", "{\"0\":\"coup_ambush\",\"05\":\"gov_curfew\",\"9\":{\"id\":1},\"4\":null}"));
    put("placement_bad.json", swap("coup_placement", "{\"3\":12.5,\"12\":3}"));
    put("locations_object.json", swap("locations", "{\"0\":1}"));
    put("timestamp_escapes.json", swap("timestamp", "\"\\u0000\\ud800\\u69fd\\\"\""));

    // Not a save at all.
    put("array.json", "[{\"round\":7,\"player_faction\":1}]");
    put("number.json", "7");
    put("bom_object.json", "\xEF\xBB\xBF{\"round\":2}");
    put("nested.json", QByteArray(300, '[') + QByteArray(300, ']'));
    put("nul_inside.json", QByteArray("{\"round\":3,\0\"x\":1}", 19));
    put("duplicate_keys.json", "{\"round\":1,\"round\":\"x\",\"player_faction\":1,\"player_faction\":0}");

    std::printf("make_save_corpus: %d files in %s\n", g_written, qPrintable(g_out.path()));
    return 0;
}
