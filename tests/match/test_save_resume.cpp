#include <QFileInfo>
#include <algorithm>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTest>
#include <functional>

#include "ai/ai_player.h"
#include "core/game_settings.h"
#include "core/map_data.h"
#include "headless_match.h"
#include "match/match_history.h"
#include "match/save_games_record.h"
#include "match/save_values.h"
#include "match_fixture.h"
#include "reachable_setup.h"
#include "save_fixture.h"
#include "setup_copy.h"
#include "test_registry.h"
#include "ui/holdings_chart.h"
#include "ui/overlay_settlement.h"

namespace {
// A real match played `steps` steps of the headless driver (the human side
// marching), then left waiting for the player.
struct PlayedMatch {
    SaveFixture files;
    MatchFixture m{Faction::GOVERNMENT};

    explicit PlayedMatch(int steps, Faction player = Faction::GOVERNMENT, const QString &player_char = {},
                         bool classic = false)
    {
        use_reachable_setup(player, player_char);
        GameSettings::instance().classic_rules = classic;
        m.c = std::make_unique<MatchController>(m.view, GameSettings::instance());
        m.c->ai_decide = [this](Faction side) { return AIPlayer::decide_explained(m.c->state(), side); };
        HeadlessMatch::drive(*m.c, HeadlessMatch::HumanPlay::MARCHER, steps);
    }
    MatchState &live() { return m.c->state(); }
    QJsonObject record() { return SaveGames::build_save_data(live()); }
    // Plays on as the plainest player would until `stop` holds or the match is over.
    void play_until(const std::function<bool()> &stop)
    {
        for (int i = 0; i < 4000 && !m.c->match_over(); ++i) {
            Pacing::run_until_idle();
            if (stop()) return;
            if (m.c->unit_select()) m.c->choose_units(1);
            else if (live().phase == Phase::DRAW) m.c->play_card(0);
            else if (!m.c->ai_to_move()) m.c->give_command(HudCommand::END_TURN);
        }
        Pacing::run_until_idle();
    }
    void play_to_end()
    {
        play_until([] { return false; });
    }
    // To the player's turn in the action phase of `round`.
    void play_to_turn(int round)
    {
        play_until([&] { return live().round == round && live().step == MatchStep::ACTING && !m.c->ai_to_move(); });
        QCOMPARE(live().round, round);
    }
    // From the player's turn in round 9: the coup holds `coup_holds` (one unit
    // each, the government all else) and both sides pass, up to the end's
    // decision (the radio roll, when it comes, still to be shown).
    void end_on(const std::vector<int> &coup_holds)
    {
        for (int i = 0; i < SaveValues::LOCATIONS; ++i) m.set_location(i, Faction::GOVERNMENT, 1);
        for (int i : coup_holds) m.set_location(i, Faction::COUP, 1);
        m.c->ai_decide = [](Faction) { return AIChoice{}; };
        m.c->give_command(HudCommand::END_TURN);
        // The player's result stays up a moment before the turn passes.
        for (int i = 0; i < 400 && !m.c->match_over(); ++i) Pacing::advance(0.05);
    }
};

QByteArray bytes_of(const QJsonObject &o) { return QJsonDocument(o).toJson(QJsonDocument::Compact); }

// A change to one key of a whole record.
using Edit = std::function<void(QJsonObject &)>;

Edit set(const char *key, const QJsonValue &v)
{
    return [=](QJsonObject &o) { o.insert(key, v); };
}
Edit drop(const char *key)
{
    return [=](QJsonObject &o) { o.remove(key); };
}
Edit location(int index, const char *field, const QJsonValue &v)
{
    return [=](QJsonObject &o) {
        QJsonArray locs = o.value("locations").toArray();
        QJsonObject loc = locs[index].toObject();
        loc.insert(field, v);
        locs[index] = loc;
        o.insert("locations", locs);
    };
}

// The moment a fixture record is saved at.
enum class Fixture {
    DUEL,               // round 1, the card duel
    TURN_WITHOUT_EVENT, // the player's turn in round 5, which has no event
    UNIT_CHOICE,        // the player's total victory in round 1 (open_unit_choice)
    GOVERNMENT_WON,     // the settlement: the coup held nothing
    PALACE_AND_RADIO,   // the settlement: the coup held 总统府 and 广播电台
};

void reach(PlayedMatch &p, Fixture at)
{
    switch (at) {
    case Fixture::DUEL: break;
    case Fixture::TURN_WITHOUT_EVENT: p.play_to_turn(5); break;
    case Fixture::UNIT_CHOICE: open_unit_choice(p.live()); break;
    case Fixture::GOVERNMENT_WON:
    case Fixture::PALACE_AND_RADIO:
        p.play_to_turn(9);
        p.end_on(at == Fixture::GOVERNMENT_WON ? std::vector<int>{} : std::vector<int>{0, 4});
        Pacing::run_until_idle();
        QVERIFY(p.m.c->settled());
        break;
    }
}
}

Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(Fixture)
Q_DECLARE_METATYPE(UnitChoice)

class TestSaveResume : public QObject {
    Q_OBJECT
private slots:
    void init() { Pacing::set_scale(0); }

    // Saved anywhere in a match, the resume gives back the very same match.
    void a_saved_match_resumes_as_it_was_data()
    {
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("player"); // Faction
        QTest::addColumn<QString>("character");
        QTest::addColumn<bool>("classic");
        // Starov against Sharov unless named: both abilities in play, a free march on the way.
        for (int steps : {0, 1, 2, 7, 15, 25}) {
            QTest::addRow("government, %d steps", steps) << steps << int(Faction::GOVERNMENT) << QString() << false;
            QTest::addRow("coup, %d steps", steps) << steps << int(Faction::COUP) << QString() << false;
        }
        QTest::addRow("经典规则, government, 28 steps") << 28 << int(Faction::GOVERNMENT) << QString() << true;
        QTest::addRow("经典规则, coup, 28 steps") << 28 << int(Faction::COUP) << QString() << true;
        QTest::addRow("Krysh's hand of 4") << 12 << int(Faction::GOVERNMENT) << QStringLiteral("gov_krysh") << false;
        QTest::addRow("Druzhin's 12 units") << 12 << int(Faction::COUP) << QStringLiteral("coup_druzhin") << false;
    }
    void a_saved_match_resumes_as_it_was()
    {
        QFETCH(int, steps);
        QFETCH(int, player);
        QFETCH(QString, character);
        QFETCH(bool, classic);
        PlayedMatch p(steps, Faction(player), character, classic);
        QVERIFY(!p.live().match_over());
        const MatchState saved = SaveRecord::at_sound_point(p.live());
        const QJsonObject record = p.record();
        QCOMPARE(record.value("version"), QJsonValue(2));
        QCOMPARE(record.value("rules"), QJsonValue(classic ? "classic" : "full"));
        QVERIFY(SaveGames::write_slot(2, record));

        // Another match in between, then the slot's 继续.
        p.m.c->start();
        QVERIFY(!(p.live() == saved) || steps == 0);
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(
                                            QStringLiteral("^\\[存档\\] 继续对局：槽位 2，第%1回合$").arg(saved.round)));
        const std::optional<MatchState> pending = SaveGames::resume_from_title(2, GameSettings::instance());
        QVERIFY(pending);
        p.m.view.clear();
        p.m.c->resume(*pending);
        // The record shows again on the HUD, not only once the next line comes.
        const RecordingView::Call *shown = p.m.view.last(QStringLiteral("refresh"));
        QVERIFY(shown && shown->args[2].toBool());
        QCOMPARE(p.live().round, saved.round);
        QCOMPARE(p.live().step, saved.step);
        QCOMPARE(p.live().locations, saved.locations);
        QCOMPARE(p.live().action_points, saved.action_points);
        QCOMPARE(p.live().hands, saved.hands);
        // The record with the computer's reasons.
        QVERIFY(p.live().log == saved.log);
        if (steps >= 7)
            QVERIFY(std::any_of(saved.log.begin(), saved.log.end(), [](const LogEntry &e) { return e.reason.given(); }));
        QVERIFY(p.live() == saved);
        QCOMPARE(p.live().classic_rules, classic);

        // And it plays on to its end from there.
        const MatchState at_resume = p.live();
        p.play_to_end();
        QVERIFY(p.m.c->settled());
        QVERIFY(at_resume.round <= p.live().round);
    }

    // Version-2 saves from before the settlement's chart hold no `holdings`:
    // they resume, the rounds already played without figures, and the chart
    // carries figures from the resume on. Saved again, the rounds without
    // figures are nulls that read back the same.
    void a_record_without_holdings_resumes_without_those_rounds_figures()
    {
        PlayedMatch p(28, Faction::COUP);
        const MatchState saved = SaveRecord::at_sound_point(p.live());
        QVERIFY2(saved.round >= 3, qPrintable(QString::number(saved.round)));
        QJsonObject old = p.record();
        old.remove("holdings");
        p.files.put(1, bytes_of(old));
        QVERIFY(SaveGames::entry(1).resumable);
        QVERIFY(SaveGames::slot_label(1).startsWith(QStringLiteral("槽位 1 — 第%1回合").arg(saved.round)));

        p.m.c->start();
        const std::optional<MatchState> resumed1 = SaveGames::resume_from_title(1, GameSettings::instance());
        QVERIFY(resumed1);
        p.m.c->resume(*resumed1);
        const std::vector<std::optional<std::array<int, 2>>> unknown(size_t(saved.round - 1));
        QCOMPARE(p.live().holdings, unknown);
        MatchState expected = saved;
        expected.holdings = unknown;
        QVERIFY(p.live() == expected);

        // A round on, then saved: nulls first, the new round's figures after.
        const int resumed_in = saved.round;
        for (int i = 0; i < 400 && p.live().round == resumed_in; ++i) {
            Pacing::run_until_idle();
            if (p.live().phase == Phase::DRAW) p.m.c->play_card(0);
            else if (!p.m.c->ai_to_move()) p.m.c->give_command(HudCommand::END_TURN);
        }
        Pacing::run_until_idle();
        QCOMPARE(p.live().round, resumed_in + 1);
        const MatchState later = SaveRecord::at_sound_point(p.live());
        QVERIFY(SaveGames::write_slot(2, p.record()));
        const QJsonArray written = SaveFixture::get_json(2).value("holdings").toArray();
        QCOMPARE(written.size(), qsizetype(resumed_in));
        for (int r = 0; r < resumed_in - 1; ++r) QVERIFY(written[r].isNull());
        QVERIFY(written.last().isArray());
        p.m.c->start();
        const std::optional<MatchState> resumed2 = SaveGames::resume_from_title(2, GameSettings::instance());
        QVERIFY(resumed2);
        p.m.c->resume(*resumed2);
        QVERIFY(p.live() == later);

        // Null only for rounds before any figures: a gap after one is no save the game writes.
        QJsonObject gap = SaveFixture::get_json(2);
        QJsonArray h = gap.value("holdings").toArray();
        const QJsonValue first = h.first();
        h[0] = h.last();
        h[h.size() - 1] = first;
        gap.insert("holdings", h);
        QString error;
        QVERIFY(!SaveRecord::check(gap, &error));
        QCOMPARE(error, QStringLiteral("\"holdings\" 的值无效"));

        // To the end: the settlement's figures start at the resume.
        p.play_to_end();
        QVERIFY(p.m.c->settled());
        const auto &end = p.m.view.settlements.back().holdings;
        QCOMPARE(int(end.size()), MatchState::LAST_ROUND);
        for (int r = 1; r <= MatchState::LAST_ROUND; ++r) QCOMPARE(end[size_t(r - 1)].has_value(), r >= resumed_in);
        QWidget screen;
        screen.resize(1280, 720);
        auto *report = new SettlementOverlay(&screen, p.m.view.settlements.back());
        QCOMPARE(report->chart()->holdings(), end);
        QVERIFY(!report->chart()->grab().isNull());
    }

    // The moments between two sound points resume at the next one.
    void a_selection_or_the_reveal_resumes_at_the_turns_start()
    {
        PlayedMatch p(0); // the first card is waiting
        MatchState s = p.live();
        QCOMPARE(s.step, MatchStep::CHOOSING_CARD);
        s.step = MatchStep::REVEALING;
        s.phase = Phase::REVEAL;
        s.turn_holder = Faction::COUP;
        s.played = {2, 3};
        const MatchState revealed = SaveRecord::at_sound_point(s);
        QCOMPARE(revealed.step, MatchStep::ACTING);
        QCOMPARE(revealed.phase, Phase::ACTION);
        QCOMPARE(revealed.current_faction, Faction::COUP);
        s = revealed;
        s.step = MatchStep::CHOOSING_TARGET;
        s.selection = Selection{Action::MARCH, 12, 11};
        const MatchState unselected = SaveRecord::at_sound_point(s);
        QCOMPARE(unselected.step, MatchStep::ACTING);
        QCOMPARE(unselected.selection, Selection{});
        QCOMPARE(unselected.action_points, s.action_points); // nothing paid yet
    }

    // A record of the first version still starts a new match with its setup.
    void version_1_restarts_and_offers_no_resume()
    {
        SaveFixture f;
        f.put(1, record_with());
        const SaveGames::Entry e = SaveGames::entry(1);
        QVERIFY(e.usable);
        QVERIFY(!e.resumable);
        QCOMPARE(SaveGames::most_recent_resumable(), -1);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[存档\\] 存档只含开局设置"));
        QVERIFY(!SaveGames::resume_from_title(1, GameSettings::instance()));
        QVERIFY(SaveGames::_do_load_from_title(1, GameSettings::instance()));
        QCOMPARE(GameSettings::instance().player_character_id, QStringLiteral("coup_druzhin"));
    }

    // 重新开始 on a second-version record: its setup, a new match.
    void restart_takes_the_setup_alone()
    {
        PlayedMatch p(20);
        QVERIFY(SaveGames::write_slot(1, p.record()));
        GameSettings::instance().player_character_id.clear();
        QVERIFY(SaveGames::resume_from_title(1, GameSettings::instance()));
        QVERIFY(SaveGames::_do_load_from_title(1, GameSettings::instance())); // a later restart takes the setup again
        QCOMPARE(GameSettings::instance().player_character_id, QStringLiteral("gov_starov"));
    }

    // A state no resume could take is saved as its setup alone, never as a
    // file that would read as damaged.
    void a_state_before_the_match_is_saved_as_its_setup()
    {
        SaveFixture f;
        use_reachable_setup(Faction::COUP);
        MatchState before;
        before.setup() = GameSettings::instance().setup();
        const QJsonObject o = SaveGames::build_save_data(before);
        QCOMPARE(o.value("version"), QJsonValue(1));
        QVERIFY(!o.contains("step"));
        QString error;
        QVERIFY2(SaveRecord::check(o, &error), qPrintable(error));
    }

    void unreachable_records_are_damaged_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<Fixture>("fixture"); // the record the game wrote, then edited
        QTest::newRow("version 3") << set("version", 3) << Fixture::DUEL;
        QTest::newRow("no step") << drop("step") << Fixture::DUEL;
        QTest::newRow("no deck") << drop("coup_deck") << Fixture::DUEL;
        QTest::newRow("step of the reveal") << set("step", int(MatchStep::REVEALING)) << Fixture::DUEL;
        QTest::newRow("step before the match") << set("step", int(MatchStep::SETUP)) << Fixture::DUEL;
        QTest::newRow("step as text") << set("step", "1") << Fixture::DUEL;
        QTest::newRow("phase of another step") << set("phase", int(Phase::ACTION)) << Fixture::DUEL;
        QTest::newRow("round 10") << set("round", 10) << Fixture::DUEL;
        QTest::newRow("round 0") << set("round", 0) << Fixture::DUEL;
        QTest::newRow("points 8") << set("gov_ap", 8) << Fixture::DUEL;
        QTest::newRow("points -1") << set("coup_ap", -1) << Fixture::DUEL;
        QTest::newRow("point change 3") << set("gov_point_delta", 3) << Fixture::DUEL;
        QTest::newRow("13 locations") << Edit([](QJsonObject &o) {
            QJsonArray locs = o.value("locations").toArray();
            locs.removeLast();
            o.insert("locations", locs);
        }) << Fixture::DUEL;
        QTest::newRow("controller 3") << location(12, "controller", 3) << Fixture::DUEL;
        QTest::newRow("units -1") << location(12, "units", -1) << Fixture::DUEL;
        QTest::newRow("units 1e6") << location(12, "units", 1000000) << Fixture::DUEL;
        QTest::newRow("units 0.5") << location(12, "units", 0.5) << Fixture::DUEL;
        QTest::newRow("a fifth field") << location(12, "extra", 1) << Fixture::DUEL;
        QTest::newRow("militia on a side's location") << location(12, "has_neutral", true) << Fixture::DUEL;
        QTest::newRow("militia where none starts") << location(2, "has_neutral", true) << Fixture::DUEL;
        QTest::newRow("militia grown") << location(1, "units", 9) << Fixture::DUEL;
        QTest::newRow("a side's militia") << location(1, "controller", 1) << Fixture::DUEL;
        QTest::newRow("a card of the other deck") << set("gov_hand", QJsonArray{5, 2, 2}) << Fixture::DUEL;
        QTest::newRow("a card twice too many") << set("coup_hand", QJsonArray{5, 5, 5}) << Fixture::DUEL;
        QTest::newRow("a card drawn from nowhere") << Edit([](QJsonObject &o) {
            QJsonArray hand = o.value("gov_hand").toArray();
            hand.append(2);
            o.insert("gov_hand", hand);
        }) << Fixture::DUEL;
        QTest::newRow("a card lost") << Edit([](QJsonObject &o) {
            QJsonArray deck = o.value("gov_deck").toArray();
            deck.removeLast();
            o.insert("gov_deck", deck);
        }) << Fixture::DUEL;
        QTest::newRow("a hand of 4 without Krysh") << Edit([](QJsonObject &o) {
            QJsonArray deck = o.value("coup_deck").toArray(), hand = o.value("coup_hand").toArray();
            hand.append(deck.takeAt(0));
            o.insert("coup_deck", deck);
            o.insert("coup_hand", hand);
        }) << Fixture::DUEL;
        QTest::newRow("a card as text") << set("gov_deck", QJsonArray{"2"}) << Fixture::DUEL;
        QTest::newRow("played card before any play") << set("coup_played", 9) << Fixture::DUEL;
        QTest::newRow("an unknown effect") << set("event_effects", QJsonObject{{"free_units", QJsonObject{{"faction", 1}}}}) << Fixture::DUEL;
        QTest::newRow("an effect's unknown field")
            << set("event_effects", QJsonObject{{"dice_bonus", QJsonObject{{"faction", 1}, {"bonus", 2}}}}) << Fixture::DUEL;
        QTest::newRow("an effect of no side")
            << set("event_effects", QJsonObject{{"dice_bonus", QJsonObject{{"faction", 2}, {"value", 1}}}}) << Fixture::DUEL;
        QTest::newRow("an effect's value as text")
            << set("event_effects", QJsonObject{{"dice_bonus", QJsonObject{{"faction", 0}, {"value", "1"}}}}) << Fixture::DUEL;
        QTest::newRow("turn holder of 2") << set("turn_holder", 2) << Fixture::DUEL;
        QTest::newRow("the coup holds the turn at the card duel") << set("turn_holder", 1) << Fixture::DUEL;
        QTest::newRow("influence flag as a number") << set("gov_influence_used", 1) << Fixture::DUEL;
        QTest::newRow("a unit choice outside it")
            << set("unit_choice", QJsonObject{{"attacker", 12}, {"defender", 11}, {"total", 3}, {"faction", 0}}) << Fixture::DUEL;
        QTest::newRow("coup won before the end") << set("coup_won", true) << Fixture::DUEL;
        QTest::newRow("the end before round 9") << set("step", int(MatchStep::SETTLED)) << Fixture::DUEL;
        QTest::newRow("the setup still checked") << set("ai_character", "gov_starov") << Fixture::DUEL;
        QTest::newRow("holdings of none at all") << set("holdings", QJsonValue::Null) << Fixture::DUEL;
        QTest::newRow("holdings of an unknown round not yet played") << set("holdings", QJsonArray{QJsonValue::Null}) << Fixture::DUEL;
        QTest::newRow("holdings of a round not yet played") << set("holdings", QJsonArray{QJsonArray{3, 3}}) << Fixture::DUEL;
        QTest::newRow("holdings of more than the map") << set("holdings", QJsonArray{QJsonArray{9, 9}}) << Fixture::DUEL;
        QTest::newRow("holdings not a pair") << set("holdings", QJsonArray{3}) << Fixture::DUEL;
        QTest::newRow("standing not a list") << set("standing", 500) << Fixture::DUEL;
        QTest::newRow("standing above certainty") << set("standing", QJsonArray{QJsonArray{1, 1001}}) << Fixture::DUEL;
        QTest::newRow("standing of a round still to come") << set("standing", QJsonArray{QJsonArray{9, 500}}) << Fixture::DUEL;
        QTest::newRow("standing out of the rounds' order")
            << set("standing", QJsonArray{QJsonArray{2, 500}, QJsonArray{1, 500}}) << Fixture::TURN_WITHOUT_EVENT;
        QTest::newRow("standing as a fraction") << set("standing", QJsonArray{QJsonArray{1, 0.5}}) << Fixture::DUEL;
        QTest::newRow("rules unknown") << set("rules", "house") << Fixture::DUEL;
        QTest::newRow("rules as a number") << set("rules", 1) << Fixture::DUEL;
        QTest::newRow("rules in capitals") << set("rules", "FULL") << Fixture::DUEL;
        QTest::newRow("a free march beyond Sharov's one") << set("coup_free_marches_used", 2) << Fixture::DUEL;
        QTest::newRow("a free march without Sharov") << set("gov_free_marches_used", 1) << Fixture::DUEL;
        QTest::newRow("a free march under 经典规则") << Edit([](QJsonObject &o) {
            o.insert("rules", "classic");
            o.insert("coup_free_marches_used", 1);
        }) << Fixture::DUEL;
        QTest::newRow("free marches as text") << set("coup_free_marches_used", "0") << Fixture::DUEL;
        // Each key alone could be written, but not with the rest of the record.
        QTest::newRow("a government win named the coup's") << set("coup_won", true) << Fixture::GOVERNMENT_WON;
        QTest::newRow("the coup's 总统府 and 广播电台 named the government's")
            << set("coup_won", false) << Fixture::PALACE_AND_RADIO;
        QTest::newRow("points beyond the card in a round without an event")
            << set("coup_ap", 7) << Fixture::TURN_WITHOUT_EVENT;
        QTest::newRow("a point change without its event") << set("coup_point_delta", 2) << Fixture::TURN_WITHOUT_EVENT;
        QTest::newRow("the initiative against the cards") << Edit([](QJsonObject &o) {
            o.insert("initiative", 1 - o.value("initiative").toInt());
        }) << Fixture::TURN_WITHOUT_EVENT;
        QTest::newRow("units at a neutral place that never has militia") << location(9, "units", 3) << Fixture::DUEL;
        QTest::newRow("a unit choice in the computer's turn") << Edit([](QJsonObject &o) {
            o.insert("turn_holder", 1);
            o.insert("faction", 1);
        }) << Fixture::UNIT_CHOICE;
        QTest::newRow("a log entry nested 1,000 arrays deep") << Edit([](QJsonObject &o) {
            QJsonArray deep{1};
            for (int i = 1; i < 1000; ++i) deep = QJsonArray{deep};
            QJsonArray log = o.value("log").toArray();
            log.append(deep);
            o.insert("log", log);
        }) << Fixture::DUEL;
        QTest::newRow("strength 4") << set("ai_strength", 4) << Fixture::DUEL;
    }
    void unreachable_records_are_damaged()
    {
        QFETCH(Edit, edit);
        QFETCH(Fixture, fixture);
        PlayedMatch p(0);
        reach(p, fixture);
        QJsonObject o = p.record();
        QCOMPARE(o.value("version"), QJsonValue(2));
        edit(o);
        const QByteArray content = bytes_of(o);
        p.files.put(1, content);
        const SetupCopy before = SetupCopy::take();
        const MatchState live = p.live();
        QCOMPARE(SaveGames::slot_label(1), QStringLiteral("槽位 1 — 存档损坏"));
        QVERIFY(!SaveGames::entry(1).usable);
        QCOMPARE(SaveGames::most_recent_resumable(), -1);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[存档\\] 存档内容无效"));
        QTest::failOnWarning(QRegularExpression(".*"));
        QVERIFY(!SaveGames::resume_from_title(1, GameSettings::instance()));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[存档\\] 存档内容无效"));
        std::optional<MatchState> resumed;
        QVERIFY(!SaveGames::load_from_bytes(1, content, GameSettings::instance(), &resumed));
        QVERIFY(!resumed);
        QVERIFY(SetupCopy::take() == before);
        QVERIFY(p.live() == live);
    }

    // A record from before the characters' other abilities has neither the
    // rules nor the free marches: it was played by what is now 经典规则, and
    // goes on by them, on a resume and on a restart alike.
    void a_record_without_rules_plays_on_by_the_classic_rules()
    {
        PlayedMatch p(7);
        QVERIFY(p.live().ability(Faction::COUP).free_marches > 0);
        QJsonObject o = p.record();
        QCOMPARE(o.value("rules"), QJsonValue("full"));
        for (const char *key : {"rules", "gov_free_marches_used", "coup_free_marches_used"}) o.remove(key);
        QVERIFY(SaveGames::write_slot(1, o));
        const std::optional<MatchState> pending = SaveGames::resume_from_title(1, GameSettings::instance());
        QVERIFY(pending);
        QVERIFY(pending->classic_rules);
        QCOMPARE(pending->ability(Faction::COUP).free_marches, 0);
        QCOMPARE(pending->free_marches_used, (std::array<int, 2>{0, 0}));
        QVERIFY(pending->ability(Faction::GOVERNMENT).defence_bonus_places.empty());

        GameSettings::instance().classic_rules = false;
        QVERIFY(SaveGames::_do_load_from_title(1, GameSettings::instance()));
        QVERIFY(GameSettings::instance().classic_rules);
        p.m.c->start();
        QVERIFY(p.live().classic_rules);
    }

    // Every strength is kept by its number, the expert's (3) too, and the
    // match resumes against the same computer.
    void the_strength_resumes_with_the_match()
    {
        for (AIStrength d : ALL_STRENGTHS) {
            PlayedMatch p(7);
            QJsonObject o = p.record();
            o["ai_strength"] = int(d);
            QVERIFY(SaveGames::write_slot(1, o));
            const std::optional<MatchState> pending = SaveGames::resume_from_title(1, GameSettings::instance());
            QVERIFY(pending);
            QCOMPARE(pending->ai_strength, d);
            p.m.c->resume(*pending);
            QCOMPARE(p.live().ai_strength, d);
            QCOMPARE(SaveGames::build_save_data(p.live()).value("ai_strength"), QJsonValue(int(d)));
        }
    }

    // 局势 goes with the match; a match that never had it shown writes no key,
    // so its file is what it always was.
    void the_standing_resumes_with_the_match()
    {
        PlayedMatch p(7);
        QVERIFY(!p.record().contains("standing"));
        const int round = p.live().round;
        p.live().standing = {{1, 500}, {round, 0}, {round, 1000}};
        QVERIFY(SaveGames::write_slot(1, p.record()));
        const std::optional<MatchState> pending = SaveGames::resume_from_title(1, GameSettings::instance());
        QVERIFY(pending);
        QCOMPARE(pending->standing, p.live().standing);
    }

    // A tutorial match resumes as one and stays out of 战绩; its load list
    // line says so. Every other save writes no key (an older save, without
    // it, is an ordinary match), and a new match on a tutorial save's setup
    // (重新开始) is an ordinary one.
    void a_tutorial_match_resumes_marked()
    {
        PlayedMatch p(7);
        QVERIFY(!p.record().contains("tutorial"));
        QVERIFY(SaveGames::write_slot(1, p.record()));
        std::optional<MatchState> pending = SaveGames::resume_from_title(1, GameSettings::instance());
        QVERIFY(pending && !pending->tutorial);
        QVERIFY(!SaveGames::slot_label(1).contains(QStringLiteral("教程")));

        p.live().tutorial = true;
        QCOMPARE(p.record().value("tutorial"), QJsonValue(true));
        QVERIFY(SaveGames::write_slot(1, p.record()));
        QVERIFY(SaveGames::slot_label(1).contains(QStringLiteral("— 教程 第")));
        pending = SaveGames::resume_from_title(1, GameSettings::instance());
        QVERIFY(pending && pending->tutorial);
        p.m.c->resume(*pending);
        QVERIFY(p.live().tutorial);
        QVERIFY(!MatchHistory::entry_of(p.live(), QDateTime::currentDateTime()));
        QVERIFY(!MatchHistory::record(p.live()));

        GameSettings::instance().tutorial = true; // left from the tutorial's own setup
        QVERIFY(SaveGames::_do_load_from_title(1, GameSettings::instance()));
        QVERIFY(!GameSettings::instance().tutorial);
        // A wrong value is a damaged save.
        QJsonObject o = p.record();
        o["tutorial"] = 1;
        QVERIFY(SaveGames::write_slot(1, o));
        QVERIFY(SaveGames::slot_label(1).endsWith(QStringLiteral("存档损坏")));
    }

    // The unit choice waits in the file and opens again.
    void the_unit_choice_resumes_open()
    {
        PlayedMatch p(0);
        MatchState &s = p.live();
        open_unit_choice(s);
        const QJsonObject o = p.record();
        QCOMPARE(o.value("version"), QJsonValue(2));
        QVERIFY(SaveGames::write_slot(3, o));
        const MatchState saved = s;
        p.m.c->start();
        const std::optional<MatchState> resumed3 = SaveGames::resume_from_title(3, GameSettings::instance());
        QVERIFY(resumed3);
        p.m.c->resume(*resumed3);
        QVERIFY(p.live() == saved);
        QVERIFY(p.m.c->unit_select());
        QCOMPARE(p.m.view.count("show_unit_select"), 1);
    }

    // Only a choice the rules can open: the garrison (12) is never attacked,
    // nor the side's own place, and every unit of the origin is still there.
    void unreachable_unit_choices_are_damaged_data()
    {
        QTest::addColumn<UnitChoice>("choice");
        QTest::addColumn<bool>("coup_garrison"); // the coup took the garrison
        QTest::newRow("into the garrison") << UnitChoice{0, 12, 2, Faction::GOVERNMENT} << true;
        QTest::newRow("into the player's own place") << UnitChoice{12, 0, 3, Faction::GOVERNMENT} << false;
        QTest::newRow("more units than the origin holds") << UnitChoice{12, 8, 9, Faction::GOVERNMENT} << false;
        QTest::newRow("fewer units than the origin holds") << UnitChoice{12, 8, 2, Faction::GOVERNMENT} << false;
    }
    void unreachable_unit_choices_are_damaged()
    {
        QFETCH(UnitChoice, choice);
        QFETCH(bool, coup_garrison);
        PlayedMatch p(0);
        MatchState &s = p.live();
        open_unit_choice(s);
        QJsonObject o = p.record();
        QCOMPARE(o.value("version"), QJsonValue(2));
        if (coup_garrison) s.locations[12] = LocationState(12, Faction::COUP, 3);
        s.unit_choice = choice;
        // The file as a writer that skipped the check would leave it.
        SaveRecord::write_match(s, o);
        QString error;
        QVERIFY(!SaveRecord::check(o, &error));
        QVERIFY2(error.startsWith(QStringLiteral("\"unit_choice\"")), qPrintable(error));
    }

    // Each way a match ends, kept: the autosave holds the end as soon as the
    // winner is known (never round 9 again, which 继续游戏 would replay), a
    // slot saved at the settlement resumes it with the same winner, and a slot
    // saved before the end keeps its round.
    void an_ended_match_stays_ended_data()
    {
        QTest::addColumn<int>("player"); // Faction
        QTest::addColumn<std::vector<int>>("coup_holds");
        QTest::addColumn<int>("die"); // 0: no radio roll
        QTest::addColumn<bool>("coup_wins");
        QTest::addColumn<QString>("detail");
        QTest::newRow("总统府+广播电台") << int(Faction::GOVERNMENT) << std::vector<int>{0, 4} << 0 << true
                                     << QStringLiteral("达成条件: 总统府+广播电台");
        QTest::newRow("广播电台+陆军总部+警察厅") << int(Faction::COUP) << std::vector<int>{4, 6, 13} << 0 << true
                                              << QStringLiteral("达成条件: 广播电台+陆军总部+警察厅");
        QTest::newRow("总统府+圆厅议会") << int(Faction::GOVERNMENT) << std::vector<int>{0, 1} << 0 << true
                                     << QStringLiteral("达成条件: 总统府+圆厅议会");
        QTest::newRow("the radio roll won") << int(Faction::COUP) << std::vector<int>{4} << 6 << true
                                            << QStringLiteral("达成条件: 广播电台骰子 6 点");
        QTest::newRow("the radio roll lost") << int(Faction::GOVERNMENT) << std::vector<int>{4} << 5 << false
                                             << QStringLiteral("政变方未达成任何胜利条件；广播电台骰子 5 点");
        QTest::newRow("nothing held") << int(Faction::COUP) << std::vector<int>{} << 0 << false
                                      << QStringLiteral("政变方未达成任何胜利条件");
    }
    void an_ended_match_stays_ended()
    {
        QFETCH(int, player);
        QFETCH(std::vector<int>, coup_holds);
        QFETCH(int, die);
        QFETCH(bool, coup_wins);
        QFETCH(QString, detail);
        QTest::failOnWarning(QRegularExpression(".*")); // every save below is a record that loads
        PlayedMatch p(0, Faction(player));
        p.m.c->autosave_each_round = true;
        p.play_to_turn(9);
        QCOMPARE(SaveFixture::get_json(SaveGames::AUTOSAVE).value("step"), QJsonValue(int(MatchStep::CHOOSING_CARD)));
        QVERIFY(SaveGames::write_slot(1, p.record()));

        const auto autosaved_step = [] { return SaveFixture::get_json(SaveGames::AUTOSAVE).value("step").toInt(); };
        if (die) {
            RandomService::queue({die}); // the deciding die; the flickers show any
            p.end_on(coup_holds);
            // Until the die is cast a resume casts it.
            Pacing::advance(2.2);
            QCOMPARE(autosaved_step(), int(MatchStep::DECIDING));
            // Once its result shows, the end is kept, before the settlement appears.
            Pacing::advance(0.2);
            QCOMPARE(autosaved_step(), int(MatchStep::SETTLED));
            QCOMPARE(SaveFixture::get_json(SaveGames::AUTOSAVE).value("coup_won"), QJsonValue(coup_wins));
            QVERIFY(p.m.view.settlements.empty());
            // A slot saved once the roll is on the record (the settlement not yet up) is the end too.
            Pacing::advance(1.0);
            QCOMPARE(p.live().step, MatchStep::DECIDING);
            QCOMPARE(p.live().log.back().kind, LogKind::RADIO_ROLL);
            QCOMPARE(p.record().value("step"), QJsonValue(int(MatchStep::SETTLED)));
            QCOMPARE(p.record().value("coup_won"), QJsonValue(coup_wins));
        } else {
            p.end_on(coup_holds);
        }
        Pacing::run_until_idle();
        QVERIFY(p.m.c->settled());
        QCOMPARE(p.m.c->coup_won(), coup_wins);
        QCOMPARE(int(p.m.view.settlements.size()), 1);
        const SettlementInfo shown = p.m.view.settlements.back();
        QCOMPARE(shown.coup_wins, coup_wins);
        QCOMPARE(shown.detail_text, detail);
        QVERIFY(!p.m.c->has_unsaved_actions());
        QCOMPARE(autosaved_step(), int(MatchStep::SETTLED));
        const MatchState ended = p.live();
        QVERIFY(SaveGames::write_slot(2, p.record()));
        QVERIFY(SaveGames::entry(SaveGames::AUTOSAVE).resumable);
        QVERIFY(SaveGames::slot_label(SaveGames::AUTOSAVE).startsWith(QStringLiteral("自动存档 — 第9回合")));

        // 继续 on the autosave and on the slot: the settlement, with its winner.
        for (int slot : {SaveGames::AUTOSAVE, 2}) {
            const std::optional<MatchState> resumed = SaveGames::resume_from_title(slot, GameSettings::instance());
            QVERIFY(resumed);
            const MatchState saved = *resumed;
            p.m.c->start(); // another match in between (it writes the autosave of its own round 1)
            p.m.view.clear();
            p.m.c->resume(saved);
            Pacing::run_until_idle();
            QVERIFY(p.live() == ended);
            QVERIFY(p.m.c->settled());
            QCOMPARE(p.m.c->coup_won(), coup_wins);
            QCOMPARE(int(p.m.view.settlements.size()), 1);
            QVERIFY(p.m.view.settlements.back() == shown);
            QCOMPARE(p.m.view.count("show_dice_roll"), 0);
        }
        // The slot saved before the end is still round 9's turn.
        const std::optional<MatchState> resumed4 = SaveGames::resume_from_title(1, GameSettings::instance());
        QVERIFY(resumed4);
        p.m.c->resume(*resumed4);
        QCOMPARE(p.live().round, 9);
        QCOMPARE(p.live().step, MatchStep::ACTING);
        QVERIFY(!p.m.c->match_over());
    }

    void the_autosave_stands_first_when_newer()
    {
        PlayedMatch p(0);
        QJsonObject older = p.record(), newer = p.record();
        older.insert("timestamp", "2026-01-01T00:00:00");
        newer.insert("timestamp", "2026-01-02T00:00:00");
        QVERIFY(SaveGames::write_slot(3, newer));
        QVERIFY(SaveGames::write_autosave(older));
        QCOMPARE(SaveGames::most_recent_resumable(), 3);
        QVERIFY(SaveGames::write_autosave(newer));
        QCOMPARE(SaveGames::most_recent_resumable(), SaveGames::AUTOSAVE);
        QCOMPARE(SaveGames::slot_label(SaveGames::AUTOSAVE),
                 QStringLiteral("自动存档 — 第1回合 政府方  2026/1/2 00:00"));
        QTest::ignoreMessage(QtInfoMsg, "[存档] 继续对局：自动存档，第1回合");
        QVERIFY(SaveGames::resume_from_title(SaveGames::AUTOSAVE, GameSettings::instance()));
        // Its own file, never a slot's.
        QCOMPARE(QFileInfo(SaveGames::autosave_path()).fileName(), QStringLiteral("autosave.json"));
        QVERIFY(SaveGames::delete_slot(SaveGames::AUTOSAVE));
        QVERIFY(!SaveGames::entry(SaveGames::AUTOSAVE).exists);
        QVERIFY(SaveGames::slot_file_exists(3));
    }
};

VALDMORA_TEST(TestSaveResume)
#include "test_save_resume.moc"
