#pragma once

#include <QPointer>
#include <vector>

#include "ui/overlay_layer.h"

class QGridLayout;
class QLabel;
class StyledButton;

// The player's preferences on one framed panel: volume and mute, the pace of
// the computer and of messages, fullscreen, the interface scale and the rules
// of new matches (完整规则 or 经典规则). Every
// choice goes straight into Settings and takes effect at once; the panel
// follows Settings too (F11 while it is open moves its fullscreen row).
// "关闭" or Esc closes it.
class Settings;

class SettingsPanel : public OverlayLayer {
    Q_OBJECT
public:
    static constexpr int DRAW_ORDER = 15;
    static constexpr double DIM = 0.75;
    static constexpr int VOLUME_STEP = 10;

    explicit SettingsPanel(QWidget *parent);

    // One row: a label on the left, `controls` on the right, in order. Rows of
    // later preferences (the difficulty) are added this way, before "关闭".
    void add_row(const QString &label, const std::vector<QWidget *> &controls);
    // The row's buttons, by text ("正常", "125%", "开" ...); `row` is its label.
    StyledButton *choice(const QString &row, const QString &text) const;
    QLabel *volume_label() const { return volume_label_; }
    StyledButton *close_button() const { return close_; }

protected:
    void on_escape() override { close_overlay(); }

private:
    struct Choice {
        QString row;
        QString text;
        StyledButton *button;
        std::function<bool()> is_current;
    };
    StyledButton *make_choice(const QString &row, const QString &text, std::function<void()> pick,
                              std::function<bool()> is_current);
    // A choice that acts on the settings service; without it (a tool's window)
    // it changes nothing and is never current.
    StyledButton *option(const QString &row, const QString &text, std::function<void(Settings &)> pick,
                         std::function<bool(const Settings &)> is_current);
    void add_sound_rows();
    void add_speed_row();
    void add_display_rows();
    void add_match_rows();
    void refresh();
    // Says every row and choice again in the language now in effect.
    void retranslate();

    QGridLayout *rows_ = nullptr;
    Settings *settings_ = nullptr;
    QLabel *volume_label_ = nullptr;
    StyledButton *close_ = nullptr;
    std::vector<Choice> choices_;
    std::vector<std::pair<QString, QLabel *>> row_labels_;
};
