/*
 * Picks the installed Chinese and emoji families and builds the application font from them. Each
 * choice is made on first use and kept for the run, so the first call must come after the
 * QGuiApplication exists, which QFontDatabase needs.
 */
#include "core/fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include "core/log.h"

namespace Fonts {
QString cjk_family()
{
    static const QString chosen = [] {
        const QStringList families = QFontDatabase::families();
        for (const char *want : {"Noto Sans CJK SC", "WenQuanYi Micro Hei"})
            if (families.contains(QLatin1String(want))) return QString::fromLatin1(want);
        const QStringList zh = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
        if (!zh.isEmpty()) return zh.first();
        Log::warn("Fonts", QStringLiteral("未找到中文字体，文字可能无法显示"));
        // The empty result is kept as well, so the warning appears once and not for each font
        // built.
        return QString();
    }();
    return chosen;
}

QString emoji_family()
{
    static const QString chosen = QFontDatabase::families().contains(QLatin1String("Noto Color Emoji"))
                                      ? QStringLiteral("Noto Color Emoji")
                                      : QString();
    return chosen;
}

QFont app_font(int pixel_size)
{
    QFont f;
    QStringList fams;
    if (!cjk_family().isEmpty()) fams << cjk_family();
    if (!emoji_family().isEmpty()) fams << emoji_family();
    // Qt tries the families in this order for each glyph. With neither found, the default family
    // stays.
    if (!fams.isEmpty()) f.setFamilies(fams);
    f.setPixelSize(pixel_size);
    return f;
}

void apply_app_font() { QGuiApplication::setFont(app_font()); }
}
