/*
 * Converts the round's effect records to and from JSON, using one table that pairs each kind with
 * its saved name. effects_to_json writes an object keyed by those names; reading goes the other
 * way one record at a time, with effect_kind_of for the key and from_json for its fields.
 */
#include "core/effect_record.h"

namespace {
// The saved names: a save written before the kinds were a type reads alike.
constexpr std::pair<EffectKind, const char *> KEYS[] = {
    {EffectKind::ATTACK_BOOST, "attack_boost"},
    {EffectKind::ATTACK_COST, "attack_cost"},
    {EffectKind::DEFENSE_BONUS, "defense_bonus"},
    {EffectKind::DICE_BONUS, "dice_bonus"},
    {EffectKind::ENEMY_CARD_PENALTY, "enemy_card_penalty"},
    {EffectKind::ENEMY_MARCH_COST, "enemy_march_cost"},
};
}

QString effect_key(EffectKind kind)
{
    for (const auto &[k, name] : KEYS)
        if (k == kind) return QLatin1String(name);
    return QString();
}

std::optional<EffectKind> effect_kind_of(const QString &key)
{
    for (const auto &[k, name] : KEYS)
        if (key == QLatin1String(name)) return k;
    return std::nullopt;
}

QJsonObject EffectRecord::to_json() const
{
    QJsonObject o;
    o.insert("faction", faction_value(faction));
    // The test is for presence, not truth: a value of 0 or a flag set to false is still written,
    // and stays distinct from a field never given.
    if (value) o.insert("value", *value);
    if (used) o.insert("used", *used);
    if (first_only) o.insert("first_only", *first_only);
    return o;
}

EffectRecord EffectRecord::from_json(const QJsonObject &o)
{
    EffectRecord r;
    const QJsonValue f = o.value("faction");
    // A number with no enum member, such as 7, leaves the faction at NEUTRAL instead of being cast
    // to a Faction that no switch handles.
    if (f.isDouble() && (f.toInt() == 0 || f.toInt() == 1 || f.toInt() == 2))
        r.faction = static_cast<Faction>(f.toInt());
    if (o.value("value").isDouble()) r.value = o.value("value").toInt();
    if (o.value("used").isBool()) r.used = o.value("used").toBool();
    if (o.value("first_only").isBool()) r.first_only = o.value("first_only").toBool();
    return r;
}

QJsonObject effects_to_json(const EffectMap &effects)
{
    QJsonObject o;
    for (const auto &[kind, rec] : effects) o.insert(effect_key(kind), rec.to_json());
    return o;
}
