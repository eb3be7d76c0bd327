#pragma once

#include <QFont>
#include <QString>

// Chinese text needs a CJK family picked on purpose: Noto Sans CJK SC, then
// WenQuanYi Micro Hei, then whatever fontconfig offers for Simplified Chinese.
namespace Fonts {
QString cjk_family();
QString emoji_family(); // "Noto Color Emoji" when installed, else empty
// The application font: the CJK family, with the emoji family as fallback.
QFont app_font(int pixel_size = 16);
void apply_app_font();
}
