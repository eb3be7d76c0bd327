/*
 * Puts the layers over the match screen and sends what the player answers on them to MatchInputs.
 * Layers that a later call must find again sit in QPointers, which turn null by themselves when
 * the object is destroyed. The event and combat popups are not stored: they are looked up in the
 * screen's overlay stack, so the stack alone decides whether one is open. Most wording is handed
 * over as callables on copied data, so that a layer can produce its text again after a change of
 * language.
 */
#include "screens/match_overlays.h"

#include <QCoreApplication>

#include "core/map_data.h"
#include "match/match_texts.h"
#include "match/match_view.h"
#include "match/save_games.h"
#include "screens/match_inputs.h"
#include "screens/title_panels.h"
#include "screens/title_texts.h"
#include "ui/overlay_combat_popup.h"
#include "ui/overlay_dice_roll.h"
#include "ui/overlay_event_popup.h"
#include "ui/overlay_settlement.h"
#include "ui/overlay_slot_panel.h"
#include "ui/overlay_toast.h"
#include "ui/overlay_unit_select.h"
#include "ui/settings_panel.h"

MatchOverlays::MatchOverlays(QWidget &screen, MatchInputs &inputs) : screen_(screen), inputs_(inputs) {}

void MatchOverlays::show_event_popup(const LogEntry &line, bool coup_card)
{
    // Both callables hold their own copy of the log entry, since the popup may ask for its text
    // long after the caller's reference has gone.
    watch_popup(new EventPopup(
        &screen_, line.round, [line] { return MatchTexts::event_popup_name(line); },
        [line] { return MatchTexts::event_popup_text(line); }, coup_card));
}

void MatchOverlays::show_combat_popup(const CombatReport &report) { watch_popup(new CombatPopup(&screen_, report)); }

void MatchOverlays::watch_popup(OverlayLayer *popup)
{
    // Queued: the match goes on after the closing press has been handled,
    // and never from inside the popup's own handler.
    QObject::connect(popup, &OverlayLayer::closed, &inputs_, &MatchInputs::popup_closed, Qt::QueuedConnection);
}

// Picks by type, so an open settings panel or unit choice does not count as a popup the match
// waits for.
QList<OverlayLayer *> MatchOverlays::open_popups() const
{
    QList<OverlayLayer *> open;
    for (OverlayLayer *l : OverlayLayer::stack_of(&screen_))
        if (qobject_cast<EventPopup *>(l) || qobject_cast<CombatPopup *>(l)) open << l;
    return open;
}

bool MatchOverlays::popup_open() const { return !open_popups().isEmpty(); }

void MatchOverlays::close_popups()
{
    // Walks a separate list, so closing a layer cannot disturb the loop even if the overlay stack
    // changes meanwhile.
    for (OverlayLayer *l : open_popups()) l->close_overlay();
}

void MatchOverlays::show_unit_select(int atk_idx, int def_idx, int total)
{
    close_unit_select();
    // Said again in a new language while the choice is open.
    const auto name = [](int i) {
        // Keeps the index rather than the name, so each call looks the name up afresh; without map
        // data it gives an empty string.
        return [i] { return MapData::exists() ? MapData::get_location_name(i) : QString(); };
    };
    unit_select_ = new UnitSelectDialog(&screen_, name(atk_idx), name(def_idx), total);
    QObject::connect(unit_select_, &UnitSelectDialog::confirmed, &inputs_, &MatchInputs::units);
}

void MatchOverlays::close_unit_select()
{
    if (unit_select_) unit_select_->close_overlay();
    unit_select_.clear();
}

void MatchOverlays::show_dice_roll(const RadioRollLine &line, const QColor &color)
{
    // An open roll is reused and only its line changes. A closed overlay may still exist as an
    // object, so a non-null pointer alone is not enough.
    if (!dice_roll_ || dice_roll_->is_closed()) dice_roll_ = new DiceRollOverlay(&screen_);
    dice_roll_->set_line([line] { return MatchTexts::radio_roll_line(line); }, color);
}

void MatchOverlays::hide_dice_roll()
{
    if (dice_roll_) dice_roll_->close_overlay();
    dice_roll_.clear();
}

void MatchOverlays::show_settlement(const SettlementInfo &info)
{
    auto *s = new SettlementOverlay(&screen_, info);
    QObject::connect(s, &SettlementOverlay::return_requested, &inputs_, &MatchInputs::settlement_return);
    QObject::connect(s, &SettlementOverlay::again_requested, &inputs_, &MatchInputs::play_again);
}

void MatchOverlays::show_slot_panel(const std::vector<int> &offered)
{
    close_slot_panel();
    QList<Wording> labels;
    // Labels follow the order of `offered`: {3, 1} gives the label of slot 3 first.
    for (int slot : offered) labels << Wording([slot] { return SaveGames::slot_label(slot); });
    slot_panel_ = new SlotPanel(&screen_, labels);
    QObject::connect(slot_panel_, &SlotPanel::slot_chosen, &inputs_, &MatchInputs::save_to);
}

void MatchOverlays::close_slot_panel()
{
    if (slot_panel_) slot_panel_->close_overlay();
    slot_panel_.clear();
}

void MatchOverlays::show_toast(const QString &text, bool held) { new Toast(&screen_, text, held); }

OverlayLayer *MatchOverlays::open_rules()
{
    if (!rules_ || rules_->is_closed())
        rules_ = new InfoPanel(
            &screen_, [] { return QCoreApplication::translate("MatchScreen", "游戏规则"); }, &TitleTexts::rules);
    return rules_;
}

SettingsPanel *MatchOverlays::open_settings()
{
    if (!settings_) settings_ = new SettingsPanel(&screen_);
    return settings_;
}

// Null until the first open_settings(), and again once that panel has been destroyed.
SettingsPanel *MatchOverlays::settings_panel() const { return settings_; }
