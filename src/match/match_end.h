#pragma once

#include "core/match_state.h"
#include "match/match_view.h"

// The settlement screen's content, read from a match state.
namespace MatchEnd {
// The texts of the three winning combinations, in the order they are tested.
const QStringList &combination_texts();

SettlementInfo settlement_info(const MatchState &s, bool coup_wins);
}
