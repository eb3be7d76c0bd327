#include "screens/match_screen.h"

#include <QKeyEvent>
#include <QResizeEvent>

#include "core/game_settings.h"
#include "core/language.h"
#include "map/map_renderer.h"
#include "match/match_controller.h"
#include "match/match_history.h"
#include "screens/match_confirms.h"
#include "screens/match_display.h"
#include "screens/match_inputs.h"
#include "screens/match_keys.h"
#include "screens/match_layout.h"
#include "screens/match_overlays.h"
#include "ui/game_hud.h"
#include "ui/preview_panel.h"
#include "ui/ui_scale.h"

MatchScreen::MatchScreen(ScreenHost &host, std::optional<MatchState> resume, QWidget *parent)
    : QWidget(parent), host_(host), resume_(std::move(resume))
{
    // Below 1280 x 720 the HUD narrows and folds its long texts into drawers,
    // keeping the text at 1.0 down to 1024 x 600.
    UiScale::set_smallest_layout(this, QSize(UiScale::SMALLEST_WIDTH, UiScale::SMALLEST_HEIGHT));
    map_ = new MapRenderer(this);
    hud_ = new GameHud(this);
    hud_->setProperty("draw_order", HUD_DRAW_ORDER);
    map_->set_button_area(hud_);
    // Above the HUD, below every popup.
    preview_ = new PreviewPanel(this);
    preview_->setProperty("draw_order", HUD_DRAW_ORDER);
    controller_ = std::make_unique<MatchController>(*this, GameSettings::instance());
    // The views draw the controller's match, read only; refresh() says what changed.
    map_->set_state(&controller_->state());
    hud_->set_state(&controller_->state());

    MatchController &match = *controller_;
    layout_ = std::make_unique<MatchLayout>(*this, *map_, *hud_, *preview_, match);
    display_ = std::make_unique<MatchDisplay>(*map_, *hud_, *preview_, match, *layout_);
    confirms_ = std::make_unique<MatchConfirms>(*this, match);
    inputs_ = std::make_unique<MatchInputs>(match, *confirms_, *display_, *map_, *hud_);
    overlays_ = std::make_unique<MatchOverlays>(*this, *inputs_);
    keys_ = std::make_unique<MatchKeys>(*this, *map_, *hud_, match, *display_, *inputs_, *overlays_,
                                        [this](bool next) { return QWidget::focusNextPrevChild(next); });
    connect(hud_, &GameHud::settings_requested, this, &MatchScreen::open_settings);
    // A change of language (设置 → 语言, mid-match) says the match again in the new one.
    connect(&Language::notifier(), &Language::Notifier::changed, this, [this] {
        if (!started_) return;
        controller_->retell();
        map_->update();
        // The places' names, and the goal panel's lines, have new lengths:
        // the panels over the map find their spots anew.
        layout_->keep_message_clear();
    });
}

MatchScreen::~MatchScreen()
{
    // Left by any way (the menu, 再来一局, closing the window): the record
    // counts the match once, finished or not.
    if (started_) MatchHistory::record(controller_->state());
    // The controller goes first: its waits are abandoned and nothing it does
    // can reach the widgets being torn down.
    controller_.reset();
}

void MatchScreen::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (!started_) start_match();
}

void MatchScreen::start_match()
{
    started_ = true;
    layout_->fit();
    controller_->autosave_each_round = true;
    if (resume_) controller_->resume(*std::exchange(resume_, std::nullopt));
    else controller_->start();
}

void MatchScreen::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    layout_->fit();
    layout_->keep_message_clear();
}

void MatchScreen::keyPressEvent(QKeyEvent *e)
{
    // No key acts before the match has started.
    if (!started_ || keys_->press(*e)) e->accept();
    else QWidget::keyPressEvent(e);
}

bool MatchScreen::focusNextPrevChild(bool next) { return keys_->tab(next) || QWidget::focusNextPrevChild(next); }

bool MatchScreen::ask_before_closing(std::function<void()> close)
{
    if (leaving_) return false;
    return confirms_->ask_before_closing(std::move(close));
}

SettingsPanel *MatchScreen::open_settings() { return overlays_->open_settings(); }
SettingsPanel *MatchScreen::settings_panel() const { return overlays_->settings_panel(); }
OverlayLayer *MatchScreen::open_rules() { return overlays_->open_rules(); }
int MatchScreen::keyboard_node() const { return display_->pointer(); }

void MatchScreen::return_to_menu()
{
    if (leaving_) return; // the switch is already on its way
    leaving_ = true;
    host_.switch_to(ScreenId::Title);
}

void MatchScreen::start_new_match()
{
    // A fresh match screen: everything of this one goes with it.
    if (leaving_) return;
    leaving_ = true;
    host_.switch_to(ScreenId::Match);
}
