/*
 * Compares the theme's tinting and frame painting, pixel by pixel, with arithmetic done here, and
 * then checks the reuse of tinted pixmaps, the independence of frame styles and the content inset
 * of a framed panel. The tint test works on a tiny image built in memory, while the tests that
 * need the border image skip themselves when it cannot be loaded. Painted results pass through
 * painted_frame() and are compared with a tolerance, because premultiplied painting rounds; the
 * direct tint result has to match exactly.
 */
#include <QPainter>
#include <QVBoxLayout>
#include <QTest>

#include "core/assets.h"
#include "test_registry.h"
#include "test_services.h"
#include "ui/framed_panel.h"
#include "ui/ui_theme.h"

namespace {
// A small image with opaque, translucent and clear pixels in several colours.
QImage sample_image()
{
    // Plain ARGB32 keeps the colour of a pixel even at alpha 0, so the clear red pixel really
    // holds red 255; a premultiplied format would lose it.
    QImage img(3, 2, QImage::Format_ARGB32);
    img.setPixel(0, 0, qRgba(255, 255, 255, 255));
    img.setPixel(1, 0, qRgba(200, 100, 50, 255));
    img.setPixel(2, 0, qRgba(10, 220, 130, 128));
    img.setPixel(0, 1, qRgba(255, 0, 0, 0));
    img.setPixel(1, 1, qRgba(90, 90, 255, 40));
    img.setPixel(2, 1, qRgba(0, 0, 0, 200));
    return img;
}

// Rounds to the nearest step and clamps to a byte: 255 at 0.85 is 216.75 and becomes 217.
int channel_times(int c, double f) { return qBound(0, int(c * f + 0.5), 255); }

// The frame image drawn at its own size, on a clear canvas.
QImage painted_frame(const FrameStyle &style, QSize size)
{
    QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the frame is blended over whatever is there.
    canvas.fill(Qt::transparent);
    QPainter p(&canvas);
    UITheme::instance().paint_frame(p, canvas.rect(), style);
    // Painting has to be finished before the canvas is read and converted.
    p.end();
    return canvas.convertToFormat(QImage::Format_ARGB32);
}

// Each channel, alpha included, has to be within the tolerance by itself; differences are not
// summed.
bool close_to(QRgb a, QRgb b, int tol)
{
    return qAbs(qRed(a) - qRed(b)) <= tol && qAbs(qGreen(a) - qGreen(b)) <= tol && qAbs(qBlue(a) - qBlue(b)) <= tol &&
           qAbs(qAlpha(a) - qAlpha(b)) <= tol;
}
}

class TestTheme : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this first and then runs the slot of the same name without _data once per row.
    void tint_multiplies_every_channel_and_the_opacity_data()
    {
        QTest::addColumn<QColor>("tint");
        QTest::newRow("white leaves the image") << QColor::fromRgbF(1, 1, 1, 1);
        QTest::newRow("black at 85 %") << QColor::fromRgbF(0, 0, 0, 0.85f);
        QTest::newRow("button grey") << UITheme::TINT_NORMAL;
        QTest::newRow("selection highlight") << UITheme::TINT_SELECTED;
        QTest::newRow("mixed, translucent") << QColor::fromRgbF(0.5f, 0.25f, 1.0f, 0.5f);
    }
    void tint_multiplies_every_channel_and_the_opacity()
    {
        QFETCH(QColor, tint);
        const QImage src = sample_image();
        const QImage out = UITheme::tint_image(src, tint.redF(), tint.greenF(), tint.blueF(), tint.alphaF())
                               .convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < src.height(); ++y)
            for (int x = 0; x < src.width(); ++x) {
                const QRgb s = src.pixel(x, y), o = out.pixel(x, y);
                const QRgb want = qRgba(channel_times(qRed(s), tint.redF()), channel_times(qGreen(s), tint.greenF()),
                                        channel_times(qBlue(s), tint.blueF()), channel_times(qAlpha(s), tint.alphaF()));
                // Exact equality also covers colour that cannot be seen: the clear red pixel under
                // the mixed tint must come out with red 128 and alpha 0.
                QVERIFY2(o == want, qPrintable(QString("pixel %1,%2: %3 want %4").arg(x).arg(y).arg(o, 8, 16).arg(want, 8, 16)));
            }
    }

    void frame_drawn_at_its_own_size_is_the_tinted_image()
    {
        TestServices s;
        QImage border(Assets::path("ui/ui_border.png"));
        if (border.isNull()) QSKIP("no border image");
        border = border.convertToFormat(QImage::Format_ARGB32);
        // At the image's own size no part of the nine-patch is stretched, so canvas and source
        // pixels correspond one to one.
        const QImage plain = painted_frame(UITheme::border_style(), border.size());
        const QImage dark = painted_frame(UITheme::border_style(QColor::fromRgbF(0, 0, 0, 0.85f)), border.size());
        for (int y = 0; y < border.height(); ++y)
            for (int x = 0; x < border.width(); ++x) {
                const QRgb b = border.pixel(x, y);
                // Premultiplied painting may round a translucent channel by a step or two.
                const int tol = qAlpha(b) == 255 ? 1 : 3;
                // Very faint pixels are left out because premultiplying wipes out their colour: at
                // alpha 16 a channel has only 16 steps, each about 16 apart once converted back.
                if (qAlpha(b) > 16) QVERIFY2(close_to(plain.pixel(x, y), b, tol), qPrintable(QString("plain %1,%2").arg(x).arg(y)));
                // A black tint leaves only the opacity, so an opaque pixel must become alpha 217.
                // Black loses nothing in premultiplying, which is why faint pixels are checked
                // here too.
                const QRgb want = qRgba(0, 0, 0, channel_times(qAlpha(b), 0.85));
                QVERIFY2(close_to(dark.pixel(x, y), want, 2), qPrintable(QString("dark %1,%2").arg(x).arg(y)));
            }
    }

    void nine_patch_keeps_corners_and_stretches_the_rest()
    {
        TestServices s;
        QImage border(Assets::path("ui/ui_border.png"));
        if (border.isNull()) QSKIP("no border image");
        border = border.convertToFormat(QImage::Format_ARGB32);
        const QSize big = border.size() * 3;
        const QImage out = painted_frame(UITheme::border_style(), big);
        // The top-left and bottom-right 10x10 corners are drawn unscaled.
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) {
                // At three times the size a corner that was scaled would cover 30x30 pixels and
                // fail here.
                QVERIFY(close_to(out.pixel(x, y), border.pixel(x, y), 3));
                // Both corners are counted back from their own far edge: the last ten columns of
                // the output must equal the last ten of the source.
                QVERIFY(close_to(out.pixel(big.width() - 10 + x, big.height() - 10 + y),
                                 border.pixel(border.width() - 10 + x, border.height() - 10 + y), 3));
            }
    }

    void tinted_images_are_made_once_per_colour()
    {
        TestServices s;
        UITheme &theme = UITheme::instance();
        if (!theme.has_border_image()) QSKIP("no border image");
        // Copies of a QPixmap share one cacheKey, so equal keys mean that the stored pixmap was
        // handed out again. The tint and the second argument must both tell entries apart.
        const QPixmap a = theme.tinted_border(UITheme::TINT_PRESSED);
        QCOMPARE(theme.tinted_border(UITheme::TINT_PRESSED).cacheKey(), a.cacheKey());
        QVERIFY(theme.tinted_border(UITheme::TINT_DISABLED).cacheKey() != a.cacheKey());
        QVERIFY(theme.tinted_border(UITheme::TINT_PRESSED, 1.5).cacheKey() != a.cacheKey());
    }

    void border_style_is_new_per_call()
    {
        TestServices s;
        const FrameStyle plain = UITheme::border_style();
        QCOMPARE(plain.modulate, QColor(Qt::white));
        FramedPanel a(nullptr, UITheme::border_style(UITheme::TINT_NORMAL));
        FramedPanel b(nullptr, UITheme::border_style(UITheme::TINT_NORMAL));
        // Restyling one panel must reach neither the other panel nor the styles that later calls
        // return, as it would if they shared one object.
        a.set_frame_style(UITheme::border_style(UITheme::TINT_SELECTED));
        QCOMPARE(a.frame_style().modulate, UITheme::TINT_SELECTED);
        QCOMPARE(b.frame_style().modulate, UITheme::TINT_NORMAL);
        QCOMPARE(UITheme::border_style(UITheme::TINT_NORMAL).modulate, UITheme::TINT_NORMAL);
    }

    void framed_panel_insets_its_content_by_ten()
    {
        TestServices s;
        FramedPanel panel;
        auto *lay = new QVBoxLayout(&panel);
        // With the layout's own margins at zero the inset can come only from the panel: 200 - 2 *
        // 10 = 180 wide and 120 - 2 * 10 = 100 high.
        lay->setContentsMargins(0, 0, 0, 0);
        auto *child = new QWidget(&panel);
        lay->addWidget(child);
        panel.resize(200, 120);
        panel.show();
        // The layout places the child when the panel is shown, so the geometry is read only after
        // that.
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QCOMPARE(child->geometry(), QRect(10, 10, 180, 100));
    }
};

VALDMORA_TEST(TestTheme)
#include "test_theme.moc"
