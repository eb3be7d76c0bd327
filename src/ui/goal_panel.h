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
//
// Where the map has no empty spot for it (a small window with 大字体, or the
// longer English names) it folds to one line: each set's count, and a press,
// G, Enter or Space opens it whole over the map until pressed again, G or Esc.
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
    // The folded line: each set's count ("①0/2 ②已控制 …").
    QString summary() const;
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

    // Folded to its one line, a keyboard stop; unfolding closes it too.
    void set_folded(bool folded);
    bool folded() const { return folded_; }
    // Opened whole over the map, at the player's asking, from its fold.
    bool opened() const { return opened_; }
    void set_opened(bool opened);
    // G and Esc reach it from anywhere on `screen` (no overlay open).
    void take_keys_from(QWidget *screen);
    // The whole panel's lines shown whatever the fold, to measure it; false
    // shows what the fold shows again.
    void lay_out_as_whole(bool whole);

signals:
    // Opened or closed by the player: it wants placing anew.
    void opened_changed(bool opened);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void show_parts();

    const MatchState *state_ = nullptr;
    QLabel *heading_ = nullptr;
    RichLabel *summary_ = nullptr;
    std::vector<RichLabel *> sets_;
    QLabel *rule_ = nullptr;
    QLabel *close_hint_ = nullptr; // how to fold it again, while opened
    QWidget *screen_ = nullptr;
    bool folded_ = false;
    bool opened_ = false;
    bool brief_ = false;
};
