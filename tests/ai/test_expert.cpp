#include <QTest>
#include <algorithm>

#include "../core/rules_fixture.h"
#include "ai/ai_opponent.h"
#include "ai/expert_search.h"
#include "ai/expert_world.h"
#include "ai/hard_planner.h"
#include "core/event_database.h"
#include "core/game_settings.h"
#include "core/pacing.h"
#include "core/random_service.h"
#include "core/round_events.h"
#include "headless_match.h"
#include "null_view.h"
#include "test_registry.h"
#include "test_services.h"

namespace {
constexpr Faction G = Faction::GOVERNMENT;
constexpr Faction C = Faction::COUP;

// Small budgets: the tests check what the search does, never how well.
ExpertSearch::Budget budget(int playouts = 48, int threads = 1)
{
    ExpertSearch::Budget b;
    b.playouts = playouts;
    b.threads = threads;
    return b;
}

// A match played by the normal search on both sides up to round `round`,
// `side` (the player's) to move in the action phase (or to choose its card:
// `duel`).
MatchState midgame(int round, Faction side, bool duel = false)
{
    auto &setup = GameSettings::instance();
    const auto &events = EventDatabase::instance();
    setup.player_faction = side;
    setup.player_character_id = side == G ? QStringLiteral("gov_krysh") : QStringLiteral("coup_sharov");
    setup.ai_character_id = side == G ? QStringLiteral("coup_sharov") : QStringLiteral("gov_krysh");
    EventSchedule gov, coup;
    for (int k = 0; k < 4; ++k) {
        gov[6 + k] = &events.get_government_events()[size_t(k + 2)];
        coup[1 + k] = &events.get_coup_events()[size_t(k + 1)];
    }
    setup.event_schedule = side == G ? gov : coup;
    setup.ai_event_schedule = side == G ? coup : gov;
    setup.coup_placement = {{3, 4}, {5, 3}, {11, 3}};
    setup.ai_strength = AIStrength::NORMAL;
    RandomService::seed(11);
    NullView view;
    QObject owner;
    auto *c = new MatchController(view, GameSettings::instance(), &owner);
    c->start();
    const auto there = [&] {
        const MatchState &s = c->state();
        if (s.round != round) return false;
        if (duel) return s.phase == Phase::DRAW;
        return s.phase == Phase::ACTION && s.turn_holder == side && s.points(side) > 0;
    };
    HeadlessMatch::drive_until(*c, HeadlessMatch::HumanPlay::SEARCH, there);
    MatchState out = c->state();
    delete c;
    return out;
}

// The same position with everything `side` cannot see dealt again: the other
// side's hand and deck mixed together and redealt, `side`'s own deck in
// another order, the other side's events still to come swapped for others it
// has not shown.
MatchState redealt(MatchState s, Faction side, std::uint64_t seed)
{
    RandomService::seed(seed);
    const Faction opp = opposing_side(side);
    std::vector<int> pool = s.deck(opp);
    std::vector<int> &hand = s.hand(opp);
    pool.insert(pool.end(), hand.begin(), hand.end());
    RandomService::shuffle(pool);
    const size_t n = hand.size();
    hand.assign(pool.begin(), pool.begin() + qsizetype(n));
    s.deck(opp).assign(pool.begin() + qsizetype(n), pool.end());
    RandomService::shuffle(s.deck(side));

    EventSchedule &theirs = opp == s.player_faction ? s.event_schedule : s.ai_event_schedule;
    const auto &events = EventDatabase::instance();
    const auto &catalogue = opp == C ? events.get_coup_events() : events.get_government_events();
    std::vector<const EventCard *> unused;
    for (const EventCard &e : catalogue) {
        bool shown = false;
        for (const auto &[r, card] : theirs) shown = shown || (r <= s.round && card->id == e.id);
        if (!shown) unused.push_back(&e);
    }
    RandomService::shuffle(unused);
    size_t k = 0;
    for (auto &[r, card] : theirs)
        if (r > s.round && k < unused.size()) card = unused[k++];
    return s;
}

// A board of every kind (militia, empty holdings, the garrison next door) and
// the moving side's points, influence flag and free march, at random.
Faction random_position(Expert::Rng &rng, GameState &g)
{
    g.board.count = Board::CAPACITY;
    for (Cell &c : g.board) {
        const int kind = rng.below(5);
        c.control = kind < 2 ? G : kind < 4 ? C : Faction::NEUTRAL;
        c.units = rng.below(5);
        c.has_neutral = c.control != C && rng.below(4) == 0;
    }
    const Faction side = rng.below(2) ? G : C;
    (side == G ? g.current_ap_gov : g.current_ap_reb) = rng.below(5);
    g.influenced(side) = rng.below(3) == 0;
    g.free_marches[GameState::slot(side)] = rng.below(4) == 0 ? 1 : 0;
    return side;
}

Expert::World world_of(const MatchState &s)
{
    Expert::World w;
    w.g = HardPlanner::node_of(s, G).s;
    return w;
}
}

class TestExpert : public QObject {
    Q_OBJECT
private slots:
    // Each event card does on the play-outs' world what the match's own
    // table does to the match.
    void events_do_what_the_match_does_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("board");
        const QString board = QStringLiteral("0:G2 1:N2m 3:C4 4:G1 5:C3 6:N1m 7:N1m 10:N1m 12:G3 13:G2");
        const QString no_square = QStringLiteral("0:G2 1:G1 4:C2 5:C3 7:G1 12:N0 13:G2");
        TestServices services;
        for (const auto *list : {&EventDatabase::get_coup_events(),
                                 &EventDatabase::get_government_events()})
            for (const EventCard &e : *list) {
                QTest::newRow(qPrintable(e.id)) << e.id << board;
                QTest::newRow(qPrintable(e.id + QStringLiteral(" elsewhere"))) << e.id << no_square;
            }
    }
    void events_do_what_the_match_does()
    {
        QFETCH(QString, id);
        QFETCH(QString, board);
        TestServices services;
        MatchState s = rules_state(board, 0);
        const Faction affected = id.startsWith(QLatin1String("coup")) ? C : G;
        Expert::World w = world_of(s);
        Changes changes;
        QVERIFY(RoundEvents::apply(s, id, affected, changes));
        QVERIFY(Expert::event_of(id) != Expert::Event::NONE);
        Expert::apply_event(w, Expert::event_of(id), affected);
        QCOMPARE(w.g.board, world_of(s).g.board);
        QCOMPARE(int(w.delta[0]), s.round_point_delta[0]);
        QCOMPARE(int(w.delta[1]), s.round_point_delta[1]);
        // Every record the card leaves bears on the moves as the match's do.
        for (Faction f : {G, C}) {
            const HardPlanner::RoundTerms mine = Expert::terms_for(w, f);
            const HardPlanner::RoundTerms theirs = HardPlanner::terms_of(s, f);
            QCOMPARE(mine.costs, theirs.costs);
            QCOMPARE(mine.defended, theirs.defended);
            QCOMPARE(mine.boost, theirs.boost);
            QCOMPARE(mine.dice_bonus, theirs.dice_bonus);
            QCOMPARE(mine.bonus_first_only, theirs.bonus_first_only);
        }
    }

    // A play-out's action leaves the board one of the results the turn
    // planner's play-out (itself checked against the match's rules) allows.
    void play_out_actions_follow_the_rules()
    {
        TestServices services;
        const QString front = QStringLiteral("0:G3 1:G1 2:C4 3:C2 4:C2 5:N2m 7:G2 8:G0 12:G2 13:G1 6:C1 9:C3");
        for (Faction me : {G, C}) {
            MatchState s = rules_state(front, 5);
            s.round = 4;
            const HardPlanner::Node root = HardPlanner::node_of(s, me);
            std::vector<Action> acts;
            HardPlanner::candidates(root, me, acts);
            QVERIFY(acts.size() > 5);
            for (const Action &a : acts)
                for (std::uint64_t seed = 1; seed <= 12; ++seed) {
                    Expert::World w = world_of(s);
                    w.g = root.s;
                    Expert::Rng rng(seed);
                    Expert::apply(w, me, a, rng);
                    HardPlanner::Branch br[8];
                    const int k = HardPlanner::play_out(root, me, a, br);
                    bool found = false;
                    for (int i = 0; i < k; ++i) found = found || br[i].n.s == w.g;
                    QVERIFY2(found, qPrintable(a.describe()));
                }
        }
    }

    // The play-outs' own listing of the greedy search's moves is the search's
    // listing, action for action and in its order, on boards of every kind:
    // militia, empty holdings, the garrison next door, points and costs that
    // allow some kinds only, influence spent, free marches.
    void play_out_moves_are_the_search_moves()
    {
        TestServices services;
        Expert::Rng rng(5);
        int listed = 0;
        for (int trial = 0; trial < 3000; ++trial) {
            GameState g;
            const Faction side = random_position(rng, g);
            AIPlayer::ActionCosts costs;
            costs.attack = 1 + rng.below(2);
            costs.march = 1 + rng.below(2);
            AIActionList mine, theirs;
            Expert::list_moves(g, side, costs, mine);
            AIPlayer::list_legal_actions(g, side, costs, theirs);
            QCOMPARE(mine.size(), theirs.size());
            for (int i = 0; i < mine.size(); ++i) QCOMPARE(mine[i], theirs[i]);
            listed += mine.size();
        }
        QVERIFY(listed > 3000);
    }

    // The tree checks its edges one at a time: an action passes exactly when
    // the planner's full listing holds it, on boards of every kind (militia,
    // empty places a march takes as cheaply, the garrison, a defence record,
    // the coup keeping a set in the last round, spent influence, free marches).
    void one_action_check_is_the_listing()
    {
        TestServices services;
        Expert::Rng rng(9);
        int passed = 0, refused = 0;
        for (int trial = 0; trial < 2000; ++trial) {
            HardPlanner::Node n;
            const Faction side = random_position(rng, n.s);
            n.s.turn = rng.below(2) ? MatchState::LAST_ROUND : 1 + rng.below(8);
            n.t.costs.attack = 1 + rng.below(2);
            n.t.costs.march = 1 + rng.below(2);
            if (rng.below(4) == 0) n.t.defended = rng.below(2) ? G : C;
            n.t.boost = rng.below(4) == 0;
            std::vector<Action> listed;
            HardPlanner::candidates(n, side, listed);
            std::vector<Action> every{Action::end_turn()};
            for (int i = 0; i < Board::CAPACITY; ++i) {
                every.push_back(Action::influence(i));
                for (int to : MapData::neighbors_view(i)) {
                    every.push_back(Action::march(i, to));
                    every.push_back(Action::attack(i, to));
                }
            }
            for (const Action &a : every) {
                const bool in_list = a.type == Action::END_TURN || std::find(listed.begin(), listed.end(), a) != listed.end();
                QVERIFY2(HardPlanner::is_candidate(n, side, a) == in_list, qPrintable(a.describe()));
                ++(in_list ? passed : refused);
            }
        }
        QVERIFY(passed > 4000 && refused > 4000);
    }

    // In the play-outs the government takes a coup set apart in any round, not
    // only in the last two: round 3, the coup holds 总统府 + 圆厅议会; the plain
    // greedy search would rather destroy the larger stack on 警察厅, the
    // play-outs' government breaks the set on 圆厅议会.
    void play_outs_break_a_set_in_any_round()
    {
        TestServices services;
        MatchState s = rules_state(QStringLiteral("0:C3 1:C1 13:G3 12:G2 6:C2 7:G4 9:C1"), 3);
        s.round = 3;
        Expert::World w = world_of(s);
        w.g.current_ap_gov = 3;
        QCOMPARE(AIPlayer::get_next_action(w.g, G, AIPlayer::ActionCosts{}), Action::attack(7, 6));
        QCOMPARE(Expert::policy(w, G), Action::attack(13, 1));
    }

    // Whatever is hidden from the side to move, dealt any other way, leaves
    // its decision as it was: it never reads what it cannot know.
    void never_reads_what_it_cannot_know_data()
    {
        QTest::addColumn<int>("round");
        QTest::addColumn<int>("side");
        QTest::newRow("coup, round 2") << 2 << int(C);
        QTest::newRow("government, round 3") << 3 << int(G);
        QTest::newRow("coup, round 5") << 5 << int(C);
    }
    void never_reads_what_it_cannot_know()
    {
        QFETCH(int, round);
        QFETCH(int, side);
        TestServices services;
        const Faction me = Faction(side);
        const MatchState s = midgame(round, me);
        QCOMPARE(s.round, round);
        const std::uint64_t seed = ExpertSearch::seed_of(s, me);
        const ExpertSearch::Choice first = ExpertSearch::decide(s, me, seed, budget(), true);
        const double standing = ExpertSearch::coup_standing(s, me, seed, budget());
        for (std::uint64_t k = 1; k <= 3; ++k) {
            const MatchState other = redealt(s, me, k);
            QVERIFY(other.hands != s.hands || other.decks != s.decks);
            QCOMPARE(ExpertSearch::seed_of(other, me), seed);
            const ExpertSearch::Choice again = ExpertSearch::decide(other, me, seed, budget(), true);
            QCOMPARE(again.action, first.action);
            QCOMPARE(again.after, first.after);
            QCOMPARE(again.before, first.before);
            QCOMPARE(ExpertSearch::coup_standing(other, me, seed, budget()), standing);
        }
    }

    // The duel: the card the other side has already put down is as hidden as
    // its hand.
    void chooses_its_card_without_looking()
    {
        TestServices services;
        MatchState s = midgame(3, G, true);
        QCOMPARE(s.phase, Phase::DRAW);
        // The player (the government) has put its card down; the computer chooses.
        std::vector<int> &mine = s.hand(G);
        s.played[0] = mine.front();
        mine.erase(mine.begin());
        const std::vector<int> hand = s.hand(C);
        const std::uint64_t seed = ExpertSearch::seed_of(s, C);
        const int pick = ExpertSearch::choose_card(s, C, hand, seed, budget());
        for (std::uint64_t k = 1; k <= 3; ++k) {
            MatchState other = redealt(s, C, k);
            // A card of the hand or the deck put down instead.
            std::vector<int> pool = other.hand(G);
            pool.push_back(other.played[0]);
            pool.insert(pool.end(), other.deck(G).begin(), other.deck(G).end());
            RandomService::seed(k + 40);
            RandomService::shuffle(pool);
            other.played[0] = pool.back();
            pool.pop_back();
            other.hand(G).assign(pool.begin(), pool.begin() + qsizetype(s.hand(G).size()));
            other.deck(G).assign(pool.begin() + qsizetype(s.hand(G).size()), pool.end());
            QCOMPARE(ExpertSearch::choose_card(other, C, hand, seed, budget()), pick);
        }
    }

    // Play-outs are counted, and each draws from its own generator: the
    // threads share the work and never change the result.
    void same_decision_whatever_the_threads()
    {
        TestServices services;
        const MatchState s = midgame(4, C);
        const std::uint64_t seed = 99;
        const ExpertSearch::Choice one = ExpertSearch::decide(s, C, seed, budget(96, 1), true);
        for (int threads : {2, 3}) {
            const ExpertSearch::Choice many = ExpertSearch::decide(s, C, seed, budget(96, threads), true);
            QCOMPARE(many.action, one.action);
            QCOMPARE(many.after, one.after);
            QCOMPARE(many.before, one.before);
            QCOMPARE(many.playouts, one.playouts);
        }
    }

    // Last round: the attack that completes 总统府 + 广播电台 wins the match
    // whatever the dice; the expert sees it, and rates it so.
    void takes_the_winning_attack()
    {
        TestServices services;
        MatchState s = rules_state(QStringLiteral("0:G1 1:G1 2:C5 4:C2 12:G3 13:G2 8:G2"), 0, G);
        s.round = 9;
        s.points(C) = 2;
        s.turn_holder = C;
        const ExpertSearch::Choice c = ExpertSearch::decide(s, C, 5, budget(), true);
        QCOMPARE(c.action, Action::attack(2, 0));
        QVERIFY2(c.after > 0.5, qPrintable(QString::number(c.after)));
        QVERIFY(c.after >= c.before);
    }

    // The other side's reply in the round is searched for that side's good:
    // the set the coup holds with single units falls to the government's
    // last word (6 against at most 2 from 戍卫营 always wins), whatever the
    // coup does with its one point, so only the radio station's die is left.
    void searches_the_reply_for_the_other_side()
    {
        TestServices services;
        MatchState s = rules_state(QStringLiteral("0:C1 1:G1 2:C3 4:C1 12:G6 13:G1"), 0, G);
        s.round = 9;
        s.points(C) = 1;
        s.points(G) = 2;
        s.turn_holder = C;
        s.initiative = C;
        const ExpertSearch::Choice c = ExpertSearch::decide(s, C, 5, budget(2048), true);
        QVERIFY2(c.after < 0.35, qPrintable(QString::number(c.after)));
        QVERIFY2(c.before < 0.3, qPrintable(QString::number(c.before)));
    }

    // Asked to stop, it stops before its next play-out and says so.
    void stops_when_told()
    {
        TestServices services;
        const MatchState s = midgame(2, C);
        std::atomic<bool> cancel{true};
        ExpertSearch::Budget b = budget(4000);
        b.cancel = &cancel;
        const ExpertSearch::Choice c = ExpertSearch::decide(s, C, 1, b);
        QVERIFY(c.cancelled);
        QCOMPARE(c.playouts, 0);
    }

    // In real time the search runs on its own thread through the pause, and
    // the decision taken afterwards is the one it found; stopped, it leaves
    // nothing behind and the decision is worked out again, the same.
    void thinks_ahead_off_the_thread()
    {
        TestServices services;
        const MatchState s = midgame(3, C);
        const Action direct = AIOpponent::decide(AIStrength::EXPERT, s, C);
        Pacing::set_scale(1.0);
        AIOpponent::think_ahead(AIStrength::EXPERT, s, C);
        QTRY_VERIFY(AIOpponent::thought_ready(s, C));
        QCOMPARE(AIOpponent::decide(AIStrength::EXPERT, s, C), direct);
        AIOpponent::think_ahead(AIStrength::EXPERT, s, C);
        AIOpponent::stop_thinking();
        QVERIFY(AIOpponent::thought_ready(s, C));
        QCOMPARE(AIOpponent::decide(AIStrength::EXPERT, s, C), direct);
        Pacing::set_scale(0.0);
    }
};

VALDMORA_TEST(TestExpert)
#include "test_expert.moc"
