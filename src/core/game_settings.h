#pragma once

#include "core/match_setup.h"
#include "core/service.h"

// The setup screens' choices, handed forward to the match screen. Never cleared
// during a run. The rules preference fills classic_rules when a new match is
// set up; a loaded save fills it from its record.
class GameSettings : public MatchSetup, public Service<GameSettings> {
public:
    GameSettings();
};
