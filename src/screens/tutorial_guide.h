#pragma once

#include <QObject>
#include <QRect>
#include <vector>

#include "match/tutorial.h"

class MatchScreen;
class ScreenHost;
class TutorialPanel;
class TutorialPointer;

// Runs the tutorial on a match screen: it reads the match after each of its
// steps (the screen's refresh, an input handled, a popup opened or closed),
// moves the tutorial on, and shows the step's panel and pointer where they
// cover neither what they point at nor, as far as the map allows, any place.
//
// Keys, when no popup or panel holds the keyboard: N is 跳过; Enter is
// 知道了 on a step that asks for reading while no selection is under way;
// Esc ends the tutorial once nothing else takes it (an open drawer closes
// first, an unconfirmed selection is cancelled first, as in every match).
class TutorialGuide : public QObject {
    Q_OBJECT
public:
    // A match screen that plays the tutorial: the fixed setup written into
    // the setup record and the deal queued; its match starts when shown.
    static MatchScreen *make_screen(ScreenHost &host);
    // The guide running on `screen`; nullptr for an ordinary match.
    static TutorialGuide *of(const MatchScreen *screen);

    explicit TutorialGuide(MatchScreen &screen);

    const Tutorial &tutorial() const { return tutorial_; }
    TutorialPanel *panel() const { return panel_; }
    TutorialPointer *pointer() const { return pointer_; }
    // What the step points at, in the screen's coordinates.
    std::vector<QRect> target_rects() const;

    // Reads the match again now.
    void sync();
    void skip();
    void acknowledge();
    void end();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Tutorial::Screen facts() const;
    // The mark's widget or place, in the screen's coordinates; empty when not in sight.
    QRect rect_of(const TutorialMark &mark, bool *round) const;
    bool points_into_overlay() const;
    void show_state();
    void place_panel(const std::vector<QRect> &targets, bool above_overlays);
    void restack(bool above_overlays);
    void sync_later();
    void close_finished();
    bool key(int key, Qt::KeyboardModifiers mods);

    MatchScreen &screen_;
    Tutorial tutorial_;
    TutorialPanel *panel_ = nullptr;
    TutorialPointer *pointer_ = nullptr;
    int shown_step_ = -1;        // the step the panel shows; -1 before the first
    bool finished_closed_ = false; // the closing words were put away
    size_t finished_at_ = 0;     // the record's length when the tutorial ended
    bool sync_queued_ = false;
};
