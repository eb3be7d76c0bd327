#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "core/match_state.h"
#include "match/match_view.h"
#include "screens/screen_host.h"

class MapRenderer;
class GameHud;
class MatchController;
class OverlayLayer;
class SettingsPanel;
class PreviewPanel;
class MatchLayout;
class MatchDisplay;
class MatchConfirms;
class MatchInputs;
class MatchOverlays;
class MatchKeys;

// The screen a match is played on: the map view at the bottom, the HUD over it
// (draw order 1) and the overlays above (10 to 16). It owns the match's
// controller and is its view, handing each part of that to the class whose
// job it is:
//   MatchLayout    where the map, the HUD and the preview stand
//   MatchDisplay   the match as the map and the HUD show it
//   MatchOverlays  the layers over the screen and their stacking
//   MatchKeys      the keys and the commands they are bound to
//   MatchConfirms  the questions before something is lost
//   MatchInputs    the player's inputs, handed to the match
// The match starts when the screen is first shown, so the map fit and the HUD
// layout see the window's real size.
class MatchScreen : public QWidget, public MatchView {
    Q_OBJECT
public:
    static constexpr int HUD_DRAW_ORDER = 1;

    // With `resume`, the screen continues that saved match; else it starts one
    // from the setup record.
    explicit MatchScreen(ScreenHost &host, std::optional<MatchState> resume = std::nullopt, QWidget *parent = nullptr);

    ~MatchScreen() override;

    MapRenderer *map_renderer() const { return map_; }
    GameHud *game_hud() const { return hud_; }
    MatchController *controller() const { return controller_.get(); }
    bool started() const { return started_; }
    // The settings panel over the match (the HUD's 设置; Esc may open it too).
    // Returns the open panel.
    SettingsPanel *open_settings();
    SettingsPanel *settings_panel() const;

    // Closing the window mid-match: writes the autosave and returns false, so
    // the window closes at once. Only when the autosave fails and there are
    // actions since the last save does it ask first and return true; `close`
    // runs once the player agrees.
    bool ask_before_closing(std::function<void()> close);

    // MatchView
    void show_message(const QString &text) override;
    void mark_refused(int index) override;
    void show_command(int action_type) override;
    void hide_message() override;
    QString message_text() const override;
    bool message_visible() const override;
    void show_hand(const std::vector<int> &hand) override;
    void hide_hand() override;
    void show_confirm_button(bool visible) override;
    void show_characters(const QString &p_name, const QString &p_title, const QString &p_desc, Faction p_faction,
                         const QString &a_name, const QString &a_title, const QString &a_desc) override;
    void update_event_log(const QString &bbcode) override;
    void refresh(const ViewUpdate &what) override;
    void clear_highlights() override;
    void set_reachable(const std::vector<int> &nodes) override;
    void set_pending_target(int index) override;
    void show_preview(const QString &bbcode) override;
    void show_event_popup(const LogEntry &line, bool coup_card) override;
    void show_combat_popup(const CombatReport &report) override;
    bool popup_open() const override;
    bool shows_standing() const override;
    void close_popups() override;
    void mark_move(int from, int to, Faction side) override;
    void show_unit_select(int atk_idx, int def_idx, int total, Faction atk_faction) override;
    void close_unit_select() override;
    void show_dice_roll(const RadioRollLine &line, const QColor &color) override;
    void hide_dice_roll() override;
    void show_settlement(const SettlementInfo &info) override;
    void show_slot_panel(const std::vector<int> &offered) override;
    void close_slot_panel() override;
    void show_toast(const QString &text, bool held = false) override;
    void play_sound(SoundCue cue) override;
    void return_to_menu() override;
    void start_new_match() override;

    // The rules text over the match (F1).
    OverlayLayer *open_rules();
    // The location the keyboard points at in the selection under way; -1 for none.
    int keyboard_node() const;
    PreviewPanel *preview_panel() const { return preview_; }

signals:
    // The match changed and the screen has drawn it: once for each step of the match.
    void refreshed();

protected:
    void showEvent(QShowEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool focusNextPrevChild(bool next) override;

private:
    void start_match();

    ScreenHost &host_;
    std::optional<MatchState> resume_;
    MapRenderer *map_ = nullptr;
    GameHud *hud_ = nullptr;
    PreviewPanel *preview_ = nullptr;
    std::unique_ptr<MatchController> controller_;
    std::unique_ptr<MatchLayout> layout_;
    std::unique_ptr<MatchDisplay> display_;
    std::unique_ptr<MatchConfirms> confirms_;
    std::unique_ptr<MatchInputs> inputs_;
    std::unique_ptr<MatchOverlays> overlays_;
    std::unique_ptr<MatchKeys> keys_;
    bool started_ = false;
    bool leaving_ = false;
};
