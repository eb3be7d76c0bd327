#include "ai/expert_world.h"

#include <algorithm>
#include <span>

#include "ai/ai_evaluator.h"
#include "ai/ai_player.h"
#include "ai/combat_resolver.h"
#include "core/map_data.h"
#include "core/match_state.h"
#include "core/rules.h"

namespace Expert {
namespace {
constexpr Faction GOV = Faction::GOVERNMENT;
constexpr Faction COUP = Faction::COUP;
// What the coup's walk into an empty place off its sets costs in the policy.
constexpr double SPREAD_COST = 30.0;

// The greedy score counts the government's breaking of every coup set from
// this round on; the play-outs count it in every round, so that their
// government takes a set apart whenever it can, not only at the end.
constexpr int SETS_WATCHED_FROM = 8;

// Every location's roads, looked up once.
const std::array<std::span<const int>, Board::CAPACITY> ROADS = [] {
    std::array<std::span<const int>, Board::CAPACITY> r{};
    for (int i = 0; i < Board::CAPACITY; ++i) r[size_t(i)] = MapData::neighbors_view(i);
    return r;
}();

Faction side_of(int slot) { return slot == 1 ? COUP : GOV; }

void put(Board &b, int i, Faction f, int units) { b[i] = Cell{f, units, false}; }

// The coup's lowest-index location gains a unit; nothing if it holds none.
void reinforce_first_coup(World &w)
{
    Board &b = w.g.board;
    for (int i = 0; i < b.count; ++i)
        if (b[i].control == COUP) {
            put(b, i, COUP, b[i].units + 1);
            return;
        }
}

void add_points(World &w, Faction f, int d)
{
    int &ap = f == GOV ? w.g.current_ap_gov : w.g.current_ap_reb;
    ap = std::max(0, ap + d);
    w.delta[size_t(World::slot(f))] = std::int8_t(w.delta[size_t(World::slot(f))] + d);
}

void set(Record &r, Faction f, int value, bool flag = false)
{
    r.side = std::int8_t(World::slot(f));
    r.value = std::int8_t(value);
    r.flag = flag;
}

void draw_up(World &w, int s)
{
    while (w.hand_n[size_t(s)] < w.hand_target[size_t(s)] && w.deck_top[size_t(s)] < w.deck_n[size_t(s)]) {
        w.hand[size_t(s)][size_t(w.hand_n[size_t(s)]++)] = w.deck[size_t(s)][size_t(w.deck_top[size_t(s)]++)];
    }
}

int take_card(World &w, int s, int pos)
{
    auto &h = w.hand[size_t(s)];
    const int card = h[size_t(pos)];
    for (int i = pos; i + 1 < w.hand_n[size_t(s)]; ++i) h[size_t(i)] = h[size_t(i + 1)];
    --w.hand_n[size_t(s)];
    return card;
}

// The reveal of the match: the penalty on the other side's card, the higher
// card first (the coup on a tie), points from the card and the round's change.
Faction reveal(World &w, std::array<int, 2> card)
{
    if (w.card_penalty.side >= 0) {
        int &c = card[size_t(1 - w.card_penalty.side)];
        c = std::max(1, c - w.card_penalty.value);
    }
    const Faction first = card[0] == card[1] ? COUP : (card[0] > card[1] ? GOV : COUP);
    w.g.current_ap_gov = std::max(0, card[0] + w.delta[0]);
    w.g.current_ap_reb = std::max(0, card[1] + w.delta[1]);
    return first;
}

// A round's start: the records go, the flags and free marches come back, the
// scheduled event, the hands drawn up.
void start_round(World &w)
{
    ++w.g.turn;
    w.boost = w.attack_cost = w.dice = w.march_cost = w.defence = w.card_penalty = Record{};
    w.delta = {0, 0};
    w.g.gov_influenced = w.g.rebel_influenced = false;
    w.g.free_marches = {w.free_per_round[0], w.free_per_round[1]};
    const int r = w.g.turn;
    if (r >= 0 && r < int(w.event.size()) && w.event[size_t(r)] != Event::NONE)
        apply_event(w, w.event[size_t(r)], side_of(w.event_side[size_t(r)]));
    draw_up(w, 0);
    draw_up(w, 1);
}

int random_card(World &w, int s, Rng &rng)
{
    if (w.hand_n[size_t(s)] <= 0) return 0;
    return take_card(w, s, rng.below(w.hand_n[size_t(s)]));
}

// The rest of an action phase: `side` while it has points, then the other.
void finish_phase(World &w, Faction side, Rng &rng)
{
    for (Faction f : {side, opposing_side(side)}) {
        // Every action costs a point but the few free marches: the cap only guards.
        for (int step = 0; step < 24 && w.g.get_ap(f) > 0; ++step) {
            const Action a = policy(w, f);
            if (a.empty() || a.type == Action::END_TURN) break;
            apply(w, f, a, rng);
        }
        (f == GOV ? w.g.current_ap_gov : w.g.current_ap_reb) = 0;
    }
}

double judged(const World &w, Faction judge)
{
    const double coup = coup_chance(w.g);
    return (judge == COUP ? coup : 1.0 - coup) + tie_break(w.g, judge);
}
}

Event event_of(const QString &id)
{
    static const char *const ids[] = {
        "coup_ambush",      "coup_forced_march",  "coup_square_infiltration", "coup_undercurrent",
        "coup_night_raid",  "coup_subversion",    "coup_urban_warfare",       "coup_blockade",
        "gov_broadcast",    "gov_elite_counter",  "gov_double_march",         "gov_capital_rally",
        "gov_curfew",       "gov_fortification",  "gov_radio_control",        "gov_emergency_draft",
    };
    for (int i = 0; i < int(std::size(ids)); ++i)
        if (id == QLatin1String(ids[i])) return Event(i);
    return Event::NONE;
}

void apply_event(World &w, Event e, Faction affected)
{
    Board &b = w.g.board;
    const Faction enemy = opposing_side(affected);
    switch (e) {
    case Event::COUP_AMBUSH: set(w.boost, affected, 0, false); break;
    case Event::COUP_FORCED_MARCH:
    case Event::GOV_DOUBLE_MARCH: add_points(w, affected, 2); break;
    case Event::COUP_SQUARE_INFILTRATION: {
        const Cell &sq = b[MapData::SQUARE_INDEX];
        if (sq.has_neutral && sq.units > 0) put(b, MapData::SQUARE_INDEX, COUP, sq.units);
        else reinforce_first_coup(w);
        break;
    }
    case Event::COUP_UNDERCURRENT:
    case Event::COUP_BLOCKADE: add_points(w, enemy, -2); break;
    case Event::COUP_NIGHT_RAID: set(w.attack_cost, affected, 1); break;
    case Event::COUP_SUBVERSION: {
        for (int i = 0; i < b.count; ++i) {
            if (b[i].control != COUP) continue;
            for (int n : MapData::neighbors_view(i))
                if (b[n].control == Faction::NEUTRAL && b[n].has_neutral) {
                    put(b, n, COUP, b[n].units);
                    return;
                }
        }
        reinforce_first_coup(w);
        break;
    }
    case Event::COUP_URBAN_WARFARE: set(w.dice, affected, 2, false); break;
    case Event::GOV_BROADCAST:
        if (b[MapData::RADIO_STATION_INDEX].control == GOV)
            put(b, MapData::RADIO_STATION_INDEX, GOV, b[MapData::RADIO_STATION_INDEX].units + 3);
        break;
    case Event::GOV_ELITE_COUNTER: set(w.dice, affected, 3, true); break;
    case Event::GOV_CAPITAL_RALLY:
        if (b[MapData::GARRISON_INDEX].control == GOV)
            put(b, MapData::GARRISON_INDEX, GOV, b[MapData::GARRISON_INDEX].units + 2);
        break;
    case Event::GOV_CURFEW: set(w.march_cost, affected, 2); break;
    case Event::GOV_FORTIFICATION: set(w.defence, affected, 1); break;
    case Event::GOV_RADIO_CONTROL: set(w.card_penalty, affected, 2); break;
    case Event::GOV_EMERGENCY_DRAFT: {
        int gained = 0;
        for (int i = 0; i < b.count && gained < 2; ++i)
            if (b[i].control == GOV && !b[i].has_neutral) {
                put(b, i, GOV, b[i].units + 1);
                ++gained;
            }
        break;
    }
    case Event::NONE: break;
    }
}

HardPlanner::RoundTerms terms_for(const World &w, Faction side)
{
    const int s = World::slot(side);
    HardPlanner::RoundTerms t;
    t.costs.attack = w.attack_cost.side == s ? w.attack_cost.value : Rules::ATTACK_COST;
    t.costs.march = w.march_cost.side >= 0 && w.march_cost.side != s ? w.march_cost.value : Rules::MARCH_COST;
    t.costs.influence = Rules::INFLUENCE_COST;
    if (w.defence.side >= 0) t.defended = side_of(w.defence.side);
    t.boost = w.boost.side == s && !w.boost.flag;
    if (w.dice.side == s) {
        t.dice_bonus = w.dice.value;
        t.bonus_first_only = w.dice.flag;
    }
    return t;
}

void apply(World &w, Faction side, const Action &a, Rng &rng)
{
    GameState &g = w.g;
    Board &b = g.board;
    const HardPlanner::RoundTerms t = terms_for(w, side);
    switch (a.type) {
    case Action::MARCH:
        if (g.has_free_march(side)) --g.free_marches[GameState::slot(side)];
        else g.spend_ap(side, t.costs.march);
        put(b, a.from, side, b[a.from].units - 1);
        put(b, a.to, side, b[a.to].units + 1);
        return;
    case Action::INFLUENCE:
        g.spend_ap(side, t.costs.influence);
        g.influenced(side) = true;
        if (rng.die() <= 3) put(b, a.target, side, b[a.target].units);
        return;
    case Action::ATTACK: {
        g.spend_ap(side, t.costs.attack);
        const HardPlanner::Node n{g, t};
        const AttackTerms terms = Rules::attack_terms(HardPlanner::situation(n, side, a.from, a.to));
        const int units = b[a.from].units;
        if (terms.occupies()) {
            put(b, a.from, side, units - 1);
            put(b, a.to, side, 1);
            return;
        }
        if (!terms.fought()) return;
        // A fight spends the side's boost and a first-only dice bonus.
        const int s = World::slot(side);
        if (w.boost.side == s) w.boost.flag = true;
        int shift = Rules::dice_shift(rng.die() - rng.die());
        if (w.dice.side == s) {
            shift = std::max(0, shift - w.dice.value);
            if (w.dice.flag) w.dice = Record{};
        }
        const Faction def = b[a.to].control;
        HardPlanner::put_result(b, Rules::crt(*terms.tier, shift), a, side, def, units, terms.def_standing);
        return;
    }
    case Action::END_TURN:
    case Action::NONE: return;
    }
}

void list_moves(const GameState &g, Faction side, const AIPlayer::ActionCosts &costs, AIActionList &out)
{
    // The greedy search's own listing, in its order, with the match's check
    // worked out by hand: an attack never on the garrison, a march only into
    // a place of the side's own or an empty one.
    out.count = 0;
    const int ap = g.get_ap(side);
    if (ap <= 0) return;
    const Board &b = g.board;
    const auto own = [&](const Cell &c) { return c.control == side && !c.has_neutral; };
    const auto is_origin = [&](int i) { return own(b[i]) && b[i].units >= 2; };
    if (ap >= costs.attack) {
        for (int i = 0; i < b.count; ++i) {
            if (!is_origin(i)) continue;
            for (int n : ROADS[size_t(i)]) {
                if (!b.contains(n) || b[n].control == side || n == MapData::GARRISON_INDEX) continue;
                if (b[n].units >= 1) {
                    const CombatResolver::Strengths st = CombatResolver::strengths(g, i, n);
                    if (double(st.attacker) / double(st.defender) < 0.5) continue;
                }
                out.push_back(Action::attack(i, n));
            }
        }
    }
    if (ap >= (g.has_free_march(side) ? 0 : costs.march)) {
        for (int i = 0; i < b.count; ++i) {
            if (!is_origin(i)) continue;
            for (int n : ROADS[size_t(i)])
                if (b.contains(n) && (own(b[n]) || b[n].units == 0)) out.push_back(Action::march(i, n));
        }
    }
    if (ap >= costs.influence && !g.influenced(side)) {
        for (int i = 0; i < b.count; ++i) {
            if (!own(b[i])) continue;
            for (int n : ROADS[size_t(i)]) {
                if (b.contains(n) && b[n].control == Faction::NEUTRAL && b[n].units >= 1) {
                    out.push_back(Action::influence(n));
                    break;
                }
            }
        }
    }
}

Action policy(const World &w, Faction side)
{
    // The greedy one-step search, broken of the hard computer's habits: the
    // coup does not walk into empty places no victory set counts, nothing
    // leaves a set the coup holds in the last round, and an empty place is
    // taken by the cheaper march. The government breaks a set in any round.
    const HardPlanner::RoundTerms t = terms_for(w, side);
    const GameState &g = w.g;
    const Board &b = g.board;
    // Reused: a fresh list would construct every one of its slots on each call.
    thread_local AIActionList acts;
    list_moves(g, side, t.costs, acts);
    if (acts.empty()) return {};
    const PlaceMask keep =
        side == COUP && g.turn >= MatchState::LAST_ROUND ? HardPlanner::held_set_places(g) : PlaceMask{};
    const AIEvaluator::Summary start(g, side);
    const int march_cost = g.has_free_march(side) ? 0 : t.costs.march;
    double best = -1e18;
    Action chosen;
    for (const Action &a : acts) {
        if (a.from >= 0 && keep.has(a.from) && a.type != Action::INFLUENCE) continue;
        const bool empty_target = a.type != Action::INFLUENCE && b[a.to].units == 0;
        if (a.type == Action::ATTACK && empty_target && w.defence.side < 0 && march_cost <= t.costs.attack) continue;
        // The greedy search's trial score, the summary patched for the cells
        // the action changed (the coup's score does not depend on the round).
        const GameState trial = AIPlayer::simulate_action(g, a, side, t.costs, false);
        AIEvaluator::Summary after = start;
        const int changed[] = {a.from, a.to != a.from ? a.to : -1, a.target};
        for (int i : changed)
            if (trial.board.contains(i)) after.replace_cell(i, g.board[i], trial.board[i]);
        double v = after.score(std::max(trial.turn, SETS_WATCHED_FROM));
        if (side == COUP && a.type == Action::MARCH && empty_target && !(b[a.to].control == side && !b[a.to].has_neutral)
            && !HardPlanner::in_a_victory_set(a.to))
            v -= SPREAD_COST;
        if (v > best) {
            best = v;
            chosen = a;
        }
    }
    return chosen;
}

double coup_chance(const GameState &g)
{
    if (AIEvaluator::check_coup_victory(g)) return 1.0;
    return AIEvaluator::_controls(g, COUP, MapData::RADIO_STATION_INDEX) ? 1.0 / 6.0 : 0.0;
}

double tie_break(const GameState &g, Faction side)
{
    // Far below one match in a thousand: it only orders equal chances.
    return std::clamp(AIEvaluator::evaluate(g, side), -2000.0, 2000.0) * 1e-7;
}

Faction next_round(World &w, Rng &rng)
{
    start_round(w);
    const int c0 = random_card(w, 0, rng);
    const int c1 = random_card(w, 1, rng);
    return reveal(w, {c0, c1});
}

double play_rounds(World &w, Rng &rng, Faction judge)
{
    while (w.g.turn < MatchState::LAST_ROUND) {
        start_round(w);
        const int c0 = random_card(w, 0, rng);
        const int c1 = random_card(w, 1, rng);
        const Faction first = reveal(w, {c0, c1});
        finish_phase(w, first, rng);
    }
    return judged(w, judge);
}

double play_on(World &w, Faction side, Rng &rng, Faction judge)
{
    finish_phase(w, side, rng);
    return play_rounds(w, rng, judge);
}

double play_duel(World &w, Faction side, int card, Rng &rng, Faction judge)
{
    const int s = World::slot(side);
    std::array<int, 2> cards{};
    cards[size_t(s)] = card >= 0 && card < w.hand_n[size_t(s)] ? take_card(w, s, card) : random_card(w, s, rng);
    cards[size_t(1 - s)] = random_card(w, 1 - s, rng);
    const Faction first = reveal(w, cards);
    return play_on(w, first, rng, judge);
}
}
