/*
 * Logs that the settings are ready; the choices live in MatchSetup.
 */
#include "core/game_settings.h"

#include "core/log.h"

GameSettings::GameSettings()
{
    Log::info("GameSettings", QStringLiteral("对局设置已就绪"));
}
