// The match screen's overlays: each a layer over the whole screen, stacked by
// its draw order above the HUD.
#include "core/map_data.h"
#include "match/match_controller.h"
#include "match/match_history.h"
#include "screens/match_screen.h"
#include "ui/overlay_combat_popup.h"
#include "ui/overlay_dice_roll.h"
#include "ui/overlay_event_popup.h"
#include "ui/overlay_settlement.h"
#include "ui/overlay_slot_panel.h"
#include "ui/overlay_toast.h"
#include "ui/overlay_unit_select.h"

// The name and text arrive as finished strings; the popup goes through watch_popup(), so that
// closing it reaches the controller.
void MatchScreen::show_event_popup(int round, const QString &name, const QString &desc, bool coup_card)
{
    watch_popup(new EventPopup(this, round, name, desc, coup_card));
}

void MatchScreen::show_combat_popup(const CombatReport &report) { watch_popup(new CombatPopup(this, report)); }

void MatchScreen::watch_popup(OverlayLayer *popup)
{
    // Queued: the match goes on after the closing press has been handled,
    // and never from inside the popup's own handler.
    connect(popup, &OverlayLayer::closed, controller_.get(), &MatchController::popup_closed,
            Qt::QueuedConnection);
}

// Reads the live overlay stack and keeps only event and combat popups; other layers, such as the
// slot panel, do not hold the match up.
QList<OverlayLayer *> MatchScreen::open_popups() const
{
    QList<OverlayLayer *> open;
    for (OverlayLayer *l : OverlayLayer::stack_of(this))
        if (qobject_cast<EventPopup *>(l) || qobject_cast<CombatPopup *>(l)) open << l;
    return open;
}

bool MatchScreen::popup_open() const { return !open_popups().isEmpty(); }

void MatchScreen::close_popups()
{
    // The list is a copy, so the loop stays valid while its layers close.
    for (OverlayLayer *l : open_popups()) l->close_overlay();
}

void MatchScreen::show_unit_select(int atk_idx, int def_idx, int total, Faction atk_faction)
{
    Q_UNUSED(atk_faction);
    close_unit_select();
    // Turns a location index into its name, or into an empty string when no map data is loaded.
    const auto name = [](int i) { return MapData::exists() ? MapData::get_location_name(i) : QString(); };
    unit_select_ = new UnitSelectDialog(this, name(atk_idx), name(def_idx), total);
    // The controller is the receiver, so Qt drops the connection when the controller is destroyed.
    connect(unit_select_, &UnitSelectDialog::confirmed, controller_.get(), &MatchController::choose_units);
}

void MatchScreen::close_unit_select()
{
    if (unit_select_) unit_select_->close_overlay();
    // Cleared at once, because the closed dialog may live on for a while and must not be taken for
    // an open one.
    unit_select_.clear();
}

void MatchScreen::show_dice_roll(const QString &line, const QColor &color)
{
    // Successive rolls share one overlay while it is open; a new one is made only after it was
    // closed or destroyed.
    if (!dice_roll_ || dice_roll_->is_closed()) dice_roll_ = new DiceRollOverlay(this);
    dice_roll_->set_line(line, color);
}

void MatchScreen::hide_dice_roll()
{
    if (dice_roll_) dice_roll_->close_overlay();
    dice_roll_.clear();
}

void MatchScreen::show_settlement(const SettlementInfo &info)
{
    // The finished match is recorded before the overlay offers its two ways out.
    MatchHistory::record(controller_->state());
    auto *s = new SettlementOverlay(this, info);
    connect(s, &SettlementOverlay::return_requested, controller_.get(), &MatchController::settlement_return);
    connect(s, &SettlementOverlay::again_requested, controller_.get(), &MatchController::play_again);
}

void MatchScreen::show_slot_panel(const QStringList &labels)
{
    close_slot_panel();
    slot_panel_ = new SlotPanel(this, labels);
    // The choice comes to the screen and not straight to the controller, because _on_slot_chosen()
    // asks first when the slot already holds a save.
    connect(slot_panel_, &SlotPanel::slot_chosen, this, &MatchScreen::_on_slot_chosen);
}

void MatchScreen::close_slot_panel()
{
    if (slot_panel_) slot_panel_->close_overlay();
    slot_panel_.clear();
}

void MatchScreen::show_toast(const QString &text) { new Toast(this, text); }
