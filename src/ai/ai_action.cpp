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
