/*
 * Drives a match from set-up through its rounds to the last one. Each round resolves its event,
 * refills the hands and waits for play_card(); the reveal then leads, after a pause, to the action
 * phase. There _continue_turn() asks the side holding the turn to act, and _after_action() brings
 * control back once an action is done, until neither side has points and _end_round() follows.
 * Everything works on the one state_, while callbacks kept for open popups and fresh results
 * decide when the next step may run. Screen changes gather in pending_ and go out when the
 * outermost Batch closes.
 */
#include "ai/ai_opponent.h"
#include <QCoreApplication>

#include "core/character_database.h"
#include "core/log.h"
#include "core/map_data.h"
#include "core/pacing.h"
#include "core/random_service.h"
#include "match/save_games.h"
#include "match/match_controller.h"
#include "match/match_texts.h"

#include <utility>

namespace {
constexpr double MESSAGE_LIFE = MessageLine::LIFE;
// Seconds both cards stay revealed before the action phase begins.
constexpr double REVEAL_PAUSE = 2.0;

size_t slot(Faction f) { return MatchState::side_slot(f); }
}

MatchController::MatchController(MatchView &view, MatchSetup &setup, QObject *parent)
    : QObject(parent), view_(view), setup_(setup)
{
    // The lambda reads state_ when it is called, so it follows the strength and board of whichever
    // match start() or resume() has put there.
    ai_decide = [this](Faction side) { return AIOpponent::decide_explained(state_.ai_strength, state_, side); };
    state_.take_setup(setup_);
}

void MatchController::note(const Changes &changes)
{
    for (int index : changes.locations) pending_.location(index);
    if (changes.points[0] || changes.points[1]) pending_.panels = true;
    if (batch_depth_ == 0) flush();
}

void MatchController::note_panels()
{
    pending_.panels = true;
    if (batch_depth_ == 0) flush();
}

void MatchController::note_log()
{
    pending_.log = true;
    if (batch_depth_ == 0) flush();
}

// Swapping pending_ for an empty update first means that whatever is noted while the view
// refreshes is kept for the next flush.
void MatchController::flush()
{
    if (!pending_.any()) return;
    const ViewUpdate what = std::exchange(pending_, ViewUpdate{});
    view_.refresh(what);
}

// The callback gets its own Batch when it fires, because the one open at the time of scheduling
// has closed by then.
void MatchController::later(double seconds, std::function<void()> fn)
{
    Pacing::wait(this, seconds, [this, fn = std::move(fn)] {
        const Batch step(*this);
        fn();
    });
}

// Without an open Batch note_panels() refreshes at once, so callers set state_.step before the
// phase to let the view see the two together.
void MatchController::set_phase(Phase phase)
{
    state_.phase = phase;
    Log::info(QStringLiteral("对局"), QStringLiteral("阶段切换: ") + QLatin1String(phase_member_name(phase)));
    note_panels();
}

// The body runs before the members are destroyed, so thinking is told to stop while state_ still
// exists.
MatchController::~MatchController() { AIOpponent::stop_thinking(); }

Faction MatchController::player_faction() const { return state_.player_faction; }
Faction MatchController::ai_faction() const { return opposing_side(player_faction()); }

std::vector<int> &MatchController::player_hand() { return state_.hand(player_faction()); }
std::vector<int> &MatchController::ai_hand() { return state_.hand(ai_faction()); }

int MatchController::remaining_of(Faction f) const { return state_.points(f); }

// The Batch spans the whole set-up, so the changes noted here reach the view together. The setup
// is taken first because it settles the player's side and character, which later calls read; the
// board is dealt before the decks, and both before the first round starts.
void MatchController::start()
{
    const Batch step(*this);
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
    reachable_.clear();
    // Callbacks left from the previous match would otherwise run against the new state.
    _forget_waits();
    note_log();

    AIOpponent::forget();
    state_.phase = Phase::SETUP;
    state_.locations.clear();
    // Built in index order, so that position i in the vector is location i.
    for (int i = 0; i < MapData::LOCATION_COUNT; ++i) state_.locations.emplace_back(i);
    // Nothing of the last match shows in this one's first duel.
    state_.action_points = {0, 0};
    state_.current_faction = Faction::GOVERNMENT;
    note_panels();
    _setup_initial_state();
    Rules::deal_decks(state_);
    _init_characters();
    _start_round();
}

// Replaces the whole state and re-enters the flow at the saved step. The round's event is not
// resolved again; only its log is shown.
void MatchController::resume(const MatchState &saved)
{
    const Batch step(*this);
    state_ = saved;
    // A save from before matches had names: from now on this one has.
    if (state_.match_id.isEmpty()) state_.match_id = MatchState::new_match_id();
    reachable_.clear();
    _forget_waits();
    // The state has just come from a save, so no action is unsaved yet.
    actions_since_save_ = 0;
    // Everything the views show, announced as if it had just happened.
    for (size_t i = 0; i < state_.locations.size(); ++i) pending_.location(int(i));
    note_panels();
    _init_characters();
    _show_event_log(state_.round);
    note_log();
    switch (state_.step) {
    case MatchStep::CHOOSING_CARD:
        if (!player_hand().empty()) {
            view_.show_hand(player_hand());
            _say(MatchTexts::round_prompt(state_.round));
        }
        break;
    case MatchStep::CHOOSING_UNITS:
        _show_unit_select(state_.unit_choice.atk_idx, state_.unit_choice.def_idx, state_.unit_choice.total,
                          state_.unit_choice.atk_faction);
        break;
    case MatchStep::DECIDING: _show_game_over(); break;
    case MatchStep::SETTLED: _settle(state_.coup_won); break;
    // A half-made selection is not picked up: on a player's turn with points left,
    // _continue_turn() clears it and prompts afresh.
    default: _continue_turn(); break;
    }
}

bool MatchController::write_autosave()
{
    // Before the first round there is no match to keep.
    if (state_.step == MatchStep::SETUP) return false;
    // A failed write returns before mark_saved(), so only a written file marks the match as saved.
    if (!SaveGames::write_autosave(SaveGames::build_save_data(state_))) return false;
    mark_saved();
    return true;
}

void MatchController::_setup_initial_state()
{
    Changes changes;
    Rules::deal_board(state_, changes);
    note(changes);
}

void MatchController::retell()
{
    _init_characters();
    if (state_.round >= 1) _show_event_log(state_.round);
    note_panels();
    note_log();
    // The player's own prompt, said again; a passing message or the last
    // result is left to run out.
    const bool players_turn = state_.phase == Phase::ACTION && state_.turn_holder == player_faction();
    // Text equal to held_result_ is a result, not a prompt, and is left alone. Otherwise the
    // prompt is rebuilt from how far the selection has got: none begun, no starting place yet
    // (from below 0), or only the target to choose.
    if (!players_turn || !view_.message_visible() || view_.message_text() == held_result_) return;
    if (!state_.selecting()) _say(MatchTexts::your_turn(state_.points(player_faction())));
    else if (state_.selection.from < 0) _say(MatchTexts::selection_prompt(state_.selection.kind));
    else _say(MatchTexts::choose_target());
}

void MatchController::_init_characters()
{
    // An id without a card gives a null pointer, and the view then gets empty strings for that
    // character.
    const CharacterCard *p = CharacterDatabase::get_character_by_id(state_.player_character_id);
    const CharacterCard *a = CharacterDatabase::get_character_by_id(state_.ai_character_id);
    const bool classic = state_.classic_rules;
    view_.show_characters(p ? p->name : QString(), p ? p->title : QString(), p ? p->ability_text(classic) : QString(),
                          state_.player_faction, a ? a->name : QString(), a ? a->title : QString(),
                          a ? a->ability_text(classic) : QString());
}

// The per-round allowances are reset before the event is resolved, and the event comes before the
// refill of the hands, so an event that changes the state does so before cards are dealt.
void MatchController::_start_round()
{
    Log::info(QStringLiteral("对局"), QStringLiteral("第%1回合开始").arg(state_.round));
    note_panels();
    state_.influence_used = {false, false};
    view_.mark_move(-1, -1, ai_faction());
    state_.free_marches_used = {0, 0};
    _resolve_round_event(state_.round);

    Rules::refill_hands(state_);

    state_.step = MatchStep::CHOOSING_CARD;
    set_phase(Phase::DRAW);
    AIOpponent::think_ahead_card(state_.ai_strength, state_, ai_faction());
    // Saved after the event, the refill and the change to CHOOSING_CARD: a resumed match then
    // shows the hand already dealt and does not go through the event twice.
    if (autosave_each_round) write_autosave();
    // The hand comes once the round's event has been read.
    _when_popups_closed([this] {
        // The callback may run much later, after popups close, so it checks that a card is still
        // to be chosen.
        if (state_.step != MatchStep::CHOOSING_CARD || player_hand().empty()) return;
        view_.show_hand(player_hand());
        _say(MatchTexts::round_prompt(state_.round));
    });
}

// Takes one card from each hand and goes on to the reveal. With a hand of 4, 9, 12 and idx 1, card
// 9 is played and 4, 12 remain. An index outside the hand is ignored before anything changes.
void MatchController::play_card(int idx)
{
    // A stale notification outside the card duel would replay the reveal.
    if (state_.phase != Phase::DRAW || match_over()) return;
    const Batch step(*this);
    auto &mine = player_hand();
    if (idx < 0 || idx >= int(mine.size())) return;
    int &player_card = state_.played[slot(player_faction())];
    int &ai_card = state_.played[slot(ai_faction())];
    _player_acts();
    player_card = mine[size_t(idx)];
    mine.erase(mine.begin() + idx);

    auto &theirs = ai_hand();
    if (theirs.empty()) {
        // An empty hand plays 0, standing for no card.
        ai_card = 0;
    } else {
        // The computer chooses without looking at the player's card.
        const int pick = AIOpponent::choose_card(state_.ai_strength, state_, ai_faction(), theirs);
        ai_card = theirs[size_t(pick)];
        theirs.erase(theirs.begin() + pick);
    }
    ++actions_since_save_;
    view_.hide_hand();
    _reveal_cards();
}

void MatchController::_reveal_cards()
{
    state_.step = MatchStep::REVEALING;
    set_phase(Phase::REVEAL);

    Changes changes;
    // The reveal updates the state first; the points in the record below are read afterwards and
    // so include its effect. The entry's arrays are indexed by faction slot, not by player and
    // computer.
    const Rules::Reveal r = Rules::reveal(state_, changes);
    note(changes);
    const Faction me = player_faction();
    const Faction them = ai_faction();
    const int p_card = r.player_card;
    const int a_card = r.ai_card;

    LogEntry duel;
    duel.round = state_.round;
    duel.kind = LogKind::DUEL;
    duel.side = r.first;
    duel.cards[slot(me)] = p_card;
    duel.cards[slot(them)] = a_card;
    duel.points[slot(me)] = state_.points(me);
    duel.points[slot(them)] = state_.points(them);
    _record(duel);

    _show_msg(MatchTexts::reveal(me, p_card, them, a_card, state_.turn_holder));
    later(REVEAL_PAUSE, [this] { _start_action_phase(); });
}

void MatchController::_start_action_phase()
{
    state_.step = MatchStep::ACTING;
    set_phase(Phase::ACTION);
    state_.current_faction = state_.turn_holder;
    _continue_turn();
}

// Decides who acts next. If the holder has 0 points and the other side 3, the turn switches; if
// both have 0, the round ends. _switch_to() calls back in here, but it is reached only when the
// other side has points, so the two cannot bounce the turn back and forth.
void MatchController::_continue_turn()
{
    const int points = state_.points(state_.turn_holder);
    if (points <= 0) {
        if (remaining_of(_other()) > 0) _switch_to(_other());
        else _end_round();
        return;
    }
    if (ai_to_move()) {
        // The answer comes back through _computer_moved(), so nothing more is done here.
        computer_.your_turn(state_.turn_holder);
        return;
    }
    _clear_pending();
    // The player's last result stays on the line; the points show in the HUD.
    const bool result_up =
        !held_result_.isEmpty() && view_.message_visible() && view_.message_text() == held_result_;
    if (!result_up) _say(MatchTexts::your_turn(points));
}

void MatchController::_computer_moved(Faction side, const Move &move)
{
    const Batch step(*this);
    if (move.action.type == Action::END_TURN) {
        LogEntry pass;
        pass.round = state_.round;
        pass.kind = LogKind::END_TURN;
        pass.side = side;
        // The points given up are recorded before they are set to 0 below: a side passing with 2
        // left is logged with units 2.
        pass.units = state_.points(side);
        _record(pass);
        state_.points(side) = 0;
        note_panels();
    } else if (move.action.type != Action::NONE) {
        // A die the computer already cast while choosing is returned for every cast, so the result
        // it decided on is the one applied. Without one, dice are rolled as the action is applied.
        const Dice dice = move.die ? Dice([die = *move.die] { return die; }) : Dice(RandomService::roll_die);
        _show_outcome(_apply(side, move.action, dice, move.reason));
    }
    _after_action();
}

// Both faction fields move together, and undo is dropped first so that it does not reach back into
// the other side's turn.
void MatchController::_switch_to(Faction side)
{
    _forget_undo();
    state_.turn_holder = side;
    state_.current_faction = side;
    note_panels();
    _continue_turn();
}

// Two waits can follow an action: first for open popups, then, if the turn is leaving this side,
// for a fresh result to be read.
void MatchController::_after_action()
{
    ++actions_since_save_;
    _estimate_standing();
    // Nothing goes on behind a popup the player has not read.
    _when_popups_closed([this] { _next_after_action(); });
}

void MatchController::_next_after_action()
{
    const int points = state_.points(state_.turn_holder);
    // While points remain the same side carries on at once, even with a result still fresh.
    if (points > 0) {
        _continue_turn();
        return;
    }
    // The turn leaves this side: the player's own result is read first.
    _after_result([this] {
        // The other side's points are read when the wait ends, not when it began.
        if (remaining_of(_other()) > 0) _switch_to(_other());
        else _end_round();
    });
}

// Runs the step at once only if no popup is open and nothing is queued; otherwise it joins the
// end, so steps keep the order they were asked for.
void MatchController::_when_popups_closed(std::function<void()> next)
{
    if (!view_.popup_open() && after_popups_.empty()) {
        next();
        return;
    }
    after_popups_.push_back(std::move(next));
}

void MatchController::popup_closed()
{
    const Batch step(*this);
    // A step may open a new popup, which stops the loop and leaves the rest queued for the next
    // close.
    while (!after_popups_.empty() && !view_.popup_open()) {
        std::function<void()> next = std::move(after_popups_.front());
        after_popups_.erase(after_popups_.begin());
        next();
    }
}

void MatchController::close_popups()
{
    const Batch step(*this);
    view_.close_popups();
    // Drains the queue here as well; if it is already empty, the call does nothing.
    popup_closed();
}

void MatchController::_show_result(const QString &text)
{
    view_.show_message(text);
    held_result_ = text;
    result_fresh_ = true;
    // Any later result, player action or reset raises result_seq_, so an older timer sees a
    // different number and leaves the newer state alone.
    const int seq = ++result_seq_;
    later(MESSAGE_LIFE, [this, seq] {
        if (seq != result_seq_) return;
        result_fresh_ = false;
        // The slot is emptied before the call, so the callback can store a new one without losing
        // it.
        if (after_result_) std::exchange(after_result_, nullptr)();
    });
}

void MatchController::_after_result(std::function<void()> next)
{
    if (!result_fresh_) {
        next();
        return;
    }
    after_result_ = std::move(next);
}

// Waiting callbacks are dropped, not run, and raising the sequence number disarms a result timer
// that is still pending.
void MatchController::_forget_waits()
{
    after_popups_.clear();
    _forget_undo();
    after_result_ = nullptr;
    held_result_.clear();
    result_fresh_ = false;
    ++result_seq_;
    view_.mark_move(-1, -1, ai_faction());
}

// Ends the result's hold early. A turn waiting behind it passes on inside this call, so on true
// the state may already belong to the other side or the next round.
bool MatchController::_player_acts()
{
    held_result_.clear();
    result_fresh_ = false;
    ++result_seq_;
    view_.mark_move(-1, -1, ai_faction());
    if (!after_result_) return false;
    std::exchange(after_result_, nullptr)();
    return true;
}

void MatchController::_end_round()
{
    _forget_undo();
    _clear_pending();
    view_.hide_hand();
    // Stored before the check for the last round, so that round's holdings are kept too.
    state_.holdings.push_back(state_.holdings_now());
    if (state_.round >= MatchState::LAST_ROUND) {
        _show_game_over();
        return;
    }
    // Raised before _start_round(), which reads it for the event, the log and the prompt.
    ++state_.round;
    state_.turn_holder = Faction::GOVERNMENT;
    _start_round();
}

void MatchController::_record(const LogEntry &entry)
{
    state_.log.push_back(entry);
    note_log();
}

void MatchController::_show_msg(const QString &msg) { messages_.pass(msg); }

bool MatchController::ai_to_move() const { return state_.turn_holder != player_faction(); }

Faction MatchController::_other() const
{
    return state_.turn_holder == Faction::COUP ? Faction::GOVERNMENT : Faction::COUP;
}

// Drops a selection in progress together with its highlights, button and preview. Only a selecting
// step goes back to ACTING; any other step is left as it is, since _end_round() calls this too.
void MatchController::_clear_pending()
{
    if (state_.selecting()) state_.step = MatchStep::ACTING;
    state_.selection = {};
    reachable_.clear();
    view_.show_command(-1);
    view_.clear_highlights();
    view_.show_confirm_button(false);
    view_.show_preview(QString());
}
