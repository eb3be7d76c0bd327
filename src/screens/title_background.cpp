#include "screens/title_background.h"

#include <QImage>
#include <QImageReader>
#include <future>
#include <optional>

#include "core/assets.h"
#include "screens/screen_util.h"

namespace {
const QString BG_FILE = QStringLiteral("ui/bg_title.png");

// Touched only on the GUI thread; the worker owns nothing but its decode.
std::optional<std::future<QImage>> g_pending;
}

namespace TitleBackground {
void prefetch()
{
    if (g_pending) return;
    // Resolved here, on the GUI thread, where the asset folder is found.
    const QString path = Assets::exists(BG_FILE) ? Assets::path(BG_FILE) : QString();
    g_pending = std::async(std::launch::async, [path] {
        QImage image;
        if (!path.isEmpty()) QImageReader(path).read(&image);
        return image;
    });
}

bool pending() { return g_pending.has_value(); }

QPixmap take()
{
    if (!g_pending) return ScreenUtil::load_image(BG_FILE);
    QImage image = g_pending->get();
    g_pending.reset();
    return QPixmap::fromImage(std::move(image));
}
}
