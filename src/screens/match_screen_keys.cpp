// The match screen's keyboard. Keys reach it when nothing above takes them:
// an open overlay keeps every key to itself, and a focused button takes
// Space and Enter.
#include <QApplication>
#include <QKeyEvent>
#include <algorithm>

#include "map/map_renderer.h"
#include "match/match_controller.h"
#include "screens/match_screen.h"
#include "screens/title_panels.h"
#include "screens/title_texts.h"
#include "ui/game_hud.h"
#include "ui/hud_buttons.h"
#include "ui/settings_panel.h"

namespace {
// Pressed as the player would press it: visible, enabled, with its cue.
bool press(QAbstractButton *b)
{
    if (!b || !b->isVisible() || !b->isEnabled()) return false;
    b->click();
    return true;
}
}

OverlayLayer *MatchScreen::open_rules()
{
    if (!rules_ || rules_->is_closed()) rules_ = new InfoPanel(this, QStringLiteral("游戏规则"), TitleTexts::rules());
    return rules_;
}

void MatchScreen::set_keyboard_node(int index)
{
    key_node_ = index;
    map_->set_focused_node(index);
}

bool MatchScreen::step_selection(bool forward)
{
    std::vector<int> choices = controller_->selection_candidates();
    if (!controller_->is_moving() || choices.empty()) return false;
    const auto &pos = map_->node_positions();
    if (pos.size() == size_t(MapData::LOCATION_COUNT)) {
        // Reading order: top to bottom, then left to right within a band.
        std::sort(choices.begin(), choices.end(), [&pos](int a, int b) {
            const QPointF pa = pos[size_t(a)], pb = pos[size_t(b)];
            if (std::abs(pa.y() - pb.y()) > MapRenderer::NODE_RADIUS) return pa.y() < pb.y();
            return pa.x() < pb.x();
        });
    }
    const auto at = std::find(choices.begin(), choices.end(), key_node_);
    int next;
    if (at == choices.end()) next = forward ? choices.front() : choices.back();
    else if (forward) next = at + 1 == choices.end() ? choices.front() : *(at + 1);
    else next = at == choices.begin() ? choices.back() : *(at - 1);
    set_keyboard_node(next);
    // The keyboard is on the map now: Enter and Space are no longer a button's.
    if (QWidget *f = QApplication::focusWidget(); f && isAncestorOf(f)) setFocus(Qt::OtherFocusReason);
    return true;
}

bool MatchScreen::focusNextPrevChild(bool next)
{
    // An open overlay takes the keyboard back, should it have lost it. While
    // a selection is under way Tab steps through its choices; otherwise it
    // moves between the HUD's buttons.
    if (OverlayLayer *top = OverlayLayer::top_of(this)) {
        top->setFocus(Qt::TabFocusReason);
        return true;
    }
    if (step_selection(next)) return true;
    return QWidget::focusNextPrevChild(next);
}

void MatchScreen::keyPressEvent(QKeyEvent *e)
{
    // Nothing beneath an open overlay answers a key, whatever holds the focus.
    if (!OverlayLayer::stack_of(this).isEmpty() || !started_) {
        e->accept();
        return;
    }
    MatchController &c = *controller_;
    const int key = e->key();
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    if (key == Qt::Key_Escape) {
        if (c.is_moving()) {
            c.cancel_selection();
        } else {
            open_settings();
        }
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // The location the keyboard points at is picked first; then 确 认.
        if (key_node_ >= 0 && key_node_ != c.pending_to()) {
            const int node = key_node_;
            set_keyboard_node(-1);
            map_->press_location(node);
        } else {
            press(hud_->button(HudCommand::CONFIRM));
        }
    } else if (key >= Qt::Key_1 && key <= Qt::Key_4 && !ctrl) {
        const auto &cards = hud_->card_buttons();
        const size_t i = size_t(key - Qt::Key_1);
        if (i < cards.size()) press(cards[i]);
    } else if (key == Qt::Key_S && ctrl) {
        press(hud_->button(HudCommand::SAVE));
    } else if (key == Qt::Key_H && !ctrl) {
        press(hud_->button(HudCommand::HINT));
    } else if (key == Qt::Key_Z && ctrl) {
        // Greyed: the reason on the message line instead.
        if (c.undo_refusal().isEmpty()) press(hud_->button(HudCommand::UNDO));
        else c.give_command(HudCommand::UNDO);
    } else if (key == Qt::Key_F1) {
        open_rules();
    } else if (key == Qt::Key_Right || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Up) {
        const bool forward = key == Qt::Key_Right || key == Qt::Key_Down;
        if (!step_selection(forward)) QWidget::focusNextPrevChild(forward);
    } else {
        QWidget::keyPressEvent(e);
        return;
    }
    e->accept();
}
