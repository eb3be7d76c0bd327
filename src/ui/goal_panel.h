#pragma once

#include <QStringList>
#include <vector>

#include "ui/framed_panel.h"

struct MatchState;
class QLabel;
class RichLabel;

// What the match is played for, always in view: the coup's three victory
// sets, each place marked held or not by the coup right now, and how the end
// of the ninth round is decided. It reads the match it is handed and shows
// only; a press goes on to the map beneath.
class GoalPanel : public FramedPanel {
    Q_OBJECT
public:
    static constexpr int WIDTH = 540;

    explicit GoalPanel(QWidget *parent = nullptr);

    void set_state(const MatchState *state);
    // Reads the match again (a location changed).
    void refresh();

    // One line per victory set, as the player reads it.
    QStringList set_lines() const;
    // "①" .. "③": the sets' marks, here, on the map's tooltips and nowhere else spelt.
    static QString set_mark(int set);
    // How the match ends after the last round.
    static QString end_rule();
    // Brief: the sets alone, without the end rule's line (F1 has it), for a
    // map too full to hold the whole panel anywhere.
    void set_brief(bool brief);
    // The width below which a set's line would be cut.
    int narrowest_width() const;
    bool brief() const;

private:
    const MatchState *state_ = nullptr;
    std::vector<RichLabel *> sets_;
    QLabel *rule_ = nullptr;
};
