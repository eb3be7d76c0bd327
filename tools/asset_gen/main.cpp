// Regenerates every image under assets/. Deterministic: fixed seeds, no clock.
//   asset_gen ASSETS_DIR [--check FILE]
// --check also writes the map with a ring over each location point, for eyeballing
// that every landmark sits under its token (not an asset; do not commit it).
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QStringList>
#include <cstdio>

#include "map_base.h"
#include "skyline.h"
#include "ui_images.h"

namespace {
// Creates the target folder when needed and reports the outcome: name and size on stdout, a
// failure on stderr.
bool save(const QImage &img, const QString &dir, const QString &rel)
{
    const QString file = dir + QLatin1Char('/') + rel;
    QDir().mkpath(QFileInfo(file).absolutePath());
    // For PNG, quality 0 asks Qt for the smallest file; the pixels are lossless at any setting.
    if (!img.save(file, "PNG", 0)) {
        std::fprintf(stderr, "asset_gen: cannot write %s\n", qPrintable(file));
        return false;
    }
    std::printf("%s  %dx%d\n", qPrintable(rel), img.width(), img.height());
    return true;
}
}

// Exit status: 0 when everything was written, 1 when a file could not be written, 2 for wrong
// usage.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    // The folder has to come first; an option in its place is a usage error.
    if (args.isEmpty() || args.first().startsWith(QLatin1Char('-'))) {
        std::fprintf(stderr, "usage: asset_gen ASSETS_DIR [--check FILE]\n");
        return 2;
    }
    const QString dir = args.first();
    QString check;
    const int ci = args.indexOf(QStringLiteral("--check"));
    // A trailing --check without a file name is ignored.
    if (ci > 0 && ci + 1 < args.size()) check = args[ci + 1];

    bool ok = true;
    const QImage map = CityMap::render(0x56414C44);
    // &= always evaluates save(), so one failed image does not stop the rest and each failure gets
    // its own message.
    ok &= save(map, dir, "sprites/map_bg.png");
    ok &= save(UiImages::token(UiImages::Faction::Government), dir, "sprites/token_government.png");
    ok &= save(UiImages::token(UiImages::Faction::Coup), dir, "sprites/token_coup.png");
    ok &= save(UiImages::token(UiImages::Faction::Neutral), dir, "sprites/token_neutral.png");
    ok &= save(UiImages::border(), dir, "ui/ui_border.png");
    ok &= save(UiImages::delete_button(), dir, "ui/btn_delete.png");
    ok &= save(Skyline::render(Skyline::Mood::Alarm, 1920, 1080, 11), dir, "ui/bg_title.png");
    ok &= save(Skyline::render(Skyline::Mood::Ember, 1920, 1080, 23), dir, "ui/title_bg.png");
    ok &= save(Skyline::render(Skyline::Mood::Calm, 1920, 1080, 37), dir, "ui/bg_select.png");
    // The check path is used as given, not taken relative to the assets folder.
    if (!check.isEmpty() && !CityMap::render_check(map).save(check, "PNG")) {
        std::fprintf(stderr, "asset_gen: cannot write %s\n", qPrintable(check));
        ok = false;
    }
    return ok ? 0 : 1;
}
