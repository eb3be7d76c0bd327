#pragma once

#include <vector>

#include "core/match_log.h"
#include "ui/framed_panel.h"

class QLabel;
class QTextBrowser;

// The match record (战报) on the HUD: a heading per round, one line per
// entry in the acting side's colour, scrolled so the newest line is in view.
class MatchLogPanel : public FramedPanel {
    Q_OBJECT
public:
    explicit MatchLogPanel(QWidget *parent = nullptr);

    void set_entries(const std::vector<LogEntry> &log);
    // The record as shown, one line per heading or entry (tests read it).
    QStringList lines() const { return lines_; }
    QTextBrowser *view() const { return view_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // Room for this many lines of the record, whatever the phase.
    static constexpr int MIN_LINES = 8;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Scrolled to the newest line, the top of the view at the start of a
    // line (room below the newest one, if need be), never mid-sentence.
    void open_at_newest();

    QTextBrowser *view_ = nullptr;
    QStringList lines_;
    bool follow_ = true; // the newest line is in view
    bool opening_ = false;
};
