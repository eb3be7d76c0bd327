#pragma once

#include <QSet>
#include <QStringList>
#include <random>

#include "screens/game_window.h"

// A window whose quit starts the game over at the title, as a player who
// exits and launches again would.
class MonkeyWindow : public GameWindow {
    Q_OBJECT
public:
    void quit() override;
    int quits = 0;
};

// Seeded random input through the window's real widgets: clicks land where a
// player's would (on whatever is on top at that point, overlays included),
// keys go to the focused widget, and the virtual clock moves between events.
class Monkey {
public:
    Monkey(MonkeyWindow &window, unsigned seed);

    // One event, the clock, then the board checks; false once a rule broke.
    bool step();
    // A setup the screens and the match can start from, drawn at random.
    static void random_setup(std::mt19937 &rng);

    QStringList failures;
    QSet<int> screens_seen;
    int steps = 0;
    int match_steps = 0;    // steps that ended on the match screen
    int furthest_round = 0; // the latest round a match reached

private:
    void click_at(QPoint window_pos);
    void press_key();
    void check();
    int uniform(int n) { return int(rng_() % unsigned(n)); }

    MonkeyWindow &window_;
    std::mt19937 rng_;
};
