/*
 * Gives each faction its fixed table of colours, under one palette shared by the whole program.
 * of(f) passes the current palette to the two-argument form, which picks one of four static
 * tables. The references it returns therefore stay valid, but one taken before set_palette() keeps
 * showing the old colours, so callers must ask again after a change.
 */
#include "core/side_colors.h"

namespace {
SideColors::Palette g_palette = SideColors::Palette::Standard;
}

void SideColors::set_palette(Palette palette) { g_palette = palette; }
SideColors::Palette SideColors::palette() { return g_palette; }

const SideColors &SideColors::of(Faction f) { return of(f, g_palette); }

// The tables are filled by position, so their colours must keep the order of the struct's fields;
// swapping two fields there would swap colours here without an error.
const SideColors &SideColors::of(Faction f, Palette palette)
{
    // The readouts take the light shades: the darker ones read below 4.5:1 on the HUD's panels.
    static const SideColors government{
        QColor::fromRgbF(0.2f, 0.45f, 0.9f),      QColor::fromRgbF(0.3f, 0.55f, 1.0f),
        QColor::fromRgbF(0.3f, 0.55f, 1.0f),      QColor::fromRgbF(0.2f, 0.4f, 0.9f),
        QColor::fromRgbF(0.3f, 0.55f, 1.0f),      QColor::fromRgbF(0.2f, 0.2f, 0.35f, 0.9f),
        QColor(0x55, 0x99, 0xff),                 QColor(0x6a, 0x9c, 0xff)};
    static const SideColors coup{
        QColor::fromRgbF(0.85f, 0.2f, 0.2f),      QColor::fromRgbF(1.0f, 0.3f, 0.3f),
        QColor::fromRgbF(1.0f, 0.3f, 0.3f),       QColor::fromRgbF(0.85f, 0.2f, 0.2f),
        QColor::fromRgbF(0.9f, 0.3f, 0.3f),       QColor::fromRgbF(0.35f, 0.15f, 0.15f, 0.9f),
        QColor(0xff, 0x55, 0x55),                 QColor(0xff, 0x6a, 0x6a)};
    // Colour-blind palette: the government keeps its blue, the coup turns orange.
    static const SideColors coup_orange{
        QColor::fromRgbF(0.9f, 0.55f, 0.1f),      QColor::fromRgbF(1.0f, 0.62f, 0.2f),
        QColor::fromRgbF(1.0f, 0.62f, 0.2f),      QColor::fromRgbF(0.9f, 0.55f, 0.1f),
        QColor::fromRgbF(1.0f, 0.62f, 0.2f),      QColor::fromRgbF(0.35f, 0.22f, 0.08f, 0.9f),
        QColor(0xff, 0xa0, 0x33),                 QColor(0xff, 0xa8, 0x40)};
    static const QColor grey = QColor::fromRgbF(0.4f, 0.4f, 0.4f);
    static const SideColors neutral{grey, grey, grey, grey, grey, grey, grey, QColor(0xc8, 0xc8, 0xc8)};
    switch (f) {
    case Faction::GOVERNMENT: return government;
    // Only the coup's table depends on the palette.
    case Faction::COUP: return palette == Palette::ColourBlind ? coup_orange : coup;
    case Faction::NEUTRAL: break;
    }
    // Also the answer for a value outside the enum.
    return neutral;
}
