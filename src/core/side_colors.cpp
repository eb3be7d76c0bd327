#include "core/side_colors.h"

const SideColors &SideColors::of(Faction f)
{
    static const SideColors government{
        QColor::fromRgbF(0.2f, 0.45f, 0.9f),      QColor::fromRgbF(0.2f, 0.45f, 0.9f),
        QColor::fromRgbF(0.3f, 0.55f, 1.0f),      QColor::fromRgbF(0.2f, 0.4f, 0.9f),
        QColor::fromRgbF(0.3f, 0.55f, 1.0f),      QColor::fromRgbF(0.2f, 0.2f, 0.35f, 0.9f),
        QColor(0x55, 0x99, 0xff),                 QColor(0x6a, 0x9c, 0xff)};
    static const SideColors coup{
        QColor::fromRgbF(0.85f, 0.2f, 0.2f),      QColor::fromRgbF(0.9f, 0.2f, 0.2f),
        QColor::fromRgbF(1.0f, 0.3f, 0.3f),       QColor::fromRgbF(0.85f, 0.2f, 0.2f),
        QColor::fromRgbF(0.9f, 0.3f, 0.3f),       QColor::fromRgbF(0.35f, 0.15f, 0.15f, 0.9f),
        QColor(0xff, 0x55, 0x55),                 QColor(0xff, 0x6a, 0x6a)};
    static const QColor grey = QColor::fromRgbF(0.4f, 0.4f, 0.4f);
    static const SideColors neutral{grey, grey, grey, grey, grey, grey, grey, QColor(0xc8, 0xc8, 0xc8)};
    switch (f) {
    case Faction::GOVERNMENT: return government;
    case Faction::COUP: return coup;
    case Faction::NEUTRAL: break;
    }
    return neutral;
}
