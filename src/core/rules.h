#pragma once

#include <array>
#include <functional>
#include <vector>

#include "core/action.h"
#include "core/combat_types.h"
#include "core/match_state.h"

// Why an action may not be taken. NONE: it may.
enum class Refusal {
    NONE,
    NO_ACTION,         // an empty action
    INFLUENCE_USED,    // the side's one influence of the round is spent
    NOT_ACTION_PHASE,  // only the action phase takes actions
    CHOOSING_UNITS,    // a total victory waits for its unit choice
    NOT_ENOUGH_POINTS,
    UNKNOWN_LOCATION,  // an index off the board
    NOT_HELD,          // the origin is not the side's
    NO_UNITS,          // the origin has no unit to send
    NOT_ADJACENT,      // the target is not a neighbour of the origin
    TARGET_OCCUPIED,   // a march into someone else's units
    OWN_TARGET,        // an attack on the side's own location
    GARRISON,          // the garrison is never attacked
    NOT_NEUTRAL,       // an influence needs neutral units to win over
};

// What one rule step changed on the state, in write order, so that the
// manager can announce it afterwards.
struct Changes {
    std::vector<int> locations;
    std::array<bool, 2> points{false, false};

    void location(int index) { locations.push_back(index); }
    void points_of(Faction f) { points[MatchState::side_slot(f)] = true; }
    void add(const Changes &other);
};

// What an action did. Nothing happened unless `refusal` is NONE.
struct Outcome {
    Refusal refusal = Refusal::NONE;
    Action action;
    Faction side = Faction::NEUTRAL;
    int cost = 0; // points paid

    // An attack.
    CombatResult result = CombatResult::FORBIDDEN;
    bool fought = false; // the dice were rolled
    int atk_die = 0;
    int def_die = 0;
    Tier tier = Tier::D; // after the attack boost
    int shift = 0;       // after the dice bonus
    int atk_units = 0;
    int atk_strength = 0; // attacker units as the ratio counts them
    int def_strength = 0; // defender units as the ratio counts them (defence bonus, ability)
    int def_bonus = 0;    // the round's defence bonus in def_strength
    bool boosted = false; // the round's attack boost raised the tier
    int dice_bonus = 0;   // steps the round's dice bonus took off the shift
    // The characters' part: a unit more in the ratio for either side, a tier up.
    bool atk_ability = false;
    bool def_ability = false;
    bool ability_tier = false;
    bool free_march = false; // the character's free march of the round paid for it
    bool awaits_unit_choice = false; // the player's total victory: nothing moved yet
    int retreat_to = -1;             // where one defender fell back; -1 none

    // A march, an occupation or a victory: units now standing on the target.
    int units_moved = 0;

    // An influence.
    int roll = 0;
    bool influenced = false;

    Changes changes;

    bool applied() const { return refusal == Refusal::NONE; }
};

// One thing that moves an attack away from the bare unit counts, in the order
// the fight applies them.
struct AttackModifier {
    enum Kind {
        DEFENCE_BONUS,    // the round's defence record: the defender's strength +value
        DEFENDER_ABILITY, // the defender's character, on this place: its strength +value
        ATTACKER_ABILITY, // the attacker's character, against this target: its strength +value
        ABILITY_TIER,     // the attacker's character, from this origin: tier +value steps
        ATTACK_BOOST,     // the round's unused attack boost: tier +value steps (then spent)
        DICE_BONUS,       // the round's dice record: shift lowered by value
    };
    Kind kind;
    int value = 1;
    bool operator==(const AttackModifier &) const = default;
};

// What bears on one attack, as plain values: read off the live match or off
// the search's snapshot, then turned into terms by the one rule below.
struct AttackSituation {
    int atk_units = 0;
    int def_units = 0;
    bool defence_record = false;   // the round's defence bonus is the defender's
    bool defender_ability = false; // the defender's character counts on this place
    bool attacker_ability = false; // the attacker's character counts against this target
    bool ability_tier = false;     // the attacker's character raises the tier from this origin
    bool boost = false;            // the attacker's attack boost is unspent
    int dice_bonus = 0;            // the attacker's dice record
};

// An attack's terms before the dice, as the fight will use them: what an odds
// preview shows.
struct AttackTerms {
    int atk_units = 0;
    int def_units = 0;
    int atk_strength = 0; // in the ratio
    int def_strength = 0; // in the ratio; 0 or less: taken without a fight
    int def_standing = 0; // what a stalemate wears down: units and the defence record, no ability
    std::optional<Tier> base_tier; // from the strengths alone; none below a ratio of 0.5
    std::optional<Tier> tier;      // after every raise
    // What applied, each as its modifier says.
    int defence_bonus = 0;
    bool defender_ability = false;
    bool attacker_ability = false;
    bool ability_tier = false;
    bool boost = false; // spent by the fight, even where the tier is already A
    int dice_bonus = 0;

    bool occupies() const { return def_strength <= 0; }
    bool fought() const { return tier.has_value(); }
    // The modifiers that applied, in the order the fight applies them.
    std::vector<AttackModifier> modifiers() const;
};

// A die: each call gives the next roll, 1..6.
using Dice = std::function<int()>;

// The rules of the action phase, as pure functions over a match state. The
// player's commands, the computer's turn and the search's listing all decide
// with the same check; the player's and the computer's actions go through the
// same apply, which pays before it acts.
namespace Rules {
constexpr int MARCH_COST = 1;
constexpr int ATTACK_COST = 2;
constexpr int INFLUENCE_COST = 1;

// What `type` costs `side` now, under the round's effect records.
int cost(const EffectMap &effects, Faction side, Action::Type type);
int cost(const MatchState &s, Faction side, Action::Type type);

// The command alone (a HUD button): the influence flag, the phase, the
// points, in that order.
Refusal check_command(const MatchState &s, Faction side, Action::Type type);
// A location the player may start a selection from: the side's, with units.
Refusal check_origin(const MatchState &s, Faction side, int index);
// The whole action: the command, then its origin and target.
Refusal check(const MatchState &s, Faction side, const Action &a);

// Checks, pays, then acts. A refused action changes nothing.
Outcome apply(MatchState &s, Faction side, const Action &a, const Dice &dice);

// The terms of an attack of `atk_faction` from `atk_idx` on `def_idx` as the
// state stands (nullopt for an index off the board). Reads, never spends.
std::optional<AttackTerms> attack_terms(const MatchState &s, int atk_idx, int def_idx, Faction atk_faction);
// The rule itself, over what bears on the attack.
AttackTerms attack_terms(const AttackSituation &st);
// The characters' part of a situation: where each card says it counts.
// nullptr: no card (militia defending; an attacker off its own ground).
void add_abilities(AttackSituation &st, const CharacterAbility *attacker, const CharacterAbility *defender, int atk_idx,
                   int def_idx);

// The fight of an attack already paid for: `atk_idx` of `atk_faction` on its
// neighbour `def_idx`. Fills the attack fields of `out`.
void resolve_combat(MatchState &s, int atk_idx, int def_idx, Faction atk_faction, const Dice &dice, Outcome &out);
// One defender falls back to the first neighbour its side holds; militia never do.
// The neighbour's index, or -1 when the unit is lost.
int retreat(MatchState &s, int def_idx, Faction def_faction, Changes &changes);
// The player's unit choice after a total victory: `n` units move in.
Outcome apply_unit_choice(MatchState &s, int n);

// The card duel's reveal: the cards as they count (the round's card penalty
// taken off, not below 1), the initiative (the higher card; the coup on a tie)
// and both sides' points (the card, plus the round event's change).
struct Reveal {
    int player_card = 0;
    int ai_card = 0;
    Faction first = Faction::COUP;
};
Reveal reveal(MatchState &s, Changes &changes);

// The deal, on a board of 14 empty locations: the militia and the
// government's garrisons where the map starts them, then the coup's deployment.
void deal_board(MatchState &s, Changes &changes);
// Both decks shuffled and both opening hands drawn.
void deal_decks(MatchState &s);
// Each hand drawn up to its size at a round's start, the player's first.
void refill_hands(MatchState &s);

// The match's combat table and its steps.
std::optional<Tier> tier_for(int atk_units, int def_strength); // none below a ratio of 0.5
int dice_shift(int diff);
CombatResult crt(Tier tier, int shift);
Tier raise_tier(Tier tier);

// Writes a location (the militia flag cleared) and records the write.
void write(MatchState &s, Changes &changes, int index, Faction controller, int units);
}
