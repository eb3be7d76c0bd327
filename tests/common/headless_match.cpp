/*
 * Plays a match by answering whatever the controller waits for, one answer per pass of the loop in
 * drive_until. play_match builds a controller on a NullView and gives it to drive, which starts it
 * and enters that loop; a match already running enters the loop directly. Each pass runs the
 * virtual clock out, then looks for a popup, a unit choice, a card to play and an action, in that
 * order. Actions come from search_step or marcher_step and pass through command. A step without
 * progress gives up the turn, and max_steps bounds the whole run.
 */
#include "headless_match.h"

#include <QObject>
#include <algorithm>

#include "ai/ai_opponent.h"
#include "core/game_settings.h"
#include "core/map_data.h"
#include "core/pacing.h"
#include "null_view.h"

namespace HeadlessMatch {
namespace {

// An own location with units next to `target`: where an influence starts from.
int influence_origin(const MatchState &gm, Faction me, int target)
{
    for (int n : MapData::get_neighbors(target)) {
        const LocationState *loc = gm.location(n);
        if (loc && gm.controls(me, n) && loc->units > 0) return n;
    }
    // search_step takes -1 as an action it could not carry out, which leads drive_until to end the
    // turn.
    return -1;
}

// Button, origin, target, confirm. False when the controller did not take it.
bool command(MatchController &c, HudCommand button, int from, int to)
{
    c.give_command(button);
    c.pick_place(from);
    c.pick_place(to);
    // The pending target equals `to` only if the picks were taken. Otherwise the half-made
    // selection is dropped, so that it cannot leak into the next command.
    if (c.pending_to() != to) {
        c.cancel_selection();
        return false;
    }
    c.confirm();
    return true;
}

// Returns false for END_TURN and NONE too; drive_until then ends the turn.
bool search_step(MatchController &c, Faction me, AIStrength level)
{
    const AIAction act = AIOpponent::decide(level, c.state(), me);
    switch (act.type) {
    case AIAction::ATTACK: return command(c, HudCommand::ATTACK, act.from, act.to);
    case AIAction::MARCH: return command(c, HudCommand::MARCH, act.from, act.to);
    case AIAction::INFLUENCE: {
        // The influence action is used by its target alone, so the origin that the map clicks need
        // is looked up here.
        const int origin = influence_origin(c.state(), me, act.target);
        return origin >= 0 && command(c, HudCommand::INFLUENCE, origin, act.target);
    }
    case AIAction::END_TURN:
    case AIAction::NONE: break;
    }
    return false;
}

// Tries the own occupied locations in index order. The march button and origin are first given
// only to learn the reachable places; command then repeats the whole sequence with the first of
// them as target.
bool marcher_step(MatchController &c, Faction me)
{
    const MatchState &gm = c.state();
    for (int i = 0; i < MapData::LOCATION_COUNT; ++i) {
        if (!gm.controls(me, i) || gm.location(i)->units <= 0) continue;
        c.give_command(HudCommand::MARCH);
        if (!c.is_moving()) return false; // refused: too few points
        c.pick_place(i);
        if (c.reachable_nodes().empty()) {
            c.cancel_selection();
            continue;
        }
        return command(c, HudCommand::MARCH, i, c.reachable_nodes().front());
    }
    return false;
}

// Gives an index, not a card value: {2, 5, 5} gives 1, the first of equals. The hand must not be
// empty, which drive_until checks beforehand.
int best_card(const std::vector<int> &hand)
{
    return int(std::max_element(hand.begin(), hand.end()) - hand.begin());
}
}

Result drive(MatchController &c, HumanPlay how, int max_steps, AIStrength level)
{
    c.start();
    return drive_until(c, how, {}, max_steps, level);
}

Result drive_until(MatchController &c, HumanPlay how, const std::function<bool()> &stop, int max_steps,
                   AIStrength level)
{
    Result r;
    // A reference, so each read below sees the state as the last step left it.
    const MatchState &gm = c.state();
    const auto end_turn = [&] { c.give_command(HudCommand::END_TURN); };

    for (int step = 0; step < max_steps; ++step) {
        Pacing::run_until_idle();
        // drive passes an empty function, which must not be called.
        if (stop && stop()) break;
        // The player reads each popup and closes it; the match waits till then.
        if (c.waiting_for_popup()) {
            c.close_popups();
            continue;
        }
        if (c.match_over()) break;
        if (c.unit_select()) {
            // Sends all but one unit, yet at least one: a total of 4 gives 3, a total of 1 gives
            // 1.
            c.choose_units(std::max(1, c.unit_select()->total - 1));
            continue;
        }
        if (gm.phase == Phase::DRAW) {
            const auto &hand = c.player_hand();
            if (hand.empty()) break; // nothing to play: the match cannot go on
            // The normal search plays its best card here, as it always has.
            const int card = how != HumanPlay::SEARCH       ? 0
                             : level == AIStrength::NORMAL ? best_card(hand)
                                                           : AIOpponent::choose_card(level, c.state(), c.player_faction(), hand);
            c.play_card(card);
            continue;
        }
        if (gm.phase != Phase::ACTION || c.ai_to_move()) break; // stuck: nothing waits for us

        const Faction me = c.player_faction();
        const int ap_before = gm.points(me);
        const auto free_before = gm.free_marches_used; // a free march costs no point
        bool done = false;
        if (how == HumanPlay::SEARCH) done = search_step(c, me, level);
        else if (how == HumanPlay::MARCHER) done = marcher_step(c, me);
        if (done) ++r.human_actions;
        // A refused or empty action must not loop forever: give the turn up.
        const bool progressed = done && (gm.points(me) != ap_before || gm.free_marches_used != free_before
                                         || c.unit_select() || c.ai_to_move());
        if (!progressed) {
            // Counts a command that was confirmed but changed nothing the check above looks at;
            // one that command() cancelled is not counted.
            if (done) ++r.stalls;
            if (!c.ai_to_move() && gm.phase == Phase::ACTION && !c.unit_select()) end_turn();
        }
    }
    Pacing::run_until_idle();
    r.rounds = gm.round;
    r.settled = c.settled();
    r.coup_wins = c.coup_won();
    return r;
}

Result play_match(HumanPlay how)
{
    NullView view;
    // Declared after the view, so it is destroyed first and takes its child controller along while
    // the view still exists.
    QObject owner;
    auto *controller = new MatchController(view, GameSettings::instance(), &owner);
    return drive(*controller, how);
}
}
