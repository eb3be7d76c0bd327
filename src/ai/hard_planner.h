#pragma once

#include <optional>
#include <vector>

#include "ai/ai_player.h"
#include "ai/game_state.h"
#include "core/action_reason.h"
#include "core/action.h"
#include "core/combat_types.h"
#include "core/rules.h"
#include "core/effect_record.h"
#include "core/faction.h"

struct MatchState;

// The hard computer. It plans its whole turn at once: every sequence of
// actions its points allow, searched to the end of the turn with the best few
// candidates kept at each step, attacks weighed by the exact odds of their
// results under the dice and the round's records, legality by the match's own
// check. In the last round it plays the other side's greedy reply out and
// scores the settlement itself. The plan is kept for the rest of the turn and
// followed while the board turns out as one of its branches; anything else
// (a result it did not model) makes it plan again.
namespace HardPlanner {

// The round's records as they bear on one side's moves.
struct RoundTerms {
    AIPlayer::ActionCosts costs;
    std::optional<Faction> defended; // whose defenders count one unit more
    bool boost = false;                  // the side's tier raise is still unspent
    int dice_bonus = 0;
    bool bonus_first_only = false;
    bool operator==(const RoundTerms &) const = default;
};
RoundTerms terms_of(const MatchState &s, Faction side);
// What each action costs `side` under the round's records.
AIPlayer::ActionCosts costs_of(const EffectMap &fx, Faction side);

// One position of the search: the board, the points, the round's terms.
struct Node {
    GameState s;
    RoundTerms t;
    bool operator==(const Node &) const = default;
};
Node node_of(const MatchState &s, Faction side);

// What `a` can lead to, each with its weight out of 36 (a march: one branch of
// 36; an influence: success and failure, 18 each; an attack: one branch per
// result). The board as the match's rules leave it.
struct Branch {
    Node n;
    int weight = 36;
};
int play_out(const Node &n, Faction side, const Action &a, Branch out[8]);

// What bears on `side` attacking `to` from `from` on the node: the round's
// records and both characters' abilities, for the match's own rule.
AttackSituation situation(const Node &n, Faction side, int from, int to);
// The board after one result of a fought attack from a.from on a.to, `units`
// the attackers and `def_standing` what a stalemate wears down.
void put_result(Board &b, CombatResult r, const Action &a, Faction side, Faction def, int units, int def_standing);

// The place counts for one of the coup's victory sets.
bool in_a_victory_set(int place);
// The places of every victory set the coup holds on `s`.
PlaceMask held_set_places(const GameState &s);

// The actions the match's check allows `side` on the node, attacks that would
// be refused for too low a ratio left out, and attacks on an empty place a
// march takes as cheaply. In the last round the coup moves nothing out of a
// victory set it holds.
void candidates(const Node &n, Faction side, std::vector<Action> &out);
// `a` is among the candidates on the node (END_TURN always is), without
// listing the others.
bool is_candidate(const Node &n, Faction side, const Action &a);

Action decide(const MatchState &live, Faction side);
// Why `a`, just decided: what the rest of the planned turn after it gains by
// each term, over its results at their odds (each followed along its likeliest
// results).
ActionReason explain(const MatchState &live, Faction side, const Action &a);
int choose_card(const MatchState &live, Faction side, const std::vector<int> &hand);
void forget();
}
