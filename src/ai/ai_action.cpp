/*
 * Turns an action into short text, with describe() building on type_name() for attacks and
 * marches, and with an empty string or "none" for a type neither names, such as END_TURN.
 */
#include "ai/ai_action.h"

QString AIAction::type_name() const
{
    switch (type) {
    case ATTACK: return QStringLiteral("attack");
    case MARCH: return QStringLiteral("march");
    case INFLUENCE: return QStringLiteral("influence");
    case NONE: break;
    }
    return QString();
}

QString AIAction::describe() const
{
    switch (type) {
    case ATTACK:
    case MARCH: return QStringLiteral("%1 %2→%3").arg(type_name()).arg(from).arg(to);
    case INFLUENCE: return QStringLiteral("influence %1").arg(target);
    case NONE: break;
    }
    return QStringLiteral("none");
}
