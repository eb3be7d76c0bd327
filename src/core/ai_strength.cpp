#include "core/ai_strength.h"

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
    for (AIStrength s : ALL_STRENGTHS)
        if (ai_strength_key(s) == key.trimmed().toLower()) return s;
    return std::nullopt;
}

QString ai_strength_name(AIStrength s)
{
    switch (s) {
    case AIStrength::EASY: return QStringLiteral("简单");
    case AIStrength::HARD: return QStringLiteral("困难");
    case AIStrength::EXPERT: return QStringLiteral("专家");
    case AIStrength::NORMAL: break;
    }
    return QStringLiteral("普通");
}
