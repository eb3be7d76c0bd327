#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

#include "screens/history_panel.h"
#include "screens/title_panels.h"
#include "ui/settings_panel.h"

class ScreenHost;
class QLabel;
class StyledButton;

// The menu the program opens on.
class TitleScreen : public QWidget {
    Q_OBJECT
public:
    explicit TitleScreen(ScreenHost &host, QWidget *parent = nullptr);

    // Menu text colours.
    static inline const QColor MENU_TEXT = QColor::fromRgbF(1, 0.92f, 0.7f);
    static inline const QColor MENU_TEXT_HOVER = QColor::fromRgbF(1, 0.84f, 0);

    InfoPanel *info_panel() const { return info_; }
    LoadSlotList *load_list() const { return load_list_; }
    SettingsPanel *settings_panel() const { return settings_; }
    HistoryPanel *history_panel() const { return history_; }
    static QString _get_save_path(int slot);

    // What 继续游戏 and a press on a load list's line do, for the command
    // line's --continue and --load. False, with a warning, when the save
    // cannot be used; the title then stays.
    bool continue_latest();
    bool load_slot(int slot);
    // 开始游戏 offers the tutorial first: before the first match ever, until answered.
    static bool tutorial_due();

protected:
    bool event(QEvent *e) override;
    void paintEvent(QPaintEvent *) override;
    // F1 opens the rules; the arrows move between the menu's buttons.
    void keyPressEvent(QKeyEvent *e) override;
    void resizeEvent(QResizeEvent *) override;

private:
    void _build_ui();
    // `source`: the label untranslated (QT_TR_NOOP), said again on every change of language.
    StyledButton *_make_menu_button(const char *source, std::function<void()> callback, int width = 320);
    void _on_start_pressed();
    void _on_tutorial_pressed();
    void _on_rules_pressed();
    void _on_load_pressed();
    void _on_history_pressed();
    void _on_settings_pressed();
    void _on_disclaimer_pressed();
    void _on_exit_pressed();
    void _show_info(Wording title_text, Wording content);
    void _show_load_slots();
    // Asks, then deletes and rebuilds the list.
    void _delete_save_slot(int slot);
    void _do_delete_slot(int slot);
    // A new match with the slot's setup, or (resume) its match continued.
    bool _load_slot(int slot, bool resume);
    // "继续游戏": the most recent save that holds a match.
    void _on_continue_pressed();
    // A window shorter than the menu at full size: smaller title, lower
    // buttons and gaps, in proportion to what is missing.
    void _fit_menu();

    ScreenHost &host_;
    QPixmap background_;
    bool awaiting_background_ = false;
    QWidget *version_ = nullptr;
    QLabel *title_ = nullptr;
    std::vector<StyledButton *> menu_buttons_;
    double menu_squeeze_ = 0.0;
    double menu_text_ = 1.0;
    QPointer<InfoPanel> info_;
    QPointer<LoadSlotList> load_list_;
    QPointer<SettingsPanel> settings_;
    QPointer<HistoryPanel> history_;
};
