#include "ai/expert_search.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <thread>

#include "ai/ai_evaluator.h"
#include "ai/expert_world.h"
#include "ai/hard_planner.h"
#include "core/event_database.h"
#include "core/match_state.h"

namespace ExpertSearch {
namespace {
using Expert::Event;
using Expert::Rng;
using Expert::World;


std::atomic<int> g_threads{0}; // 0: one per core

// A decision's play-outs by round, in tenths of the budget's. A play-out from
// a late round is short, so the last rounds, where the match is decided, play
// many more for the same time; the first rounds, whose play-outs are longest
// and say least, fewer.
constexpr std::array<int, 10> ROUND_TENTHS{10, 6, 6, 7, 8, 10, 10, 15, 30, 50};
int playouts_in(const Budget &b, int round) { return b.playouts * ROUND_TENTHS[size_t(std::clamp(round, 0, 9))] / 10; }

std::uint64_t mix(std::uint64_t a, std::uint64_t b)
{
    Rng r(a ^ (b * 0x9e3779b97f4a7c15ull + 0x632be59bd9b4e019ull));
    return r.next();
}

template <class T, size_t N>
void shuffle(std::array<T, N> &v, int n, Rng &rng)
{
    for (int i = n - 1; i > 0; --i) std::swap(v[size_t(i)], v[size_t(rng.below(i + 1))]);
}

const EventSchedule &schedule_of(const MatchState &m, Faction f)
{
    return f == m.player_faction ? m.event_schedule : m.ai_event_schedule;
}

// Everything `side` knows of the match, and what it does not know as pools
// to deal from: the worlds it can be in.
struct InfoSet {
    Faction side;
    World base;                              // hidden parts left empty
    std::array<std::int8_t, 12> own_pool{}; // own deck, order unknown
    int own_pool_n = 0;
    std::array<std::int8_t, 18> opp_pool{}; // the other side's hand and deck
    int opp_pool_n = 0;
    int opp_hand_n = 0;
    std::array<Event, 8> opp_events{}; // its catalogue less the cards shown
    int opp_events_n = 0;
    std::array<int, 9> opp_rounds{}; // its rounds still to come that hold a card
    int opp_rounds_n = 0;

    InfoSet(const MatchState &live, Faction side);
    World deal(Rng &rng) const;
};

InfoSet::InfoSet(const MatchState &live, Faction s) : side(s)
{
    const Faction opp = opposing_side(side);
    const int me = World::slot(side), them = World::slot(opp);
    World &w = base;
    w.g = HardPlanner::node_of(live, side).s;
    w.g.turn = live.round;
    const EffectMap &fx = live.event_effects;
    const auto record = [&fx](EffectKind key, Expert::Record &r, int def_value, bool flag) {
        const auto it = fx.find(key);
        if (it == fx.end() || it->second.faction == Faction::NEUTRAL) return;
        r.side = std::int8_t(World::slot(it->second.faction));
        r.value = std::int8_t(it->second.value.value_or(def_value));
        r.flag = flag;
    };
    record(EffectKind::ATTACK_BOOST, w.boost, 0, false);
    if (const auto it = fx.find(EffectKind::ATTACK_BOOST); it != fx.end()) w.boost.flag = it->second.used.value_or(false);
    record(EffectKind::ATTACK_COST, w.attack_cost, Rules::ATTACK_COST, false);
    record(EffectKind::DICE_BONUS, w.dice, 0, false);
    if (const auto it = fx.find(EffectKind::DICE_BONUS); it != fx.end()) w.dice.flag = it->second.first_only.value_or(false);
    record(EffectKind::ENEMY_MARCH_COST, w.march_cost, Rules::MARCH_COST, false);
    record(EffectKind::DEFENSE_BONUS, w.defence, 1, false);
    record(EffectKind::ENEMY_CARD_PENALTY, w.card_penalty, 0, false);
    for (Faction f : {Faction::GOVERNMENT, Faction::COUP}) {
        const size_t k = size_t(World::slot(f));
        w.delta[k] = std::int8_t(live.round_point_delta[MatchState::side_slot(f)]);
        w.hand_target[k] = std::int8_t(live.hand_target(f));
        w.free_per_round[k] = std::int8_t(live.ability(f).free_marches);
    }

    // Its own hand exactly; its own deck as a count of each card.
    const std::vector<int> &hand = live.hands[MatchState::side_slot(side)];
    for (int c : hand)
        if (w.hand_n[size_t(me)] < 6) w.hand[size_t(me)][size_t(w.hand_n[size_t(me)]++)] = std::int8_t(c);
    std::vector<int> own(live.decks[MatchState::side_slot(side)]);
    std::sort(own.begin(), own.end());
    for (int c : own)
        if (own_pool_n < 12) own_pool[size_t(own_pool_n++)] = std::int8_t(c);

    // The other side's cards: whatever it has not shown. In the duel a card
    // it has already put down is still hidden.
    std::vector<int> pool(live.decks[MatchState::side_slot(opp)]);
    const std::vector<int> &their_hand = live.hands[MatchState::side_slot(opp)];
    pool.insert(pool.end(), their_hand.begin(), their_hand.end());
    opp_hand_n = int(their_hand.size());
    if (live.phase == Phase::DRAW && int(their_hand.size()) < live.hand_target(opp)
        && live.played[MatchState::side_slot(opp)] > 0) {
        pool.push_back(live.played[MatchState::side_slot(opp)]);
        ++opp_hand_n;
    }
    std::sort(pool.begin(), pool.end());
    for (int c : pool)
        if (opp_pool_n < int(opp_pool.size())) opp_pool[size_t(opp_pool_n++)] = std::int8_t(c);
    opp_hand_n = std::min(opp_hand_n, std::min(6, opp_pool_n));
    (void)them;

    // Events: its own schedule it knows; of the other side's only the cards
    // already played out, and which rounds are its to hold one.
    w.event.fill(Event::NONE);
    for (const auto &[r, card] : schedule_of(live, side))
        if (card && r > live.round && r < int(w.event.size())) {
            w.event[size_t(r)] = Expert::event_of(card->id);
            w.event_side[size_t(r)] = std::int8_t(me);
        }
    std::vector<QString> shown;
    for (const auto &[r, card] : schedule_of(live, opp)) {
        if (!card) continue;
        if (r <= live.round) shown.push_back(card->id);
        else if (r < int(w.event.size()) && opp_rounds_n < 9) opp_rounds[size_t(opp_rounds_n++)] = r;
    }
    if (EventDatabase::exists()) {
        for (const EventCard &e :
             opp == Faction::COUP ? EventDatabase::get_coup_events() : EventDatabase::get_government_events())
            if (std::find(shown.begin(), shown.end(), e.id) == shown.end() && opp_events_n < 8)
                opp_events[size_t(opp_events_n++)] = Expert::event_of(e.id);
    }
}

World InfoSet::deal(Rng &rng) const
{
    World w = base;
    const int me = World::slot(side), them = 1 - me;
    auto own = own_pool;
    shuffle(own, own_pool_n, rng);
    for (int i = 0; i < own_pool_n; ++i) w.deck[size_t(me)][size_t(i)] = own[size_t(i)];
    w.deck_n[size_t(me)] = std::int8_t(own_pool_n);

    auto opp = opp_pool;
    shuffle(opp, opp_pool_n, rng);
    for (int i = 0; i < opp_hand_n; ++i) w.hand[size_t(them)][size_t(i)] = opp[size_t(i)];
    w.hand_n[size_t(them)] = std::int8_t(opp_hand_n);
    int n = 0;
    for (int i = opp_hand_n; i < opp_pool_n && n < 12; ++i) w.deck[size_t(them)][size_t(n++)] = opp[size_t(i)];
    w.deck_n[size_t(them)] = std::int8_t(n);

    auto events = opp_events;
    shuffle(events, opp_events_n, rng);
    for (int k = 0; k < opp_rounds_n && k < opp_events_n; ++k) {
        w.event[size_t(opp_rounds[size_t(k)])] = events[size_t(k)];
        w.event_side[size_t(opp_rounds[size_t(k)])] = std::int8_t(them);
    }
    return w;
}

int thread_count(const Budget &b, int items) { return std::max(1, std::min(b.threads, items)); }

bool cancelled(const Budget &b) { return b.cancel && b.cancel->load(std::memory_order_relaxed); }

// Runs f(i) for i in [0, n) over the budget's threads; each result lands in
// its own slot, so the sums over them never depend on who ran what.
template <class F>
bool parallel_for(int n, const Budget &b, F f)
{
    std::atomic<int> next{0};
    const auto work = [&] {
        for (;;) {
            if (cancelled(b)) return;
            const int i = next.fetch_add(1, std::memory_order_relaxed);
            if (i >= n) return;
            f(i);
        }
    };
    const int t = thread_count(b, n);
    if (t <= 1) {
        work();
    } else {
        std::vector<std::thread> pool;
        pool.reserve(size_t(t - 1));
        for (int k = 1; k < t; ++k) pool.emplace_back(work);
        work();
        for (std::thread &th : pool) th.join();
    }
    return !cancelled(b);
}

// One-step score of an action over its results at their odds: only to pick
// which candidates the halving starts with.
double prior(const HardPlanner::Node &root, Faction side, const Action &a)
{
    if (a.type == Action::END_TURN) return AIEvaluator::evaluate(root.s, side);
    HardPlanner::Branch br[8];
    const int k = HardPlanner::play_out(root, side, a, br);
    double v = 0;
    for (int i = 0; i < k; ++i) v += br[i].weight * AIEvaluator::evaluate(br[i].n.s, side);
    return v / 36.0;
}

struct Halving {
    std::vector<double> sum;
    std::vector<int> count;
    int worlds_used = 0;
    int playouts = 0;
    bool cancelled = false;
};

// Sequential halving over `n` candidates; `value(candidate, world)` plays one.
template <class V>
int halve(int n, const Budget &budget, Halving &h, V value)
{
    h.sum.assign(size_t(n), 0.0);
    h.count.assign(size_t(n), 0);
    std::vector<int> alive(static_cast<size_t>(n));
    std::iota(alive.begin(), alive.end(), 0);
    if (n <= 1) return 0;
    int passes = 0;
    while ((1 << passes) < n) ++passes;
    const int per_pass = std::max(n, budget.playouts / passes);
    while (alive.size() > 1) {
        const int worlds = std::max(1, per_pass / int(alive.size()));
        const int items = worlds * int(alive.size());
        std::vector<double> out(static_cast<size_t>(items));
        const int first_world = h.worlds_used;
        const bool done = parallel_for(items, budget, [&](int i) {
            out[size_t(i)] = value(alive[size_t(i % int(alive.size()))], first_world + i / int(alive.size()));
        });
        if (!done) {
            h.cancelled = true;
            return alive.front();
        }
        for (int i = 0; i < items; ++i) {
            const int c = alive[size_t(i % int(alive.size()))];
            h.sum[size_t(c)] += out[size_t(i)];
            ++h.count[size_t(c)];
        }
        h.worlds_used += worlds;
        h.playouts += items;
        const auto mean = [&h](int c) { return h.sum[size_t(c)] / std::max(1, h.count[size_t(c)]); };
        std::stable_sort(alive.begin(), alive.end(), [&](int a, int b) { return mean(a) > mean(b); });
        alive.resize((alive.size() + 1) / 2);
    }
    return alive.front();
}


// --- open-loop tree over the rest of the round ----------------------------------
// Each tree grows over the sequences of actions to the end of the round's
// action phase, the side's own and then the other side's reply, the same for
// every world dealt (open loop: a node is the actions taken so far, whatever
// the dice did). Within the round nothing hidden bears on the moves, both
// cards being shown, so the reply is searched as the side's own turn is, for
// the other side's good; play-outs finish the round and the match. In the
// round before the last the tree goes on through the last round's duel (its
// cards dealt at random, a child for each side moving first) and both sides'
// actions in it, where the match is decided.
struct Edge {
    Action a;
    int visits = 0;
    double sum = 0.0;
    int child = -1;
};
struct TreeNode {
    std::vector<Edge> edges; // the allowed actions, best prior first
    std::array<int, 2> next_round{-1, -1}; // past the round's end, by who moves first
};

constexpr int TREES = 4;
constexpr int NODE_WIDTH = 24;
constexpr double EXPLORE = 0.35;
// Both sides' actions to the end of the round's action phase.
constexpr int MAX_DEPTH = 16;

struct Tree {
    std::vector<TreeNode> nodes;
    int root_visits = 0;
};

// The node's allowed actions, chosen when it is first reached.
void expand(TreeNode &node, const World &w, Faction side)
{
    const HardPlanner::Node hn{w.g, Expert::terms_for(w, side)};
    std::vector<Action> acts;
    HardPlanner::candidates(hn, side, acts);
    std::vector<std::pair<double, int>> scored;
    for (int i = 0; i < int(acts.size()); ++i) scored.push_back({prior(hn, side, acts[size_t(i)]), i});
    std::stable_sort(scored.begin(), scored.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    for (int i = 0; i < int(scored.size()) && i < NODE_WIDTH - 1; ++i) node.edges.push_back({acts[size_t(scored[size_t(i)].second)]});
    node.edges.push_back({Action::end_turn()});
}

void grow(Tree &t, const InfoSet &info, Faction side, std::uint64_t seed, int iterations, const Budget &budget)
{
    t.nodes.clear();
    t.nodes.emplace_back();
    std::vector<std::pair<int, int>> path; // node, edge
    const bool cross = info.base.g.turn + 1 == MatchState::LAST_ROUND;
    for (int it = 0; it < iterations; ++it) {
        if (cancelled(budget)) return;
        Rng rng(mix(seed, std::uint64_t(it)));
        World w = info.deal(rng);
        path.clear();
        int node = 0;
        int parent_visits = t.root_visits;
        Faction first = side; // who moves first in the round the node is in
        bool crossed = !cross;
        // Who moves: the first side while it has points, then the other side.
        const auto mover_of = [&]() {
            if (w.g.get_ap(first) > 0) return first;
            if (w.g.get_ap(opposing_side(first)) > 0) return opposing_side(first);
            return Faction::NEUTRAL;
        };
        Faction mover = side;
        for (int depth = 0; depth < (cross ? 2 * MAX_DEPTH : MAX_DEPTH); ++depth) {
            mover = mover_of();
            if (mover == Faction::NEUTRAL) {
                if (crossed) break;
                crossed = true;
                // The next round's duel, cards at random: one child for each side moving first.
                first = Expert::next_round(w, rng);
                int child = t.nodes[size_t(node)].next_round[size_t(World::slot(first))];
                if (child < 0) {
                    child = int(t.nodes.size());
                    t.nodes[size_t(node)].next_round[size_t(World::slot(first))] = child;
                    t.nodes.emplace_back();
                }
                node = child;
                // Every pass through it tried one of its edges.
                parent_visits = 0;
                for (const Edge &e : t.nodes[size_t(node)].edges) parent_visits += e.visits;
                mover = mover_of();
                if (mover == Faction::NEUTRAL) break;
            }
            TreeNode &tn = t.nodes[size_t(node)];
            if (tn.edges.empty()) expand(tn, w, mover);
            // Unvisited first, in prior order; then the upper bound.
            int pick = -1;
            double best = -1e18;
            const double log_n = std::log(double(std::max(1, parent_visits)));
            // The same node is reached on other dice: what is legal differs.
            // Each edge is checked alone, cheaper than listing every move.
            const HardPlanner::Node here{w.g, Expert::terms_for(w, mover)};
            for (int e = 0; e < int(tn.edges.size()); ++e) {
                const Edge &edge = tn.edges[size_t(e)];
                if (depth > 0 && !HardPlanner::is_candidate(here, mover, edge.a)) continue;
                const double mean = edge.visits ? edge.sum / edge.visits : 0.0;
                const double u = edge.visits == 0 ? 1e9 - e
                                                  : (mover == side ? mean : 1.0 - mean) + EXPLORE * std::sqrt(log_n / edge.visits);
                if (u > best) {
                    best = u;
                    pick = e;
                }
            }
            if (pick < 0) break;
            path.push_back({node, pick});
            const Action a = tn.edges[size_t(pick)].a;
            const bool fresh = tn.edges[size_t(pick)].visits == 0;
            if (a.type == Action::END_TURN) {
                (mover == Faction::GOVERNMENT ? w.g.current_ap_gov : w.g.current_ap_reb) = 0;
            } else {
                Expert::apply(w, mover, a, rng);
            }
            if (fresh) break;
            int child = t.nodes[size_t(node)].edges[size_t(pick)].child;
            if (child < 0) {
                child = int(t.nodes.size());
                t.nodes[size_t(node)].edges[size_t(pick)].child = child;
                t.nodes.emplace_back();
            }
            parent_visits = t.nodes[size_t(node)].edges[size_t(pick)].visits;
            node = child;
        }
        mover = mover_of();
        const double v = Expert::play_on(w, mover == Faction::NEUTRAL ? side : mover, rng, side);
        ++t.root_visits;
        for (const auto &[n, e] : path) {
            Edge &edge = t.nodes[size_t(n)].edges[size_t(e)];
            ++edge.visits;
            edge.sum += v;
        }
    }
}


// The position played on by the default policy alone, over `worlds` worlds.
double standing(const InfoSet &info, Faction mover, std::uint64_t seed, int worlds, const Budget &budget,
                Faction judge, bool duel, bool *ok)
{
    std::vector<double> out(static_cast<size_t>(worlds));
    const bool done = parallel_for(worlds, budget, [&](int j) {
        Rng rng(mix(seed, std::uint64_t(j) + 0x51ed));
        World w = info.deal(rng);
        if (duel) {
            out[size_t(j)] = Expert::play_duel(w, mover, -1, rng, judge);
        } else {
            out[size_t(j)] = Expert::play_on(w, mover, rng, judge);
        }
    });
    if (ok) *ok = done;
    double s = 0;
    for (double v : out) s += v;
    return worlds ? s / worlds : 0.0;
}

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
}

Budget default_budget()
{
    Budget b;
    int t = g_threads.load();
    if (t <= 0) t = int(std::thread::hardware_concurrency());
    b.threads = std::clamp(t, 1, 8);
    return b;
}

void set_default_threads(int threads) { g_threads = threads; }

Choice decide(const MatchState &live, Faction side, std::uint64_t seed, const Budget &budget, bool estimate)
{
    Choice out;
    out.action = Action::end_turn();
    const InfoSet info(live, side);
    // A fixed number of trees, each grown on its own worlds: the threads
    // share the trees, never one tree, so the result is theirs alone.
    std::array<Tree, TREES> trees;
    const int per_tree = std::max(1, playouts_in(budget, live.round) / TREES);
    const bool done = parallel_for(TREES, budget, [&](int k) {
        grow(trees[size_t(k)], info, side, mix(seed, 0x7ee0 + std::uint64_t(k)), per_tree, budget);
    });
    out.cancelled = !done || cancelled(budget);
    if (out.cancelled) return out;
    out.playouts = per_tree * TREES;
    // The first actions over all trees: the most tried wins (the upper
    // bound tries the best most), ties to the better mean.
    std::vector<Edge> total;
    for (const Tree &t : trees) {
        if (t.nodes.empty()) continue;
        for (const Edge &e : t.nodes[0].edges) {
            auto it = std::find_if(total.begin(), total.end(), [&e](const Edge &x) { return x.a == e.a; });
            if (it == total.end()) {
                total.push_back({e.a, e.visits, e.sum});
            } else {
                it->visits += e.visits;
                it->sum += e.sum;
            }
        }
    }
    int bi = -1;
    for (int i = 0; i < int(total.size()); ++i) {
        const Edge &e = total[size_t(i)];
        if (bi < 0 || e.visits > total[size_t(bi)].visits
            || (e.visits == total[size_t(bi)].visits && e.sum > total[size_t(bi)].sum))
            bi = i;
    }
    if (bi >= 0) {
        out.action = total[size_t(bi)].a;
        out.after = clamp01(total[size_t(bi)].sum / std::max(1, total[size_t(bi)].visits));
    }
    if (estimate) {
        bool ok = true;
        const int worlds = std::max(1, budget.playouts / 4);
        out.before = clamp01(standing(info, side, seed, worlds, budget, side, false, &ok));
        out.playouts += worlds;
        out.cancelled = !ok;
    }
    return out;
}

int choose_card(const MatchState &live, Faction side, const std::vector<int> &hand, std::uint64_t seed,
                const Budget &budget)
{
    if (hand.size() <= 1) return 0;
    // One candidate per distinct value, the first of each.
    std::vector<int> positions;
    for (int i = 0; i < int(hand.size()); ++i) {
        bool seen = false;
        for (int p : positions) seen = seen || hand[size_t(p)] == hand[size_t(i)];
        if (!seen) positions.push_back(i);
    }
    if (positions.size() == 1) return positions.front();
    const InfoSet info(live, side);
    Halving h;
    const int best = halve(int(positions.size()), budget, h, [&](int c, int world) {
        Rng rng(mix(seed, std::uint64_t(world)));
        World w = info.deal(rng);
        // The world's hand is the live one: the same positions.
        return Expert::play_duel(w, side, positions[size_t(c)], rng, side);
    });
    return positions[size_t(best)];
}

double coup_standing(const MatchState &live, Faction viewer, std::uint64_t seed, const Budget &budget, bool *ok)
{
    const InfoSet info(live, viewer);
    const int worlds = std::max(1, budget.playouts / 4);
    return clamp01(standing(info, live.turn_holder, seed, worlds, budget, Faction::COUP, false, ok));
}

std::uint64_t seed_of(const MatchState &live, Faction side)
{
    std::uint64_t h = 0x243f6a8885a308d3ull;
    const auto put = [&h](std::int64_t v) { h = mix(h, std::uint64_t(v)); };
    put(live.round);
    put(int(live.phase));
    put(int(side));
    put(int(live.turn_holder));
    for (const LocationState &l : live.locations) put(int(l.controller) * 1024 + l.units * 2 + int(l.has_neutral_units));
    for (int k = 0; k < 2; ++k) {
        put(live.action_points[size_t(k)]);
        put(int(live.influence_used[size_t(k)]));
        put(live.free_marches_used[size_t(k)]);
    }
    std::vector<int> hand = live.hands[MatchState::side_slot(side)];
    std::sort(hand.begin(), hand.end());
    for (int c : hand) put(c);
    for (const auto &[key, rec] : live.event_effects) {
        put(qHash(effect_key(key))); // by its saved name: a position seeds the same worlds as ever
        put(int(rec.faction));
        put(rec.value.value_or(-1));
        put(int(rec.used.value_or(false)));
    }
    return h;
}
}
