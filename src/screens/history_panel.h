#pragma once

#include "match/match_history.h"
#include "screens/title_panels.h"

class QLabel;
class QScrollArea;
class StyledButton;

// 战绩 on the title screen: totals by side and computer strength and by
// character, the winning streaks and the last 20 matches, newest first. Opens
// with the record read afresh (a damaged file is set aside then, and said so
// at the top). 清空战绩 asks first. The arrow and page keys scroll, Tab steps
// between the buttons, Esc closes.
class HistoryPanel : public TitlePanelLayer {
    Q_OBJECT
public:
    explicit HistoryPanel(QWidget *parent);

    QLabel *notice_label() const { return notice_; }
    StyledButton *clear_button() const { return clear_; }
    // The table of the last matches: one row of labels per match, below its heading row.
    QWidget *recent_table() const { return recent_; }
    const MatchHistory::Loaded &loaded() const { return loaded_; }

    // "胜 3 / 5 局", or "—" for none played.
    static QString tally_text(const MatchHistory::Tally &t);
    // How the match was decided: the coup's sets, the radio station's die, or
    // the government holding out; "—" for one left unfinished.
    static QString decided_text(const MatchHistory::Entry &e);

protected:
    void on_escape() override { close_overlay(); }
    void keyPressEvent(QKeyEvent *e) override;

private:
    void fill();
    void ask_clear();

    MatchHistory::Loaded loaded_;
    QLabel *notice_ = nullptr;
    QScrollArea *scroll_ = nullptr;
    QWidget *recent_ = nullptr;
    StyledButton *clear_ = nullptr;
};
