#include "ai/hard_planner.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "ai/ai_evaluator.h"
#include "ai/ai_reason.h"
#include "core/card_database.h"
#include "core/combat_odds.h"
#include "core/match_state.h"
#include "core/rules.h"
#include "core/rules_check.h"

namespace HardPlanner {
namespace {
constexpr int LAST_ROUND = 9;
// A won settlement outweighs anything the board score can say.
constexpr double WIN_VALUE = 20000.0;
// How many candidates are searched further at each step of the turn; the
// rest are judged by their one-step score alone. Nearly every first action is
// followed to the end of the turn (a combination often starts with a step
// that scores nothing by itself); after it, mostly the best next step. These
// widths came out best for their cost in the balance tool.
constexpr int WIDTHS[] = {20, 1, 2, 1, 1, 1, 1, 1};
constexpr int MAX_DEPTH = 8;
// What a point of a card kept for a later round is worth in board score.
constexpr double KEPT_POINT_VALUE = 6.0;
// The coup's march into an empty place that is in none of its victory sets
// wins a place the settlement never counts and thins its stacks: it scores
// this much less than the board says.
constexpr double SPREAD_COST = 30.0;
// A march that joins a stack at least as large is taken over ending the turn
// with points left, unless it costs the board more than this.
constexpr double GATHER_SLACK = 1.5;

}

bool in_a_victory_set(int place)
{
    for (const PlaceSet &set : MapData::COUP_VICTORY_SETS)
        for (int i : set.view())
            if (i == place) return true;
    return false;
}

namespace {
bool held(const Cell &c, Faction side) { return c.control == side && !c.has_neutral; }

// The coup spreads out: one unit into an empty place it does not hold, off every set.
bool spreads(const Node &n, Faction side, const Action &a)
{
    if (side != Faction::COUP || a.type != Action::MARCH) return false;
    const Cell &to = n.s.board[a.to];
    return !held(to, side) && to.units == 0 && !in_a_victory_set(a.to);
}

// A unit joins one of the side's stacks at least as large as the one it leaves.
bool gathers(const Node &n, Faction side, const Action &a)
{
    if (a.type != Action::MARCH) return false;
    const Cell &from = n.s.board[a.from], &to = n.s.board[a.to];
    return held(to, side) && to.units > 0 && to.units >= from.units;
}

// `f` plays its greedy one-step search until its points or its moves run out.
void play_greedy(GameState &s, Faction f, const AIPlayer::ActionCosts &costs)
{
    for (int step = 0; step < 12 && s.get_ap(f) > 0; ++step) {
        const Action a = AIPlayer::get_next_action(s, f, costs);
        if (a.empty()) break;
        s = AIPlayer::simulate_action(s, a, f, costs, false);
    }
}

// The board after the last round, for `side`: the settlement (the radio
// station's die counted at its odds) over the board score.
double settlement_value(const GameState &s, Faction side)
{
    const double coup = AIEvaluator::check_coup_victory(s)             ? 1.0
                        : AIEvaluator::_controls(s, Faction::COUP, MapData::RADIO_STATION_INDEX) ? 1.0 / 6.0
                                                                          : 0.0;
    return WIN_VALUE * (side == Faction::COUP ? coup : 1.0 - coup) + AIEvaluator::evaluate(s, side);
}

// What the last round's settlement of a leaf depends on: the board and what
// the other side still has to reply with. Leaves that differ only in the
// planning side's leftover points, or reached by the same moves in another
// order, settle alike.
struct ReplyKey {
    Board board;
    int points = 0;
    bool influenced = false;
    int free_marches = 0;
    bool operator==(const ReplyKey &) const = default;
};
struct ReplyKeyHash {
    size_t operator()(const ReplyKey &k) const
    {
        size_t h = 1469598103934665603ull;
        const auto mix = [&h](int v) { h = (h ^ size_t(v)) * 1099511628211ull; };
        for (const Cell &c : k.board) mix(int(c.control) * 4096 + c.units * 2 + int(c.has_neutral));
        mix(k.points * 64 + int(k.influenced) * 8 + k.free_marches);
        return h;
    }
};

// The search's working set for one decision.
struct Search {
    Faction side;
    Faction opp;
    AIPlayer::ActionCosts opp_costs;
    std::vector<std::pair<Node, Action>> *plan;
    std::array<std::vector<Action>, MAX_DEPTH> scratch{}; // one list per depth, reused

    // Settled leaves already played out in this decision.
    mutable std::unordered_map<ReplyKey, double, ReplyKeyHash> settled{};

    double settled_value(GameState &s) const
    {
        ReplyKey key{s.board, s.get_ap(opp), s.influenced(opp), s.free_marches[GameState::slot(opp)]};
        if (const auto it = settled.find(key); it != settled.end()) return it->second;
        // The other side still moves this round: its greedy reply, then the settlement.
        play_greedy(s, opp, opp_costs);
        const double v = settlement_value(s, side);
        settled.emplace(std::move(key), v);
        return v;
    }

    double leaf(const Node &n) const
    {
        if (n.s.turn >= LAST_ROUND) {
            GameState s = n.s;
            return settled_value(s);
        }
        return AIEvaluator::evaluate(n.s, side);
    }

    // The board score of each branch, patched from the node's own summary
    // for the few cells the action changed.
    double expected_leaf(const AIEvaluator::Summary &sum, const Node &n, const Branch *br, int k) const
    {
        double v = 0;
        for (int i = 0; i < k; ++i) {
            const Node &c = br[i].n;
            if (c.s.turn >= LAST_ROUND) {
                v += br[i].weight * leaf(c);
                continue;
            }
            AIEvaluator::Summary patched = sum;
            for (int cell = 0; cell < c.s.board.count; ++cell)
                if (!(c.s.board[cell] == n.s.board[cell])) patched.replace_cell(cell, n.s.board[cell], c.s.board[cell]);
            v += br[i].weight * patched.score(c.s.turn);
        }
        return v / 36.0;
    }

    int cheapest(const Node &n) const
    {
        const int march = n.s.has_free_march(side) ? 0 : n.t.costs.march;
        return std::min({n.t.costs.attack, march, n.t.costs.influence});
    }

    double value(const Node &n, int depth)
    {
        // The turn ends with the points, a free march unused or not.
        const int ap = n.s.get_ap(side);
        if (depth >= MAX_DEPTH || ap <= 0 || ap < cheapest(n)) return leaf(n);
        std::vector<Action> &acts = scratch[size_t(depth)];
        candidates(n, side, acts);
        if (acts.empty()) return leaf(n);

        Branch br[8];
        const AIEvaluator::Summary sum(n.s, side);
        const double base = n.s.turn >= LAST_ROUND ? leaf(n) : sum.score(n.s.turn);
        std::vector<std::pair<double, int>> first;
        first.reserve(acts.size());
        for (int i = 0; i < int(acts.size()); ++i) {
            const int k = play_out(n, side, acts[size_t(i)], br);
            first.push_back({expected_leaf(sum, n, br, k), i});
        }
        std::stable_sort(first.begin(), first.end(), [](const auto &a, const auto &b) { return a.first > b.first; });

        double best = base;
        Action best_action = Action::end_turn();
        double gather_q = -1e18;
        Action gather;
        const int width = std::min(int(first.size()), WIDTHS[std::min(depth, MAX_DEPTH - 1)]);
        for (int j = 0; j < int(first.size()); ++j) {
            const Action &a = acts[size_t(first[size_t(j)].second)];
            double q = first[size_t(j)].first;
            if (j < width) {
                const int k = play_out(n, side, a, br);
                q = 0;
                for (int i = 0; i < k; ++i) q += br[i].weight * value(br[i].n, depth + 1);
                q /= 36.0;
            }
            if (spreads(n, side, a)) q -= SPREAD_COST;
            if (q > best) {
                best = q;
                best_action = a;
            }
            if (gathers(n, side, a) && q > gather_q) {
                gather_q = q;
                gather = a;
            }
        }
        // Points are not thrown away while a unit can still join a stack.
        if (best_action.type == Action::END_TURN && !gather.empty() && gather_q >= base - GATHER_SLACK) {
            best = gather_q;
            best_action = gather;
        }
        plan->push_back({n, best_action});
        return best;
    }
};

thread_local std::vector<std::pair<Node, Action>> t_plan;
thread_local Faction t_plan_side = Faction::NEUTRAL;

const Action *planned(const Node &n, Faction side)
{
    if (side != t_plan_side) return nullptr;
    for (const auto &[node, action] : t_plan)
        if (node == n) return &action;
    return nullptr;
}
}

Action decide(const MatchState &live, Faction side)
{
    const Node root = node_of(live, side);
    if (const Action *a = planned(root, side)) return *a;
    t_plan.clear();
    t_plan_side = side;
    const Faction opp = opposing_side(side);
    Search search{side, opp, costs_of(live.event_effects, opp), &t_plan};
    search.value(root, 0);
    const Action *a = planned(root, side);
    return a ? *a : Action::end_turn();
}

namespace {
// The round played out by both sides' greedy search from the duel's points,
// scored for `side`.
double round_value(const MatchState &live, Faction side, int mine, int theirs, Faction first)
{
    const Faction opp = opposing_side(side);
    GameState s = node_of(live, side).s;
    (side == Faction::GOVERNMENT ? s.current_ap_gov : s.current_ap_reb) = mine;
    (opp == Faction::GOVERNMENT ? s.current_ap_gov : s.current_ap_reb) = theirs;
    for (Faction f : {first, opposing_side(first)}) play_greedy(s, f, costs_of(live.event_effects, f));
    return s.turn >= LAST_ROUND ? settlement_value(s, side) : AIEvaluator::evaluate(s, side);
}
}

int choose_card(const MatchState &live, Faction side, const std::vector<int> &hand)
{
    if (hand.size() <= 1) return 0;
    const Faction opp = opposing_side(side);
    // The other side's card is unknown: any card of its deck, as often as the deck holds it.
    const std::vector<int> &pool =
        opp == Faction::COUP ? CardDatabase::coup_deck_template : CardDatabase::government_deck_template;
    int hand_total = 0;
    for (int c : hand) hand_total += c;
    const double kept = live.round >= LAST_ROUND ? 0.0 : KEPT_POINT_VALUE;
    // The match's own reveal decides the points and the initiative of each pair of cards.
    MatchState duel = live;

    int best = 0;
    double best_score = -1e18;
    for (int i = 0; i < int(hand.size()); ++i) {
        bool seen = false;
        for (int j = 0; j < i; ++j) seen = seen || hand[size_t(j)] == hand[size_t(i)];
        if (seen) continue;
        double v = 0;
        int weight = 0;
        for (int value = 1; value <= 6; ++value) {
            const int w = int(std::count(pool.begin(), pool.end(), value));
            if (!w) continue;
            duel.played[MatchState::side_slot(side)] = hand[size_t(i)];
            duel.played[MatchState::side_slot(opp)] = value;
            Changes ignored;
            const Rules::Reveal r = Rules::reveal(duel, ignored);
            v += w * round_value(live, side, duel.points(side), duel.points(opp), r.first);
            weight += w;
        }
        const double score = v / std::max(1, weight) + kept * (hand_total - hand[size_t(i)]);
        if (score > best_score) {
            best_score = score;
            best = i;
        }
    }
    return best;
}

void forget()
{
    t_plan.clear();
    t_plan_side = Faction::NEUTRAL;
}

ActionReason explain(const MatchState &live, Faction side, const Action &a)
{
    if (a.type != Action::ATTACK && a.type != Action::MARCH && a.type != Action::INFLUENCE) return {};
    const Node root = node_of(live, side);
    Branch br[8], next[8];
    const int k = play_out(root, side, a, br);
    std::vector<AIReason::Outcome> ends;
    for (int i = 0; i < k; ++i) {
        Node n = br[i].n;
        for (int step = 1; step < MAX_DEPTH; ++step) {
            const Action *p = planned(n, side);
            if (!p || p->type == Action::END_TURN || p->empty()) break;
            const int m = play_out(n, side, *p, next);
            n = std::max_element(next, next + m, [](const Branch &x, const Branch &y) { return x.weight < y.weight; })->n;
        }
        ends.push_back({n.s, double(br[i].weight)});
    }
    return AIReason::explain(root.s, ends, side);
}
}
