#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <vector>

#include "core/faction.h"

class DiceRollOverlay;
class MatchInputs;
class OverlayLayer;
class QWidget;
class SettingsPanel;
class SlotPanel;
class UnitSelectDialog;
struct CombatReport;
struct LogEntry;
struct RadioRollLine;
struct SettlementInfo;

// The layers over the match screen, each over the whole of it and stacked by
// its draw order above the HUD: the event and combat popups the match waits
// for, the unit choice, the radio station's roll, the settlement, the save
// offered, the toast, the rules and the settings. What the player answers on
// them goes to the match through MatchInputs.
class MatchOverlays {
public:
    MatchOverlays(QWidget &screen, MatchInputs &inputs);

    // Each popup and panel is made from what it shows, and says it again
    // after a change of language.
    void show_event_popup(const LogEntry &line, bool coup_card);
    void show_combat_popup(const CombatReport &report);
    // Whether an event or combat popup is open.
    bool popup_open() const;
    void close_popups();
    void show_unit_select(int atk_idx, int def_idx, int total);
    void close_unit_select();
    void show_dice_roll(const RadioRollLine &line, const QColor &color);
    void hide_dice_roll();
    void show_settlement(const SettlementInfo &info);
    void show_slot_panel(const std::vector<int> &offered);
    void close_slot_panel();
    void show_toast(const QString &text, bool held);
    // The rules text (F1); the open one when it is up.
    OverlayLayer *open_rules();
    // One settings panel at a time: a second request (the button, then Esc)
    // finds the open one.
    SettingsPanel *open_settings();
    SettingsPanel *settings_panel() const;

private:
    // The event and combat popups the match waits for.
    void watch_popup(OverlayLayer *popup);
    QList<OverlayLayer *> open_popups() const;

    QWidget &screen_;
    MatchInputs &inputs_;
    QPointer<UnitSelectDialog> unit_select_;
    QPointer<DiceRollOverlay> dice_roll_;
    QPointer<SlotPanel> slot_panel_;
    QPointer<SettingsPanel> settings_;
    QPointer<OverlayLayer> rules_;
};
