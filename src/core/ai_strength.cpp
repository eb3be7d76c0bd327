/*
 * Gives each strength a lasting key for files and a translated name for the screen. The lookup by
 * key runs ai_strength_key() over ALL_STRENGTHS, so a strength left out of that array could be
 * written but not read back.
 */
#include "core/ai_strength.h"

#include <QCoreApplication>

QString ai_strength_key(AIStrength s)
{
    switch (s) {
    case AIStrength::EASY: return QStringLiteral("easy");
    case AIStrength::HARD: return QStringLiteral("hard");
    case AIStrength::EXPERT: return QStringLiteral("expert");
    case AIStrength::NORMAL: break;
    }
    return QStringLiteral("normal");
}

std::optional<AIStrength> ai_strength_from_key(const QString &key)
{
    // " Hard " matches HARD, as outer spaces and case are dropped; an unknown word gives nullopt,
    // not NORMAL.
    for (AIStrength s : ALL_STRENGTHS)
        if (ai_strength_key(s) == key.trimmed().toLower()) return s;
    return std::nullopt;
}

const char *ai_strength_source(AIStrength s)
{
    switch (s) {
    case AIStrength::EASY: return QT_TRANSLATE_NOOP("AIStrength", "简单");
    case AIStrength::HARD: return QT_TRANSLATE_NOOP("AIStrength", "困难");
    case AIStrength::EXPERT: return QT_TRANSLATE_NOOP("AIStrength", "专家");
    case AIStrength::NORMAL: break;
    }
    return QT_TRANSLATE_NOOP("AIStrength", "普通");
}

QString ai_strength_name(AIStrength s) { return QCoreApplication::translate("AIStrength", ai_strength_source(s)); }
