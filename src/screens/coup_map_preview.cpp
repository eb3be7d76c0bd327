#include "screens/coup_map_preview.h"

#include <QPainter>
#include <QPolygonF>
#include <cmath>

#include "screens/screen_util.h"

namespace {
const QColor FILL = QColor::fromRgbF(0.04f, 0.04f, 0.1f);
const QColor PLAIN_NODE = QColor::fromRgbF(0.3f, 0.3f, 0.35f, 0.5f);
const QColor ROAD = QColor::fromRgbF(0.25f, 0.25f, 0.4f, 0.4f);
const QColor HALO_FILL = QColor::fromRgbF(0.1f, 0.9f, 0.4f, 0.2f);
const QColor HALO_RING = QColor::fromRgbF(0.2f, 0.9f, 0.4f, 0.7f);
const QColor DISC_FILL = QColor::fromRgbF(0.85f, 0.2f, 0.2f, 0.9f);
const QColor DISC_RING = QColor::fromRgbF(1, 1, 1, 0.5f);
const QColor SAND = QColor::fromRgbF(0.9f, 0.8f, 0.6f);
const char *const ENTRY_NAMES[3] = {"皮亚港", "纳诺机场", "奥里亚南站"};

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

void centred_text(QPainter &p, QPointF c, const QString &text, int px, const QColor &color, bool baseline_at_y)
{
    QFont f = p.font();
    f.setPixelSize(px);
    p.setFont(f);
    const QFontMetricsF fm(f);
    const double w = fm.horizontalAdvance(text);
    const double y = baseline_at_y ? c.y() : c.y() + (fm.ascent() - fm.descent()) / 2.0;
    p.setPen(color);
    p.drawText(QPointF(c.x() - w / 2.0, y), text);
}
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

QPointF CoupMapPreview::box_origin() const
{
    return QPointF(std::floor((width() - BOX_W) / 2.0), std::floor((height() - BOX_H) / 2.0));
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
    p.translate(box_origin());
    _draw_map(p);
}

void CoupMapPreview::_draw_map(QPainter &p)
{
    if (!map_.isNull()) {
        p.setOpacity(0.6);
        p.drawPixmap(QRectF(fit_.offset, QSizeF(fit_.map_width(), fit_.map_height())), map_, QRectF(map_.rect()));
        p.setOpacity(1.0);
    }
    for (int i = 0; i < MapData::LOCATION_COUNT; ++i)
        if (!is_entry(i)) disc(p, fit_.to_view(MapData::image_point(i)), 14, PLAIN_NODE);

    p.setPen(QPen(ROAD, 1.5));
    const auto &adj = MapData::instance().adjacency;
    for (int a = 0; a < int(adj.size()); ++a)
        for (int b : adj[size_t(a)])
            if (b > a) p.drawLine(fit_.to_view(MapData::image_point(a)), fit_.to_view(MapData::image_point(b)));

    for (size_t k = 0; k < MapData::COUP_ENTRY_POINTS.size(); ++k) {
        const QPointF c = fit_.to_view(MapData::image_point(MapData::COUP_ENTRY_POINTS[k]));
        disc(p, c, 30, HALO_FILL);
        ring(p, c, 30, 2.5, HALO_RING);
        disc(p, c, 22, DISC_FILL);
        ring(p, c, 22, 1.5, DISC_RING);
        if (counts_[k] > 0) centred_text(p, c, QString::number(counts_[k]), 16, Qt::white, false);
        centred_text(p, c + QPointF(0, 40), QString::fromUtf8(ENTRY_NAMES[k]), 12, SAND, true);
    }
}
