/*
 * Declares the screen widget and its state: a unit total, the units left to place, and a count for
 * each of the three entry points. The counts, the minus and plus buttons and the entry labels sit
 * in parallel arrays, so one index from 0 to 2 names the same entry point in all of them. The read
 * accessors hand out plain pointers, which are null until the widgets are created.
 */
#pragma once

#include <QWidget>
#include <array>

class ScreenHost;
class CoupMapPreview;
class FramedPanel;
class QLabel;
class StyledButton;

// A coup player spreads the starting units over the three entry points.
class CoupPlacementScreen : public QWidget {
    Q_OBJECT
public:
    explicit CoupPlacementScreen(ScreenHost &host, QWidget *parent = nullptr);

    int total_units() const { return total_units_; }
    int remaining() const { return remaining_; }
    const std::array<int, 3> &placed() const { return placed_; }
    CoupMapPreview *map_preview() const { return preview_; }
    // The index must be 0, 1 or 2, since the array access does not check it.
    StyledButton *minus_button(int i) const { return minus_buttons_[size_t(i)]; }
    StyledButton *plus_button(int i) const { return plus_buttons_[size_t(i)]; }
    QLabel *entry_label(int i) const { return entry_labels_[size_t(i)]; }
    QLabel *remaining_label() const { return remaining_label_; }
    StyledButton *confirm_button() const { return confirm_btn_; }

protected:
    void resizeEvent(QResizeEvent *) override;

private:
    void _setup_initial_units();
    void _build_ui();
    QWidget *_make_entry_control(int index);
    void _adjust_units(int index, int delta);
    void say(const QString &text);
    void _update_remaining_label();
    void _update_confirm_style();
    void _update_buttons();
    void _layout();
    void _on_confirm();

    ScreenHost &host_;
    // The defaults agree with each other: nothing placed and 10 remaining add up to a total of 10.
    int total_units_ = 10;
    std::array<int, 3> placed_{};
    int remaining_ = 10;
    CoupMapPreview *preview_ = nullptr;
    FramedPanel *top_bar_ = nullptr;
    FramedPanel *bottom_panel_ = nullptr;
    std::array<QLabel *, 3> entry_labels_{};
    std::array<StyledButton *, 3> minus_buttons_{};
    std::array<StyledButton *, 3> plus_buttons_{};
    QLabel *remaining_label_ = nullptr;
    QLabel *title_label_ = nullptr;
    StyledButton *confirm_btn_ = nullptr;
};
