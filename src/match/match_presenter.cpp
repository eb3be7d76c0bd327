/*
 * Collects what the match changed in one pending ViewUpdate and passes it on when the outermost
 * Batch closes, or at once when none is open. A result or an open popup can hold the next step
 * back: the step is stored as a callback and run when the wait ends. A sequence number tells a
 * result's own timer from timers that newer results or player actions have overtaken.
 */
#include "match/match_presenter.h"

#include <utility>

#include "core/pacing.h"
#include "match/match_texts.h"

namespace {
constexpr double MESSAGE_LIFE = MessageLine::LIFE;
}

MatchPresenter::MatchPresenter(MatchState &state, MatchView &view, QObject *context)
    : state_(state), view_(view), context_(context), messages_(view, context)
{
}

void MatchPresenter::note(const Changes &changes)
{
    for (int index : changes.locations) pending_.location(index);
    if (changes.points[0] || changes.points[1]) pending_.panels = true;
    if (batch_depth_ == 0) flush();
}

void MatchPresenter::note_panels()
{
    pending_.panels = true;
    if (batch_depth_ == 0) flush();
}

void MatchPresenter::note_log()
{
    pending_.log = true;
    if (batch_depth_ == 0) flush();
}

void MatchPresenter::flush()
{
    if (!pending_.any()) return;
    // The pending update is emptied before the view is called, so a change noted during refresh()
    // starts a new update and is not wiped afterwards.
    const ViewUpdate what = std::exchange(pending_, ViewUpdate{});
    view_.refresh(what);
}

// The Batch opens when the callback runs, not when the wait is set up. The wait belongs to
// context_ but the callback uses this presenter, which must therefore still exist whenever the
// wait fires.
void MatchPresenter::later(double seconds, std::function<void()> fn)
{
    Pacing::wait(context_, seconds, [this, fn = std::move(fn)] {
        const Batch step(*this);
        fn();
    });
}

void MatchPresenter::record(const LogEntry &entry)
{
    state_.log.push_back(entry);
    note_log();
}

void MatchPresenter::pass(const QString &text) { messages_.pass(text); }

void MatchPresenter::say(const QString &text)
{
    // The player's own instructions and refusals stay until the player acts,
    // whatever the pace.
    held_result_.clear();
    view_.show_message(text);
}

void MatchPresenter::take_down_line()
{
    held_result_.clear();
    view_.hide_message();
}

void MatchPresenter::show_result(std::function<QString()> tell)
{
    const QString text = tell();
    view_.show_message(text);
    held_result_ = text;
    held_tell_ = std::move(tell);
    result_fresh_ = true;
    // If result 4 is followed by result 5 before its time is up, timer 4 finds 5 here and returns,
    // so the newer result gets its full time.
    const int seq = ++result_seq_;
    later(MESSAGE_LIFE, [this, seq] {
        if (seq != result_seq_) return;
        result_fresh_ = false;
        if (after_result_) std::exchange(after_result_, nullptr)();
    });
}

// Only the words change: the sequence number and the running timer stay, so the turn is held back
// no longer.
void MatchPresenter::retell_result()
{
    if (!result_up() || !held_tell_) return;
    held_result_ = held_tell_();
    view_.show_message(held_result_);
}

// There is one slot: a second call during the same wait replaces the first callback.
void MatchPresenter::after_result(std::function<void()> next)
{
    if (!result_fresh_) {
        next();
        return;
    }
    after_result_ = std::move(next);
}

bool MatchPresenter::player_acts()
{
    held_result_.clear();
    result_fresh_ = false;
    ++result_seq_;
    view_.mark_move(-1, -1, state_.ai_faction());
    if (!after_result_) return false;
    std::exchange(after_result_, nullptr)();
    return true;
}

bool MatchPresenter::result_up() const
{
    return !held_result_.isEmpty() && view_.message_visible() && view_.message_text() == held_result_;
}

void MatchPresenter::when_popups_closed(std::function<void()> next)
{
    // A step also queues when no popup is open but others still wait, which keeps them in order.
    if (!view_.popup_open() && after_popups_.empty()) {
        next();
        return;
    }
    after_popups_.push_back(std::move(next));
}

void MatchPresenter::popup_closed()
{
    // Each step may open another popup, so the view is asked again before the next one. The step
    // leaves the queue before it runs and may queue more.
    while (!after_popups_.empty() && !view_.popup_open()) {
        std::function<void()> next = std::move(after_popups_.front());
        after_popups_.erase(after_popups_.begin());
        next();
    }
}

void MatchPresenter::close_popups()
{
    view_.close_popups();
    popup_closed();
}

void MatchPresenter::forget_waits()
{
    after_popups_.clear();
    after_result_ = nullptr;
    held_result_.clear();
    result_fresh_ = false;
    ++result_seq_;
    view_.mark_move(-1, -1, state_.ai_faction());
}

void MatchPresenter::show_outcome(const Outcome &o)
{
    const bool players = o.side == state_.player_faction;
    if (o.fought) {
        view_.play_sound(SoundCue::COMBAT);
        view_.show_combat_popup(MatchTexts::combat_report(o));
    }
    if (o.awaits_unit_choice) {
        show_unit_select(state_.unit_choice);
        return;
    }
    const QString text = MatchTexts::outcome_message(o, players);
    if (!text.isEmpty()) {
        // The outcome is captured by copy, since the words may be made again after `o` is gone.
        if (players) show_result([o] { return MatchTexts::outcome_message(o, true); });
        else pass(text);
    }
    if (o.action.type == Action::MARCH) view_.play_sound(SoundCue::MARCH);
    if (o.action.type == Action::INFLUENCE)
        view_.play_sound(o.influenced ? SoundCue::INFLUENCE_SUCCESS : SoundCue::INFLUENCE_FAIL);
}

void MatchPresenter::show_unit_select(const UnitChoice &u)
{
    // The choice says what to do itself: the line before 确认 ("按「确认」进攻") is over.
    held_result_.clear();
    view_.hide_message();
    view_.show_unit_select(u.atk_idx, u.def_idx, u.total, u.atk_faction);
}
