#pragma once

#include <QCoreApplication>
#include <QString>
#include <vector>

#include "core/action.h"
#include "match/hud_command.h"

struct MatchState;
struct MatchSetup;

// What a step of the tutorial points at on the screen.
struct TutorialMark {
    enum Kind {
        POPUP_BUTTON, // the open popup's 继续, or the open question's yes
        HAND_CARD,    // index: the card's place in the hand
        COMMAND,      // command: a HUD button
        PLACE,        // index: a location on the map
        MESSAGE,      // the message line (the duel's result)
        PREVIEW,      // the attack's odds, shown before 确认
        GOAL_PANEL,
        MATCH_LOG,    // the 战报
    };
    Kind kind = PLACE;
    int index = -1;
    HudCommand command = HudCommand::CONFIRM;
    bool operator==(const TutorialMark &) const = default;
};

// 教程: a real match on a fixed setup, taught one short step at a time in the
// order the match brings them. Each step names one thing to do; it ends when
// the match shows that thing done (its record, its step), never on a click,
// except the one step that only asks the player to read. 跳过 moves on to the
// next step, end() stops the tutorial; the match goes on either way.
class Tutorial {
    Q_DECLARE_TR_FUNCTIONS(Tutorial)

public:
    enum Step { EVENT, CARD, MARCH, ATTACK, INFLUENCE, GOALS, END_TURN, COMPUTER_TURN, DONE };
    static constexpr int STEP_COUNT = DONE;

    // The fixed match: the coup (瓦西里·奥列什科) against the easy computer's
    // government (彼得·斯塔罗夫), full rules, 强行军 in the first round.
    static void write_setup(MatchSetup &setup);
    // Queues the draws of the two shuffles so that the decks come out as
    // COUP_DECK and GOVERNMENT_DECK; right before the match deals them.
    static void queue_deal();
    // Top first: the coup's first hand is 5, 4, 3 and the government's 2, 2, 2,
    // so the player moves first whatever card it plays.
    static const std::vector<int> COUP_DECK;
    static const std::vector<int> GOVERNMENT_DECK;
    // The draws that turn `from` into `to` by RandomService::shuffle.
    static std::vector<int> shuffle_draws(std::vector<int> from, const std::vector<int> &to);

    // What the screen shows besides the match: a popup the match waits for,
    // the question before a turn ends with points left.
    struct Screen {
        bool popup_open = false;
        bool asking = false;
    };

    Step step() const { return step_; }
    bool running() const { return step_ != DONE; }
    // The step asks only for reading: 知道了 ends it.
    bool reading() const { return step_ == GOALS; }
    // The match changed: moves on past every step now done. True when the step changed.
    bool observe(const MatchState &s, const Screen &screen);
    // 知道了 on a reading step.
    void acknowledge(const MatchState &s, const Screen &screen);
    // 跳过: the next step, whatever this one's task.
    void skip(const MatchState &s, const Screen &screen);
    // Esc: no more steps. The lesson's dice go with it.
    void end();

    // "教程 3/8 · 行军"
    QString title() const;
    // The step's words: at most two lines, the second naming the rules' section.
    QString text() const;
    static QString text(Step step);
    // The section of the rules (F1) a step names.
    static QString section(Step step);
    // Where to look now: the control or the place of the step's task, as far
    // as the match has come (the command, then the origin, then the target).
    std::vector<TutorialMark> marks(const MatchState &s, const Screen &screen) const;
    // The move the pointer suggests for the step's command: a legal one,
    // the lesson's own while it is. From `origin` when one is picked.
    static Action suggestion(const MatchState &s, Action::Type type, int origin = -1);

    // The dice the lesson needs now (a won attack, a won influence), and the
    // random service's queue kept to hold them, or nothing of ours.
    std::vector<int> lesson_dice(const MatchState &s) const;
    void keep_dice(const MatchState &s);

private:
    void begin(Step step, const MatchState &s);
    bool done(const MatchState &s, const Screen &screen) const;
    // The duel's line names the side that moves first: ANYONE for it.
    enum Who { PLAYER, COMPUTER, ANYONE };
    bool logged_since_mark(const MatchState &s, int kind, Who who) const;
    void drop_dice();

    Step step_ = EVENT;
    size_t mark_ = 0;     // the record's length when the step began
    int mark_round_ = 1;  // the round it began in
    std::vector<int> queued_; // the dice we left in the random service's queue
};
