#pragma once

#include <QString>

#include "core/match_log.h"
#include "core/rules.h"
#include "match/match_view.h"

// Every text the match shows, made from typed outcomes. Nothing else in the
// match spells a message.
namespace MatchTexts {
QString faction_name(Faction f);
QString location_name(int index);

// The refusal of a HUD command, or "" when it is refused without a word.
QString command_refusal(Refusal r, int cost);
// "选择出发节点", "选择攻击出发节点", "选择影响出发节点".
QString selection_prompt(Action::Type kind);
QString choose_target();
// Once the target is picked: "总统府 → 国民公园：按「确认」行军".
QString confirm_prompt(Action::Type kind, int from, int to);
QString cancelled();
// Why a place cannot be the origin (`to` < 0) or the target of the command:
// "戍卫营不能被进攻". "" for a refusal with nothing to say.
QString place_refusal(Refusal r, Action::Type kind, int from, int to);
// "总统府没有可影响的目标".
QString no_targets(Action::Type kind, int from);
// "没有可以施加影响的出发地".
QString no_origins(Action::Type kind);
// "已撤销行军：A → B".
QString undone(int from, int to);

QString round_prompt(int round);
QString reveal(Faction me, int my_card, Faction them, int their_card, Faction first);
QString your_turn(int points);

// What the computer is about to do: "AI: %s 进攻 %s", "AI: %s → %s".
QString ai_intent(const Action &a);
// The line after an action of `side` (the player's or the computer's);
// "" when the outcome says nothing (an ended turn, a refusal).
QString outcome_message(const Outcome &o, bool players);
QString tier_name(Tier t); // "A".."D"
QString result_name(CombatResult r); // "完胜", ...
CombatReport combat_report(const Outcome &o);
// "政变方 皮亚港 → 国民公园"; empty when no origin is given.
QString combat_sides(const CombatSides &sides);

// The radio-station roll and the save's toast.
QString radio_roll_intro();
QString die_line(int die);
QString radio_roll_result(int die, bool coup_wins);
// Whichever of the three the line is.
QString radio_roll_line(const RadioRollLine &line);
QString save_result(int slot, bool ok);

// The match record (战报): a heading per round, one line per entry.
QString log_heading(int round);
QString log_line(const LogEntry &e);
// Why the computer took the entry's action, shown after its line:
// "（夺取控制权）", "（逼近政变目标：总统府）"; "" without a reason.
QString log_reason(const LogEntry &e);

// Where the event's line says its card landed: "独立广场归入政变方（1单位）",
// "圆厅议会、总统府各增加1个单位"; "" when it picked no place (or the line
// comes from a save older than the places).
QString event_outcome(const LogEntry &e);
// The popup's line of it: "结果：独立广场归入政变方（1单位）".
QString event_result(const QString &outcome);
// The event popup's name and text, from the event's line of the record: the
// card's text, then where it landed ("结果：…") when it picked places.
QString event_popup_name(const LogEntry &line);
QString event_popup_text(const LogEntry &line);

// Why the turn's commands do nothing now ("电脑正在行动，请等待你的回合"),
// or "" while the player may act.
QString turn_refusal(const MatchState &s);

QString no_event_log(int round);
// The card's name and text, and on a line of its own where it landed (`outcome`, may be "").
QString event_log(int round, const QString &name, const QString &desc, bool coup_card, const QString &outcome = {});
}
