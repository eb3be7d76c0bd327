#include "map/map_renderer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "core/assets.h"
#include "core/log.h"
#include "core/match_state.h"
#include "ui/overlay_layer.h"
#include "ui/ui_scale.h"
#include "ui/ui_theme.h"

namespace {
constexpr int TOKEN_SIZE = 44;
const QColor NAME_COLOR = QColor::fromRgbF(0.9f, 0.9f, 0.9f);
const QColor NAME_SHADOW = QColor::fromRgbF(0, 0, 0, 0.85f);
const QColor REACH_FILL = QColor::fromRgbF(0.1f, 0.9f, 0.4f, 0.2f);
const QColor REACH_RING = QColor::fromRgbF(0.1f, 0.9f, 0.4f, 0.7f);
const QColor PENDING_FILL = QColor::fromRgbF(1.0f, 0.9f, 0.2f, 0.25f);
const QColor PENDING_RING = QColor::fromRgbF(1.0f, 0.9f, 0.2f, 0.9f);
const QColor SELECT_RING = QColor::fromRgbF(1.0f, 0.9f, 0.2f, 0.9f);
const QColor DISC_RING = QColor::fromRgbF(1, 1, 1, 0.4f);
const QColor BADGE_FILL = QColor::fromRgbF(0, 0, 0, 0.7f);
const QColor BADGE_RING = QColor::fromRgbF(1, 1, 1, 0.3f);
const QColor VOID_COLOR(10, 10, 24); // outside the map image, as the window behind
const QColor GOAL_MARK_EDGE = QColor(40, 28, 0, 230);

const char *const TOKEN_FILES[3] = {"sprites/token_government.png", "sprites/token_coup.png",
                                    "sprites/token_neutral.png"};

void ring(QPainter &p, QPointF c, double r, const QColor &color, double width)
{
    p.setPen(QPen(color, width));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r, r);
}

void disc(QPainter &p, QPointF c, double r, const QColor &color)
{
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(c, r, r);
}
}

QColor MapRenderer::faction_color(Faction f) { return UITheme::side_colors(f).base; }

MapRenderer::MapRenderer(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MapRenderer"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    load_images();
    qApp->installEventFilter(this);
}

void MapRenderer::set_state(const MatchState *state)
{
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
    const int px = int(std::lround(TOKEN_SIZE * dpr));
    for (size_t i = 0; i < 3; ++i) {
        if (token_sources_[i].isNull()) continue;
        const QImage scaled = token_sources_[i].scaled(px, px, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        tokens_[i] = QPixmap::fromImage(scaled);
        tokens_hover_[i] = QPixmap::fromImage(UITheme::tint_image(scaled, 1.2, 1.2, 1.1, 1.0));
        tokens_[i].setDevicePixelRatio(dpr);
        tokens_hover_[i].setDevicePixelRatio(dpr);
    }
    built_dpr_ = devicePixelRatioF();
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
    if (width() <= 0 || height() <= 0) return;
    fit_ = MapFit::compute(width(), height());
    node_positions_.clear();
    for (int i = 0; i < MapData::LOCATION_COUNT; ++i) node_positions_.push_back(fit_.to_view(MapData::image_point(i)));
    const bool first = !fitted_;
    fitted_ = true;
    const double k = UiScale::factor_of(this);
    if (first || built_dpr_ != devicePixelRatioF() || k != ui_k_) {
        ui_k_ = k;
        build_tokens();
        build_name_images();
        unit_images_.clear();
    }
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
        const double r = HIT_RADIUS * ui_k_;
        if (d.x() * d.x() + d.y() * d.y() <= r * r) return int(i);
    }
    return -1;
}

void MapRenderer::set_reachable(const std::vector<int> &nodes)
{
    reachable_nodes = nodes;
    pending_target = -1;
    update();
}

void MapRenderer::set_pending_target(int index)
{
    pending_target = index;
    update();
}

void MapRenderer::clear_highlights()
{
    selected_node = -1;
    reachable_nodes.clear();
    pending_target = -1;
    update();
}

void MapRenderer::pointer_moved(QPointF pos)
{
    const int hit = hit_test(pos);
    if (hit == hovered_node) return;
    update_location(hovered_node);
    hovered_node = hit;
    update_location(hit);
}

QRect MapRenderer::location_rect(int index) const
{
    // Rings reach NODE_RADIUS + 12 plus their pen; the name and the badge hang below and to the right.
    const QPointF c = node_positions_[size_t(index)];
    const double k = ui_k_;
    QRectF r(c.x() - 37 * k, c.y() - 37 * k, 74 * k, 74 * k);
    if (size_t(index) < name_images_.size()) {
        const QPixmap &n = name_images_[size_t(index)];
        r |= QRectF(c + name_origins_[size_t(index)] * k, QSizeF(n.size()) / n.devicePixelRatio() * k);
    }
    return r.toAlignedRect().adjusted(-2, -2, 2, 2);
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
        last_press_global_ = QPointF(-1e9, -1e9); // the next press is a new one
        return false;
    }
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
    for (QWidget *p = w; p && p != button_area_; p = p->parentWidget())
        if (qobject_cast<QAbstractButton *>(p)) return button_area_->isAncestorOf(p);
    return false;
}

int MapRenderer::token_slot(int index) const
{
    const LocationState *loc = state_ ? state_->location(index) : nullptr;
    if (!loc || loc->has_neutral_units) return 2;
    return loc->controller == Faction::GOVERNMENT ? 0 : loc->controller == Faction::COUP ? 1 : 2;
}

void MapRenderer::paint_location(QPainter &p, int index)
{
    // Drawn about the location's centre, at the interface scale; at scale 1 in
    // window coordinates, so every image lands on whole pixels.
    QPointF c = node_positions_[size_t(index)];
    const bool scaled = ui_k_ != 1.0;
    if (scaled) {
        p.save();
        p.translate(c.toPoint());
        p.scale(ui_k_, ui_k_);
        c = QPointF(0, 0);
    }
    if (std::find(reachable_nodes.begin(), reachable_nodes.end(), index) != reachable_nodes.end()) {
        disc(p, c, NODE_RADIUS + 8, REACH_FILL);
        ring(p, c, NODE_RADIUS + 8, REACH_RING, 2.5);
    }
    if (index == pending_target) {
        disc(p, c, NODE_RADIUS + 10, PENDING_FILL);
        ring(p, c, NODE_RADIUS + 10, PENDING_RING, 3.0);
    }
    if (index == selected_node) ring(p, c, NODE_RADIUS + 6, SELECT_RING, 3.0);
    if (index == focused_node) {
        // The keyboard's pointer: the theme's focus colour, dashed, outside the other marks.
        QPen pen(UITheme::FOCUS_RING, 2.5, Qt::DashLine);
        p.setPen(QPen(QColor(0, 0, 0, 160), 4.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, NODE_RADIUS + 12, NODE_RADIUS + 12);
        p.setPen(pen);
        p.drawEllipse(c, NODE_RADIUS + 12, NODE_RADIUS + 12);
    }

    const LocationState *loc = state_ ? state_->location(index) : nullptr;
    const int slot = loc ? token_slot(index) : 2;
    const bool lit = index == hovered_node || index == focused_node;
    const QPixmap &token = (lit ? tokens_hover_ : tokens_)[size_t(slot)];
    if (!token.isNull()) {
        p.drawPixmap(QPointF(c.x() - TOKEN_SIZE / 2.0, c.y() - TOKEN_SIZE / 2.0).toPoint(), token);
    } else {
        // The disc shows the controller, as the neutral flag only picks a token image.
        disc(p, c, NODE_RADIUS, faction_color(loc ? loc->controller : Faction::NEUTRAL));
        ring(p, c, NODE_RADIUS, DISC_RING, 1.5);
    }

    paint_goal_mark(p, c, index);

    const QPixmap &name = name_images_[size_t(index)];
    // Whole pixels: a fractional position sends the image down the slow resampling path.
    p.drawPixmap((c + name_origins_[size_t(index)]).toPoint(), name);

    if (loc && loc->units > 0) {
        const QRectF badge(c.x() + 10, c.y() + 4, 20, 18);
        p.setPen(Qt::NoPen);
        p.setBrush(BADGE_FILL);
        p.drawRect(badge);
        ring(p, badge.center(), 10, BADGE_RING, 1.0);
        const QPixmap &units = unit_image(loc->units);
        // The image holds the count centred on its middle, baseline at half height + UNIT_FONT_SIZE.
        p.drawPixmap(QPointF(c.x() + 20 - units.width() / (2.0 * units.devicePixelRatio()),
                             c.y() + 18 - UNIT_FONT_SIZE * 2.0)
                         .toPoint(),
                     units);
    }
    if (scaled) p.restore();
}

std::vector<int> MapRenderer::victory_sets_of(int index)
{
    std::vector<int> sets;
    for (size_t i = 0; i < MapData::COUP_VICTORY_SETS.size(); ++i)
        for (int place : MapData::COUP_VICTORY_SETS[i].view())
            if (place == index) sets.push_back(int(i));
    return sets;
}

void MapRenderer::paint_goal_mark(QPainter &p, QPointF centre, int index) const
{
    if (victory_sets_of(index).empty()) return;
    // A five-pointed star, dark-edged so it reads on every token and on the map.
    const QPointF at = centre + QPointF(-NODE_RADIUS + 4, -NODE_RADIUS + 4);
    constexpr double OUTER = 8.0, INNER = 3.4;
    QPolygonF star;
    for (int k = 0; k < 10; ++k) {
        const double r = k % 2 ? INNER : OUTER;
        const double a = -M_PI / 2 + k * M_PI / 5;
        star << at + QPointF(r * std::cos(a), r * std::sin(a));
    }
    p.setPen(QPen(GOAL_MARK_EDGE, 1.5));
    p.setBrush(UITheme::text_gold);
    p.drawPolygon(star);
}

namespace {
// Text as a transparent image; `baseline_y` is where the baseline lies in it.
QPixmap text_image(const QFont &font, const QString &text, const QColor &color, const QColor &shadow, qreal dpr,
                   double height, double baseline_y, double *left_bearing = nullptr)
{
    const QFontMetricsF fm(font);
    const double w = fm.horizontalAdvance(text) + 4;
    QPixmap pm(QSize(int(std::ceil(w * dpr)), int(std::ceil(height * dpr))));
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setFont(font);
    if (shadow.isValid()) {
        p.setPen(shadow);
        p.drawText(QPointF(2 + 1, baseline_y + 1), text);
    }
    p.setPen(color);
    p.drawText(QPointF(2, baseline_y), text);
    if (left_bearing) *left_bearing = 2;
    return pm;
}
}

void MapRenderer::build_name_images()
{
    QFont f = font();
    f.setPixelSize(NAME_FONT_SIZE);
    const QFontMetricsF fm(f);
    const qreal dpr = devicePixelRatioF() * ui_k_;
    const double height = NAME_FONT_SIZE * 3.0, baseline = NAME_FONT_SIZE * 2.0;
    name_images_.clear();
    name_origins_.clear();
    for (int i = 0; i < MapData::LOCATION_COUNT; ++i) {
        const QString name = MapData::exists() ? MapData::instance().get_location_name(i) : QString();
        const double name_w = fm.horizontalAdvance(name);
        // Centred on x, baseline at y + 30.
        name_images_.push_back(text_image(f, name, NAME_COLOR, NAME_SHADOW, dpr, height, baseline));
        name_origins_.emplace_back(-name_w / 2.0 - 2, 30 - baseline);
    }
}

const QPixmap &MapRenderer::unit_image(int units)
{
    auto it = unit_images_.find(units);
    if (it == unit_images_.end()) {
        QFont f = font();
        f.setPixelSize(UNIT_FONT_SIZE);
        QPixmap pm = text_image(f, QString::number(units), Qt::white, QColor(), devicePixelRatioF() * ui_k_,
                                UNIT_FONT_SIZE * 3.0, UNIT_FONT_SIZE * 2.0);
        it = unit_images_.insert(units, pm);
    }
    return *it;
}

void MapRenderer::paintEvent(QPaintEvent *e)
{
    ensure_fit();
    // Moved to a screen of another pixel ratio: images are made anew for it.
    if (fitted_ && built_dpr_ != devicePixelRatioF()) refit();
    QPainter p(this);
    if (static_layer_.isNull()) {
        p.fillRect(rect(), VOID_COLOR);
        return;
    }
    // Only the exposed part: a hover or a single location change repaints a small square.
    const QRect area = e->rect();
    const qreal dpr = static_layer_.devicePixelRatio();
    p.drawPixmap(area.topLeft(), static_layer_,
                 QRectF(QPointF(area.topLeft()) * dpr, QSizeF(area.size()) * dpr).toAlignedRect());
    if (!state_) return;
    p.setRenderHint(QPainter::Antialiasing);
    paint_move_mark(p);
    for (int i = 0; i < int(node_positions_.size()); ++i)
        if (location_rect(i).intersects(area)) paint_location(p, i);
}

void MapRenderer::set_move_mark(int from, int to, Faction side)
{
    const auto valid = [](int i) { return i >= 0 && i < MapData::LOCATION_COUNT ? i : -1; };
    from = valid(from);
    to = valid(to);
    if (to < 0) from = -1;
    if (from == move_from_ && to == move_to_ && side == move_side_) return;
    move_from_ = from;
    move_to_ = to;
    move_side_ = side;
    update();
}

void MapRenderer::paint_move_mark(QPainter &p)
{
    if (move_to_ < 0 || size_t(move_to_) >= node_positions_.size()) return;
    // Under the tokens, so names and unit counts stay readable.
    const QColor side = UITheme::side_colors(move_side_).light;
    const QColor shade(0, 0, 0, 170);
    const double k = ui_k_;
    const QPointF to = node_positions_[size_t(move_to_)];
    if (move_from_ >= 0 && size_t(move_from_) < node_positions_.size()) {
        const QPointF from = node_positions_[size_t(move_from_)];
        const QLineF full(from, to);
        const double gap = (NODE_RADIUS + 4) * k;
        if (full.length() > 2 * gap + 8 * k) {
            QLineF shaft(full.pointAt(gap / full.length()), full.pointAt(1 - (gap + 10 * k) / full.length()));
            const QPointF tip = full.pointAt(1 - gap / full.length());
            const QLineF unit = full.unitVector();
            const QPointF along(unit.dx(), unit.dy()), across(-unit.dy(), unit.dx());
            const QPolygonF head({tip, tip - along * 16 * k + across * 9 * k, tip - along * 16 * k - across * 9 * k});
            for (const auto &[color, width] : {std::pair{shade, 8.0}, std::pair{side, 4.5}}) {
                p.setPen(QPen(color, width * k, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(shaft);
                p.setBrush(color);
                p.setPen(QPen(color, (width - 4.0) * k + 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                p.drawPolygon(head);
            }
        }
        ring(p, from, (NODE_RADIUS + 6) * k, side, 2.5 * k);
    }
    ring(p, to, (NODE_RADIUS + 10) * k, shade, 6.0 * k);
    ring(p, to, (NODE_RADIUS + 10) * k, side, 3.5 * k);
}
