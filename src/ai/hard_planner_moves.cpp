/*
 * Builds search nodes from a match and expands them: node_of copies the board, the points and the
 * round's terms, candidates lists the actions worth trying, and play_out returns the weighted
 * results of one. Legality, costs and odds are asked of Rules, which reads a node through a small
 * adapter, so only the effect of each result on the board is written out here. Each branch is its
 * own copy, so expanding a node leaves the parent untouched. play_out does not test legality
 * itself; it expects an action that candidates or is_candidate would accept.
 */
#include "ai/hard_planner.h"

#include <algorithm>

#include "core/combat_odds.h"
#include "core/map_data.h"
#include "core/match_state.h"
#include "core/rules.h"
#include "core/rules_check.h"

// The search's moves: the node of a match, the candidates on it and what
// each leads to, by the match's own rules.
namespace HardPlanner {
namespace {
// The node as the match's legality test reads it: always the action phase.
struct Position {
    // Held by reference, so a Position must not outlive its node.
    const Node &n;
    bool in_action_phase() const { return true; }
    bool choosing_units() const { return false; }
    int points(Faction f) const { return n.s.get_ap(f); }
    bool influence_used(Faction f) const { return n.s.influenced(f); }
    // The prices are those of the side the node was built for, whichever side f names; only the
    // free march looks at f. Anything but a march or an attack is priced as an influence.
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

// Overwrites the whole cell and clears the militia flag, so any old count still needed has to be
// read before the call.
void put(Board &b, int i, Faction f, int units) { b[i] = Cell{f, units, false}; }

// One defender falls back to the first neighbour its side holds.
void retreat(Board &b, int def_idx, Faction def_faction)
{
    if (def_faction == Faction::NEUTRAL) return;
    // Only the first match in the neighbour list takes the unit in, say from 3 to 4. With no such
    // neighbour nothing is added anywhere and the unit is lost.
    for (int n : MapData::neighbors_view(def_idx))
        if (b.contains(n) && b[n].control == def_faction) {
            put(b, n, def_faction, b[n].units + 1);
            return;
        }
}

}

AttackSituation situation(const Node &n, Faction side, int from, int to)
{
    const Board &b = n.s.board;
    const Faction def = b[to].control;
    AttackSituation st;
    st.atk_units = b[from].units;
    st.def_units = b[to].units;
    // An empty `defended` equals no faction, so without a record this is false; a neutral defender
    // never gets the extra unit.
    st.defence_record = def != Faction::NEUTRAL && n.t.defended == std::optional(def);
    Rules::add_abilities(st, &n.s.ability(side), def == Faction::NEUTRAL ? nullptr : &n.s.ability(def), from, to);
    st.boost = n.t.boost;
    st.dice_bonus = n.t.dice_bonus;
    return st;
}

// Takes the side as a parameter because the planner also needs the opponent's prices, for the
// greedy reply.
AIPlayer::ActionCosts costs_of(const EffectMap &fx, Faction side)
{
    AIPlayer::ActionCosts c;
    c.attack = Rules::cost(fx, side, Action::ATTACK);
    c.march = Rules::cost(fx, side, Action::MARCH);
    c.influence = Rules::cost(fx, side, Action::INFLUENCE);
    return c;
}

RoundTerms terms_of(const MatchState &s, Faction side)
{
    RoundTerms t;
    const EffectMap &fx = s.event_effects;
    t.costs = costs_of(fx, side);
    // Kept whichever faction it names, unlike the two records below: it matters to this side when
    // it attacks that faction.
    if (const auto it = fx.find(EffectKind::DEFENSE_BONUS); it != fx.end()) t.defended = it->second.faction;
    // A record without a `used` mark counts as unspent.
    if (const auto it = fx.find(EffectKind::ATTACK_BOOST); it != fx.end())
        t.boost = it->second.faction == side && !it->second.used.value_or(false);
    if (const auto it = fx.find(EffectKind::DICE_BONUS); it != fx.end() && it->second.faction == side) {
        t.dice_bonus = it->second.value.value_or(0);
        t.bonus_first_only = it->second.first_only.value_or(false);
    }
    return t;
}

// The planner finds its stored plan by comparing whole nodes. What is read here after an action
// must therefore equal what play_out predicted, field by field; a difference only makes the lookup
// miss and the turn be planned again.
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

PlaceMask held_set_places(const GameState &s)
{
    PlaceMask m;
    for (const PlaceSet &set : MapData::COUP_VICTORY_SETS) {
        bool all = true;
        // One place missing, lost or still under militia voids the whole set. The range test comes
        // first because it guards the indexing.
        for (int i : set.view()) all = all && s.board.contains(i) && s.board[i].control == Faction::COUP && !s.board[i].has_neutral;
        if (all)
            for (int i : set.view()) m.bits = std::uint16_t(m.bits | (1u << i));
    }
    // Sets that share a place simply set the same bit twice. Holding a set of places 1 and 4 gives
    // 2 + 16 = 18; the 16-bit mask has room for indices 0 to 15.
    return m;
}

void candidates(const Node &n, Faction side, std::vector<Action> &out)
{
    // The caller reuses one list per depth, so the last node's actions must go first.
    out.clear();
    const Position p{n};
    const Board &b = n.s.board;
    // In the last round the coup keeps every unit of a set it holds where it
    // stands: the other side's reply is what would break it.
    const PlaceMask keep = side == Faction::COUP && n.s.turn >= MatchState::LAST_ROUND ? held_set_places(n.s) : PlaceMask{};
    // Has to agree with Position::cost, or the comparison with the attack's price below would use
    // another price than the legality check.
    const int march_cost = n.s.has_free_march(side) ? 0 : n.t.costs.march;
    for (int i = 0; i < b.count; ++i) {
        // A march can leave a place held with 0 units, so control alone does not mean there is
        // something to move.
        if (b[i].control != side || b[i].has_neutral || b[i].units <= 0 || keep.has(i)) continue;
        for (int to : MapData::neighbors_view(i)) {
            const Action march = Action::march(i, to);
            const bool can_march = Rules::check_on(p, side, march) == Refusal::NONE;
            const Action atk = Action::attack(i, to);
            if (Rules::check_on(p, side, atk) == Refusal::NONE) {
                const AttackTerms t = Rules::attack_terms(situation(n, side, i, to));
                // An empty place taken without a fight is the march's result: never pay more for it.
                const bool march_does_it = t.occupies() && can_march && march_cost <= n.t.costs.attack;
                // With a march at 1 and an attack at 2 the attack on an empty place is dropped;
                // with the prices swapped both stay. A real fight is kept whatever the march
                // costs.
                if ((t.occupies() || t.fought()) && !march_does_it) out.push_back(atk);
            }
            // List order settles ties: the planner sorts stably and replaces its best only for a
            // strictly higher score.
            if (can_march) out.push_back(march);
        }
    }
    for (int t = 0; t < b.count; ++t) {
        const Action inf = Action::influence(t);
        if (Rules::check_on(p, side, inf) == Refusal::NONE) out.push_back(inf);
    }
}

// Repeats the filters of candidates for a single action. A rule changed in one must be changed in
// the other, or the two disagree on what may be played.
bool is_candidate(const Node &n, Faction side, const Action &a)
{
    if (a.type == Action::END_TURN) return true;
    const Position p{n};
    if (a.type == Action::INFLUENCE) return Rules::check_on(p, side, a) == Refusal::NONE;
    if (a.type != Action::MARCH && a.type != Action::ATTACK) return false;
    const Board &b = n.s.board;
    const int i = a.from;
    // The action may come from anywhere, so its origin is range-checked before the board is
    // indexed.
    if (!b.contains(i) || b[i].control != side || b[i].has_neutral || b[i].units <= 0) return false;
    if (side == Faction::COUP && n.s.turn >= MatchState::LAST_ROUND && held_set_places(n.s).has(i)) return false;
    const bool can_march = Rules::check_on(p, side, Action::march(i, a.to)) == Refusal::NONE;
    if (a.type == Action::MARCH) return can_march;
    if (Rules::check_on(p, side, a) != Refusal::NONE) return false;
    const AttackTerms t = Rules::attack_terms(situation(n, side, i, a.to));
    const int march_cost = n.s.has_free_march(side) ? 0 : n.t.costs.march;
    const bool march_does_it = t.occupies() && can_march && march_cost <= n.t.costs.attack;
    return (t.occupies() || t.fought()) && !march_does_it;
}

// The board after one result of a fought attack from a.from on a.to.
void put_result(Board &b, CombatResult r, const Action &a, Faction side, Faction def, int units, int def_standing)
{
    switch (r) {
    case CombatResult::TOTAL_VICTORY: {
        // One unit stays behind and the rest advance: 4 become 1 and 3. A lone attacker advances
        // and leaves 0.
        const int moved = std::max(1, units - 1);
        put(b, a.from, side, units - moved);
        put(b, a.to, side, moved);
        break;
    }
    // No attacker is lost, but only one advances: 4 become 3 and 1.
    case CombatResult::MAJOR_VICTORY:
        retreat(b, a.to, def);
        put(b, a.from, side, units - 1);
        put(b, a.to, side, 1);
        break;
    // The attacker pays one unit, though never its last, and the place ends up empty and neutral
    // instead of taken.
    case CombatResult::MINOR_VICTORY:
        retreat(b, a.to, def);
        put(b, a.from, side, std::max(1, units - 1));
        put(b, a.to, Faction::NEUTRAL, 0);
        break;
    case CombatResult::STALEMATE:
        put(b, a.from, side, std::max(1, units - 1));
        // Counts down from the standing defenders given by the attack's terms, not from the board,
        // and stops at 1.
        put(b, a.to, def, std::max(1, def_standing - 1));
        break;
    // A defeat costs the attacker one unit, down to 1 at least, and leaves the defenders as they
    // were.
    default: put(b, a.from, side, std::max(1, units - 1)); break;
    }
}

// An attack's branches, one per result it can have, weighted of 36.
int play_out_attack(Node c, Faction side, const Action &a, Branch out[8])
{
    Board &b = c.s.board;
    // Must be worked out before the boost and the dice bonus are cleared below, since both enter
    // the odds.
    const CombatOdds odds = Rules::combat_odds(situation(c, side, a.from, a.to));
    // Paid before the branches are copied, so each result carries the cost.
    c.s.spend_ap(side, c.t.costs.attack);
    const int units = b[a.from].units;
    const Faction def = b[a.to].control;
    // Without a fight there is one certain outcome, either a unit moving in or only the points
    // gone. The boost and dice bonus remain unspent.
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
        // Impossible results get no branch, so at most five of the eight slots are filled.
        if (!w) continue;
        Node o = c;
        put_result(o.s.board, r, a, side, def, units, odds.terms.def_standing);
        out[k++] = {o, w};
    }
    return k;
}

int play_out(const Node &n, Faction side, const Action &a, Branch out[8])
{
    if (a.type == Action::ATTACK) return play_out_attack(n, side, a, out);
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
        // Set before either copy is made: a failed attempt uses up the influence too.
        c.s.influenced(side) = true;
        // Stored before the next line changes the board, because both branches are copied from the
        // same node.
        out[1] = {c, 18}; // a die of 4..6: nothing changes
        // Control changes hands while the units stay, now as regular troops.
        put(c.s.board, a.target, side, b[a.target].units);
        out[0] = {c, 18};
        return 2;
    }
    default: out[0] = {c, 36}; return 1;
    }
}

}
