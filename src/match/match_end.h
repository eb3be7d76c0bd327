#pragma once

#include <array>
#include <vector>

#include "core/match_state.h"
#include "match/match_view.h"

// The settlement screen's content, read from a match state.
namespace MatchEnd {
// The texts of the three winning combinations, in the order they are tested,
// in the language now in effect.
QStringList combination_texts();

SettlementInfo settlement_info(const MatchState &s, bool coup_wins);
// Makes the settlement's texts from its figures, in the language now in effect.
void say(SettlementInfo &info);

// "你赢了！" or "你输了".
QString player_result(bool player_won);

// Each side's marches, attacks, influences and dice, by side slot, counted
// from the match record.
std::array<SideReport, 2> side_reports(const std::vector<LogEntry> &log);

// One row of the report's table: what it counts, then the government's and
// the coup's figure.
struct ReportRow {
    QString label;
    std::array<QString, 2> sides;
    bool operator==(const ReportRow &) const = default;
};
std::vector<ReportRow> report_rows(const std::array<SideReport, 2> &sides);
// The column heading of a side: its name, and whose it is.
QString side_heading(Faction side, Faction player);
// What the dice rows measure against.
QString dice_note();
}
