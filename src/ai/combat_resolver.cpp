/*
 * Plays one attack out on a snapshot of the board. simulate_attack turns the two stacks into a
 * strength ratio, the ratio into a table row and the dice into a column, and outcome_for turns
 * that cell into losses and an entering force. execute_attack takes its record from there before
 * it writes either cell, so trying an attack and applying it follow the same rules. Ability
 * bonuses sway the ratio alone; losses are counted from the real units.
 */
#include "ai/combat_resolver.h"

#include <algorithm>

#include "core/random_service.h"

namespace CombatResolver {

int tier_for_ratio(double ratio)
{
    if (ratio >= 2.0) return 0;
    if (ratio >= 1.5) return 1;
    if (ratio >= 1.0) return 2;
    return 3;
}

Strengths strengths(const GameState &state, int from_idx, int to_idx)
{
    const Cell &origin = state.board[from_idx];
    const Cell &target = state.board[to_idx];
    Strengths st{origin.units, target.units};
    if (target.units <= 0) return st; // taken without a fight
    if (origin.control != Faction::NEUTRAL && state.ability(origin.control).attack_bonus_targets.has(to_idx))
        st.attacker += 1;
    if (target.control != Faction::NEUTRAL && state.ability(target.control).defence_bonus_places.has(to_idx))
        st.defender += 1;
    return st;
}

CombatOutcome outcome_for(CombatResult r, int a, int d)
{
    switch (r) {
    case CombatResult::OCCUPY: return {r, 0, 0, 1, true};
    case CombatResult::FORBIDDEN: return {r, 0, 0, 0, false};
    case CombatResult::TOTAL_VICTORY: return {r, 0, d, a - 1, true};
    case CombatResult::MAJOR_VICTORY: return {r, 0, d, 1, true};
    case CombatResult::MINOR_VICTORY: return {r, 1, d, 1, true};
    case CombatResult::STALEMATE: return {r, 1, 1, 0, false};
    case CombatResult::DEFEAT: return {r, 1, 0, 0, false};
    }
    return {CombatResult::FORBIDDEN, 0, 0, 0, false};
}

CombatOutcome simulate_attack(const GameState &state, int from_idx, int to_idx, bool use_random)
{
    if (!state.board.contains(from_idx) || !state.board.contains(to_idx))
        return outcome_for(CombatResult::FORBIDDEN, 0, 0);
    const int a = state.board[from_idx].units;
    const int d = state.board[to_idx].units;
    if (d <= 0) return outcome_for(CombatResult::OCCUPY, a, d);
    const Strengths st = strengths(state, from_idx, to_idx);
    // The divisor is at least 1: an undefended target has already returned, and bonuses only add.
    const double ratio = double(st.attacker) / double(st.defender);
    if (ratio < 0.5) return outcome_for(CombatResult::FORBIDDEN, a, d);
    int shift = 1;
    if (use_random) {
        const int atk = RandomService::roll_die();
        const int def = RandomService::roll_die();
        const int diff = atk - def;
        // A 5 against a 3 differs by 2 and takes column 0; a 3 against a 4 stays in column 1, the
        // one used without dice.
        shift = diff >= 2 ? 0 : (diff <= -2 ? 2 : 1);
    }
    int tier = tier_for_ratio(ratio);
    const Faction attacker = state.board[from_idx].control;
    // With 3 units against 2 and no bonuses, 1.5 gives tier 1, raised here to 0. The 0.5 floor is
    // tested earlier, so a raise cannot rescue a forbidden attack.
    if (tier > 0 && attacker != Faction::NEUTRAL && state.ability(attacker).tier_raise_origins.has(from_idx)
        && !state.board[from_idx].has_neutral)
        --tier;
    return outcome_for(CRT[size_t(tier)][size_t(shift)], a, d);
}

CombatOutcome execute_attack(GameState &state, int from_idx, int to_idx, bool use_random)
{
    const CombatOutcome r = simulate_attack(state, from_idx, to_idx, use_random);
    // A forbidden attack never happens, so it changes nothing, not even an
    // empty origin's count.
    if (r.result == CombatResult::FORBIDDEN) return r;
    Cell &origin = state.board[from_idx];
    Cell &target = state.board[to_idx];
    const Faction attacker = origin.control;
    origin.units = std::max(1, origin.units - r.attacker_loss);
    if (r.can_occupy) {
        // After a total victory with 5 units, 4 enter and 1 stays behind.
        const int entering = std::max(1, std::min(r.units_to_enter, origin.units - 1));
        origin.units -= entering;
        target = Cell{attacker, entering, false};
    } else {
        target.units = std::max(0, target.units - r.defender_loss);
    }
    return r;
}

}
