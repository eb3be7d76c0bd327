/*
 * Keeps the map view's geometry, cached images, highlight state and pointer input. A refit turns
 * the widget's size into a MapFit and from it places the locations; hit tests, repaint rectangles
 * and the prerendered layer of background and roads all read those positions. Mouse events come in
 * through an application-wide filter, become local positions, and end as a hover change or, for a
 * left press, as node_clicked. The highlight setters change plain fields, schedule a repaint and
 * in most cases tell the accessibility side. Nothing can be hit or placed until the first refit
 * with a non-empty size.
 */
#include "map/map_renderer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "core/assets.h"
#include "core/language.h"
#include "core/log.h"
#include "core/match_state.h"
#include "core/side_colors.h"
#include "map/map_accessible.h"
#include "ui/overlay_layer.h"
#include "ui/ui_scale.h"
#include "ui/ui_theme.h"

namespace {
// The order is the slot number shared by token_sources_, tokens_, token_slot and has_token_image;
// build_tokens also counts on slot 1 being the coup when it recolours.
const char *const TOKEN_FILES[3] = {"sprites/token_government.png", "sprites/token_coup.png",
                                    "sprites/token_neutral.png"};
}

namespace {
// The coup's red token in the colour-blind palette's orange: reds turn
// orange, the greys and whites of the emblem stay.
QImage to_orange(QImage img)
{
    // The loop below reads each scan line as QRgb values, which holds only for a 32-bit format;
    // ARGB32 also keeps the colours unmultiplied by alpha.
    img = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            QColor c = QColor::fromRgba(line[x]);
            int h, s, v, a;
            c.getHsv(&h, &s, &v, &a);
            // Reds lie at both ends of the hue circle, so 0 to 30 and 330 to 359 pass. Greys have
            // hue -1 but saturation 0, and the first test drops them. Pure red (255, 0, 0) has hue
            // 0 and saturation 255, and comes out as about (255, 136, 0).
            if (s < 60 || (h > 30 && h < 330)) continue;
            c.setHsv(32, s, v, a);
            line[x] = c.rgba();
        }
    }
    return img;
}
}

QColor MapRenderer::faction_color(Faction f) { return UITheme::side_colors(f).base; }

MapRenderer::MapRenderer(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MapRenderer"));
    // Qt no longer clears the background first, so paintEvent must cover the exposed area itself,
    // with the static layer or VOID_COLOR.
    setAttribute(Qt::WA_OpaquePaintEvent);
    MapAccessible::install();
    load_images();
    qApp->installEventFilter(this);
    // The painted names are images made once: a new language makes them anew.
    connect(&Language::notifier(), &Language::Notifier::changed, this, [this] {
        // Before the first fit there are no name images to replace; refit will make them in the
        // language current then.
        if (!fitted_) return;
        build_name_images();
        update();
    });
}

void MapRenderer::set_state(const MatchState *state)
{
    // Only the pointer is kept and each repaint reads through it, so the state must outlive this
    // view or be replaced here first.
    state_ = state;
    update();
}

void MapRenderer::load_images()
{
    // Each image is optional: a missing one stays null and its fallback is drawn.
    if (Assets::exists(QStringLiteral("sprites/map_bg.png")))
        background_.load(Assets::path(QStringLiteral("sprites/map_bg.png")));
    for (int i = 0; i < 3; ++i) {
        const QString rel = QString::fromLatin1(TOKEN_FILES[i]);
        QImage img;
        if (!Assets::exists(rel) || !img.load(Assets::path(rel))) continue;
        token_sources_[size_t(i)] = img;
    }
    build_tokens();
}

void MapRenderer::build_tokens()
{
    // Scaled for the screen's pixel ratio, so tokens stay sharp at 2x.
    const qreal dpr = devicePixelRatioF() * ui_k_;
    // With a screen ratio of 2 and an interface scale of 1.5, dpr is 3 and the token 132 pixels
    // wide. Tagged with ratio 3 it measures 44 units again, which paint_location's scaling by 1.5
    // brings back to 132 screen pixels.
    const int px = int(std::lround(TOKEN_SIZE * dpr));
    for (size_t i = 0; i < 3; ++i) {
        if (token_sources_[i].isNull()) continue;
        QImage scaled = token_sources_[i].scaled(px, px, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Only the scaled copy is recoloured. The source stays red, so a later change of palette
        // can build either version from it.
        if (i == 1 && SideColors::palette() == SideColors::Palette::ColourBlind) scaled = to_orange(scaled);
        tokens_[i] = QPixmap::fromImage(scaled);
        tokens_hover_[i] = QPixmap::fromImage(UITheme::tint_image(scaled, 1.2, 1.2, 1.1, 1.0));
        tokens_[i].setDevicePixelRatio(dpr);
        tokens_hover_[i].setDevicePixelRatio(dpr);
    }
    // paintEvent compares these two with the current values to notice a new screen or palette, so
    // they must be updated whenever the tokens are built.
    built_dpr_ = devicePixelRatioF();
    built_palette_ = int(SideColors::palette());
}

bool MapRenderer::has_token_image(Faction f) const
{
    const int slot = f == Faction::GOVERNMENT ? 0 : f == Faction::COUP ? 1 : 2;
    return !tokens_[size_t(slot)].isNull();
}

void MapRenderer::ensure_fit()
{
    if (!fitted_) refit();
}

void MapRenderer::refit()
{
    // An empty size leaves the previous fit, or none, in place; ensure_fit tries again at the next
    // show or paint.
    if (width() <= 0 || height() <= 0) return;
    fit_ = MapFit::compute(width(), height());
    node_positions_.clear();
    for (int i = 0; i < MapData::LOCATION_COUNT; ++i) node_positions_.push_back(fit_.to_view(MapData::image_point(i)));
    const bool first = !fitted_;
    fitted_ = true;
    const double k = UiScale::factor_of(this);
    // A plain resize keeps the images, as they depend on pixel ratio and interface scale but not
    // on the view's size. ui_k_ has to be set before the builders run, because they read it. Unit
    // counts are just dropped, and unit_image makes them again on demand.
    if (first || built_dpr_ != devicePixelRatioF() || k != ui_k_) {
        ui_k_ = k;
        build_tokens();
        build_name_images();
        unit_images_.clear();
    }
    // Must follow the new node_positions_, since the roads are drawn between them.
    build_static_layer();
    update();
    if (first) Log::info(QStringLiteral("MapRenderer"), QStringLiteral("地图渲染器已就绪"));
}

void MapRenderer::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    // The map follows its area: the same fit for the new size, and locations,
    // hit tests and highlights from it.
    refit();
}

void MapRenderer::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    ensure_fit();
}

void MapRenderer::build_static_layer()
{
    const qreal dpr = devicePixelRatioF();
    QPixmap layer(QSize(std::max(1, width()), std::max(1, height())) * dpr);
    layer.setDevicePixelRatio(dpr);
    layer.fill(VOID_COLOR);
    QPainter p(&layer);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!background_.isNull()) {
        const QRectF target(fit_.offset, QSizeF(background_.size()) * fit_.scale);
        p.drawImage(target, background_);
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(EDGE_COLOR, EDGE_WIDTH));
    if (MapData::exists()) {
        const auto &adj = MapData::instance().adjacency;
        // A road listed at both ends is drawn once, from its lower index: 3-7 is drawn at 3 and
        // skipped at 7. Drawn twice, the translucent line would come out denser.
        for (size_t a = 0; a < adj.size() && a < node_positions_.size(); ++a)
            for (int b : adj[a])
                if (b > int(a) && size_t(b) < node_positions_.size())
                    p.drawLine(node_positions_[a], node_positions_[size_t(b)]);
    }
    static_layer_ = layer;
}

int MapRenderer::hit_test(QPointF pos) const
{
    for (size_t i = 0; i < node_positions_.size(); ++i) {
        const QPointF d = pos - node_positions_[i];
        // The radius grows with the interface scale as the tokens do: 30 at scale 1, 45 at 1.5.
        // Squared distances are compared, and the edge itself counts as a hit.
        const double r = HIT_RADIUS * ui_k_;
        if (d.x() * d.x() + d.y() * d.y() <= r * r) return int(i);
    }
    return -1;
}

void MapRenderer::set_origins(const std::vector<int> &nodes)
{
    if (origin_nodes == nodes) return;
    origin_nodes = nodes;
    update();
    MapAccessible::place_changed(this, -1);
}

void MapRenderer::set_reachable(const std::vector<int> &nodes)
{
    origin_nodes.clear(); // the origin is picked: its targets now
    reachable_nodes = nodes;
    pending_target = -1;
    update();
    MapAccessible::place_changed(this, -1);
}

void MapRenderer::set_pending_target(int index)
{
    pending_target = index;
    update();
    MapAccessible::place_changed(this, -1);
}

void MapRenderer::clear_highlights()
{
    // The hover, the keyboard's ring, the refused mark and the computer's move mark are not
    // touched here.
    selected_node = -1;
    reachable_nodes.clear();
    origin_nodes.clear();
    pending_target = -1;
    update();
    MapAccessible::place_changed(this, -1);
}

void MapRenderer::pointer_moved(QPointF pos)
{
    const int hit = hit_test(pos);
    if (hit == hovered_node) return;
    // Both the place left and the place entered need repainting; update_location ignores -1, so
    // coming from or going to open map needs no special case.
    update_location(hovered_node);
    hovered_node = hit;
    update_location(hit);
}

QRect MapRenderer::location_rect(int index) const
{
    // Rings reach NODE_RADIUS + 12 plus their pen; the name and the badge hang below and to the right.
    const QPointF c = node_positions_[size_t(index)];
    const double k = ui_k_;
    // The square reaches 40 units each way, enough for the target's ticks, which end at
    // NODE_RADIUS + 16 = 38. paintEvent skips a location whose rectangle misses the exposed area,
    // so a mark drawn beyond it would leave stale pixels.
    QRectF r(c.x() - 40 * k, c.y() - 40 * k, 80 * k, 80 * k);
    if (size_t(index) < name_images_.size()) {
        const QPixmap &n = name_images_[size_t(index)];
        // The image's pixel ratio already contains ui_k_, so dividing by it gives unscaled units,
        // and k then scales them like the origin.
        r |= QRectF(c + name_origins_[size_t(index)] * k, QSizeF(n.size()) / n.devicePixelRatio() * k);
    }
    return r.toAlignedRect().adjusted(-2, -2, 2, 2);
}

std::vector<QRect> MapRenderer::place_rects()
{
    ensure_fit();
    std::vector<QRect> out;
    if (!fitted_) return out;
    QFont f = font();
    f.setPixelSize(NAME_FONT_SIZE);
    const QFontMetricsF fm(f);
    const double k = ui_k_;
    for (size_t i = 0; i < node_positions_.size(); ++i) {
        const QPointF c = node_positions_[i];
        // The token and the star at its upper left; the badge reaches 30 right and 22 down.
        QRectF r(-NODE_RADIUS - 4, -NODE_RADIUS - 4, 2 * NODE_RADIUS + 4 + 8, 2 * NODE_RADIUS + 4);
        // The name: centred, its baseline 30 below the centre.
        const QString name = MapData::exists() ? MapData::instance().get_location_name(int(i)) : QString();
        const double name_w = fm.horizontalAdvance(name) + 6; // with its plate
        // The same box as name_plates_ in build_name_images, so a change to the plate's margins or
        // baseline belongs in both places.
        r |= QRectF(-name_w / 2.0, 30 - fm.ascent() - 2, name_w, fm.ascent() + fm.descent() + 3);
        out.push_back(QRectF(c + r.topLeft() * k, r.size() * k).toAlignedRect());
    }
    return out;
}

void MapRenderer::update_location(int index)
{
    if (index < 0) return;
    if (!fitted_ || index >= int(node_positions_.size())) {
        update();
        return;
    }
    update(location_rect(index));
}

void MapRenderer::pointer_pressed(QPointF pos)
{
    const int hit = hit_test(pos);
    if (hit >= 0) press_location(hit);
}

void MapRenderer::press_location(int index)
{
    if (index < 0 || index >= MapData::LOCATION_COUNT) return;
    // Both fields are set before the signal, so a directly connected slot sees the new selection
    // and may replace or clear it.
    selected_node = index;
    pending_target = index;
    update();
    emit node_clicked(index);
}

void MapRenderer::set_focused_node(int index)
{
    if (index == focused_node) return;
    update_location(focused_node);
    focused_node = index;
    update_location(index);
    MapAccessible::focus_moved(this, index);
}

bool MapRenderer::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type t = event->type();
    if (t != QEvent::MouseMove && t != QEvent::MouseButtonPress && t != QEvent::MouseButtonRelease)
        return QWidget::eventFilter(watched, event);
    // Only widget deliveries of our own window: the window-level copy of the
    // same press would count it twice, and other windows are not over the map.
    auto *w = qobject_cast<QWidget *>(watched);
    if (!w || !isVisible() || w->window() != window()) return QWidget::eventFilter(watched, event);

    auto *me = static_cast<QMouseEvent *>(event);
    const QPointF global = me->globalPosition();
    if (t == QEvent::MouseButtonRelease) {
        // Without this, a second click at the same spot with an equal time stamp would pass for a
        // repeat of the first.
        last_press_global_ = QPointF(-1e9, -1e9); // the next press is a new one
        return false;
    }
    // The event's own position is relative to whichever widget received it, so the map's
    // coordinates are reached through the global one.
    const QPointF local = mapFromGlobal(global);
    if (!rect().contains(local.toPoint())) return false;
    if (t == QEvent::MouseMove) {
        pointer_moved(local);
        update_tooltip(w, global);
        return false;
    }
    if (me->button() != Qt::LeftButton) return false;
    if (is_button_in_area(w)) return false;
    // A press on an open overlay is the overlay's, even the one that closes it.
    if (OverlayLayer::is_on_open_layer(w)) return false;
    // An unaccepted press is re-sent to each parent with the same time stamp.
    if (me->timestamp() == last_press_time_ && global == last_press_global_) return false;
    last_press_time_ = me->timestamp();
    last_press_global_ = global;
    pointer_pressed(local);
    return false;
}

bool MapRenderer::is_button_in_area(QWidget *w) const
{
    if (!button_area_) return false;
    // Walks up from the pressed widget, so a label inside a button counts as that button. The walk
    // stops at the area, and a button found outside it does not hold the press back.
    for (QWidget *p = w; p && p != button_area_; p = p->parentWidget())
        if (qobject_cast<QAbstractButton *>(p)) return button_area_->isAncestorOf(p);
    return false;
}

void MapRenderer::set_move_mark(int from, int to, Faction side)
{
    const auto valid = [](int i) { return i >= 0 && i < MapData::LOCATION_COUNT ? i : -1; };
    from = valid(from);
    to = valid(to);
    // An arrow needs an end, so a bad target drops the origin too: with 14 locations, (3, 20)
    // becomes (-1, -1) and clears the mark.
    if (to < 0) from = -1;
    if (from == move_from_ && to == move_to_ && side == move_side_) return;
    move_from_ = from;
    move_to_ = to;
    move_side_ = side;
    // The arrow crosses ground outside any location_rect, so the whole view is repainted.
    update();
}
