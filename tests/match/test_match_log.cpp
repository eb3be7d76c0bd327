/*
 * Plays set positions through the match controller with queued dice, then checks the typed log
 * entries and the Chinese lines MatchTexts makes of them. A test lays out the board on a
 * MatchFixture, opens an action phase, issues commands and reads the log from the match state.
 * RandomService is called statically, so its queue is shared and dice go in before the action that
 * rolls them. The last test turns to storage: it sends entries through JSON and back, and spoils
 * them field by field to see what is refused.
 */
#include <QJsonDocument>
#include <QTest>

#include "ai/ai_opponent.h"
#include "core/event_database.h"
#include "match/match_texts.h"
#include "match_fixture.h"
#include "test_registry.h"

namespace {
constexpr Faction G = Faction::GOVERNMENT;
constexpr Faction C = Faction::COUP;
constexpr Faction N = Faction::NEUTRAL;

// An empty log gives a null string, because back() on an empty container is undefined; the
// comparison with the expected line then fails in the ordinary way.
QString last_line(const MatchFixture &f)
{
    const auto &log = f.c->state().log;
    return log.empty() ? QString() : MatchTexts::log_line(log.back());
}
}

// The match record: one line per action or outcome, made from the typed entry
// the controller keeps in the match state.
class TestMatchLog : public QObject {
    Q_OBJECT
private slots:
    // The player's government acts from 总统府 (0) on 广播电台 (4); the coup
    // holds 纳诺机场 (5), where a retreating defender goes.
    void a_line_for_every_action_data()
    {
        QTest::addColumn<QString>("how"); // a HUD command
        QTest::addColumn<int>("atk");
        QTest::addColumn<int>("def");   // the coup's units on 4; 0: empty; -n: n militia
        QTest::addColumn<QString>("fx"); // "", "defence", "boost", "dice"
        QTest::addColumn<QList<int>>("dice");
        QTest::addColumn<int>("choose"); // the unit choice after 完胜; -1 none
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("character"); // the government's; "" none
        const QString at = QStringLiteral("政府方 进攻 总统府 → 广播电台：");
        QTest::newRow("march") << "march" << 3 << 0 << "" << QList<int>{} << -1
                               << "政府方 行军 总统府 → 广播电台，1单位" << QString();
        // Influence takes one die: 3 still succeeds and 4 fails, so this row and the next stand on
        // either side of the limit.
        QTest::newRow("influence won") << "influence" << 2 << -2 << "" << QList<int>{3} << -1
                                       << "政府方 影响 广播电台：骰 3 → 成功，归入己方" << QString();
        QTest::newRow("influence lost") << "influence" << 2 << -2 << "" << QList<int>{4} << -1
                                        << "政府方 影响 广播电台：骰 4 → 失败" << QString();
        QTest::newRow("end turn") << "end_turn" << 2 << 0 << "" << QList<int>{} << -1 << "政府方 结束行动，放弃 3 点" << QString();
        QTest::newRow("undefended") << "attack" << 2 << 0 << "" << QList<int>{} << -1 << at + "无人防守，1单位进入" << QString();
        QTest::newRow("too weak") << "attack" << 1 << 3 << "" << QList<int>{} << -1
                                  << at + "战力 1 对 3，战力不足，未开战" << QString();
        // Dice are written attacker first. 4 against 2 is a ratio of 2.00, tier A, and 6:1 wins
        // outright, so the player says how many units move in; here 2.
        QTest::newRow("total victory, 2 move in") << "attack" << 4 << 2 << "" << QList<int>{6, 1} << 2
                                                  << at + "战力 4 对 2，A档，骰 6:1 → 完胜，2单位进入" << QString();
        // The same battle with the choice left open: the log already has its one line. The row
        // above also ends with one, so choosing completes that entry and adds none.
        QTest::newRow("total victory, waiting for the choice")
            << "attack" << 4 << 2 << "" << QList<int>{6, 1} << -1 << at + "战力 4 对 2，A档，骰 6:1 → 完胜，待选择进入单位" << QString();
        QTest::newRow("major victory, a retreat") << "attack" << 4 << 2 << "" << QList<int>{1, 6} << -1
                                                  << at + "战力 4 对 2，A档，骰 1:6 → 大胜，1单位进入，守军撤往 纳诺机场" << QString();
        // Militia defend with their number: 3 against 2 is 1.50, tier B. The line then names no
        // entering units and no retreat.
        QTest::newRow("minor victory over the militia") << "attack" << 3 << -2 << "" << QList<int>{4, 3} << -1
                                                        << at + "战力 3 对 2，B档，骰 4:3 → 小胜" << QString();
        QTest::newRow("stalemate") << "attack" << 3 << 2 << "" << QList<int>{2, 4} << -1
                                   << at + "战力 3 对 2，B档，骰 2:4 → 僵持" << QString();
        QTest::newRow("defeat") << "attack" << 2 << 2 << "" << QList<int>{1, 3} << -1
                                << at + "战力 2 对 2，C档，骰 1:3 → 失败" << QString();
        QTest::newRow("the defence bonus") << "attack" << 3 << 1 << "defence" << QList<int>{2, 4} << -1
                                           << at + "战力 3 对 2（含防御加成+1），B档，骰 2:4 → 僵持" << QString();
        // Strengths and dice are those of the stalemate row; the boost alone lifts B to A and
        // turns the result into a major victory.
        QTest::newRow("the attack boost") << "attack" << 3 << 2 << "boost" << QList<int>{2, 4} << -1
                                          << at + "战力 3 对 2，A档（进攻加成升级），骰 2:4 → 大胜，1单位进入，守军撤往 纳诺机场" << QString();
        // Dice 1:3 lose in the defeat row. The bonus leaves the rolled numbers in the text as they
        // are and moves the result one step, to a stalemate.
        QTest::newRow("the dice bonus") << "attack" << 2 << 2 << "dice" << QList<int>{1, 3} << -1
                                        << at + "战力 2 对 2，C档，骰 1:3（骰子加成-1） → 僵持" << QString();
        // The ability adds 1 to 3 units, so 4 against 2 reaches tier A without a boost. The line
        // shows the sum and names the character's share.
        QTest::newRow("沃伊诺夫's unit on the radio station")
            << "attack" << 3 << 2 << "" << QList<int>{2, 4} << -1
            << at + "战力 4（含角色能力+1） 对 2，A档，骰 2:4 → 大胜，1单位进入，守军撤往 纳诺机场" << "gov_voinov";
    }
    void a_line_for_every_action()
    {
        QFETCH(QString, how);
        QFETCH(int, atk);
        QFETCH(int, def);
        QFETCH(QString, fx);
        QFETCH(QList<int>, dice);
        QFETCH(int, choose);
        QFETCH(QString, line);
        QFETCH(QString, character);
        MatchFixture f(G, character);
        f.c->start();
        // The sign of def picks the defender: 2 gives two coup units, -2 two neutral militia, and
        // 0 an empty neutral place. The coup's unit on 5 gives a beaten defender somewhere to go.
        f.board({{0, G, atk}, {4, def > 0 ? C : N, std::abs(def), def < 0}, {5, C, 1}});
        f.action_phase(G, 3, 0);
        f.st().log.clear();
        if (fx == "defence") f.effect(EffectKind::DEFENSE_BONUS, C);
        if (fx == "boost") f.effect(EffectKind::ATTACK_BOOST, G, {}, false);
        if (fx == "dice") f.effect(EffectKind::DICE_BONUS, G, 1);
        for (int d : dice) RandomService::queue_value(d);
        if (how == "end_turn") f.c->give_command(HudCommand::END_TURN);
        else f.command(how == "march" ? HudCommand::MARCH : how == "attack" ? HudCommand::ATTACK : HudCommand::INFLUENCE, 0, 4);
        if (choose >= 0) f.c->choose_units(choose);
        QCOMPARE(int(f.st().log.size()), 1);
        QCOMPARE(f.st().log.back().round, 1);
        QCOMPARE(last_line(f), line);
        // A leftover value would mean that the action rolled fewer dice than the row foresees, as
        // when an attack stops before the battle.
        QCOMPARE(RandomService::queued_count(), 0);
    }

    // The computer's actions go through the same record, its given-up points too.
    void the_computer_s_turn_is_recorded()
    {
        MatchFixture f(G);
        f.c->start();
        f.board({{5, C, 4}, {4, G, 2}, {0, G, 1}, {2, C, 2}});
        // The numbers are the government's points and then the coup's, so the computer has 5 to
        // spend.
        f.action_phase(C, 0, 5);
        f.st().log.clear();
        f.ai_script = {Action::march(2, 3), Action::attack(5, 4)};
        RandomService::queue({6, 1});
        f.continue_turn();
        Pacing::run_until_idle();
        QStringList lines;
        for (const LogEntry &e : f.st().log) lines << MatchTexts::log_line(e);
        // The whole list is compared, so order counts and an extra line fails. The script runs out
        // with points left, which is where the third line comes from.
        QCOMPARE(lines, (QStringList{"政变方 行军 国民公园 → 皮亚港，1单位",
                                     "政变方 进攻 纳诺机场 → 广播电台：战力 4 对 2，A档，骰 6:1 → 完胜，3单位进入",
                                     "政变方 结束行动，放弃 2 点"}));
        // The given-up points as a save keeps them: nothing but the side and the points.
        LogEntry pass;
        pass.round = 1;
        pass.kind = LogKind::END_TURN;
        pass.side = C;
        // For this kind, units holds the points given up: 5, less 1 for the march and 2 for the
        // attack.
        pass.units = 2;
        QVERIFY(f.st().log.back() == pass);
    }

    // The computer's own search gives each of its lines a reason, kept as typed
    // data with the line and made into words only when shown.
    void the_computer_s_lines_carry_its_reasons()
    {
        MatchFixture f(G);
        f.c->start();
        // 总统府 next to the coup's stack of 4; 广播电台 empty beside it.
        f.board({{2, C, 4}, {0, G, 1}, {3, C, 1}, {5, C, 1}, {12, G, 1}});
        // Two points pay for one attack and nothing more, so the log ends with a single line and
        // no given-up points.
        f.action_phase(C, 0, 2);
        f.st().log.clear();
        f.c->ai_decide = [&f](Faction side) {
            return AIOpponent::decide_explained(AIStrength::NORMAL, f.st(), side);
        };
        RandomService::queue({6, 1});
        f.continue_turn();
        Pacing::run_until_idle();
        const auto &log = f.st().log;
        QCOMPARE(int(log.size()), 1);
        QCOMPARE(log[0].reason, (ActionReason{ReasonTerm::GOAL, 0}));
        QCOMPARE(MatchTexts::log_line(log[0]) + MatchTexts::log_reason(log[0]),
                 QStringLiteral("政变方 进攻 国民公园 → 总统府：战力 4 对 1，A档，骰 6:1 → 完胜，3单位进入"
                                "（逼近政变目标：总统府）"));
    }

    // Each term in words, its place named where it has one; no reason, no words.
    void a_reason_in_words_data()
    {
        QTest::addColumn<int>("kind"); // LogKind
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("term"); // ReasonTerm
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("text");
        const int attack = int(LogKind::ATTACK), march = int(LogKind::MARCH), influence = int(LogKind::INFLUENCE);
        QTest::newRow("none") << attack << int(C) << int(ReasonTerm::NONE) << -1 << "";
        QTest::newRow("control") << attack << int(C) << int(ReasonTerm::CONTROL) << -1 << "（夺取控制权）";
        // The wording depends on the kind of action as well as the term: UNITS is wearing down the
        // enemy in an attack, but winning over militia in an influence.
        QTest::newRow("units, an attack") << attack << int(G) << int(ReasonTerm::UNITS) << -1 << "（削弱敌方兵力）";
        QTest::newRow("units, an influence") << influence << int(G) << int(ReasonTerm::UNITS) << -1 << "（收编民兵）";
        QTest::newRow("a key location") << attack << int(G) << int(ReasonTerm::KEY_LOCATION) << 4
                                        << "（争夺要地：广播电台）";
        // The side matters here: the same term speaks of nearing the goal for the coup and of
        // undoing it for the government. Without a place, as in the next row, the colon goes along
        // with the name.
        QTest::newRow("the coup's goal") << march << int(C) << int(ReasonTerm::GOAL) << 0 << "（逼近政变目标：总统府）";
        QTest::newRow("the coup's goal, no place") << march << int(C) << int(ReasonTerm::GOAL) << -1 << "（逼近政变目标）";
        QTest::newRow("the government's goal") << attack << int(G) << int(ReasonTerm::GOAL) << 1
                                               << "（瓦解政变目标：圆厅议会）";
        QTest::newRow("support") << march << int(G) << int(ReasonTerm::SUPPORT) << -1 << "（巩固阵线）";
        QTest::newRow("threat") << attack << int(G) << int(ReasonTerm::THREAT) << 6 << "（削弱威胁：警察厅）";
        QTest::newRow("no gain, an attack") << attack << int(C) << int(ReasonTerm::NO_GAIN) << -1 << "（牵制敌军）";
        QTest::newRow("no gain, a march") << march << int(C) << int(ReasonTerm::NO_GAIN) << -1 << "（调整部署）";
    }
    void a_reason_in_words()
    {
        QFETCH(int, kind);
        QFETCH(int, side);
        QFETCH(int, term);
        QFETCH(int, place);
        QFETCH(QString, text);
        TestServices services;
        LogEntry e;
        e.round = 3;
        e.kind = LogKind(kind);
        e.side = Faction(side);
        // In the rows for places 4, 1 and 6 the reason's place differs from both ends of the
        // action, so a text built from from or to would fail there.
        e.from = 2;
        e.to = 0;
        e.reason = {ReasonTerm(term), place};
        QCOMPARE(MatchTexts::log_reason(e), text);
    }

    void the_duel_and_the_event_open_the_round()
    {
        MatchFixture f(G);
        auto &gs = GameSettings::instance();
        gs.event_schedule = {{1, EventDatabase::find_event(QStringLiteral("gov_broadcast"))}};
        // The fixture made its controller before the schedule was set, so another is built
        // afterwards, and its decision hook has to be given again.
        f.c = std::make_unique<MatchController>(f.view, GameSettings::instance());
        f.c->ai_decide = [](Faction) { return AIAction{}; };
        f.c->start();
        const auto &log = f.st().log;
        const int before = int(log.size());
        f.c->play_card(0);
        QCOMPARE(int(log.size()), before + 1);
        // This refers into the log, so it must not be used after the second start() below, which
        // replaces the entries.
        const LogEntry &duel = log.back();
        QCOMPARE(duel.kind, LogKind::DUEL);
        QCOMPARE(duel.cards[0], f.c->player_played());
        QCOMPARE(duel.cards[1], f.c->ai_played());
        // Index 0 is the government and 1 the coup. The player is the government in this test, so
        // the cards follow the same order.
        QCOMPARE(duel.points[0], f.st().points(G));
        QCOMPARE(duel.points[1], f.st().points(C));
        QCOMPARE(duel.side, f.st().initiative);
        QCOMPARE(MatchTexts::log_line(duel), QStringLiteral("拼点 政府方%1 : 政变方%2 → %3先手，行动点 %4 : %5")
                                                 .arg(duel.cards[0])
                                                 .arg(duel.cards[1])
                                                 .arg(faction_display_name(duel.side))
                                                 .arg(duel.points[0])
                                                 .arg(duel.points[1]));
        QCOMPARE(before, 1);
        QCOMPARE(log[0].kind, LogKind::EVENT);
        QCOMPARE(log[0].side, G);
        QCOMPARE(MatchTexts::log_line(log[0]), QString("事件【广播动员】（政府方）：政府方在广播电台增加3个单位"));
        // A new match starts a new record.
        f.c->start();
        // One again, for the event. Had the old record been kept, the count would be 3: event,
        // duel and event.
        QCOMPARE(int(log.size()), before);
    }

    void the_radio_station_roll_is_recorded_data()
    {
        QTest::addColumn<int>("die");
        QTest::addColumn<QString>("line");
        QTest::newRow("6") << 6 << "广播电台判定：骰 6 → 政变方胜利";
        QTest::newRow("2") << 2 << "广播电台判定：骰 2 → 政府方胜利";
    }
    void the_radio_station_roll_is_recorded()
    {
        QFETCH(int, die);
        QFETCH(QString, line);
        MatchFixture f(G);
        f.board({{4, C, 1}});
        // Setting the round directly reaches the deciding roll without playing the rounds before
        // it; the entry must carry this number.
        f.c->state().round = 9;
        RandomService::queue({die, 1, 2, 3, 4, 5, 6, 1, 2});
        MatchDriver::decide(*f.c);
        Pacing::run_until_idle();
        QCOMPARE(f.st().log.back().kind, LogKind::RADIO_ROLL);
        QCOMPARE(f.st().log.back().round, 9);
        QCOMPARE(last_line(f), line);
    }

    // What a save writes reads back the same; a damaged entry is dropped alone.
    void json_round_trip()
    {
        // 沃伊诺夫 on the radio station: the character's unit is in the entry too.
        MatchFixture f(G, "gov_voinov");
        f.c->start();
        // 3 units and the character's 1 meet 1 unit and the defence bonus's 1, so the saved attack
        // is 4 to 2 with several modifiers at once.
        f.board({{0, G, 3}, {4, C, 1}, {5, C, 1}});
        f.action_phase(G, 3, 0);
        f.effect(EffectKind::DEFENSE_BONUS, C);
        f.effect(EffectKind::ATTACK_BOOST, G, {}, false);
        // In tier A, 1:6 is a major victory: the entry is complete without a unit choice, and it
        // holds a retreat to 5 as well.
        RandomService::queue({1, 6});
        f.command(HudCommand::ATTACK, 0, 4);
        std::vector<LogEntry> log = f.st().log;
        LogEntry duel;
        duel.round = 2;
        duel.kind = LogKind::DUEL;
        duel.side = C;
        duel.cards = {3, 5};
        duel.points = {2, 6};
        LogEntry event;
        event.round = 3;
        event.kind = LogKind::EVENT;
        event.side = G;
        event.event_id = QStringLiteral("gov_broadcast");
        // An event that picked its places; the one above is as older saves hold it, without.
        LogEntry picked = event;
        picked.event_id = QStringLiteral("gov_emergency_draft");
        // The order is kept: 1 before 0 reads 圆厅议会、总统府. Here units counts for each place, not in
        // total.
        picked.places = {1, 0};
        picked.units = 1;
        QVERIFY(MatchTexts::log_line(picked).endsWith(QStringLiteral(" → 圆厅议会、总统府各增加1个单位")));
        QVERIFY(MatchTexts::log_line(event).endsWith(QStringLiteral("政府方在广播电台增加3个单位")));
        LogEntry reasoned;
        reasoned.round = 3;
        reasoned.kind = LogKind::MARCH;
        reasoned.side = C;
        reasoned.from = 2;
        reasoned.to = 4;
        reasoned.units = 1;
        reasoned.reason = {ReasonTerm::GOAL, 4};
        LogEntry free = reasoned;
        free.reason = {};
        free.free_march = true;
        QCOMPARE(MatchTexts::log_line(free), QStringLiteral("政变方 行军 %1 → %2，1单位（角色能力：免费行军）")
                                                 .arg(MatchTexts::location_name(2), MatchTexts::location_name(4)));
        log.push_back(duel);
        log.push_back(event);
        log.push_back(picked);
        log.push_back(reasoned);
        log.push_back(free);
        QCOMPARE(log.front().kind, LogKind::ATTACK);
        QCOMPARE(log.front().atk_ability, 1);
        const QByteArray bytes = QJsonDocument(MatchLog::to_json(log)).toJson();
        QCOMPARE(MatchLog::from_json(QJsonDocument::fromJson(bytes).array()), std::optional(log));
        // A line that is not the duel's carries no cards: read, it writes back as it reads.
        QJsonObject with_cards = MatchLog::to_json(free);
        // Both are keys the format knows, so on a march they are read past and dropped. A key it
        // does not know, such as note below, spoils the record instead.
        with_cards["cards"] = QJsonArray{3, 4};
        with_cards["points"] = QJsonArray{2, 5};
        const std::optional<LogEntry> read = MatchLog::from_json(with_cards);
        QVERIFY(read);
        QCOMPARE(*read, free);
        QCOMPARE(MatchLog::from_json(MatchLog::to_json(*read)), read);
        // A number far beyond any int reads as damaged, never converted.
        QJsonObject huge = MatchLog::to_json(free);
        huge["units"] = 7.7e33;
        QVERIFY(!MatchLog::from_json(huge));
        huge = MatchLog::to_json(duel);
        huge["cards"] = QJsonArray{2.2e70, 3};
        QVERIFY(!MatchLog::from_json(huge));

        // One entry the game could not have written, and the record does not read.
        QJsonObject nested = MatchLog::to_json(free);
        // This array serves twice: as the units of a march, where a number belongs, and bare in
        // the list of entries, where an object belongs.
        QJsonArray deep{1};
        for (int i = 0; i < 1000; ++i) deep = QJsonArray{deep};
        nested["units"] = deep;
        QJsonObject unknown = MatchLog::to_json(free);
        unknown["note"] = 1;
        // A reason of the wrong shape, here an array, spoils the whole record, while a plain value
        // that names no term costs only the reason, as the later loop shows.
        QJsonObject nested_reason = MatchLog::to_json(reasoned);
        nested_reason["reason"] = QJsonArray{3};
        QJsonObject no_round = MatchLog::to_json(free);
        no_round.remove("round");
        QJsonObject bad_tier = MatchLog::to_json(log.front());
        bad_tier["tier"] = 7;
        std::vector<QJsonValue> bad_entries{QJsonValue(nested), QJsonValue(unknown), QJsonValue(nested_reason),
                                            QJsonValue(no_round), QJsonValue(bad_tier), QJsonValue("not an entry"),
                                            QJsonValue(deep)};
        // Places: one or two distinct locations, nothing else.
        for (const QJsonValue &places : {QJsonValue(QJsonArray{}), QJsonValue(QJsonArray{1, 0, 2}), QJsonValue(QJsonArray{14}),
                                         QJsonValue(QJsonArray{3, 3}), QJsonValue(QJsonArray{-1}), QJsonValue(7),
                                         QJsonValue(QJsonArray{"1"})}) {
            // picked reads back unchanged in the round trip above, so only the altered places can
            // cause the refusal. 14 is one past the highest location, 13.
            QJsonObject o = MatchLog::to_json(picked);
            o["places"] = places;
            bad_entries.push_back(o);
        }
        for (const QJsonValue &bad : bad_entries) {
            // Each bad entry gets a fresh copy of the record and sits between the attack and the
            // duel. Good neighbours do not save it: from_json returns an empty optional for the
            // whole array.
            QJsonArray damaged = MatchLog::to_json(log);
            damaged.insert(1, bad);
            QVERIFY(!MatchLog::from_json(damaged));
        }

        // A reason that does not read leaves its line without one.
        for (const QJsonValue &bad_reason : {QJsonValue(99), QJsonValue("GOAL"), QJsonValue(-1)}) {
            QJsonObject o = MatchLog::to_json(reasoned);
            o["reason"] = bad_reason;
            LogEntry unreasoned = reasoned;
            unreasoned.reason = {};
            QCOMPARE(MatchLog::from_json(o), std::optional(unreasoned));
        }
        QJsonObject far = MatchLog::to_json(reasoned);
        // A place out of range drops the entire reason, its valid term included. The dereference
        // below relies on the entry itself still being read.
        far["reason_at"] = 14;
        QCOMPARE(MatchLog::from_json(far)->reason, ActionReason{});
    }
};

VALDMORA_TEST(TestMatchLog)
#include "test_match_log.moc"
