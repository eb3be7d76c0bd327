#pragma once

#include <QJsonObject>
#include <QString>
#include <map>
#include <optional>

#include "core/faction.h"

// Effect names of the round's records.
namespace Effects {
inline const QString ATTACK_BOOST = QStringLiteral("attack_boost");
inline const QString ATTACK_COST = QStringLiteral("attack_cost");
inline const QString DICE_BONUS = QStringLiteral("dice_bonus");
inline const QString ENEMY_MARCH_COST = QStringLiteral("enemy_march_cost");
inline const QString DEFENSE_BONUS = QStringLiteral("defense_bonus");
inline const QString ENEMY_CARD_PENALTY = QStringLiteral("enemy_card_penalty");
}

// One record of GameManager::event_effects. Only the fields a record was given
// are present, so a save writes exactly those.
struct EffectRecord {
    Faction faction = Faction::NEUTRAL;
    std::optional<int> value;
    std::optional<bool> used;
    std::optional<bool> first_only;

    bool operator==(const EffectRecord &) const = default;
    QJsonObject to_json() const;
    // Missing or mistyped fields are left out; "faction" defaults to NEUTRAL.
    static EffectRecord from_json(const QJsonObject &o);
};

using EffectMap = std::map<QString, EffectRecord>;

QJsonObject effects_to_json(const EffectMap &effects);
