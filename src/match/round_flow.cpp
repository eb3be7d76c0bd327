/*
 * Drives a match as a chain of steps over one shared MatchState: a step changes the state, notes
 * the change with the presenter, then goes on directly or leaves a continuation for later. A round
 * runs from start_round through play_card and reveal_cards to start_action_phase. It then circles
 * through continue_turn, play and after_action until neither side has points, and end_round opens
 * the next round or the game over. The step is written before the autosave and the waits, because
 * resume picks its way back in from that field alone.
 */
#include "match/round_flow.h"

#include "ai/ai_opponent.h"
#include "core/character_database.h"
#include "core/log.h"
#include "core/map_data.h"
#include "core/random_service.h"
#include "match/match_advice.h"
#include "match/match_presenter.h"
#include "match/match_saving.h"
#include "match/match_texts.h"
#include "match/match_view.h"

namespace {
constexpr double REVEAL_PAUSE = 2.0;

// Index of a side in the per-side arrays, such as played, or the cards and points of a duel's
// entry.
size_t slot(Faction f) { return MatchState::side_slot(f); }
}

RoundFlow::RoundFlow(MatchState &state, MatchSetup &setup, MatchView &view, MatchPresenter &presenter,
                     MatchSaving &saving, MatchAdvice &advice, MatchPlayer &human, MatchPlayer &computer)
    : state_(state), setup_(setup), view_(view), presenter_(presenter), saving_(saving), advice_(advice),
      human_(human), computer_(computer)
{
}

void RoundFlow::start()
{
    state_.take_setup(setup_);
    state_.match_id = MatchState::new_match_id();
    state_.round = 1;
    state_.turn_holder = Faction::GOVERNMENT;
    state_.played = {0, 0};
    state_.round_point_delta = {0, 0};
    state_.step = MatchStep::SETUP;
    state_.selection = {};
    state_.unit_choice = {};
    state_.coup_won = false;
    state_.hints_used = 0;
    state_.log.clear();
    state_.holdings.clear();
    presenter_.forget_waits();
    presenter_.note_log();

    AIOpponent::forget();
    state_.phase = Phase::SETUP;
    state_.locations.clear();
    // A location's position in the vector equals its index; resume counts on this when it
    // announces the places by position.
    for (int i = 0; i < MapData::LOCATION_COUNT; ++i) state_.locations.emplace_back(i);
    // Nothing of the last match shows in this one's first duel.
    state_.action_points = {0, 0};
    state_.current_faction = Faction::GOVERNMENT;
    presenter_.note_panels();
    Changes board;
    Rules::deal_board(state_, board);
    presenter_.note(board);
    Rules::deal_decks(state_);
    show_characters();
    start_round();
}

void RoundFlow::resume(const MatchState &saved)
{
    state_ = saved;
    // A save from before matches had names: from now on this one has.
    if (state_.match_id.isEmpty()) state_.match_id = MatchState::new_match_id();
    presenter_.forget_waits();
    saving_.mark_saved();
    // Everything the views show, announced as if it had just happened.
    Changes all;
    for (size_t i = 0; i < state_.locations.size(); ++i) all.location(int(i));
    presenter_.note(all);
    presenter_.note_panels();
    show_characters();
    show_event_log(state_.round);
    presenter_.note_log();
    // Steps that wait for the player put their input back on screen. DECIDING works out the winner
    // anew through show_game_over, while SETTLED reuses the stored coup_won, so a result already
    // reached is not decided twice.
    switch (state_.step) {
    case MatchStep::CHOOSING_CARD: {
        const std::vector<int> &hand = state_.hand(state_.player_faction);
        if (!hand.empty()) {
            view_.show_hand(hand);
            presenter_.say(MatchTexts::round_prompt(state_.round));
        }
        break;
    }
    case MatchStep::CHOOSING_UNITS: presenter_.show_unit_select(state_.unit_choice); break;
    case MatchStep::DECIDING: show_game_over(); break;
    case MatchStep::SETTLED: settle(state_.coup_won); break;
    default: continue_turn(); break;
    }
}

void RoundFlow::show_characters()
{
    // A null card is allowed: its name, title and ability text go to the view as empty strings.
    const CharacterCard *p = CharacterDatabase::get_character_by_id(state_.player_character_id);
    const CharacterCard *a = CharacterDatabase::get_character_by_id(state_.ai_character_id);
    const bool classic = state_.classic_rules;
    view_.show_characters(p ? p->name : QString(), p ? p->title : QString(), p ? p->ability_text(classic) : QString(),
                          state_.player_faction, a ? a->name : QString(), a ? a->title : QString(),
                          a ? a->ability_text(classic) : QString());
}

void RoundFlow::set_phase(Phase phase)
{
    state_.phase = phase;
    Log::info(QStringLiteral("对局"), QStringLiteral("阶段切换: ") + QLatin1String(phase_member_name(phase)));
    presenter_.note_panels();
}

void RoundFlow::start_round()
{
    Log::info(QStringLiteral("对局"), QStringLiteral("第%1回合开始").arg(state_.round));
    presenter_.note_panels();
    state_.influence_used = {false, false};
    view_.mark_move(-1, -1, state_.ai_faction());
    state_.free_marches_used = {0, 0};
    // Resolved before the autosave below, so a match saved at the card choice already contains the
    // event's effects. That is why resume only shows the event's line and does not apply it again.
    resolve_round_event(state_.round);

    Rules::refill_hands(state_);

    state_.step = MatchStep::CHOOSING_CARD;
    set_phase(Phase::DRAW);
    AIOpponent::think_ahead_card(state_.ai_strength, state_, state_.ai_faction());
    saving_.autosave();
    // The hand comes once the round's event has been read.
    presenter_.when_popups_closed([this] {
        const std::vector<int> &hand = state_.hand(state_.player_faction);
        // This may run long after start_round returned. If the step has moved on by then, the hand
        // must not appear again.
        if (state_.step != MatchStep::CHOOSING_CARD || hand.empty()) return;
        view_.show_hand(hand);
        presenter_.say(MatchTexts::round_prompt(state_.round));
    });
}

// Moves the chosen card from the player's hand to played, has the computer do the same from its
// own hand, and passes on to reveal_cards. That sets the REVEAL phase, so a second call for the
// same duel stops at the phase check.
void RoundFlow::play_card(int idx)
{
    // A stale notification outside the card duel would replay the reveal.
    if (state_.phase != Phase::DRAW || state_.match_over()) return;
    const Faction me = state_.player_faction;
    const Faction them = state_.ai_faction();
    auto &mine = state_.hand(me);
    // A bad index is dropped before anything is changed, so the player can still choose.
    if (idx < 0 || idx >= int(mine.size())) return;
    int &player_card = state_.played[slot(me)];
    int &ai_card = state_.played[slot(them)];
    presenter_.player_acts();
    // The value is copied before the erase closes the gap: index 1 of {3, 5, 8} plays 5 and leaves
    // {3, 8}.
    player_card = mine[size_t(idx)];
    mine.erase(mine.begin() + idx);

    auto &theirs = state_.hand(them);
    if (theirs.empty()) {
        // 0 stands for no card when the computer's hand is empty.
        ai_card = 0;
    } else {
        // The computer chooses without looking at the player's card.
        const int pick = AIOpponent::choose_card(state_.ai_strength, state_, them, theirs);
        ai_card = theirs[size_t(pick)];
        theirs.erase(theirs.begin() + pick);
    }
    saving_.count_action();
    view_.hide_hand();
    reveal_cards();
}

void RoundFlow::reveal_cards()
{
    state_.step = MatchStep::REVEALING;
    set_phase(Phase::REVEAL);

    Changes changes;
    const Rules::Reveal r = Rules::reveal(state_, changes);
    presenter_.note(changes);
    const Faction me = state_.player_faction;
    const Faction them = state_.ai_faction();
    const int p_card = r.player_card;
    const int a_card = r.ai_card;

    // Filled in after Rules::reveal, so the points recorded are those standing once the cards have
    // been settled.
    LogEntry duel;
    duel.round = state_.round;
    duel.kind = LogKind::DUEL;
    duel.side = r.first;
    duel.cards[slot(me)] = p_card;
    duel.cards[slot(them)] = a_card;
    duel.points[slot(me)] = state_.points(me);
    duel.points[slot(them)] = state_.points(them);
    presenter_.record(duel);

    presenter_.pass(MatchTexts::reveal(me, p_card, them, a_card, state_.turn_holder));
    presenter_.later(REVEAL_PAUSE, [this] { start_action_phase(); });
}

void RoundFlow::start_action_phase()
{
    state_.step = MatchStep::ACTING;
    set_phase(Phase::ACTION);
    state_.current_faction = state_.turn_holder;
    continue_turn();
}

// A side without points is passed over: with 0 against 2 the turn switches, with 0 against 0 the
// round ends. switch_to calls back into this method, but it is reached only when the other side
// has points, so the two cannot bounce the turn back and forth.
void RoundFlow::continue_turn()
{
    const Faction side = state_.turn_holder;
    if (state_.points(side) <= 0) {
        if (state_.points(other()) > 0) switch_to(other());
        else end_round();
        return;
    }
    player(side).your_turn(side);
}

Outcome RoundFlow::play(Faction side, const Move &move)
{
    // A die given with the move is returned for every roll of this action; otherwise each roll
    // comes from the random service. The lambda holds its own copy of the value.
    const Dice dice = move.die ? Dice([die = *move.die] { return die; }) : Dice(RandomService::roll_die);
    // Read before Rules::apply can change the points: a turn ended with 3 left is recorded with
    // units 3.
    const int points_before = state_.points(side);
    const Outcome o = Rules::apply(state_, side, move.action, dice);
    presenter_.note(o.changes);
    // A refused move leaves here, with no entry in the record and no outcome shown; the caller
    // learns of it from the returned outcome.
    if (!o.applied()) return o;
    LogEntry line = MatchLog::from_outcome(state_.round, o);
    if (line.kind == LogKind::END_TURN) line.units = points_before;
    line.reason = move.reason;
    presenter_.record(line);
    // A turn given up shows in the points alone.
    if (move.action.type != Action::END_TURN) presenter_.show_outcome(o);
    return o;
}

void RoundFlow::answer(Faction side, const Move &move)
{
    // Declared first so that it spans both calls: the move and whatever follows it at once count
    // as one step for the view.
    const MatchPresenter::Batch step(presenter_);
    play(side, move);
    after_action();
}

void RoundFlow::switch_to(Faction side)
{
    // Both players are told while turn_holder still names the side giving up the turn.
    human_.turn_passed();
    computer_.turn_passed();
    state_.turn_holder = side;
    state_.current_faction = side;
    presenter_.note_panels();
    continue_turn();
}

void RoundFlow::after_action()
{
    saving_.count_action();
    advice_.estimate_standing();
    // Nothing goes on behind a popup the player has not read.
    presenter_.when_popups_closed([this] { next_after_action(); });
}

void RoundFlow::next_after_action()
{
    // Points left keep the turn with the same side: after paying 2 of 3 it is asked again for the
    // last one.
    if (state_.points(state_.turn_holder) > 0) {
        continue_turn();
        return;
    }
    // The turn leaves this side: the player's own result is read first.
    presenter_.after_result([this] {
        if (state_.points(other()) > 0) switch_to(other());
        else end_round();
    });
}

void RoundFlow::end_round()
{
    human_.round_over();
    computer_.round_over();
    view_.hide_hand();
    // Added before the check for the last round, so the final round gets its entry too.
    state_.holdings.push_back(state_.holdings_now());
    // The counter is not raised past the last round, so the game over and its radio roll still
    // carry that round's number.
    if (state_.round >= MatchState::LAST_ROUND) {
        show_game_over();
        return;
    }
    ++state_.round;
    state_.turn_holder = Faction::GOVERNMENT;
    start_round();
}

// Relative to the turn holder, not to the player: the answer flips as soon as switch_to has
// written turn_holder.
Faction RoundFlow::other() const
{
    return state_.turn_holder == Faction::COUP ? Faction::GOVERNMENT : Faction::COUP;
}
