#include "ai/ai_player.h"

namespace AIPlayer {
AIAction decide_action(Faction) { return {}; }
}
