#include "ai/hard_planner.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "ai/ai_evaluator.h"
#include "ai/ai_reason.h"
#include "core/card_database.h"
#include "core/combat_odds.h"
#include "core/game_manager.h"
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

// The node as the match's legality test reads it: always the action phase.
struct Position {
    const Node &n;
    bool in_action_phase() const { return true; }
    bool choosing_units() const { return false; }
    int points(Faction f) const { return n.s.get_ap(f); }
    bool influence_used(Faction f) const { return n.s.influenced(f); }
    int cost(Faction f, Action::Type t) const
    {
        if (t == Action::MARCH) return n.s.has_free_march(f) ? 0 : n.t.costs.march;
        return t == Action::ATTACK ? n.t.costs.attack : n.t.costs.influence;
    }
    bool exists(int i) const { return n.s.board.contains(i); }
    Faction controller(int i) const { return n.s.board[i].control; }
    int units(int i) const { return n.s.board[i].units; }
    bool militia(int i) const { return n.s.board[i].has_neutral; }
};

void put(Board &b, int i, Faction f, int units) { b[i] = Cell{f, units, false}; }

// What bears on `side` attacking `to` from `from` on the node: the round's
// records and both characters' abilities, for the match's own rule.
AttackSituation situation(const Node &n, Faction side, int from, int to)
{
    const Board &b = n.s.board;
    const Faction def = b[to].control;
    AttackSituation st;
    st.atk_units = b[from].units;
    st.def_units = b[to].units;
    st.defence_record = def != Faction::NEUTRAL && n.t.defended == std::optional(def);
    Rules::add_abilities(st, &n.s.ability(side), def == Faction::NEUTRAL ? nullptr : &n.s.ability(def), from, to);
    st.boost = n.t.boost;
    st.dice_bonus = n.t.dice_bonus;
    return st;
}

AIPlayer::ActionCosts costs_of(const EffectMap &fx, Faction side)
{
    AIPlayer::ActionCosts c;
    c.attack = Rules::cost(fx, side, Action::ATTACK);
    c.march = Rules::cost(fx, side, Action::MARCH);
    c.influence = Rules::cost(fx, side, Action::INFLUENCE);
    return c;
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

// One defender falls back to the first neighbour its side holds.
void retreat(Board &b, int def_idx, Faction def_faction)
{
    if (def_faction == Faction::NEUTRAL) return;
    for (int n : MapData::neighbors_view(def_idx))
        if (b.contains(n) && b[n].control == def_faction) {
            put(b, n, def_faction, b[n].units + 1);
            return;
        }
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
    mutable std::unordered_map<ReplyKey, double, ReplyKeyHash> settled;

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
            if (q > best) {
                best = q;
                best_action = a;
            }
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

RoundTerms terms_of(const MatchState &s, Faction side)
{
    RoundTerms t;
    const EffectMap &fx = s.event_effects;
    t.costs = costs_of(fx, side);
    if (const auto it = fx.find(Effects::DEFENSE_BONUS); it != fx.end()) t.defended = it->second.faction;
    if (const auto it = fx.find(Effects::ATTACK_BOOST); it != fx.end())
        t.boost = it->second.faction == side && !it->second.used.value_or(false);
    if (const auto it = fx.find(Effects::DICE_BONUS); it != fx.end() && it->second.faction == side) {
        t.dice_bonus = it->second.value.value_or(0);
        t.bonus_first_only = it->second.first_only.value_or(false);
    }
    return t;
}

Node node_of(const MatchState &s, Faction side)
{
    Node n;
    n.s.turn = s.round;
    for (const LocationState &loc : s.locations)
        if (!n.s.board.push_back({loc.controller, loc.units, loc.has_neutral_units})) break;
    n.s.current_ap_gov = s.points(Faction::GOVERNMENT);
    n.s.current_ap_reb = s.points(Faction::COUP);
    n.s.gov_influenced = s.influence_flag(Faction::GOVERNMENT);
    n.s.rebel_influenced = s.influence_flag(Faction::COUP);
    n.s.take_abilities(s);
    n.t = terms_of(s, side);
    return n;
}

void candidates(const Node &n, Faction side, std::vector<Action> &out)
{
    out.clear();
    const Position p{n};
    const Board &b = n.s.board;
    for (int i = 0; i < b.count; ++i) {
        if (b[i].control != side || b[i].has_neutral || b[i].units <= 0) continue;
        for (int to : MapData::neighbors_view(i)) {
            const Action atk = Action::attack(i, to);
            if (Rules::check_on(p, side, atk) == Refusal::NONE) {
                const AttackTerms t = Rules::attack_terms(situation(n, side, i, to));
                if (t.occupies() || t.fought()) out.push_back(atk);
            }
            const Action march = Action::march(i, to);
            if (Rules::check_on(p, side, march) == Refusal::NONE) out.push_back(march);
        }
    }
    for (int t = 0; t < b.count; ++t) {
        const Action inf = Action::influence(t);
        if (Rules::check_on(p, side, inf) == Refusal::NONE) out.push_back(inf);
    }
}

int play_out(const Node &n, Faction side, const Action &a, Branch out[8])
{
    Node c = n;
    Board &b = c.s.board;
    switch (a.type) {
    case Action::MARCH:
        // The character's free march first, as the match's rules take it.
        if (c.s.has_free_march(side)) --c.s.free_marches[GameState::slot(side)];
        else c.s.spend_ap(side, c.t.costs.march);
        put(b, a.from, side, b[a.from].units - 1);
        put(b, a.to, side, b[a.to].units + 1);
        out[0] = {c, 36};
        return 1;
    case Action::INFLUENCE: {
        c.s.spend_ap(side, c.t.costs.influence);
        c.s.influenced(side) = true;
        out[1] = {c, 18}; // a die of 4..6: nothing changes
        put(c.s.board, a.target, side, b[a.target].units);
        out[0] = {c, 18};
        return 2;
    }
    case Action::ATTACK: break;
    default: out[0] = {c, 36}; return 1;
    }

    const CombatOdds odds = Rules::combat_odds(situation(c, side, a.from, a.to));
    c.s.spend_ap(side, c.t.costs.attack);
    const int units = b[a.from].units;
    const Faction def = b[a.to].control;
    if (!odds.fought()) {
        if (odds.count(CombatResult::OCCUPY)) {
            put(b, a.from, side, units - 1);
            put(b, a.to, side, 1);
        }
        out[0] = {c, 36};
        return 1;
    }
    // A fight spends the boost and a first-only dice bonus, whatever its result.
    c.t.boost = false;
    if (c.t.bonus_first_only) {
        c.t.dice_bonus = 0;
        c.t.bonus_first_only = false;
    }
    int k = 0;
    for (CombatResult r : {CombatResult::TOTAL_VICTORY, CombatResult::MAJOR_VICTORY, CombatResult::MINOR_VICTORY,
                           CombatResult::STALEMATE, CombatResult::DEFEAT}) {
        const int w = odds.count(r);
        if (!w) continue;
        Node o = c;
        Board &ob = o.s.board;
        switch (r) {
        case CombatResult::TOTAL_VICTORY: {
            const int moved = std::max(1, units - 1);
            put(ob, a.from, side, units - moved);
            put(ob, a.to, side, moved);
            break;
        }
        case CombatResult::MAJOR_VICTORY:
            retreat(ob, a.to, def);
            put(ob, a.from, side, units - 1);
            put(ob, a.to, side, 1);
            break;
        case CombatResult::MINOR_VICTORY:
            retreat(ob, a.to, def);
            put(ob, a.from, side, std::max(1, units - 1));
            put(ob, a.to, Faction::NEUTRAL, 0);
            break;
        case CombatResult::STALEMATE:
            put(ob, a.from, side, std::max(1, units - 1));
            put(ob, a.to, def, std::max(1, odds.terms.def_standing - 1));
            break;
        default: put(ob, a.from, side, std::max(1, units - 1)); break;
        }
        out[k++] = {o, w};
    }
    return k;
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
    const auto &cards = CardDatabase::instance();
    const std::vector<int> &pool =
        opp == Faction::COUP ? cards.coup_deck_template : cards.government_deck_template;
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
