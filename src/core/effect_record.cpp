#include "core/effect_record.h"

QJsonObject EffectRecord::to_json() const
{
    QJsonObject o;
    o.insert("faction", faction_value(faction));
    if (value) o.insert("value", *value);
    if (used) o.insert("used", *used);
    if (first_only) o.insert("first_only", *first_only);
    return o;
}

EffectRecord EffectRecord::from_json(const QJsonObject &o)
{
    EffectRecord r;
    const QJsonValue f = o.value("faction");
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
    for (const auto &[key, rec] : effects) o.insert(key, rec.to_json());
    return o;
}
