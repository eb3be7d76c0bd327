#include "screens/match_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <algorithm>

#include "map/map_renderer.h"
#include "match/match_controller.h"
#include "screens/match_display.h"
#include "screens/match_inputs.h"
#include "screens/match_overlays.h"
#include "ui/game_hud.h"
#include "ui/hud_buttons.h"
#include "ui/overlay_layer.h"

namespace {
// Pressed as the player would press it: visible, enabled, with its cue.
bool press_button(QAbstractButton *b)
{
    if (!b || !b->isVisible() || !b->isEnabled()) return false;
    b->click();
    return true;
}
}

MatchKeys::MatchKeys(QWidget &screen, MapRenderer &map, GameHud &hud, const MatchController &match,
                     MatchDisplay &display, MatchInputs &inputs, MatchOverlays &overlays,
                     std::function<bool(bool next)> move_focus)
    : screen_(screen), map_(map), hud_(hud), match_(match), display_(display), inputs_(inputs),
      overlays_(overlays), move_focus_(std::move(move_focus))
{
}

bool MatchKeys::press(const QKeyEvent &e)
{
    // Nothing beneath an open overlay answers a key, whatever holds the focus.
    if (!OverlayLayer::stack_of(&screen_).isEmpty()) return true;
    const int key = e.key();
    const bool ctrl = e.modifiers() & Qt::ControlModifier;
    if (key == Qt::Key_Escape) {
        // A selection is cancelled; with nothing to cancel, the settings open.
        if (match_.is_moving()) inputs_.cancel();
        else overlays_.open_settings();
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // The location the keyboard points at is picked first; then 确 认.
        if (const int node = display_.pointer(); node >= 0 && node != match_.pending_to()) {
            display_.point_at(-1);
            map_.press_location(node);
        } else {
            press_button(hud_.button(HudCommand::CONFIRM));
        }
    } else if (key >= Qt::Key_1 && key <= Qt::Key_4 && !ctrl) {
        const auto &cards = hud_.card_buttons();
        const size_t i = size_t(key - Qt::Key_1);
        if (i < cards.size()) press_button(cards[i]);
    } else if (key == Qt::Key_S && ctrl) {
        press_button(hud_.button(HudCommand::SAVE));
    } else if (key == Qt::Key_H && !ctrl) {
        // Greyed or hidden: the command all the same, and the match says why.
        if (match_.hint_refusal().isEmpty()) press_button(hud_.button(HudCommand::HINT));
        else inputs_.command(HudCommand::HINT);
    } else if (key == Qt::Key_Z && ctrl) {
        // Greyed: the command all the same, and the match says why.
        if (match_.undo_refusal().isEmpty()) press_button(hud_.button(HudCommand::UNDO));
        else inputs_.command(HudCommand::UNDO);
    } else if (key == Qt::Key_F1) {
        overlays_.open_rules();
    } else if (key == Qt::Key_Right || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Up) {
        const bool forward = key == Qt::Key_Right || key == Qt::Key_Down;
        if (!step(forward)) move_focus_(forward);
    } else {
        return false;
    }
    return true;
}

bool MatchKeys::tab(bool next)
{
    // An open overlay takes the keyboard back, should it have lost it. While
    // a selection is under way Tab steps through its choices; otherwise it
    // moves between the HUD's buttons.
    if (OverlayLayer *top = OverlayLayer::top_of(&screen_)) {
        top->setFocus(Qt::TabFocusReason);
        return true;
    }
    return step(next);
}

bool MatchKeys::step(bool forward)
{
    std::vector<int> choices = match_.selection_candidates();
    if (!match_.is_moving() || choices.empty()) return false;
    const auto &pos = map_.node_positions();
    if (pos.size() == size_t(MapData::LOCATION_COUNT)) {
        // Reading order: top to bottom, then left to right within a band.
        std::sort(choices.begin(), choices.end(), [&pos](int a, int b) {
            const QPointF pa = pos[size_t(a)], pb = pos[size_t(b)];
            if (std::abs(pa.y() - pb.y()) > MapRenderer::NODE_RADIUS) return pa.y() < pb.y();
            return pa.x() < pb.x();
        });
    }
    const auto at = std::find(choices.begin(), choices.end(), display_.pointer());
    int next;
    if (at == choices.end()) next = forward ? choices.front() : choices.back();
    else if (forward) next = at + 1 == choices.end() ? choices.front() : *(at + 1);
    else next = at == choices.begin() ? choices.back() : *(at - 1);
    // The keyboard is on the map now: Enter and Space are no longer a button's.
    // The screen takes the focus first, so the place's own focus comes after
    // it and is the one a screen reader hears.
    if (QWidget *f = QApplication::focusWidget(); f && screen_.isAncestorOf(f)) screen_.setFocus(Qt::OtherFocusReason);
    display_.point_at(next);
    return true;
}
