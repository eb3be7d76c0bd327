/*
 * Paints the interface images in code: a stretchable frame, a red button and a round token for
 * each faction. Each function starts from a transparent premultiplied image, stacks shapes from
 * back to front, ends the painter and returns the image. They share no state and draw nothing at
 * random, so the same call repeats the same picture. For tokens, the path helpers supply an emblem
 * outline that is then shadowed, outlined and filled the same way for every faction.
 */
#include "ui_images.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QTransform>
#include <cmath>

#include "paint_util.h"

using namespace Paint;

namespace UiImages {
QImage border()
{
    constexpr int S = 64;
    QImage img(S, S, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Dark body everywhere, so the stretched centre is one flat colour.
    p.setPen(Qt::NoPen);
    p.setBrush(rgba(30, 30, 38, 215));
    // Only the corners outside the rounding stay transparent; the lines below are drawn over this
    // body.
    p.drawRoundedRect(QRectF(0.5, 0.5, S - 1, S - 1), 6, 6);
    // Soft outer edge, bright main line, fine inner line: all inside 10 px.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(rgba(0, 0, 0, 150), 1));
    p.drawRoundedRect(QRectF(0.5, 0.5, S - 1, S - 1), 6, 6);
    p.setPen(QPen(rgba(236, 236, 242, 255), 2));
    // A pen is centred on its path, so this 2 px line covers 1.5 to 3.5 px from the edge. The fine
    // line below covers exactly the pixel from 6 to 7.
    p.drawRoundedRect(QRectF(2.5, 2.5, S - 5, S - 5), 4.5, 4.5);
    p.setPen(QPen(rgba(180, 180, 190, 170), 1));
    p.drawRoundedRect(QRectF(6.5, 6.5, S - 13, S - 13), 2, 2);
    // Corner studs where the two lines meet.
    p.setPen(Qt::NoPen);
    for (QPointF c : {QPointF(6.5, 6.5), QPointF(S - 6.5, 6.5), QPointF(6.5, S - 6.5), QPointF(S - 6.5, S - 6.5)}) {
        p.setBrush(rgba(246, 246, 250, 255));
        // A stud reaches 6.5 + 1.8 = 8.3 px inwards, still within the 10 px frame. Anything beyond
        // that would be stretched with the centre.
        p.drawEllipse(c, 1.8, 1.8);
    }
    p.end();
    return img;
}

QImage delete_button()
{
    QImage img(120, 60, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The 2 px margin leaves room for the 3 px outline, whose outer half ends 0.5 px inside the
    // image.
    const QRectF r(2, 2, 116, 56);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, rgba(214, 58, 58));
    g.setColorAt(0.5, rgba(178, 34, 38));
    g.setColorAt(1, rgba(128, 20, 26));
    p.setPen(QPen(rgba(80, 10, 14), 3));
    p.setBrush(g);
    p.drawRoundedRect(r, 12, 12);
    p.setPen(QPen(rgba(255, 170, 170, 110), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(4, 4, -4, -4), 8, 8);
    // Gloss on the upper half.
    QLinearGradient gloss(r.topLeft(), QPointF(r.left(), r.center().y()));
    gloss.setColorAt(0, rgba(255, 255, 255, 70));
    gloss.setColorAt(1, rgba(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    // The gloss spans y 7 to 31 while its gradient is already clear at y 30, so the lower edge of
    // this shape never shows.
    p.drawRoundedRect(QRectF(r.left() + 6, r.top() + 5, r.width() - 12, r.height() / 2 - 4), 7, 7);
    p.end();
    return img;
}

namespace {
QPainterPath star(QPointF c, double r_out, double r_in)
{
    std::vector<QPointF> pts;
    for (int i = 0; i < 10; ++i) {
        // Starts straight up and turns 36 degrees a step, alternating outer and inner radius. With
        // radii 32 and 13.5 the first two points are (0, -32) and about (7.9, -10.9) from the
        // centre.
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double r = i % 2 ? r_in : r_out;
        pts.push_back(c + QPointF(std::cos(a) * r, std::sin(a) * r));
    }
    return polygon(pts);
}

QPainterPath sword()
{
    // Pointing up, centred on the origin, about 80 px long.
    QPainterPath s = polygon({{-5.5, 22}, {-5.5, -31}, {0, -42}, {5.5, -31}, {5.5, 22}});
    s.addRoundedRect(QRectF(-16, 19, 32, 7), 3, 3);   // crossguard
    s.addRect(QRectF(-3.5, 26, 7, 12));                  // grip
    s.addEllipse(QPointF(0, 41), 5, 5);                // pommel
    // Leaves no crossing edges between the parts, which matters because token() strokes this
    // outline as well as filling it.
    return s.simplified();
}

QPainterPath shield(QPointF c, double w, double h)
{
    QPainterPath s;
    s.moveTo(c + QPointF(-w / 2, -h / 2));
    s.lineTo(c + QPointF(w / 2, -h / 2));
    s.lineTo(c + QPointF(w / 2, -h * 0.05));
    s.cubicTo(c + QPointF(w / 2, h * 0.3), c + QPointF(w * 0.2, h * 0.42), c + QPointF(0, h / 2));
    // Mirrors the curve above with its control points in reverse order, ending where the left side
    // begins. Change both together or the shield turns lopsided.
    s.cubicTo(c + QPointF(-w * 0.2, h * 0.42), c + QPointF(-w / 2, h * 0.3), c + QPointF(-w / 2, -h * 0.05));
    s.closeSubpath();
    return s;
}
}

QImage token(Faction f)
{
    constexpr int S = 128;
    const QPointF c(S / 2.0, S / 2.0);
    QColor light, mid, dark;
    // There is no default, so a new faction needs a case here and in the emblem switch below;
    // otherwise its colours stay invalid and its emblem empty.
    switch (f) {
    case Faction::Government: light = rgba(120, 170, 255); mid = rgba(52, 112, 232); dark = rgba(22, 50, 140); break;
    case Faction::Coup: light = rgba(255, 130, 120); mid = rgba(218, 52, 52); dark = rgba(120, 18, 22); break;
    case Faction::Neutral: light = rgba(190, 190, 198); mid = rgba(128, 128, 136); dark = rgba(66, 66, 74); break;
    }
    QImage img(S, S, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Drop shadow so the disc lifts off any ground.
    QRadialGradient sh(c + QPointF(0, 3), 63);
    // The shadow keeps its full alpha out to 0.8 * 63 = 50.4 px, so the part showing past the 58
    // px rim is already fading.
    sh.setColorAt(0.8, rgba(0, 0, 0, 150));
    sh.setColorAt(1, rgba(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sh);
    p.drawEllipse(c + QPointF(0, 3), 63, 63);
    // Metal rim, then the coloured face.
    QLinearGradient rim(QPointF(0, 6), QPointF(0, S - 6));
    rim.setColorAt(0, rgba(250, 250, 255));
    rim.setColorAt(1, mix(light, dark, 0.55));
    p.setBrush(rim);
    p.drawEllipse(c, 58, 58);
    p.setBrush(dark);
    // The face drawn next has radius 49, which leaves 3 px of this dark disc as a groove inside
    // the 6 px rim.
    p.drawEllipse(c, 52, 52);
    // The light sits up and to the left. The opposite edge of the face is about 72 px from it,
    // beyond the radius of 70, and so gets the full dark colour.
    QRadialGradient face(c - QPointF(14, 18), 70);
    face.setColorAt(0, light);
    face.setColorAt(0.5, mid);
    face.setColorAt(1, dark);
    p.setBrush(face);
    p.drawEllipse(c, 49, 49);
    p.setPen(QPen(rgba(255, 255, 255, 110), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 43, 43);

    QPainterPath emblem;
    switch (f) {
    case Faction::Government: emblem = star(c, 32, 13.5); break;
    case Faction::Coup: {
        const QPainterPath s = sword();
        for (double a : {-40.0, 40.0}) {
            QTransform t;
            t.translate(c.x(), c.y() + 2);
            // Added after the translation but applied before it, so each sword turns about its own
            // origin and the two cross 2 px below the token's centre.
            t.rotate(a);
            emblem.addPath(t.map(s));
        }
        emblem = emblem.simplified();
        break;
    }
    case Faction::Neutral: {
        emblem = shield(c + QPointF(0, 1), 52, 62);
        QPainterPath band;
        band.addRect(QRectF(c.x() - 6, c.y() - 30, 12, 62));
        // The band alone is as tall as the shield and would split it in two. Clipping it to a
        // smaller shield stops the slot 6 px short of the top and of the tip.
        emblem = emblem.subtracted(band.intersected(shield(c + QPointF(0, 1), 40, 50)));
        break;
    }
    }
    p.setPen(QPen(rgba(0, 0, 0, 120), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // Drawn first and shifted down 1.5 px, so the emblem covers most of this stroke and the rest
    // reads as a shadow.
    p.drawPath(emblem.translated(0, 1.5));
    p.setPen(QPen(rgba(20, 20, 30, 160), 1.5));
    p.setBrush(rgba(250, 250, 252));
    p.drawPath(emblem);
    p.end();
    return img;
}
}
