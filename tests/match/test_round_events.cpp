/*
 * Plays event cards through the start of a round and checks what they leave behind: effect
 * records, board changes, point changes, the popup and the log text. Most tests build a
 * MatchFixture, start the match, put a card on a round's schedule and end the round before it, so
 * the card runs by the same path as in play. The fallback cases call RoundEvents::apply straight
 * on a board set by hand. Both routes change the one match state that the controller and the
 * fixture share, so a board, round or schedule must be set before the step that reads it.
 */
#include <QTest>

#include "core/event_database.h"
#include "core/round_events.h"
#include "match/match_texts.h"
#include "match_fixture.h"
#include "test_registry.h"

// The data tables carry Faction in their columns, and QTest stores column values by meta type.
Q_DECLARE_METATYPE(Faction)

namespace {
constexpr Faction G = Faction::GOVERNMENT;
constexpr Faction C = Faction::COUP;
constexpr Faction N = Faction::NEUTRAL;

const EventCard *card(const QString &id) { return EventDatabase::find_event(id); }

// Puts the card on round `r` of the player's or the computer's schedule.
void schedule(MatchFixture &f, const QString &id, int r, bool from_player)
{
    // Both schedules are written so that a test may call this before or after start(): each_card
    // does it after, point_changes_hold_for_the_round before.
    auto &gs = GameSettings::instance();
    (from_player ? gs.event_schedule : gs.ai_event_schedule)[r] = card(id);
    // A controller already built took the setup record when it was made.
    MatchState &st = f.st();
    (from_player ? st.event_schedule : st.ai_event_schedule)[r] = card(id);
}

// The card's effect on the board, as the round's start applies it.
void apply_card(MatchFixture &f, const QString &id, bool from_player)
{
    Changes changes;
    // apply() has to return true even for a card that changes nothing, as several calls below
    // show. A failed QVERIFY leaves only this helper; the calling test runs on and is still marked
    // as failed.
    QVERIFY(RoundEvents::apply(f.st(), id, from_player ? f.me() : f.ai(), changes));
}

// Values left out stay empty optionals, and an empty optional is not equal to one that holds false
// or 0. A row therefore also states which fields a card must leave unset.
EffectRecord rec(Faction f, std::optional<int> value = {}, std::optional<bool> used = {},
                 std::optional<bool> first_only = {})
{
    EffectRecord r;
    r.faction = f;
    r.value = value;
    r.used = used;
    r.first_only = first_only;
    return r;
}
}

class TestRoundEvents : public QObject {
    Q_OBJECT
private slots:
    // The starting board: militia on 1, 4, 6, 7, 10; the government on 0, 12, 13;
    // the coup on 3, 5 and 11.
    void each_card_data()
    {
        // An empty key means that the card leaves no effect record; the row's record is then only
        // a filler and is not compared. The changed column lists full end states of locations, not
        // differences.
        QTest::addColumn<QString>("id");
        QTest::addColumn<Faction>("player");
        QTest::addColumn<bool>("from_player");
        QTest::addColumn<QString>("key");
        QTest::addColumn<EffectRecord>("record");
        QTest::addColumn<std::vector<LocationState>>("changed");
        // Where a card that picks its places says it landed ("" for the others).
        QTest::addColumn<QString>("landed");
        const std::vector<LocationState> none;
        QTest::newRow("coup_ambush") << "coup_ambush" << C << true << "attack_boost" << rec(C, {}, false) << none << "";
        QTest::newRow("coup_night_raid, computer's") << "coup_night_raid" << G << false << "attack_cost" << rec(C, 1)
                                                    << none << "";
        QTest::newRow("coup_urban_warfare") << "coup_urban_warfare" << C << true << "dice_bonus"
                                            << rec(C, 2, {}, false) << none << "";
        QTest::newRow("gov_elite_counter") << "gov_elite_counter" << G << true << "dice_bonus" << rec(G, 3, {}, true)
                                           << none << "";
        QTest::newRow("gov_curfew, computer's") << "gov_curfew" << C << false << "enemy_march_cost" << rec(G, 2)
                                               << none << "";
        QTest::newRow("gov_fortification") << "gov_fortification" << G << true << "defense_bonus" << rec(G) << none << "";
        QTest::newRow("gov_radio_control, computer's") << "gov_radio_control" << C << false << "enemy_card_penalty"
                                                      << rec(G, 2) << none << "";
        QTest::newRow("coup_square_infiltration") << "coup_square_infiltration" << C << true << "" << rec(N)
                                                  << std::vector<LocationState>{LocationState(7, C, 1)} << "独立广场归入政变方（1单位）";
        // 3's only neighbour 2 holds no militia; 5's are walked 2, 4, 6.
        QTest::newRow("coup_subversion, computer's") << "coup_subversion" << G << false << "" << rec(N)
                                                    << std::vector<LocationState>{LocationState(4, C, 1)} << "广播电台归入政变方（1单位）";
        // The result text names the gain and the changed column the total: 12 starts with 3 units,
        // and 3 + 2 = 5.
        QTest::newRow("gov_capital_rally") << "gov_capital_rally" << G << true << "" << rec(N)
                                           << std::vector<LocationState>{LocationState(12, G, 5)} << "戍卫营增加2个单位";
        // The draft adds one unit to 0 and to 12. The third government location, 13, gains
        // nothing, and the full board comparison in each_card would show it if it did.
        QTest::newRow("gov_emergency_draft") << "gov_emergency_draft" << G << true << "" << rec(N)
                                             << std::vector<LocationState>{LocationState(0, G, 3),
                                                                           LocationState(12, G, 4)}
                                             << "总统府、戍卫营各增加1个单位";
        QTest::newRow("gov_broadcast, radio not held") << "gov_broadcast" << C << false << "" << rec(N) << none << "";
    }
    void each_card()
    {
        QFETCH(QString, id);
        QFETCH(Faction, player);
        QFETCH(bool, from_player);
        QFETCH(QString, key);
        QFETCH(EffectRecord, record);
        QFETCH(std::vector<LocationState>, changed);
        QFETCH(QString, landed);
        MatchFixture f(player);
        f.c->start();
        // This has to be a copy, taken before the event, because the card changes the live
        // locations in place.
        const std::vector<LocationState> before = f.st().locations;
        schedule(f, id, 2, from_player);
        f.end_round(); // round 2 starts with its event

        auto &fx = f.st().event_effects;
        // The count is checked first, as looking up a kind by index may add an entry. It also
        // shows that the card left no second record.
        QCOMPARE(int(fx.size()), key.isEmpty() ? 0 : 1);
        if (!key.isEmpty()) QCOMPARE(fx[*effect_kind_of(key)], record);
        // The expected board is the old one with the row's locations laid over it, each at the
        // position given by its own index. Comparing all 14 also catches a card that touches a
        // place it should not.
        std::vector<LocationState> expected = before;
        for (const LocationState &l : changed) expected[size_t(l.index)] = l;
        for (int i = 0; i < 14; ++i) QCOMPARE(f.st().locations[size_t(i)], expected[size_t(i)]);

        const EventCard *ev = card(id);
        // The side shown in the popup and the log is the card's own, so it comes from the id's
        // prefix and not from who scheduled it.
        const bool coup_card = id.startsWith("coup_");
        const auto *popup = f.view.last("show_event_popup");
        QVERIFY(popup);
        // The popup, the event log and the record name the places the card picked.
        const QString desc = landed.isEmpty() ? ev->description : ev->description + "\n结果：" + landed;
        QCOMPARE(popup->args, (QVariantList{2, ev->name, desc, coup_card}));
        // All five texts go into one arg() call, which fills the places in a single pass. With
        // chained calls, a percent sign and digit inside a card's text could be taken for a place
        // marker.
        QCOMPARE(f.view.event_log, QString("[color=%1]%2 第2回合: %3[/color]\n[color=#ddddcc]%4[/color]%5")
                                       .arg(coup_card ? "#ff5555" : "#5599ff", coup_card ? "[政变]" : "[政府]",
                                            ev->name, ev->description,
                                            landed.isEmpty() ? QString() : "\n[color=#ffd600]→ " + landed + "[/color]"));
        // The event must be the newest log entry at this point: nothing else may be logged between
        // the card and the card duel.
        const LogEntry &line = f.st().log.back();
        QCOMPARE(line.kind, LogKind::EVENT);
        QCOMPARE(MatchTexts::event_outcome(line), landed);
        QVERIFY(MatchTexts::log_line(line).endsWith(landed.isEmpty() ? ev->description : " → " + landed));
    }

    void board_cards_fall_back_or_do_nothing()
    {
        MatchFixture f(G);
        f.c->start();
        // The square has lost its militia flag: the coup's lowest location gains instead.
        f.set_location(7, N, 1);
        // Taken after location 7 was altered, so that the comparison in note_places sees the
        // card's change alone.
        const std::vector<LocationState> before = f.st().locations;
        Changes changes;
        // Called directly and not through apply_card, because the list of changes is needed below
        // to name the place.
        QVERIFY(RoundEvents::apply(f.st(), QStringLiteral("coup_square_infiltration"), f.ai(), changes));
        QCOMPARE(f.loc(7), LocationState(7, N, 1));
        QCOMPARE(f.loc(3), LocationState(3, C, 5));
        // It says where it landed instead.
        LogEntry line;
        line.kind = LogKind::EVENT;
        line.side = C;
        MatchLog::note_places(line, before, f.st().locations, changes.locations);
        QCOMPARE(MatchTexts::event_outcome(line), QStringLiteral("皮亚港增加1个单位"));

        // No militia next to the coup: the same fallback.
        f.board({{6, C, 0}, {9, C, 2}, {7, N, 1}});
        apply_card(f, "coup_subversion", false);
        // Location 6 belongs to the coup with 0 units and still receives the unit: control
        // decides, not strength.
        QCOMPARE(f.loc(6), LocationState(6, C, 1));
        QCOMPARE(f.loc(7), LocationState(7, N, 1));

        // Without a coup location both do nothing; nor do the government's cards
        // on locations it does not hold; the draft reaches as far as it can.
        f.board({{4, C, 2}, {12, C, 1}, {13, G, 1}, {0, N, 2, true}, {7, N, 1, true}});
        apply_card(f, "gov_broadcast", true);
        apply_card(f, "gov_capital_rally", true);
        apply_card(f, "gov_emergency_draft", true);
        QCOMPARE(f.loc(4), LocationState(4, C, 2));
        QCOMPARE(f.loc(12), LocationState(12, C, 1));
        // Location 13 is the only one the government holds here, so the draft goes there, 1 + 1 =
        // 2, though it passed 13 over on the starting board.
        QCOMPARE(f.loc(13), LocationState(13, G, 2));
        QCOMPARE(f.loc(0), LocationState(0, N, 2, true));
        // The board call also empties places it does not list: 7 had one militia unit before and
        // has 0 units below. With no coup location left, neither coup card has a fallback.
        f.board({{4, G, 0}, {1, N, 2, true}});
        apply_card(f, "coup_square_infiltration", false);
        apply_card(f, "coup_subversion", false);
        apply_card(f, "gov_broadcast", true);
        for (int i : {1, 7}) QCOMPARE(f.loc(i).controller, N);
        QCOMPARE(f.loc(7).units, 0);
        QCOMPARE(f.loc(4), LocationState(4, G, 3)); // held with 0 units still counts
    }

    void a_quiet_round_clears_the_records()
    {
        MatchFixture f(G);
        f.c->start();
        // The record is planted by hand, so its absence afterwards must come from the start of the
        // new round.
        f.effect(EffectKind::DEFENSE_BONUS, G);
        f.st().round = 4;
        f.end_round(); // round 5, with no event
        QVERIFY(f.st().event_effects.empty());
        QCOMPARE(f.view.event_log, QString("[color=#999999]第5回合 — 无事件[/color]"));
        QCOMPARE(f.view.count("show_event_popup"), 0);
    }

    void the_players_card_comes_first()
    {
        MatchFixture f(C);
        f.c->start();
        schedule(f, "coup_night_raid", 3, true);
        schedule(f, "gov_curfew", 3, false);
        // Ending round 2 is what starts round 3, the round both cards are scheduled for.
        f.st().round = 2;
        f.end_round(); // round 3, with both cards
        // A single record of the attack cost kind means that only the coup player's card ran. The
        // curfew would have left an enemy march cost record.
        QCOMPARE(int(f.st().event_effects.size()), 1);
        QVERIFY(f.st().event_effects.count(EffectKind::ATTACK_COST));
    }

    // The point changes survive the reveal, on top of the card.
    void point_changes_hold_for_the_round_data()
    {
        // The at_start columns hold the points after the event and before any card is played; the
        // ap columns hold them after the reveal. Forced march gives the coup 2 at the start and 4
        // + 2 = 6 after a card of 4. Blockade shows 0 for the government at the start but still
        // takes 2 from its card: 3 - 2 = 1.
        QTest::addColumn<QString>("id");
        QTest::addColumn<Faction>("player");
        QTest::addColumn<bool>("from_player");
        QTest::addColumn<int>("gov_card");
        QTest::addColumn<int>("coup_card");
        QTest::addColumn<int>("gov_at_start");
        QTest::addColumn<int>("coup_at_start");
        QTest::addColumn<int>("gov_ap");
        QTest::addColumn<int>("coup_ap");
        QTest::newRow("forced march on a 4") << "coup_forced_march" << C << true << 3 << 4 << 0 << 2 << 3 << 6;
        QTest::newRow("undercurrent, never below 0") << "coup_undercurrent" << G << false << 2 << 3 << 0 << 0 << 0 << 3;
        QTest::newRow("blockade") << "coup_blockade" << C << true << 3 << 3 << 0 << 0 << 1 << 3;
        QTest::newRow("double march") << "gov_double_march" << G << true << 2 << 3 << 2 << 0 << 4 << 3;
    }
    void point_changes_hold_for_the_round()
    {
        QFETCH(QString, id);
        QFETCH(Faction, player);
        QFETCH(bool, from_player);
        QFETCH(int, gov_card);
        QFETCH(int, coup_card);
        QFETCH(int, gov_at_start);
        QFETCH(int, coup_at_start);
        QFETCH(int, gov_ap);
        QFETCH(int, coup_ap);
        MatchFixture f(player);
        // Round 1's event runs inside start(), so the card must be on the schedule before that
        // call.
        schedule(f, id, 1, from_player);
        f.c->start();
        QCOMPARE(f.st().points(G), gov_at_start);
        QCOMPARE(f.st().points(C), coup_at_start);
        QCOMPARE(f.c->remaining_of(G), gov_at_start);
        QCOMPARE(f.c->remaining_of(C), coup_at_start);

        // With one card in each hand, position 0 and the computer's pick are both settled,
        // whichever side the player has. Index 0 is the government's hand and 1 the coup's.
        f.c->state().hands[0] = {gov_card};
        f.c->state().hands[1] = {coup_card};
        f.c->play_card(0);
        QCOMPARE(f.st().points(G), gov_ap);
        QCOMPARE(f.st().points(C), coup_ap);
        QCOMPARE(f.c->remaining_of(G), gov_ap);
        QCOMPARE(f.c->remaining_of(C), coup_ap);
        // The message and the initiative go by the cards.
        QVERIFY(f.view.message.contains(QString("政府方出%1点").arg(gov_card)));

        // Next round the change is gone.
        f.st().points(G) = 0;
        // With both sides at 0 nobody can act, so starting the action phase runs straight through
        // to round 2.
        f.st().points(C) = 0;
        f.start_action_phase();
        QCOMPARE(f.c->state().round, 2);
        f.c->state().hands[0] = {gov_card};
        f.c->state().hands[1] = {coup_card};
        f.c->play_card(0);
        // The same cards now give exactly their own values, so the change did not carry over.
        QCOMPARE(f.st().points(G), gov_card);
        QCOMPARE(f.st().points(C), coup_card);
    }

    void add_ap_floors_at_zero()
    {
        MatchFixture f(G);
        f.st().points(C) = 1;
        Changes changes;
        // 1 - 2 would be -1; the result is held at 0, and the controller's count must agree.
        RoundEvents::add_points(f.st(), C, -2, changes);
        QCOMPARE(f.st().points(C), 0);
        QCOMPARE(f.c->remaining_of(C), 0);
    }
};

// The moc include below has to stay, because the class with Q_OBJECT is declared in this source
// file and not in a header.
VALDMORA_TEST(TestRoundEvents)
#include "test_round_events.moc"
