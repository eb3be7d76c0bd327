#pragma once

#include <QString>

#include "core/action.h"
#include "core/match_state.h"

// What the player reads before 确认: an attack's strengths with what changes
// them, its tier and the chance of each result with what that result leaves on
// both places; an influence's chance. BBCode-style text for a rich label.
namespace MatchTexts {
QString attack_preview(const MatchState &s, Faction side, int from, int to);
QString influence_preview(const MatchState &s, Faction side, int target);
// The preview of the selection's action, "" for a march or no action.
QString action_preview(const MatchState &s, Faction side, const Action &a);
// The chance as the preview prints it: "72.2%（26/36）".
QString chance_text(int pairs);
}
