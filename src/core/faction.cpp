/*
 * Turns the faction and phase enums into text: translated names for factions, fixed untranslated
 * ones for phases.
 */
#include "core/faction.h"

#include <QCoreApplication>

QString faction_display_name(Faction f)
{
    switch (f) {
    case Faction::GOVERNMENT: return QCoreApplication::translate("Faction", "政府方");
    case Faction::COUP: return QCoreApplication::translate("Faction", "政变方");
    case Faction::NEUTRAL: return QCoreApplication::translate("Faction", "中立");
    }
    // Reached only by a value outside the enum. With no default case, compilers can warn about a
    // forgotten member.
    return QString();
}

const char *phase_member_name(Phase p)
{
    switch (p) {
    case Phase::SETUP: return "SETUP";
    case Phase::DRAW: return "DRAW";
    case Phase::REVEAL: return "REVEAL";
    case Phase::ACTION: return "ACTION";
    case Phase::EVENT: return "EVENT";
    case Phase::GAME_OVER: return "GAME_OVER";
    }
    return "";
}
