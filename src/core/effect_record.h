#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QString>
#include <map>
#include <optional>

#include "core/faction.h"

// The kinds of the round's records (what a round event leaves for the round).
enum class EffectKind {
    ATTACK_BOOST,
    ATTACK_COST,
    DEFENSE_BONUS,
    DICE_BONUS,
    ENEMY_CARD_PENALTY,
    ENEMY_MARCH_COST,
};

// The names a save gives each kind ("attack_boost", ...), and the kind a
// saved name stands for (none for a name no record has).
QString effect_key(EffectKind kind);
std::optional<EffectKind> effect_kind_of(const QString &key);

// One record of MatchState::event_effects. Only the fields a record was given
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

using EffectMap = std::map<EffectKind, EffectRecord>;

QJsonObject effects_to_json(const EffectMap &effects);

// So that a kind, or none, can travel in a QVariant.
Q_DECLARE_METATYPE(EffectKind)
Q_DECLARE_METATYPE(std::optional<EffectKind>)
