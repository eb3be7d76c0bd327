#include "screens/coup_map_preview.h"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "core/map_data.h"
#include "map/map_renderer.h"
#include "screens/screen_util.h"
#include "ui/contrast.h"
#include "ui/ui_scale.h"
#include "ui/ui_theme.h"

namespace {
const QColor FILL = QColor::fromRgbF(0.04f, 0.04f, 0.1f);
const QColor PLAIN_NODE = QColor::fromRgbF(0.3f, 0.3f, 0.35f, 0.5f);
const QColor MILITIA = QColor::fromRgbF(0.45f, 0.45f, 0.5f);
const QColor ROAD = QColor::fromRgbF(0.25f, 0.25f, 0.4f, 0.4f);
const QColor HALO_FILL = QColor::fromRgbF(0.1f, 0.9f, 0.4f, 0.2f);
const QColor HALO_RING = QColor::fromRgbF(0.2f, 0.9f, 0.4f, 0.7f);
const QColor DISC_RING = QColor::fromRgbF(1, 1, 1, 0.5f);
const QColor SAND = QColor::fromRgbF(0.9f, 0.8f, 0.6f);
const QColor NAME = QColor::fromRgbF(0.85f, 0.85f, 0.9f);
const QColor NAME_PLATE = QColor(6, 6, 16, 190);
const QColor LEGEND_TEXT = QColor::fromRgbF(0.8f, 0.8f, 0.85f);
constexpr double FORCE_RADIUS = 16;

// The discs of the map's own side colours, a touch see-through.
QColor force_fill(Faction side)
{
    QColor c = side == Faction::NEUTRAL ? MILITIA : MapRenderer::faction_color(side);
    c.setAlphaF(0.9f);
    return c;
}

bool is_entry(int i)
{
    for (int e : MapData::COUP_ENTRY_POINTS)
        if (e == i) return true;
    return false;
}

void disc(QPainter &p, QPointF c, double r, const QColor &color)
{
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(c, r, r);
}

void ring(QPainter &p, QPointF c, double r, double width, const QColor &color)
{
    QPolygonF poly;
    constexpr int SEGMENTS = 64;
    for (int k = 0; k <= SEGMENTS; ++k) {
        const double a = 2.0 * M_PI * k / SEGMENTS;
        poly << c + QPointF(r * std::cos(a), r * std::sin(a));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(color, width));
    p.drawPolyline(poly);
}

// A name centred on x with its baseline at c.y(), on a plate that stays when
// the words are left out: the names sit on the busy map image and its rings.
void centred_name(QPainter &p, QPointF c, const QString &text, const QColor &color, bool words)
{
    QFont f = p.font();
    f.setPixelSize(12);
    f.setBold(false);
    p.setFont(f);
    const QFontMetricsF fm(f);
    const double w = fm.horizontalAdvance(text);
    const QPointF at(c.x() - w / 2.0, c.y());
    p.setPen(Qt::NoPen);
    p.setBrush(UITheme::high_contrast() ? QColor(Qt::black) : NAME_PLATE);
    p.drawRoundedRect(QRectF(at.x() - 3, at.y() - fm.ascent() - 2, w + 6, fm.ascent() + fm.descent() + 3), 3, 3);
    if (!words) return;
    p.setPen(color);
    p.drawText(at, text);
}

// A count centred on a disc, bold: a thin figure never reaches its full colour.
void centred_figure(QPainter &p, QPointF c, int figure, int px, const QColor &color)
{
    QFont f = p.font();
    f.setPixelSize(px);
    f.setBold(true);
    p.setFont(f);
    const QFontMetricsF fm(f);
    const QString text = QString::number(figure);
    p.setPen(color);
    p.drawText(QPointF(c.x() - fm.horizontalAdvance(text) / 2.0, c.y() + (fm.ascent() - fm.descent()) / 2.0), text);
}

// A disc with a count: white figures on a disc a shade deeper where need be
// (the blue, the red, the militia's grey), dark ones on a light disc (the
// colour-blind palette's orange), which white could not read on.
struct CountDisc {
    QColor fill, figure;
};
CountDisc count_disc(const QColor &disc)
{
    if (Contrast::ratio(Qt::white, disc) < 3.0) return {disc, QColor(16, 16, 24)};
    // A little above the minimum: the map shows faintly through the disc.
    return {Contrast::deepened(disc, Qt::white, Contrast::TEXT_MINIMUM + 0.5), Qt::white};
}

void left_text(QPainter &p, QPointF baseline, const QString &text, int px, const QColor &color)
{
    QFont f = p.font();
    f.setPixelSize(px);
    f.setBold(false);
    p.setFont(f);
    p.setPen(color);
    p.drawText(baseline, text);
}
}

std::vector<CoupMapPreview::StartingForce> CoupMapPreview::starting_forces()
{
    std::vector<StartingForce> out;
    const auto &map = MapData::instance();
    for (const auto &[index, units] : map.INITIAL_GOVERNMENT) out.push_back({index, Faction::GOVERNMENT, units});
    for (const auto &[index, units] : map.INITIAL_NEUTRAL) out.push_back({index, Faction::NEUTRAL, units});
    return out;
}

CoupMapPreview::CoupMapPreview(QWidget *parent) : QWidget(parent)
{
    map_ = ScreenUtil::load_image(QStringLiteral("sprites/map_bg.png"));
    fit_ = MapFit::compute(BOX_W, BOX_H);
}

void CoupMapPreview::set_counts(const std::array<int, 3> &counts)
{
    counts_ = counts;
    update();
}

void CoupMapPreview::set_covers(int top_bar_h, QSize bottom_button, int button_gap)
{
    top_bar_h_ = top_bar_h;
    button_ = bottom_button;
    button_gap_ = button_gap;
    update();
}

double CoupMapPreview::_reach_above(int location)
{
    if (is_entry(location)) return 30; // the halo
    for (const auto &f : starting_forces())
        if (f.location == location) return FORCE_RADIUS;
    return 14;
}

double CoupMapPreview::_reach_below(int location)
{
    // The name's baseline and its descent.
    if (is_entry(location)) return 40 + 4;
    return _reach_above(location) + 15 + 4;
}

CoupMapPreview::Placement CoupMapPreview::_placement() const
{
    const double k = UiScale::factor_of(this);
    const double w = width(), h = height();
    const QPointF centred(std::floor((w - BOX_W * k) / 2.0), std::floor((h - BOX_H * k) / 2.0));
    if (w >= BOX_W * k && h >= BOX_H * k) return {k, centred};
    // A smaller area: the largest map scale at which every marker and name
    // lies between the top bar and the bottom edge, and no name under the
    // confirm button. Names are 12 px, about 12 px a character.
    const double button_l = (w - button_.width()) / 2.0 - 8 * k, button_r = (w + button_.width()) / 2.0 + 8 * k;
    const double button_top = h - button_gap_ - button_.height();
    QStringList names;
    for (int i = 0; i < MapData::LOCATION_COUNT; ++i) names << MapData::name(i);
    const auto span = [&](double s, double &top, double &bottom) {
        top = 1e9, bottom = -1e9;
        const double ox = std::floor((w - BOX_W * s) / 2.0);
        for (int i = 0; i < MapData::LOCATION_COUNT; ++i) {
            const QPointF pt = fitted_point(i) * s;
            const QString name = is_entry(i) ? QString() : names.at(i);
            const double half = std::max(30.0, 6.0 * (name.isEmpty() ? 5 : name.size())) * k;
            const bool under_button = ox + pt.x() + half > button_l && ox + pt.x() - half < button_r;
            top = std::min(top, pt.y() - _reach_above(i) * k - top_bar_h_);
            bottom = std::max(bottom, pt.y() + _reach_below(i) * k + (under_button ? h - button_top : 0));
        }
    };
    double lo = 0.25 * k, hi = std::min(k, w / BOX_W);
    for (int n = 0; n < 30; ++n) {
        const double mid = (lo + hi) / 2.0;
        double top, bottom;
        span(mid, top, bottom);
        (bottom - top <= h ? lo : hi) = mid;
    }
    const double s = lo;
    double top, bottom;
    span(s, top, bottom);
    // Centred, then moved as little as keeps everything clear.
    const double y = std::clamp(std::floor((h - BOX_H * s) / 2.0), -top, std::max(-top, h - bottom));
    return {s, QPointF(std::floor((w - BOX_W * s) / 2.0), std::floor(y))};
}

void CoupMapPreview::set_words_drawn(bool drawn)
{
    words_drawn_ = drawn;
    update();
}

QPointF CoupMapPreview::box_origin() const { return _placement().origin; }
double CoupMapPreview::map_scale() const { return _placement().scale; }

QPointF CoupMapPreview::point_in_widget(int location) const
{
    const Placement pl = _placement();
    return pl.origin + fitted_point(location) * pl.scale;
}

QPointF CoupMapPreview::_point(int location) const
{
    return fit_.to_view(MapData::image_point(location)) * spread_;
}

QPointF CoupMapPreview::fitted_point(int location)
{
    return MapFit::compute(BOX_W, BOX_H).to_view(MapData::image_point(location));
}

void CoupMapPreview::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), FILL);
    const Placement pl = _placement();
    p.translate(pl.origin);
    // The box is drawn at the interface scale; text and roads are drawn, so they stay sharp.
    const double k = UiScale::factor_of(this);
    p.scale(k, k);
    // Where the map is smaller than the interface scale, only the points close up.
    spread_ = pl.scale / k;
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    _draw_map(p);
}

void CoupMapPreview::_draw_map(QPainter &p)
{
    if (!map_.isNull()) {
        p.setOpacity(0.6);
        p.drawPixmap(QRectF(fit_.offset * spread_, QSizeF(fit_.map_width(), fit_.map_height()) * spread_), map_,
                     QRectF(map_.rect()));
        p.setOpacity(1.0);
    }
    const auto forces = starting_forces();
    auto force_at = [&forces](int i) -> const StartingForce * {
        for (const auto &f : forces)
            if (f.location == i) return &f;
        return nullptr;
    };
    for (int i = 0; i < MapData::LOCATION_COUNT; ++i)
        if (!is_entry(i) && !force_at(i)) disc(p, _point(i), 14, PLAIN_NODE);

    p.setPen(QPen(ROAD, 1.5));
    const auto &adj = MapData::instance().adjacency;
    for (int a = 0; a < int(adj.size()); ++a)
        for (int b : adj[size_t(a)])
            if (b > a) p.drawLine(_point(a), _point(b));

    // The sides already in the city, over the roads so their counts stay clear.
    for (const auto &f : forces) {
        const QPointF c = _point(f.location);
        const CountDisc d = count_disc(force_fill(f.side));
        disc(p, c, FORCE_RADIUS, d.fill);
        ring(p, c, FORCE_RADIUS, 1.5, DISC_RING);
        if (words_drawn_) centred_figure(p, c, f.units, 14, d.figure);
    }
    QStringList names;
    for (int i = 0; i < MapData::LOCATION_COUNT; ++i) names << MapData::name(i);
    for (int i = 0; i < MapData::LOCATION_COUNT; ++i) {
        if (is_entry(i)) continue;
        const double below = force_at(i) ? FORCE_RADIUS : 14;
        centred_name(p, _point(i) + QPointF(0, below + 15), names.at(i), NAME, words_drawn_);
    }

    for (size_t k = 0; k < MapData::COUP_ENTRY_POINTS.size(); ++k) {
        const QPointF c = _point(MapData::COUP_ENTRY_POINTS[k]);
        disc(p, c, 30, HALO_FILL);
        ring(p, c, 30, 2.5, HALO_RING);
        const CountDisc d = count_disc(force_fill(Faction::COUP));
        disc(p, c, 22, d.fill);
        ring(p, c, 22, 1.5, DISC_RING);
        if (counts_[k] > 0 && words_drawn_) centred_figure(p, c, counts_[k], 16, d.figure);
        centred_name(p, c + QPointF(0, 40), MapData::name(MapData::COUP_ENTRY_POINTS[k]), SAND, words_drawn_);
    }
    _draw_legend(p);
}

void CoupMapPreview::_draw_legend(QPainter &p)
{
    // In the free strip left of the map image.
    const QPointF at(24, 76);
    if (words_drawn_) left_text(p, at, tr("开局兵力"), 15, SAND);
    const std::pair<Faction, const char *> rows[] = {
        {Faction::COUP, QT_TR_NOOP("政变方（由你部署）")},
        {Faction::GOVERNMENT, QT_TR_NOOP("政府方")},
        {Faction::NEUTRAL, QT_TR_NOOP("中立民兵")}};
    double y = at.y() + 30;
    for (const auto &[side, text] : rows) {
        const QPointF c(at.x() + 9, y - 5);
        disc(p, c, 9, force_fill(side));
        ring(p, c, 9, 1.0, DISC_RING);
        if (words_drawn_) left_text(p, QPointF(at.x() + 26, y), tr(text), 13, LEGEND_TEXT);
        y += 26;
    }
}
