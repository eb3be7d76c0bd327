#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

#include "core/match_state.h"
#include "core/match_log.h"
#include "core/rules.h"
#include "match/match_view.h"
#include "match/message_line.h"

// The match's one route to the screen. Every part of the match tells the
// view through it: what a step changed reaches MatchView as one refresh at
// the step's end (Batch), a paced step runs as a step of its own (later),
// a line of the record is written and announced (record). It keeps the
// message line's two kinds of text (passing news, and the player's own
// prompts and results that stay until the player acts, a result holding
// the turn back for MESSAGE_LIFE), the popups the match waits on, and how
// an outcome is shown (its sounds, the combat popup, the unit choice, its
// message).
//
// Handed: the match's state (it writes only the record and the unit choice
// it shows), the view, and `context`, the match, which every wait belongs to.
class MatchPresenter {
public:
    MatchPresenter(MatchState &state, MatchView &view, QObject *context);

    // Changes reach the view in one refresh per step of the match: the
    // outermost handler or timer collects them and hands them on at its end.
    class Batch {
    public:
        explicit Batch(MatchPresenter &p) : p_(p) { ++p_.batch_depth_; }
        ~Batch()
        {
            if (--p_.batch_depth_ == 0) p_.flush();
        }
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        MatchPresenter &p_;
    };
    void note(const Changes &changes);
    void note_panels();
    void note_log();
    // Pacing::wait, with the callback as one step.
    void later(double seconds, std::function<void()> fn);
    // Adds a line to the match record and tells the view.
    void record(const LogEntry &entry);

    // Passing news on the message line: it goes after MessageLine::LIFE.
    void pass(const QString &text);
    MessageLine &messages() { return messages_; }
    // A line for the player that stays until the player acts.
    void say(const QString &text);
    // The line comes down now (the player's turn is over).
    void take_down_line();
    // The player's own result on the message line: it stays until the player
    // acts again, and the turn passes on only once it has been up MESSAGE_LIFE.
    // `tell` makes the words, so a change of language can say them again.
    void show_result(std::function<QString()> tell);
    // The player's result still up, said again in the language now in force.
    void retell_result();
    // Runs `next` now, or once the player's fresh result has been up long enough.
    void after_result(std::function<void()> next);
    // The player acts: the held result and the computer's marked move go.
    // True when that let a waiting turn pass on (the press does nothing more).
    bool player_acts();
    // A turn waiting to pass on after the player's result stays where it is.
    void keep_turn() { after_result_ = nullptr; }
    // The player's result on the line; "" for none.
    const QString &held_result() const { return held_result_; }
    // That result is still what the message line shows.
    bool result_up() const;

    // Runs `next` now, or once the player has closed every popup.
    void when_popups_closed(std::function<void()> next);
    void popup_closed();
    void close_popups();
    bool waiting_for_popup() const { return !after_popups_.empty(); }
    // A new or resumed match starts with nothing waiting.
    void forget_waits();

    // Sounds, popups and the message of an outcome.
    void show_outcome(const Outcome &o);
    void show_unit_select(const UnitChoice &u);

private:
    void flush();

    MatchState &state_;
    MatchView &view_;
    QObject *context_;
    MessageLine messages_;
    ViewUpdate pending_;
    int batch_depth_ = 0;
    std::vector<std::function<void()>> after_popups_;
    QString held_result_;       // the player's result on the message line; "" for none
    std::function<QString()> held_tell_; // its words, made again
    bool result_fresh_ = false; // up for less than MESSAGE_LIFE
    int result_seq_ = 0;
    std::function<void()> after_result_;
};
