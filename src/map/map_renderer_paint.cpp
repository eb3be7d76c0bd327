// The map view's painting: each location's token, marks and counts, the
// names and counts as cached images, the computer's last move.
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "core/match_state.h"
#include "core/side_colors.h"
#include "map/map_renderer.h"
#include "ui/ui_theme.h"

namespace {
const QColor NAME_COLOR = QColor::fromRgbF(0.9f, 0.9f, 0.9f);
const QColor NAME_PLATE = QColor(6, 6, 16, 190);
const QColor REACH_FILL = QColor::fromRgbF(0.1f, 0.9f, 0.4f, 0.2f);
const QColor REACH_RING = QColor::fromRgbF(0.1f, 0.9f, 0.4f, 0.7f);
const QColor PENDING_FILL = QColor::fromRgbF(1.0f, 0.9f, 0.2f, 0.25f);
const QColor PENDING_RING = QColor::fromRgbF(1.0f, 0.9f, 0.2f, 0.9f);
const QColor SELECT_RING = QColor::fromRgbF(1.0f, 0.9f, 0.2f, 0.9f);
const QColor DISC_RING = QColor::fromRgbF(1, 1, 1, 0.4f);
const QColor BADGE_FILL = QColor::fromRgbF(0, 0, 0, 0.7f);
const QColor BADGE_RING = QColor::fromRgbF(1, 1, 1, 0.3f);
const QColor GOAL_MARK_EDGE = QColor(40, 28, 0, 230);
const QColor MARK_EDGE = QColor(0, 0, 0, 150);
const QColor ORIGIN_MARK = QColor(255, 244, 214, 200);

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

int MapRenderer::token_slot(int index) const
{
    const LocationState *loc = state_ ? state_->location(index) : nullptr;
    if (!loc || loc->has_neutral_units) return 2;
    return loc->controller == Faction::GOVERNMENT ? 0 : loc->controller == Faction::COUP ? 1 : 2;
}

// The selection's marks under the token: reachable, the picked target, the
// picked origin and the keyboard's pointer.
void MapRenderer::paint_marks(QPainter &p, QPointF c, int index) const
{
    // Each mark has a shape of its own, so none needs its colour to be told
    // apart: a possible origin four corners of a square, reachable a ring of
    // dots, the target a ring with four ticks across it, the origin a plain
    // ring, the keyboard's pointer a dashed one.
    if (std::find(origin_nodes.begin(), origin_nodes.end(), index) != origin_nodes.end()) {
        // Quiet: thin and pale, dark-edged so it reads on light ground too.
        const QColor pale = UITheme::high_contrast() ? QColor(Qt::white) : ORIGIN_MARK;
        constexpr double R = NODE_RADIUS + 5, ARM = 8;
        for (const QPointF corner : {QPointF(-1, -1), QPointF(1, -1), QPointF(1, 1), QPointF(-1, 1)}) {
            const QPointF at = c + corner * R;
            QPainterPath arms;
            arms.moveTo(at - QPointF(corner.x() * ARM, 0));
            arms.lineTo(at);
            arms.lineTo(at - QPointF(0, corner.y() * ARM));
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(MARK_EDGE, 4.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            p.drawPath(arms);
            p.setPen(QPen(pale, 2.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            p.drawPath(arms);
        }
    }
    if (std::find(reachable_nodes.begin(), reachable_nodes.end(), index) != reachable_nodes.end()) {
        disc(p, c, NODE_RADIUS + 8, REACH_FILL);
        constexpr int DOTS = 12;
        for (int k = 0; k < DOTS; ++k) {
            const double a = 2 * M_PI * k / DOTS;
            const QPointF at = c + QPointF(std::cos(a), std::sin(a)) * (NODE_RADIUS + 8);
            disc(p, at, 3.4, MARK_EDGE);
            disc(p, at, 2.4, REACH_RING);
        }
    }
    if (index == pending_target) {
        disc(p, c, NODE_RADIUS + 10, PENDING_FILL);
        ring(p, c, NODE_RADIUS + 10, PENDING_RING, 3.0);
        for (int k = 0; k < 4; ++k) {
            const QPointF d(std::cos(k * M_PI / 2), std::sin(k * M_PI / 2));
            const QLineF tick(c + d * (NODE_RADIUS + 4), c + d * (NODE_RADIUS + 16));
            p.setPen(QPen(MARK_EDGE, 5.0, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(tick);
            p.setPen(QPen(PENDING_RING, 3.0, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(tick);
        }
    }
    if (index == selected_node) ring(p, c, NODE_RADIUS + 6, SELECT_RING, 3.0);
    if (index == refused_node) {
        const QColor red(235, 70, 60);
        ring(p, c, NODE_RADIUS + 9, red, 3.0);
        for (const double a : {M_PI / 4, 3 * M_PI / 4}) {
            const QPointF d(std::cos(a), std::sin(a));
            p.setPen(QPen(red, 3.0, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QLineF(c + d * (NODE_RADIUS + 4), c + d * (NODE_RADIUS + 14)));
            p.drawLine(QLineF(c - d * (NODE_RADIUS + 4), c - d * (NODE_RADIUS + 14)));
        }
    }
    if (index == focused_node) {
        // The keyboard's pointer: the theme's focus colour, dashed, outside the other marks.
        QPen pen(UITheme::FOCUS_RING, 2.5, Qt::DashLine);
        p.setPen(QPen(QColor(0, 0, 0, 160), 4.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, NODE_RADIUS + 12, NODE_RADIUS + 12);
        p.setPen(pen);
        p.drawEllipse(c, NODE_RADIUS + 12, NODE_RADIUS + 12);
    }
}

void MapRenderer::paint_unit_badge(QPainter &p, QPointF c, int units)
{
    const QRectF badge(c.x() + 10, c.y() + 4, 20, 18);
    p.setPen(Qt::NoPen);
    p.setBrush(BADGE_FILL);
    p.drawRect(badge);
    ring(p, badge.center(), 10, BADGE_RING, 1.0);
    if (!words_drawn_) return;
    const QPixmap &image = unit_image(units);
    // The image holds the count centred on its middle, baseline at half height + UNIT_FONT_SIZE.
    p.drawPixmap(QPointF(c.x() + 20 - image.width() / (2.0 * image.devicePixelRatio()), c.y() + 18 - UNIT_FONT_SIZE * 2.0)
                     .toPoint(),
                 image);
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
    paint_marks(p, c, index);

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

    if (UITheme::high_contrast()) {
        // High contrast: every token outlined, black then white, whatever lies beneath.
        ring(p, c, NODE_RADIUS + 1.5, Qt::black, 3.0);
        ring(p, c, NODE_RADIUS, Qt::white, 1.5);
    }
    paint_goal_mark(p, c, index);
    if (loc && loc->units > 0) paint_unit_badge(p, c, loc->units);

    // The name on a dark plate: what lies beneath it is busy (lit blocks,
    // roads, the selection's rings), and the plate keeps it readable on all
    // of it. Solid in high contrast, as every panel is. Over the badge, whose
    // foot would hide the tops of the name's last characters.
    if (const QRectF plate = name_plates_[size_t(index)]; !plate.isEmpty()) {
        p.setPen(Qt::NoPen);
        p.setBrush(UITheme::high_contrast() ? QColor(Qt::black) : NAME_PLATE);
        p.drawRoundedRect(plate.translated(c), 3, 3);
    }
    if (words_drawn_) {
        const QPixmap &name = name_images_[size_t(index)];
        // Whole pixels: a fractional position sends the image down the slow resampling path.
        p.drawPixmap((c + name_origins_[size_t(index)]).toPoint(), name);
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
QPixmap text_image(const QFont &font, const QString &text, const QColor &color, qreal dpr, double height,
                   double baseline_y)
{
    const QFontMetricsF fm(font);
    const double w = fm.horizontalAdvance(text) + 4;
    QPixmap pm(QSize(int(std::ceil(w * dpr)), int(std::ceil(height * dpr))));
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setFont(font);
    p.setPen(color);
    p.drawText(QPointF(2, baseline_y), text);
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
    name_texts_.clear();
    name_origins_.clear();
    name_plates_.clear();
    for (int i = 0; i < MapData::LOCATION_COUNT; ++i) {
        const QString name = MapData::exists() ? MapData::get_location_name(i) : QString();
        const double name_w = fm.horizontalAdvance(name);
        // Centred on x, baseline at y + 30.
        name_images_.push_back(text_image(f, name, NAME_COLOR, dpr, height, baseline));
        name_texts_ << name;
        name_origins_.emplace_back(-name_w / 2.0 - 2, 30 - baseline);
        name_plates_.emplace_back(-name_w / 2.0 - 3, 30 - fm.ascent() - 2, name_w + 6, fm.ascent() + fm.descent() + 3);
    }
}

const QPixmap &MapRenderer::unit_image(int units)
{
    auto it = unit_images_.find(units);
    if (it == unit_images_.end()) {
        QFont f = font();
        f.setPixelSize(UNIT_FONT_SIZE);
        QPixmap pm = text_image(f, QString::number(units), Qt::white, devicePixelRatioF() * ui_k_,
                                UNIT_FONT_SIZE * 3.0, UNIT_FONT_SIZE * 2.0);
        it = unit_images_.insert(units, pm);
    }
    return *it;
}

void MapRenderer::set_words_drawn(bool drawn)
{
    words_drawn_ = drawn;
    update();
}

void MapRenderer::paintEvent(QPaintEvent *e)
{
    ensure_fit();
    // Moved to a screen of another pixel ratio: images are made anew for it.
    if (fitted_ && built_dpr_ != devicePixelRatioF()) refit();
    // The 色盲友好 setting changed: the coup's token changes colour with it.
    if (built_palette_ != int(SideColors::palette())) build_tokens();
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
