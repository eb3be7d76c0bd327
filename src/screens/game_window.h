#pragma once

#include <QPointer>
#include <QWidget>
#include <optional>

#include "core/match_state.h"
#include "core/settings.h"

#include "screens/screen_host.h"

// The one window. It holds exactly one screen, built when entered and
// discarded on leaving. F11 toggles fullscreen on every screen; size,
// position, maximised and fullscreen state are kept in the settings.
class GameWindow : public QWidget, public ScreenHost {
    Q_OBJECT
public:
    explicit GameWindow(QWidget *parent = nullptr);

    void switch_to(ScreenId id) override;
    void resume_match(const MatchState &saved) override;
    void quit() override;

    // Switches at once (tests, and the first screen).
    void enter(ScreenId id);
    QWidget *current_screen() const { return screen_; }
    ScreenId current_id() const { return current_id_; }

    static constexpr int DEFAULT_WIDTH = 1280;
    static constexpr int DEFAULT_HEIGHT = 720;
    // Shows the window as the player left it: the saved place while it still
    // fits a screen, maximised and fullscreen as saved.
    void show_as_saved();
    void toggle_fullscreen();
    // The normal place (the frame's corner, the inside's size) and the
    // maximised state, into the settings (on quitting).
    void save_placement();
    // Where the window opens: the saved rectangle when it lies wholly on one of
    // `screens` (available areas, the primary first), else 1280 x 720, or as
    // much of it as the primary one holds, centred on it.
    static QRect opening_rect(const std::optional<Settings::Placement> &saved, const QList<QRect> &screens);
    // The smallest the window may be on a screen of that ratio and free area.
    static QSize minimum_size_for(double device_pixel_ratio, QSize available);

signals:
    void screen_changed(ScreenId id);

protected:
    void resizeEvent(QResizeEvent *e) override;
    void moveEvent(QMoveEvent *e) override;
    void changeEvent(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // F1 on the setup screens (the title and the match open the rules themselves).
    void keyPressEvent(QKeyEvent *e) override;

private:
    QWidget *make_screen(ScreenId id);
    static void name_for_readers(QWidget *screen, ScreenId id);
    void apply_fullscreen(bool on);
    // The interface scale for the current size and setting, onto the screen's widgets.
    void update_ui_scale(bool force = false);
    // The display aids of the settings (colour-blind palette, high contrast,
    // larger text), applied to the open screen at once.
    void apply_display_aids();
    double scale_for_current_screen() const;
    void update_minimum_size();

    QPointer<QWidget> screen_;
    ScreenId current_id_ = ScreenId::Title;
    bool switch_pending_ = false;
    // The saved match the next match screen continues; none: a new match.
    std::optional<MatchState> resume_;
    // Leaving fullscreen goes back to the state it left.
    bool maximized_before_fullscreen_ = false;
    bool close_agreed_ = false;
    bool screens_watched_ = false;
    bool fit_frame_pending_ = false;
    QSize opened_size_;
    double ui_factor_ = 1.0;
    // Where the inside of the window lies within its frame (title bar, borders).
    QPoint frame_offset_;
    void note_frame();
};
