#pragma once

#include <QString>
#include <optional>

// How well the computer plays. Numeric values are part of the save format:
// never renumber.
enum class AIStrength : int { EASY = 0, NORMAL = 1, HARD = 2, EXPERT = 3 };

inline constexpr AIStrength ALL_STRENGTHS[] = {AIStrength::EASY, AIStrength::NORMAL, AIStrength::HARD,
                                               AIStrength::EXPERT};

// "easy", "normal", "hard", "expert": the settings file's and the balance tool's words.
QString ai_strength_key(AIStrength s);
std::optional<AIStrength> ai_strength_from_key(const QString &key);
// "简单", "普通", "困难", "专家" in the language in effect; _source: the untranslated text.
QString ai_strength_name(AIStrength s);
const char *ai_strength_source(AIStrength s);
