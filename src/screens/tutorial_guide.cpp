/*
 * Walks a player through a match by watching it. Signals from the screen, HUD and map, a change of
 * language, and child or resize events caught by the event filter end in sync(), which hands the
 * match state to tutorial_ and then has show_state() redraw. That turns the step's marks into
 * rectangles in screen coordinates, places the panel around them, gives the pointer the panel's
 * final geometry and restacks both against open popups. Once the lessons stop, finished_closed_
 * decides whether the closing words still show. make_screen() comes before the match starts,
 * because the deal has to be queued by then.
 */
#include "screens/tutorial_guide.h"

#include <QChildEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <cmath>
#include <limits>

#include "core/game_settings.h"
#include "core/language.h"
#include "core/random_service.h"
#include "map/map_renderer.h"
#include "match/match_controller.h"
#include "screens/match_screen.h"
#include "ui/accessible_widgets.h"
#include "ui/game_hud.h"
#include "ui/goal_panel.h"
#include "ui/hud_buttons.h"
#include "ui/match_log_panel.h"
#include "ui/overlay_confirm.h"
#include "ui/overlay_layer.h"
#include "ui/preview_panel.h"
#include "ui/styled_button.h"
#include "ui/tutorial_panel.h"
#include "ui/ui_scale.h"

namespace {
// A null or hidden widget gives an empty rectangle, which callers read as "not in sight". mapTo()
// needs `root` to be an ancestor of `w`.
QRect rect_in(const QWidget *w, const QWidget *root)
{
    if (!w || !w->isVisible()) return {};
    return QRect(w->mapTo(root, QPoint(0, 0)), w->size());
}

// The open popup's content: its visible children, together.
QRect content_of(const OverlayLayer *layer, const QWidget *root)
{
    // Starts null, and uniting with a null rectangle returns the other one, so a layer with no
    // visible child yields an empty box.
    QRect box;
    for (const QWidget *w : layer->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w->isVisible()) box = box.united(rect_in(w, root));
    return box;
}

// How far a place's name reaches below its centre, at scale 1.
constexpr int NODE_LABEL_BELOW = 22;

// Shared area in square pixels: two 10 by 10 boxes shifted 6 sideways share 4 by 10, so 40. Boxes
// that merely touch give 0.
double overlap(const QRect &a, const QRect &b)
{
    const QRect i = a.intersected(b);
    return i.isEmpty() ? 0.0 : double(i.width()) * double(i.height());
}
}

// The guide's pointer is not kept here: its constructor makes it a child of the screen, which
// deletes it, and of() finds it again by type.
MatchScreen *TutorialGuide::make_screen(ScreenHost &host)
{
    Tutorial::write_setup(GameSettings::instance());
    auto *screen = new MatchScreen(host);
    new TutorialGuide(*screen);
    // Nothing draws between here and the deal when the screen is shown.
    RandomService::clear_queue();
    // Must follow the clearing, which would otherwise throw the tutorial's deal away too.
    Tutorial::queue_deal();
    return screen;
}

TutorialGuide *TutorialGuide::of(const MatchScreen *screen)
{
    return screen ? screen->findChild<TutorialGuide *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

TutorialGuide::TutorialGuide(MatchScreen &screen) : QObject(&screen), screen_(screen)
{
    // Created before the panel, because later siblings stack higher and the panel has to lie over
    // the pointer's layer.
    pointer_ = new TutorialPointer(&screen);
    pointer_->setGeometry(screen.rect());
    panel_ = new TutorialPanel(&screen);
    connect(panel_, &TutorialPanel::acknowledged, this, &TutorialGuide::acknowledge);
    connect(panel_, &TutorialPanel::skipped, this, &TutorialGuide::skip);
    connect(panel_, &TutorialPanel::ended, this, &TutorialGuide::end);
    connect(panel_, &TutorialPanel::closed, this, &TutorialGuide::close_finished);

    // After the screen's own handlers: the match has already taken the input.
    connect(&screen, &MatchScreen::refreshed, this, &TutorialGuide::sync);
    GameHud *hud = screen.game_hud();
    // Qt calls directly connected slots in the order of connection, so handlers connected while
    // the screen was being built run before these.
    connect(hud, &GameHud::card_selected, this, &TutorialGuide::sync);
    connect(hud, &GameHud::action_requested, this, &TutorialGuide::sync);
    connect(hud, &GameHud::confirm_requested, this, &TutorialGuide::sync);
    connect(screen.map_renderer(), &MapRenderer::node_clicked, this, &TutorialGuide::sync);
    // The filter sees a key before the screen does, so a key the tutorial uses does not reach the
    // match as well.
    screen.installEventFilter(this);
    // The step's words again in the new language.
    connect(&Language::notifier(), &Language::Notifier::changed, this, [this] {
        // No step has this number, so show_state() takes the step as new and fills the panel
        // again.
        shown_step_ = -1;
        sync();
    });
}

Tutorial::Screen TutorialGuide::facts() const
{
    return {screen_.popup_open(), ConfirmDialog::open_on(&screen_) != nullptr};
}

void TutorialGuide::sync()
{
    MatchController *c = screen_.controller();
    if (!c) return;
    const MatchState &s = c->state();
    // A match that is over needs no lessons.
    if (s.match_over() && tutorial_.running()) end();
    tutorial_.observe(s, facts());
    // Noted at the first sync after the lessons ran out by themselves; 0 stands for "not noted
    // yet". After end() the flag is already set and nothing is noted.
    if (!tutorial_.running() && !finished_closed_ && finished_at_ == 0) finished_at_ = s.log.size();
    // The closing words go once the next round's card is played.
    if (!tutorial_.running() && !finished_closed_) {
        // Starts at the noted length, so duels from the lessons don't count: with 12 entries then,
        // index 12 is the first one examined.
        for (size_t i = finished_at_; i < s.log.size(); ++i)
            if (s.log[i].kind == LogKind::DUEL) finished_closed_ = true;
    }
    show_state();
}

// Folds a burst of events into one sync() that runs after the current event has been handled. If
// the guide is deleted first, Qt drops the queued call.
void TutorialGuide::sync_later()
{
    if (sync_queued_) return;
    sync_queued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before sync(), so an event raised while it runs can queue another pass.
            sync_queued_ = false;
            sync();
        },
        Qt::QueuedConnection);
}

void TutorialGuide::skip()
{
    MatchController *c = screen_.controller();
    if (!c || !tutorial_.running()) return;
    tutorial_.skip(c->state(), facts());
    sync();
}

// Does nothing unless the current step asks for reading, so a late press cannot confirm a step
// that waits for a move.
void TutorialGuide::acknowledge()
{
    MatchController *c = screen_.controller();
    if (!c || !tutorial_.reading()) return;
    tutorial_.acknowledge(c->state(), facts());
    sync();
}

// Calls show_state() directly because sync() is itself a caller, when the match is over. The flag
// set here also keeps sync() from looking for the next duel.
void TutorialGuide::end()
{
    if (!tutorial_.running()) return;
    tutorial_.end();
    // Ended by the player: no closing words, nothing in the way; a screen
    // reader hears that it is over.
    finished_closed_ = true;
    // Sent before show_state() hides the panel it is announced from.
    Accessibility::announce(panel_, tr("教程已结束，对局照常进行"));
    show_state();
}

void TutorialGuide::close_finished()
{
    finished_closed_ = true;
    show_state();
}

// True when a mark of the current step is a popup's button. Panel and pointer must then lie above
// the popup instead of beneath it.
bool TutorialGuide::points_into_overlay() const
{
    const MatchController *c = screen_.controller();
    if (!c) return false;
    for (const TutorialMark &m : tutorial_.marks(c->state(), facts()))
        if (m.kind == TutorialMark::POPUP_BUTTON) return true;
    return false;
}

// `round` must not be null; it is reset first, so early returns leave it false and a place's ring
// alone is circular. A bad index or a hidden widget gives an empty rectangle.
QRect TutorialGuide::rect_of(const TutorialMark &mark, bool *round) const
{
    *round = false;
    GameHud *hud = screen_.game_hud();
    switch (mark.kind) {
    case TutorialMark::POPUP_BUTTON: {
        OverlayLayer *top = OverlayLayer::top_of(&screen_);
        if (!top) return {};
        // A confirm dialog names its accept button itself, so the search for a default button
        // below serves the other popups.
        if (auto *ask = qobject_cast<ConfirmDialog *>(top)) return rect_in(ask->accept_button(), &screen_);
        // The popup's 继续: its default button.
        for (StyledButton *b : top->findChildren<StyledButton *>())
            if (b->is_default_choice() && b->isVisible()) return rect_in(b, &screen_);
        return {};
    }
    case TutorialMark::HAND_CARD: {
        const auto &cards = hud->card_buttons();
        if (mark.index < 0 || size_t(mark.index) >= cards.size()) return {};
        return rect_in(cards[size_t(mark.index)], &screen_);
    }
    case TutorialMark::COMMAND: return rect_in(hud->button(mark.command), &screen_);
    case TutorialMark::PLACE: {
        const MapRenderer *map = screen_.map_renderer();
        const auto &pos = map->node_positions();
        if (mark.index < 0 || size_t(mark.index) >= pos.size()) return {};
        *round = true;
        // Node positions are already in the map's pixels, so the scale applies to the radius
        // alone. A radius of 20 at factor 1.5 gives r = 30 and a 60 by 60 box around the centre.
        const int r = int(std::lround(MapRenderer::NODE_RADIUS * UiScale::factor_of(map)));
        const QPoint c = map->mapTo(&screen_, pos[size_t(mark.index)].toPoint());
        return QRect(c.x() - r, c.y() - r, 2 * r, 2 * r);
    }
    case TutorialMark::MESSAGE: return rect_in(hud->dice_label, &screen_);
    case TutorialMark::PREVIEW: return rect_in(screen_.preview_panel(), &screen_);
    case TutorialMark::GOAL_PANEL: return rect_in(hud->goal_panel(), &screen_);
    case TutorialMark::MATCH_LOG: {
        // In a small window the 战报 lives in a drawer: its button while it is shut.
        const QRect log = rect_in(hud->match_log(), &screen_);
        if (!log.isEmpty()) return log;
        return rect_in(hud->log_drawer_button(), &screen_);
    }
    }
    return {};
}

// Repeats the mark loop of show_state() without the ring shapes; a change to which marks count
// belongs in both.
std::vector<QRect> TutorialGuide::target_rects() const
{
    std::vector<QRect> out;
    const MatchController *c = screen_.controller();
    if (!c || !tutorial_.running()) return out;
    for (const TutorialMark &m : tutorial_.marks(c->state(), facts())) {
        bool round = false;
        const QRect r = rect_of(m, &round);
        if (!r.isEmpty()) out.push_back(r);
    }
    return out;
}

// Three states: lessons running, closing words still up, or put away. In the last, the pointer
// also gets empty lists, so no old ring is left when it shows again.
void TutorialGuide::show_state()
{
    const bool running = tutorial_.running();
    const bool visible = running || !finished_closed_;
    if (!visible) {
        panel_->hide();
        pointer_->hide();
        pointer_->point_at({}, {});
        return;
    }
    const int step = int(tutorial_.step());
    // Refreshes come far more often than steps change, so the panel is refilled only for a new
    // step number. Words that change within a step would need shown_step_ reset, as a language
    // change does.
    if (step != shown_step_) {
        shown_step_ = step;
        panel_->show_step(tutorial_.title(), tutorial_.text(), tutorial_.reading(), !running);
    }
    std::vector<TutorialPointer::Ring> rings;
    std::vector<QRect> targets;
    if (running) {
        const MatchController *c = screen_.controller();
        for (const TutorialMark &m : tutorial_.marks(c->state(), facts())) {
            bool round = false;
            const QRect r = rect_of(m, &round);
            // Marks out of sight are dropped from both lists, so the first target, which
            // place_panel() aims at, is a visible one.
            if (r.isEmpty()) continue;
            rings.push_back({r, round});
            targets.push_back(r);
        }
    }
    const bool above = points_into_overlay();
    // Before point_at(), which needs the panel's final geometry.
    place_panel(targets, above);
    pointer_->setGeometry(screen_.rect());
    QRect popup;
    if (above)
        if (const OverlayLayer *top = OverlayLayer::top_of(&screen_)) popup = content_of(top, &screen_);
    pointer_->point_at(rings, panel_->geometry(), popup);
    pointer_->show();
    // Repeated on each redraw, since layers may have opened or closed since the last one.
    restack(above);
}

// Sizes the panel, then tries positions on a grid between the side panels and keeps the cheapest.
// Overlaps add cost and forbid nothing, so a crowded map still yields a position.
void TutorialGuide::place_panel(const std::vector<QRect> &targets, bool above_overlays)
{
    GameHud *hud = screen_.game_hud();
    const int margin = UiScale::px(&screen_, 8);
    // Over the map, between the side panels.
    const int left = hud->left_panel()->geometry().right() + 1 + margin;
    // One past the last usable pixel. A left panel covering 0 to 199, a right one starting at 1000
    // and a margin of 8 give left = 208, right = 992 and an area 784 wide.
    const int right = hud->right_panel()->geometry().left() - margin;
    const QRect area(left, margin, std::max(0, right - left), std::max(0, screen_.height() - 2 * margin));
    // As wide as its lines need (a longer language), as the map allows.
    const int w = std::min(std::max(UiScale::px(&screen_, TutorialPanel::WIDTH), panel_->natural_width()),
                           std::max(area.width(), 1));
    // The map's width wins over the text's: with a scaled minimum of 300, lines needing 340 and an
    // area of 320, w is 320.
    panel_->setFixedWidth(w);
    // Wrapped text gets taller as it gets narrower, so the height is asked for at this width; a
    // result of 0 or less means none is known and the size hint serves.
    const int h = panel_->heightForWidth(w) > 0 ? panel_->heightForWidth(w) : panel_->sizeHint().height();
    panel_->setFixedHeight(h);

    // What the panel must leave in sight, and what it had better.
    const int grow = UiScale::px(&screen_, 10);
    std::vector<std::pair<QRect, double>> keep;
    // The extra edge leaves room for the ring around the target. Costs are weight times shared
    // area over 100: 40 square pixels cost 400 here, but 20 at weight 50.
    for (const QRect &t : targets) keep.push_back({t.adjusted(-grow, -grow, grow, grow), 1000.0});
    // The selection's own places: where it comes from and where it may go.
    const MapRenderer *map = screen_.map_renderer();
    const double k = UiScale::factor_of(map);
    const int r = int(std::lround((MapRenderer::NODE_RADIUS + 6) * k));
    // Covers a place's token and its name. At k = 1 it is 80 wide and runs from r above the centre
    // to 22 below. An index outside the list gives a null box, which costs nothing, so the pending
    // places need no check of their own.
    const auto place_box = [&](int index) {
        const auto &pos = map->node_positions();
        if (index < 0 || size_t(index) >= pos.size()) return QRect();
        const QPoint c = map->mapTo(&screen_, pos[size_t(index)].toPoint());
        return QRect(c.x() - int(std::lround(40 * k)), c.y() - r, int(std::lround(80 * k)),
                     r + int(std::lround(NODE_LABEL_BELOW * k)));
    };
    if (const MatchController *c = screen_.controller()) {
        for (int i : c->selection_candidates()) keep.push_back({place_box(i), 500.0});
        keep.push_back({place_box(c->pending_from()), 500.0});
        keep.push_back({place_box(c->pending_to()), 500.0});
    }
    // Needed only when the panel goes above the popup; otherwise it is stacked beneath and cannot
    // cover it.
    if (above_overlays)
        if (OverlayLayer *top = OverlayLayer::top_of(&screen_)) keep.push_back({content_of(top, &screen_), 1000.0});
    for (const QWidget *w2 : std::initializer_list<const QWidget *>{
             hud->dice_label, hud->goal_panel(), screen_.preview_panel(), hud->log_drawer(), hud->characters_drawer()})
        if (const QRect r = rect_in(w2, &screen_); !r.isEmpty()) keep.push_back({r, 50.0});
    // Every place's token and the name beneath it.
    std::vector<QRect> places;
    for (int i = 0; i < int(map->node_positions().size()); ++i) places.push_back(place_box(i));

    // Without a target, the panel is drawn to the middle of the map area.
    const QPoint aim = targets.empty() ? area.center() : targets.front().center();
    QRect best(area.left(), area.top(), w, h);
    double lowest = std::numeric_limits<double>::max();
    // The lower bound keeps the grid moving and not too fine at small scales.
    const int step = std::max(4, UiScale::px(&screen_, 12));
    // bottom() is the last pixel inside, hence the + 1. With top 8, bottom 591, h = 200 and step
    // 12, y runs from 8 to 392. The second condition tries the first row even when the panel is
    // taller than the area.
    for (int y = area.top(); y + h <= area.bottom() + 1 || y == area.top(); y += step) {
        for (int x = area.left(); x + w <= area.right() + 1 || x == area.left(); x += step) {
            const QRect cand(x, y, w, h);
            double cost = 0;
            for (const auto &[rect, weight] : keep) cost += weight * overlap(cand, rect) / 100.0;
            for (const QRect &pl : places)
                if (cand.intersects(pl)) cost += 100.0 + overlap(cand, pl) / 50.0;
            // Near what it points at, so the arrow stays short.
            const QPoint d = cand.center() - aim;
            // 500 pixels away costs 10, while touching a place costs over 100, so distance mostly
            // decides between spots that are equally free.
            cost += std::hypot(double(d.x()), double(d.y())) / 50.0;
            // Strictly less, so a tie goes to the higher row, then to the spot further left.
            if (cost < lowest) {
                lowest = cost;
                best = cand;
            }
            if (x + w > area.right()) break;
        }
        if (y + h > area.bottom()) break;
    }
    panel_->setGeometry(best);
}

void TutorialGuide::restack(bool above_overlays)
{
    const QList<OverlayLayer *> layers = OverlayLayer::stack_of(&screen_);
    if (above_overlays || layers.isEmpty()) {
        // The panel is raised second so that it ends above the pointer.
        pointer_->raise();
        panel_->raise();
        return;
    }
    // Beneath every popup and panel, above the HUD and the preview.
    pointer_->stackUnder(layers.first());
    // stackUnder() puts a widget directly beneath the layer, so the second call slips the panel in
    // above the pointer.
    panel_->stackUnder(layers.first());
}

// Returns true when the key was used, which stops it at the event filter. Ctrl and Alt
// combinations pass through; Shift is not tested, so Shift+N counts as N.
bool TutorialGuide::key(int key, Qt::KeyboardModifiers mods)
{
    if (mods & (Qt::ControlModifier | Qt::AltModifier)) return false;
    const bool finished_up = !tutorial_.running() && !finished_closed_;
    const MatchController *c = screen_.controller();
    if (!c) return false;
    if (key == Qt::Key_N) {
        if (tutorial_.running()) skip();
        else if (finished_up) close_finished();
        else return false;
        return true;
    }
    if (key == Qt::Key_Escape) {
        // An open drawer and a selection under way take Esc first.
        if (screen_.game_hud()->drawer_open() || c->is_moving()) return false;
        if (tutorial_.running()) end();
        else if (finished_up) close_finished();
        else return false;
        return true;
    }
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && tutorial_.reading() && !c->is_moving()) {
        acknowledge();
        return true;
    }
    return false;
}

bool TutorialGuide::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &screen_) return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        // An open popup or panel keeps the keyboard to itself.
        if (!OverlayLayer::stack_of(&screen_).isEmpty()) return false;
        auto *ke = static_cast<QKeyEvent *>(event);
        return key(ke->key(), ke->modifiers());
    }
    case QEvent::ChildAdded:
    case QEvent::ChildRemoved:
        // A popup opened or gone; one opened is watched for its closing.
        sync_later();
        // Qt sends ChildAdded from the base constructor, when the child is not yet an OverlayLayer
        // and the cast would fail, so the check waits for the event loop. QPointer covers a child
        // deleted by then, and UniqueConnection one that is added twice.
        if (auto *child = static_cast<QChildEvent *>(event)->child(); event->type() == QEvent::ChildAdded && child)
            QMetaObject::invokeMethod(
                this,
                [this, child = QPointer<QObject>(child)] {
                    if (auto *layer = qobject_cast<OverlayLayer *>(child.data()))
                        connect(layer, &OverlayLayer::closed, this, &TutorialGuide::sync_later,
                                Qt::UniqueConnection);
                },
                Qt::QueuedConnection);
        break;
    // Delayed because the filter runs before the screen's own resize handling; the panels have
    // their new places by the time sync() measures them.
    case QEvent::Resize: sync_later(); break;
    default: break;
    }
    return false;
}
