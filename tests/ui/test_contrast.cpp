// Colours that hold: every text of the theme at 4.5:1 on its own background
// (WCAG 2), in every palette and theme, and side colours that colour-blind
// players still tell apart.
#include <QTest>
#include <array>
#include <cmath>

#include "core/side_colors.h"
#include "test_registry.h"
#include "test_services.h"
#include "ui/contrast.h"
#include "ui/ui_theme.h"

namespace {
// Protan, deutan and tritan vision at full severity (Machado, Oliveira and
// Fernandes 2009), on linear RGB.
using Matrix = std::array<std::array<double, 3>, 3>;
// Each row gives one output channel from red, green and blue. The rows sum to 1, so white and
// greys look the same through every matrix.
const Matrix PROTAN{{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
const Matrix DEUTAN{{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
const Matrix TRITAN{{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};
const Matrix NORMAL{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
}
// The macro specialises a Qt template and must stand outside the unnamed namespace, which is
// therefore closed and opened again. It lets a Matrix be a test data column.
Q_DECLARE_METATYPE(Matrix)
namespace {

// Undoes the sRGB curve, since the matrices and the XYZ weights hold for linear light: 0.5 becomes
// about 0.214.
double linear(double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); }

// CIE L*a*b* (D65) of the colour as seen through `m`.
std::array<double, 3> seen(const QColor &c, const Matrix &m)
{
    const double in[3] = {linear(c.redF()), linear(c.greenF()), linear(c.blueF())};
    double rgb[3];
    // The matrices can leave the range: pure blue gives a red of -0.204868 for PROTAN, and pure
    // green one of 1.052583. The clamp brings both back to what a screen can show.
    for (int i = 0; i < 3; ++i) rgb[i] = std::clamp(m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2], 0.0, 1.0);
    // Dividing by the white point makes x, y and z about 1 for white, which then comes out as L*
    // 100 with a* and b* near 0.
    const double x = (0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.95047;
    const double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
    const double z = (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.08883;
    // Near black the cube root grows too steeply, so a straight line takes over below 0.008856.
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// The plain Euclidean distance in L*a*b* (ΔE*ab): 0 for equal colours, about 100 between black and
// white.
double difference(const QColor &a, const QColor &b, const Matrix &m)
{
    const auto la = seen(a, m), lb = seen(b, m);
    return std::hypot(la[0] - lb[0], la[1] - lb[1], la[2] - lb[2]);
}

// Sets palette and contrast for one test and puts both back in the destructor, which also runs
// when a failing QVERIFY returns early. The settings are global, so without this they would leak
// into later tests.
struct PaletteScope {
    // Member initialisers run before the constructor's body, so these two hold the values from
    // before the change.
    SideColors::Palette before = SideColors::palette();
    bool contrast_before = UITheme::high_contrast();
    PaletteScope(SideColors::Palette p, bool high_contrast)
    {
        SideColors::set_palette(p);
        UITheme::set_high_contrast(high_contrast);
    }
    ~PaletteScope()
    {
        SideColors::set_palette(before);
        UITheme::set_high_contrast(contrast_before);
    }
};
}

class TestContrast : public QObject {
    Q_OBJECT
private slots:
    void wcag_formula_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("the same colour") << QColor(0x33, 0x66, 0x99) << QColor(0x33, 0x66, 0x99) << 1.0;
        // The tolerance of 0.01 keeps 4.48 apart from 4.5, so a formula that let this grey reach
        // AA would fail.
        QTest::newRow("#777 on white, just short of AA") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
        QTest::newRow("order does not matter") << QColor(Qt::white) << QColor(0x77, 0x77, 0x77) << 4.48;
    }
    void wcag_formula()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        QVERIFY2(std::abs(Contrast::ratio(a, b) - ratio) < 0.01, qPrintable(QString::number(Contrast::ratio(a, b))));
        // Half-transparent white over black is mid grey.
        QCOMPARE(Contrast::over(QColor(255, 255, 255, 128), Qt::black).red(), 128);
    }

    void every_text_reads_at_4_5_to_1_data()
    {
        QTest::addColumn<int>("palette");
        QTest::addColumn<bool>("high_contrast");
        QTest::newRow("standard") << int(SideColors::Palette::Standard) << false;
        QTest::newRow("colour-blind") << int(SideColors::Palette::ColourBlind) << false;
        QTest::newRow("standard, high contrast") << int(SideColors::Palette::Standard) << true;
        QTest::newRow("colour-blind, high contrast") << int(SideColors::Palette::ColourBlind) << true;
    }
    void every_text_reads_at_4_5_to_1()
    {
        QFETCH(int, palette);
        QFETCH(bool, high_contrast);
        TestServices s;
        // Must come before text_pairs(), so that the pairs are read under this row's palette and
        // contrast.
        PaletteScope scope(SideColors::Palette(palette), high_contrast);
        const auto pairs = UITheme::instance().text_pairs();
        // An empty or shortened list would let the loop below pass without checking much.
        QVERIFY(pairs.size() >= 10);
        for (const UITheme::TextPair &p : pairs) {
            const double r = Contrast::ratio(p.text, p.background);
            QVERIFY2(r >= Contrast::TEXT_MINIMUM, qPrintable(QStringLiteral("%1: %2 on %3 is %4:1")
                                                                 .arg(QLatin1String(p.use), p.text.name(),
                                                                      p.background.name())
                                                                 .arg(r, 0, 'f', 2)));
        }
    }

    void the_hud_readouts_were_below_aa_and_are_fixed()
    {
        TestServices s;
        PaletteScope scope(SideColors::Palette::Standard, false);
        // The tint is laid over the window fill first, because contrast counts against the colour
        // that is seen behind the text.
        const QColor hud = UITheme::instance().panel_background(UITheme::HUD_PANEL_TINT, UITheme::WINDOW_FILL);
        // The old readout blue and red, which the players could hardly read.
        QVERIFY(Contrast::ratio(QColor::fromRgbF(0.2f, 0.45f, 0.9f), hud) < 4.0);
        QVERIFY(Contrast::ratio(QColor::fromRgbF(0.9f, 0.2f, 0.2f), hud) < 4.5);
        for (Faction f : {Faction::GOVERNMENT, Faction::COUP})
            QVERIFY(Contrast::ratio(UITheme::side_colors(f).text, hud) >= 5.0);
    }

    void colour_blind_sides_stay_apart_data()
    {
        QTest::addColumn<Matrix>("vision");
        QTest::newRow("normal") << NORMAL;
        QTest::newRow("protan") << PROTAN;
        QTest::newRow("deutan") << DEUTAN;
        QTest::newRow("tritan") << TRITAN;
    }
    void colour_blind_sides_stay_apart()
    {
        QFETCH(Matrix, vision);
        using P = SideColors::Palette;
        // The map's discs and the texts' shades: far apart (ΔE*ab over 40;
        // the reachable green and the target yellow come to 28 for protan vision).
        for (auto pick : {&SideColors::base, &SideColors::light, &SideColors::text}) {
            // pick is a pointer to a member, so one loop body compares the base, light and text
            // shades of both sides.
            const QColor gov = SideColors::of(Faction::GOVERNMENT, P::ColourBlind).*pick;
            const QColor coup = SideColors::of(Faction::COUP, P::ColourBlind).*pick;
            QVERIFY2(difference(gov, coup, vision) > 40.0, qPrintable(QString::number(difference(gov, coup, vision))));
        }
        // The standard palette is unchanged for those who keep it: the coup stays red.
        QCOMPARE(SideColors::of(Faction::COUP, P::Standard).base, QColor::fromRgbF(0.85f, 0.2f, 0.2f));
        // Pure red has hue 0, so a hue above 20 degrees means that the coup's colour has moved
        // away from red; a grey, with hue -1, would fail too.
        QVERIFY(SideColors::of(Faction::COUP, P::ColourBlind).base.hue() > 20);
    }
};

VALDMORA_TEST(TestContrast)
#include "test_contrast.moc"
