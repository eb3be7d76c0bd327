/*
 * Turns an action into fixed, untranslated words. describe() builds on type_name(), and in both
 * switches NONE breaks out to the return below.
 */
#include "core/action.h"

QString Action::type_name() const
{
    switch (type) {
    case ATTACK: return QStringLiteral("attack");
    case MARCH: return QStringLiteral("march");
    case INFLUENCE: return QStringLiteral("influence");
    case END_TURN: return QStringLiteral("end_turn");
    case NONE: break;
    }
    return QString();
}

QString Action::describe() const
{
    switch (type) {
    case ATTACK:
    // The argument order fills %1 to %3, so origin comes before target.
    case MARCH: return QStringLiteral("%1 %2→%3").arg(type_name()).arg(from).arg(to);
    case INFLUENCE: return QStringLiteral("influence %1").arg(target);
    case END_TURN: return type_name();
    case NONE: break;
    }
    return QStringLiteral("none");
}
