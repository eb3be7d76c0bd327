// Draws the game's emblem: a disc split between the government's blue and the
// coup's red, a gold ring and a gold star. Writes the scalable SVG and the
// hicolor PNG sizes from the same geometry, so the two never drift apart.
//
//   make_icons <output folder>
//
// Deterministic: the same build writes the same bytes. The results are
// committed; building or installing the game never runs this.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTextStream>
#include <cmath>

namespace {
// The drawing lives in a square of 256 units: png() scales it to the pixel size, while svg()
// writes 256 out as literal text. A change to SIZE therefore needs the same change in the SVG
// header and plate.
constexpr double SIZE = 256.0;
constexpr double CX = 128.0, CY = 128.0;
constexpr double PLATE_RADIUS = 40.0;     // rounded square behind everything
constexpr double RING_OUTER = 112.0, RING_WIDTH = 12.0;
constexpr double STAR_OUTER = 70.0, STAR_INNER = 28.0;
const QColor PLATE(10, 10, 24);
const QColor GOV(40, 90, 200);
const QColor COUP(200, 40, 40);
const QColor GOLD(255, 214, 0);
const QColor STAR_EDGE(90, 60, 0);

QPolygonF star()
{
    // Ten points 36 degrees apart alternate between the two radii, starting at -90 degrees, which
    // is up because y grows downward: i = 0 gives (128, 66). The star reaches 70 above its centre
    // but only about 57 below, so the shift of 8 puts it at about 66 to 193, near the disc's
    // middle.
    QPolygonF p;
    for (int i = 0; i < 10; ++i) {
        const double r = (i % 2 == 0) ? STAR_OUTER : STAR_INNER;
        const double a = -M_PI / 2 + i * M_PI / 5;
        p << QPointF(CX + r * std::cos(a), CY + 8 + r * std::sin(a));
    }
    return p;
}

QString hex(const QColor &c) { return c.name(QColor::HexRgb); }

QString svg()
{
    // A stroke is centred on its path, so radius 112 - 6 = 106 makes the ring cover 100 to 112.
    const double disc = RING_OUTER - RING_WIDTH / 2;
    QString points;
    for (const QPointF &pt : star())
        points += QStringLiteral("%1,%2 ").arg(pt.x(), 0, 'f', 2).arg(pt.y(), 0, 'f', 2);
    QString s;
    QTextStream out(&s);
    // Both arcs run from the top of the disc to the bottom; sweep flag 0 goes round by the left
    // and 1 by the right.
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n"
        << "  <rect x=\"0\" y=\"0\" width=\"256\" height=\"256\" rx=\"" << PLATE_RADIUS << "\" fill=\"" << hex(PLATE) << "\"/>\n"
        << "  <path d=\"M " << CX << "," << CY - disc << " A " << disc << "," << disc << " 0 0 0 " << CX << "," << CY + disc
        << " Z\" fill=\"" << hex(GOV) << "\"/>\n"
        << "  <path d=\"M " << CX << "," << CY - disc << " A " << disc << "," << disc << " 0 0 1 " << CX << "," << CY + disc
        << " Z\" fill=\"" << hex(COUP) << "\"/>\n"
        << "  <circle cx=\"" << CX << "\" cy=\"" << CY << "\" r=\"" << disc << "\" fill=\"none\" stroke=\"" << hex(GOLD)
        << "\" stroke-width=\"" << RING_WIDTH << "\"/>\n"
        << "  <polygon points=\"" << points.trimmed() << "\" fill=\"" << hex(GOLD) << "\" stroke=\"" << hex(STAR_EDGE)
        << "\" stroke-width=\"4\" stroke-linejoin=\"round\"/>\n"
        << "</svg>\n";
    return s;
}

QImage png(int px)
{
    QImage img(px, px, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(px / SIZE, px / SIZE);
    p.setPen(Qt::NoPen);
    p.setBrush(PLATE);
    p.drawRoundedRect(QRectF(0, 0, SIZE, SIZE), PLATE_RADIUS, PLATE_RADIUS);
    const double disc = RING_OUTER - RING_WIDTH / 2;
    const QRectF box(CX - disc, CY - disc, 2 * disc, 2 * disc);
    p.setBrush(GOV);
    // Qt counts pie angles in sixteenths of a degree, counterclockwise from three o'clock, so 90 +
    // 180 is the left half, as in the SVG.
    p.drawPie(box, 90 * 16, 180 * 16);
    p.setBrush(COUP);
    p.drawPie(box, -90 * 16, 180 * 16);
    p.setBrush(Qt::NoBrush);
    // The ring comes after both halves to cover their outer edge, and the star last to lie over
    // the seam.
    p.setPen(QPen(GOLD, RING_WIDTH));
    p.drawEllipse(box);
    p.setPen(QPen(STAR_EDGE, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(GOLD);
    p.drawPolygon(star());
    p.end();
    // PNG stores colour that is not multiplied by alpha, unlike the format painted in.
    return img.convertToFormat(QImage::Format_ARGB32);
}
}

int main(int argc, char *argv[])
{
    // The platform is chosen when the application object is built, so this must come first; it
    // lets the tool run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        fprintf(stderr, "usage: make_icons <output folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    QFile f(out.filePath(QStringLiteral("valdmora.svg")));
    // A folder that could not be made shows up here as a failed open.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(svg().toUtf8()) < 0) return 1;
    f.close();
    for (int px : {48, 64, 128, 256})
        if (!png(px).save(out.filePath(QStringLiteral("valdmora-%1.png").arg(px)), "PNG")) return 1;
    return 0;
}
