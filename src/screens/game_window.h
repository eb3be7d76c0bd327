#pragma once

#include <QPointer>
#include <QWidget>

#include "screens/screen_host.h"

// The one window. It holds exactly one screen, built when entered and
// discarded on leaving.
class GameWindow : public QWidget, public ScreenHost {
    Q_OBJECT
public:
    explicit GameWindow(QWidget *parent = nullptr);

    void switch_to(ScreenId id) override;
    void quit() override;

    // Switches at once (tests, and the first screen).
    void enter(ScreenId id);
    QWidget *current_screen() const { return screen_; }
    ScreenId current_id() const { return current_id_; }

signals:
    void screen_changed(ScreenId id);

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    QWidget *make_screen(ScreenId id);

    QPointer<QWidget> screen_;
    ScreenId current_id_ = ScreenId::Title;
    bool switch_pending_ = false;
};
