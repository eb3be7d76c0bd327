/*
 * Turns refusals, prompts, combat outcomes, radio rolls, events and log entries into the
 * translated sentences the player reads. The functions keep no state: each call looks up place,
 * faction and event names afresh and translates on the spot, so the text follows the language in
 * force at that moment. Short sentences are filled with QString::arg, long log sentences with
 * fill, which takes its arguments as one list. log_line passes attacks to attack_line and asks
 * event_outcome how an event landed; the popup texts use that same outcome. An empty string means
 * there is nothing to say.
 */
#include "match/match_texts.h"

#include <QCoreApplication>
#include <QStringList>

#include "ai/combat_resolver.h"
#include "core/event_database.h"
#include "core/map_data.h"
#include "core/side_colors.h"

namespace MatchTexts {

QString faction_name(Faction f) { return faction_display_name(f); }

QString location_name(int index) { return MapData::get_location_name(index); }

namespace {
// The sentence with every %1 .. %99 replaced at once by its argument, so a
// translation may put them in any order (and nothing an argument says is
// read as a placeholder).
QString fill(const QString &sentence, const QStringList &args)
{
    // The sentence is read once and the arguments go straight to the output, which is never
    // scanned again. "%2 → %1" with the arguments A and B gives "B → A", and an A that itself
    // contains "%2" stays as it is.
    QString out;
    out.reserve(sentence.size());
    for (qsizetype i = 0; i < sentence.size(); ++i) {
        const QChar c = sentence[i];
        if (c == QLatin1Char('%') && i + 1 < sentence.size() && sentence[i + 1].isDigit()) {
            // At most two digits are taken, so "%123" is placeholder 12 followed by a plain 3. A
            // literal digit right after a one-digit placeholder would be read as part of its
            // number; a translation must keep the two apart.
            qsizetype j = i + 1;
            int n = 0;
            while (j < sentence.size() && sentence[j].isDigit() && j < i + 3) n = n * 10 + sentence[j++].digitValue();
            // Placeholders count from 1, the list from 0. A number with no argument behind it is
            // not dropped: the percent sign is copied as text and its digits follow on the next
            // passes, so "%4" with three arguments shows as "%4".
            if (n >= 1 && n <= args.size()) {
                out += args[n - 1];
                // The loop's own ++i then lands on j, the first character after the placeholder.
                i = j - 1;
                continue;
            }
        }
        out += c;
    }
    return out;
}
QString num(int n) { return QString::number(n); }
}

// Covers the refusals that concern the command itself and need no place; for the others it returns
// an empty string, and place_refusal has the wording. The cost is read only when points are short.
QString command_refusal(Refusal r, int cost)
{
    switch (r) {
    case Refusal::INFLUENCE_USED: return QCoreApplication::translate("MatchTexts", "本回合已使用过影响！");
    case Refusal::NOT_ENOUGH_POINTS: return QCoreApplication::translate("MatchTexts", "需要 %1 行动点！").arg(cost);
    default: return QString();
    }
}

QString selection_prompt(Action::Type kind)
{
    switch (kind) {
    case Action::MARCH: return QCoreApplication::translate("MatchTexts", "选择出发节点");
    case Action::ATTACK: return QCoreApplication::translate("MatchTexts", "选择攻击出发节点");
    // The default is influence's wording, so END_TURN or NONE would get it too. The same holds for
    // the other functions here that switch on kind and end in a default sentence: call them with
    // one of the three commands.
    default: return QCoreApplication::translate("MatchTexts", "选择影响出发节点");
    }
}

QString choose_target() { return QCoreApplication::translate("MatchTexts", "选择目标节点"); }
QString cancelled() { return QCoreApplication::translate("MatchTexts", "已取消"); }

QString confirm_prompt(Action::Type kind, int from, int to)
{
    const QString from_name = location_name(from), to_name = location_name(to);
    switch (kind) {
    // Both names go into one arg call, which replaces them together. With two chained calls, a
    // percent sign and digit inside the first name could be taken for the second placeholder.
    case Action::MARCH: return QCoreApplication::translate("MatchTexts", "%1 → %2：按「确认」行军").arg(from_name, to_name);
    case Action::ATTACK: return QCoreApplication::translate("MatchTexts", "%1 → %2：按「确认」进攻").arg(from_name, to_name);
    default: return QCoreApplication::translate("MatchTexts", "%1 → %2：按「确认」施加影响").arg(from_name, to_name);
    }
}

QString place_refusal(Refusal r, Action::Type kind, int from, int to)
{
    // The place at fault is the target once there is one, otherwise the origin. With from 3 and to
    // -1 the sentence names location 3; with from 3 and to 7 it names 7. A refusal about the
    // origin therefore needs a negative `to`.
    const QString place = location_name(to >= 0 ? to : from);
    switch (r) {
    case Refusal::NOT_HELD: return QCoreApplication::translate("MatchTexts", "%1不是你控制的地点，不能作为出发地").arg(place);
    case Refusal::NO_UNITS: return QCoreApplication::translate("MatchTexts", "%1没有可派出的单位").arg(place);
    case Refusal::NOT_ADJACENT:
        // Names both ends, so this refusal needs a real target as well as an origin.
        return QCoreApplication::translate("MatchTexts", "%1与%2不相邻").arg(location_name(from), location_name(to));
    case Refusal::TARGET_OCCUPIED: return QCoreApplication::translate("MatchTexts", "%1有对方的单位，不能行军进入，请用进攻").arg(place);
    case Refusal::OWN_TARGET:
        // Influence has its own wording; every other kind gets the attack's.
        return kind == Action::INFLUENCE ? QCoreApplication::translate("MatchTexts", "%1已是你的地点").arg(place)
                                         : QCoreApplication::translate("MatchTexts", "%1是你自己的地点，不能进攻").arg(place);
    case Refusal::GARRISON: return QCoreApplication::translate("MatchTexts", "%1不能被进攻").arg(place);
    case Refusal::NOT_NEUTRAL: return QCoreApplication::translate("MatchTexts", "%1没有中立民兵，不能施加影响").arg(place);
    case Refusal::INFLUENCE_USED: return QCoreApplication::translate("MatchTexts", "本回合已使用过影响！");
    case Refusal::NOT_ENOUGH_POINTS:
        // Says which command is out of reach but not its price; command_refusal is the one that
        // names the points needed.
        switch (kind) {
        case Action::MARCH: return QCoreApplication::translate("MatchTexts", "行动点不足，不能行军");
        case Action::ATTACK: return QCoreApplication::translate("MatchTexts", "行动点不足，不能进攻");
        default: return QCoreApplication::translate("MatchTexts", "行动点不足，不能影响");
        }
    case Refusal::UNKNOWN_LOCATION: return QCoreApplication::translate("MatchTexts", "那里没有地点");
    default: return QString();
    }
}

QString no_targets(Action::Type kind, int from)
{
    const QString place = location_name(from);
    switch (kind) {
    case Action::MARCH: return QCoreApplication::translate("MatchTexts", "%1没有可行军的目标").arg(place);
    case Action::ATTACK: return QCoreApplication::translate("MatchTexts", "%1没有可进攻的目标").arg(place);
    default: return QCoreApplication::translate("MatchTexts", "%1没有可影响的目标").arg(place);
    }
}

QString no_origins(Action::Type kind)
{
    // The command by its button's name.
    switch (kind) {
    case Action::MARCH: return QCoreApplication::translate("MatchTexts", "没有可以行军的出发地");
    case Action::ATTACK: return QCoreApplication::translate("MatchTexts", "没有可以进攻的出发地");
    default: return QCoreApplication::translate("MatchTexts", "没有可以施加影响的出发地");
    }
}
QString undone(int from, int to)
{
    return QCoreApplication::translate("MatchTexts", "已撤销行军：%1 → %2").arg(location_name(from), location_name(to));
}

QString round_prompt(int round) { return QCoreApplication::translate("MatchTexts", "第%1回合 — 选择一张手牌打出").arg(round); }

QString reveal(Faction me, int my_card, Faction them, int their_card, Faction first)
{
    // Chained arg calls each fill the lowest number still open, so they must stay in the order %1
    // to %5. The player's side comes first whichever faction it is, unlike the duel line of the
    // log, which puts the government first.
    return QCoreApplication::translate("MatchTexts", "%1出%2点 %3出%4点 → %5先手")
        .arg(faction_name(me))
        .arg(my_card)
        .arg(faction_name(them))
        .arg(their_card)
        .arg(faction_name(first));
}

QString turn_refusal(const MatchState &s)
{
    // Tested before the turn: a match can end while the computer still holds the turn, and the
    // player would then be told to wait for a turn that never comes. The context "MatchController"
    // is part of the key the translation is found by, so changing it here alone would lose the
    // translated text.
    if (s.match_over()) return QCoreApplication::translate("MatchController", "对局已结束");
    if (s.phase == Phase::ACTION && s.turn_holder != s.player_faction)
        return QCoreApplication::translate("MatchController", "电脑正在行动，请等待你的回合");
    // Empty means no objection from the turn order. Outside the action phase that is the answer
    // whoever holds the turn.
    return QString();
}

QString your_turn(int points) { return QCoreApplication::translate("MatchTexts", "你的回合 — 行动点: %1").arg(points); }

QString ai_intent(const Action &a)
{
    // Only attacks and marches are announced beforehand. The computer's influence is told by
    // outcome_message instead, together with its die.
    if (a.type == Action::ATTACK) return QCoreApplication::translate("MatchTexts", "电脑：%1 进攻 %2").arg(location_name(a.from), location_name(a.to));
    if (a.type == Action::MARCH) return QCoreApplication::translate("MatchTexts", "电脑：%1 → %2").arg(location_name(a.from), location_name(a.to));
    return QString();
}

namespace {
QString combat_message(const Outcome &o, bool players)
{
    const QString target = location_name(o.action.to);
    switch (o.result) {
    case CombatResult::OCCUPY: return QCoreApplication::translate("MatchTexts", "占领 %1").arg(target);
    case CombatResult::FORBIDDEN: return QCoreApplication::translate("MatchTexts", "战力不足");
    case CombatResult::TOTAL_VICTORY:
        // The unit count can be shown because outcome_message has already turned away an attack
        // that still awaits the choice of units.
        if (players) return QCoreApplication::translate("MatchTexts", "完胜！%1单位占领 %2").arg(o.units_moved).arg(target);
        return QCoreApplication::translate("MatchTexts", "电脑完胜！占领 %1").arg(target);
    case CombatResult::MAJOR_VICTORY: return QCoreApplication::translate("MatchTexts", "大胜！占领 %1").arg(target);
    case CombatResult::MINOR_VICTORY: return QCoreApplication::translate("MatchTexts", "小胜！守方撤退");
    case CombatResult::STALEMATE: return QCoreApplication::translate("MatchTexts", "僵持");
    case CombatResult::DEFEAT: return QCoreApplication::translate("MatchTexts", "进攻失败");
    }
    // Reached only by a value outside the enum. With no default in the switch, a compiler can
    // point out a result added later without a sentence.
    return QString();
}
}

QString outcome_message(const Outcome &o, bool players)
{
    // While the choice of units is open, the number that moves in is not settled, so the attack
    // stays unannounced until an outcome arrives without that flag.
    if (!o.applied() || o.awaits_unit_choice) return QString();
    switch (o.action.type) {
    // The computer's march gets no second message, as ai_intent has wording for it already.
    case Action::MARCH: return players ? QCoreApplication::translate("MatchTexts", "行军完成") : QString();
    case Action::ATTACK: return combat_message(o, players);
    case Action::INFLUENCE: {
        // Influence keeps its place in the action's `target`, where marches and attacks use `to`.
        // The log entry differs again: log_line reads an influenced place from `to`.
        const QString name = location_name(o.action.target);
        if (players)
            return o.influenced ? QCoreApplication::translate("MatchTexts", "影响成功！（骰子 %1）占领 %2").arg(o.roll).arg(name)
                                : QCoreApplication::translate("MatchTexts", "影响失败（骰子 %1）").arg(o.roll);
        // Both sentences take the place as %1 and the die as %2, so one pair of arg calls serves
        // either. A translation may swap their positions but not their numbers.
        return (o.influenced ? QCoreApplication::translate("MatchTexts", "电脑：影响 %1 成功（骰子 %2）") : QCoreApplication::translate("MatchTexts", "电脑：影响 %1 失败（骰子 %2）"))
            .arg(name)
            .arg(o.roll);
    }
    case Action::END_TURN:
    case Action::NONE: break;
    }
    return QString();
}

// Tier value 0 gives A, 1 gives B and so on, so the letters depend on the enum's values running
// upwards from 0 without gaps.
QString tier_name(Tier t) { return QString(QChar('A' + int(t))); }

QString result_name(CombatResult r)
{
    switch (r) {
    case CombatResult::OCCUPY: return QCoreApplication::translate("MatchTexts", "占领");
    case CombatResult::FORBIDDEN: return QCoreApplication::translate("MatchTexts", "禁止");
    case CombatResult::TOTAL_VICTORY: return QCoreApplication::translate("MatchTexts", "完胜");
    case CombatResult::MAJOR_VICTORY: return QCoreApplication::translate("MatchTexts", "大胜");
    case CombatResult::MINOR_VICTORY: return QCoreApplication::translate("MatchTexts", "小胜");
    case CombatResult::STALEMATE: return QCoreApplication::translate("MatchTexts", "僵持");
    case CombatResult::DEFEAT: return QCoreApplication::translate("MatchTexts", "失败");
    }
    return QString();
}

CombatReport combat_report(const Outcome &o)
{
    // Units are reported only for a total victory whose choice of units is done. Every other case
    // gives -1, which stays distinct from a true count of 0.
    const bool moved_in = o.result == CombatResult::TOTAL_VICTORY && !o.awaits_unit_choice;
    // The values fill CombatReport by position, so their order must match its fields. The third is
    // the attacker's die less the defender's: 5 against 2 gives 3, and 2 against 5 gives -3.
    return {o.atk_die,
            o.def_die,
            o.atk_die - o.def_die,
            o.tier,
            o.shift,
            o.result,
            o.atk_strength,
            o.def_strength,
            {o.side, o.action.from, o.action.to},
            moved_in ? o.units_moved : -1};
}

QString combat_sides(const CombatSides &s)
{
    // A negative origin means there is no combat to name, and the line stays empty.
    if (s.from < 0) return QString();
    return QStringLiteral("%1 %2 → %3").arg(faction_name(s.attacker), location_name(s.from), location_name(s.to));
}

QString radio_roll_intro()
{
    return QCoreApplication::translate("MatchTexts", "政变方控制%1！\n掷骰子判定...").arg(location_name(MapData::RADIO_STATION_INDEX));
}

QString die_line(int die) { return QStringLiteral("🎲 %1").arg(die); }

QString radio_roll_result(int die, bool coup_wins)
{
    return coup_wins ? QCoreApplication::translate("MatchTexts", "🎲 %1 — 政变方胜利！").arg(die)
                     : QCoreApplication::translate("MatchTexts", "🎲 %1 — 政府方胜利！").arg(die);
}

QString radio_roll_line(const RadioRollLine &line)
{
    // The three stages of the roll: die 0 is the introduction before any throw, a die not yet
    // decided shows just its face, and a decided one adds the winner. Zero is tested first, so it
    // shows the introduction even if `decided` is set.
    if (line.die == 0) return radio_roll_intro();
    return line.decided ? radio_roll_result(line.die, line.coup_wins) : die_line(line.die);
}

QString save_result(int slot, bool ok)
{
    return ok ? QCoreApplication::translate("MatchTexts", "槽位 %1 保存成功！").arg(slot) : QCoreApplication::translate("MatchTexts", "保存失败！");
}

QString log_heading(int round) { return QCoreApplication::translate("MatchTexts", "—— 第%1回合 ——").arg(round); }

namespace {
// One sentence for each way an attack ends. Their arguments: %1 the side,
// %2 its origin, %3 the target; then the strengths, each followed by its
// notes in brackets (empty when they do not apply): %4 the attacker's, %5
// its character's share, %6 the defender's, %7 its defence bonus, %8 its
// character's share; in a fight %9 the tier, %10 and %11 what raised it,
// %12 and %13 the dice, %14 the dice bonus, %15 the result, and %16 (%17)
// the units that moved in and where the defenders went.
QString attack_line(const LogEntry &e)
{
    // The list grows as the sentences need more, and each return uses it as filled so far. The
    // order of appending is therefore the numbering in the sentences; a new argument in the middle
    // would shift all those after it.
    const auto result = CombatResult(e.result);
    QStringList args{faction_name(e.side), location_name(e.from), location_name(e.to)};
    // Nobody defended, so there are no strengths or dice to tell, and %4 is here the number of
    // units that moved in. This return must come before the strengths are appended, or %4 would be
    // the attacker's strength.
    if (result == CombatResult::OCCUPY)
        return fill(QCoreApplication::translate("MatchTexts", "%1 进攻 %2 → %3：无人防守，%4单位进入"), args << num(e.units));
    // A note that does not apply is still appended, as an empty string, to hold its number.
    // Strength 7 with an ability share of 2 reads "7（含角色能力+2）"; with a share of 0 it reads "7",
    // and the defender's strength is %6 in both.
    args << num(e.atk_strength)
         << (e.atk_ability > 0 ? QCoreApplication::translate("MatchTexts", "（含角色能力+%1）").arg(e.atk_ability) : QString())
         << num(e.def_strength)
         << (e.def_bonus > 0 ? QCoreApplication::translate("MatchTexts", "（含防御加成+%1）").arg(e.def_bonus) : QString())
         << (e.def_ability > 0 ? QCoreApplication::translate("MatchTexts", "（含角色能力+%1）").arg(e.def_ability) : QString());
    // No fight took place, so the sentence ends at %8 and the tier, dice and result are left out.
    if (result == CombatResult::FORBIDDEN)
        return fill(QCoreApplication::translate("MatchTexts", "%1 进攻 %2 → %3：战力 %4%5 对 %6%7%8，战力不足，未开战"), args);
    // These seven fill %9 to %15. The dice bonus is printed with a minus sign right behind the
    // defender's die.
    args << tier_name(Tier(e.tier))
         << (e.ability_tier ? QCoreApplication::translate("MatchTexts", "（角色能力升级）") : QString())
         << (e.boosted ? QCoreApplication::translate("MatchTexts", "（进攻加成升级）") : QString()) << num(e.atk_die)
         << num(e.def_die)
         << (e.dice_bonus > 0 ? QCoreApplication::translate("MatchTexts", "（骰子加成-%1）").arg(e.dice_bonus) : QString())
         << result_name(result);
    // Comes before the tests on units, as the number moving in is still to be chosen.
    if (e.awaits_choice)
        return fill(QCoreApplication::translate(
                        "MatchTexts", "%1 进攻 %2 → %3：战力 %4%5 对 %6%7%8，%9档%10%11，骰 %12:%13%14 → %15，待选择进入单位"),
                    args);
    const QString retreat = e.retreat_to >= 0 ? location_name(e.retreat_to) : QString();
    // The case with both must be tested first, since each of the two tests below would also be
    // true for it and would drop the other half. Only here is the retreat %17.
    if (e.units > 0 && e.retreat_to >= 0)
        return fill(QCoreApplication::translate("MatchTexts", "%1 进攻 %2 → %3：战力 %4%5 对 %6%7%8，%9档%10%11，骰 "
                                                              "%12:%13%14 → %15，%16单位进入，守军撤往 %17"),
                    args << num(e.units) << retreat);
    if (e.units > 0)
        return fill(QCoreApplication::translate(
                        "MatchTexts", "%1 进攻 %2 → %3：战力 %4%5 对 %6%7%8，%9档%10%11，骰 %12:%13%14 → %15，%16单位进入"),
                    args << num(e.units));
    // With no units moving in, the retreat takes %16, the number the units have in the sentences
    // above.
    if (e.retreat_to >= 0)
        return fill(QCoreApplication::translate(
                        "MatchTexts", "%1 进攻 %2 → %3：战力 %4%5 对 %6%7%8，%9档%10%11，骰 %12:%13%14 → %15，守军撤往 %16"),
                    args << retreat);
    return fill(QCoreApplication::translate("MatchTexts", "%1 进攻 %2 → %3：战力 %4%5 对 %6%7%8，%9档%10%11，骰 %12:%13%14 → %15"),
                args);
}
}

QString log_line(const LogEntry &e)
{
    const QString side = faction_name(e.side);
    switch (e.kind) {
    case LogKind::DUEL:
        // Index 0 is the government and 1 the coup, for cards and points alike. The entry's side
        // is the one that moves first.
        return QCoreApplication::translate("MatchTexts", "拼点 政府方%1 : 政变方%2 → %3先手，行动点 %4 : %5")
            .arg(e.cards[0])
            .arg(e.cards[1])
            .arg(side)
            .arg(e.points[0])
            .arg(e.points[1]);
    case LogKind::EVENT: {
        const EventCard *ev = EventDatabase::find_event(e.event_id);
        // An event id the database does not know still gets a line: the id stands in for the name
        // and the description stays empty.
        const QString name = ev ? ev->name : e.event_id;
        const QString desc = ev ? ev->description : QString();
        const QString landed = event_outcome(e);
        // Four separate sentences, so that a missing description or outcome leaves no dangling
        // colon or arrow. Each fills its texts in a single arg call, which keeps a percent sign in
        // a description from being read as a placeholder.
        if (desc.isEmpty())
            return landed.isEmpty() ? QCoreApplication::translate("MatchTexts", "事件【%1】（%2）").arg(name, side)
                                    : QCoreApplication::translate("MatchTexts", "事件【%1】（%2） → %3").arg(name, side, landed);
        return landed.isEmpty()
                   ? QCoreApplication::translate("MatchTexts", "事件【%1】（%2）：%3").arg(name, side, desc)
                   : QCoreApplication::translate("MatchTexts", "事件【%1】（%2）：%3 → %4").arg(name, side, desc, landed);
    }
    case LogKind::MARCH: {
        const QStringList args{side, location_name(e.from), location_name(e.to), num(e.units)};
        return e.free_march
                   ? fill(QCoreApplication::translate("MatchTexts", "%1 行军 %2 → %3，%4单位（角色能力：免费行军）"), args)
                   : fill(QCoreApplication::translate("MatchTexts", "%1 行军 %2 → %3，%4单位"), args);
    }
    case LogKind::ATTACK: return attack_line(e);
    case LogKind::INFLUENCE: {
        const QStringList args{side, location_name(e.to), num(e.roll)};
        return e.success ? fill(QCoreApplication::translate("MatchTexts", "%1 影响 %2：骰 %3 → 成功，归入己方"), args)
                         : fill(QCoreApplication::translate("MatchTexts", "%1 影响 %2：骰 %3 → 失败"), args);
    }
    // For this kind `units` holds the action points given up, not units on the map. Translate puts
    // the number in for %n, and arg then adds the side.
    case LogKind::END_TURN:
        // %n: the count decides the English noun's number.
        return e.units > 0 ? QCoreApplication::translate("MatchTexts", "%1 结束行动，放弃 %n 点", nullptr, e.units).arg(side)
                           : QCoreApplication::translate("MatchTexts", "%1 结束行动").arg(side);
    case LogKind::UNDO: {
        const QStringList args{side, location_name(e.from), location_name(e.to), num(e.units)};
        return e.free_march
                   ? fill(QCoreApplication::translate("MatchTexts", "%1 撤销行军 %2 → %3，%4单位退回（免费行军返还）"), args)
                   : fill(QCoreApplication::translate("MatchTexts", "%1 撤销行军 %2 → %3，%4单位退回"), args);
    }
    case LogKind::RADIO_ROLL: {
        const QStringList args{location_name(MapData::RADIO_STATION_INDEX), num(e.roll)};
        // `success` on this entry means the coup won, the same reading MatchSaving::autosave_end
        // relies on when it sets coup_won from the roll.
        return e.success ? fill(QCoreApplication::translate("MatchTexts", "%1判定：骰 %2 → 政变方胜利"), args)
                         : fill(QCoreApplication::translate("MatchTexts", "%1判定：骰 %2 → 政府方胜利"), args);
    }
    }
    return QString();
}

QString log_reason(const LogEntry &e)
{
    // A reason about a place names it.
    const int at = e.reason.place;
    // A negative place means the reason concerns no single location. The terms that can name one
    // have a second sentence without the name for that case.
    const QString place = at >= 0 ? location_name(at) : QString();
    switch (e.reason.term) {
    case ReasonTerm::NONE: return QString();
    case ReasonTerm::CONTROL: return QCoreApplication::translate("MatchTexts", "（夺取控制权）");
    case ReasonTerm::UNITS:
        // The same term reads differently by action: influence takes the militia over, anything
        // else wears the enemy down.
        return e.kind == LogKind::INFLUENCE ? QCoreApplication::translate("MatchTexts", "（收编民兵）") : QCoreApplication::translate("MatchTexts", "（削弱敌方兵力）");
    case ReasonTerm::KEY_LOCATION:
        return at >= 0 ? QCoreApplication::translate("MatchTexts", "（争夺要地：%1）").arg(place)
                       : QCoreApplication::translate("MatchTexts", "（争夺要地）");
    case ReasonTerm::GOAL:
        // The goal is the coup's in either case: its own side moves closer to it, while the
        // government breaks it up.
        if (e.side == Faction::COUP)
            return at >= 0 ? QCoreApplication::translate("MatchTexts", "（逼近政变目标：%1）").arg(place)
                           : QCoreApplication::translate("MatchTexts", "（逼近政变目标）");
        return at >= 0 ? QCoreApplication::translate("MatchTexts", "（瓦解政变目标：%1）").arg(place)
                       : QCoreApplication::translate("MatchTexts", "（瓦解政变目标）");
    case ReasonTerm::SUPPORT: return QCoreApplication::translate("MatchTexts", "（巩固阵线）");
    case ReasonTerm::THREAT:
        return at >= 0 ? QCoreApplication::translate("MatchTexts", "（削弱威胁：%1）").arg(place)
                       : QCoreApplication::translate("MatchTexts", "（削弱威胁）");
    case ReasonTerm::NO_GAIN:
        return e.kind == LogKind::ATTACK ? QCoreApplication::translate("MatchTexts", "（牵制敌军）") : QCoreApplication::translate("MatchTexts", "（调整部署）");
    }
    return QString();
}

QString no_event_log(int round) { return QCoreApplication::translate("MatchTexts", "[color=#999999]第%1回合 — 无事件[/color]").arg(round); }

// Says where an event landed. With `success` set the places went over to the entry's side;
// otherwise they gained units.
QString event_outcome(const LogEntry &e)
{
    QStringList names;
    // Negative entries are unused slots and are skipped, so an event that touched no place leaves
    // the list empty and gets no outcome.
    for (int p : e.places)
        if (p >= 0) names << location_name(p);
    if (e.kind != LogKind::EVENT || names.isEmpty()) return QString();
    const QString joined = names.join(QCoreApplication::translate("MatchTexts", "、"));
    // %n: the count decides the English noun's number.
    if (e.success)
        return QCoreApplication::translate("MatchTexts", "%1归入%2（%n单位）", nullptr, e.units).arg(joined, faction_name(e.side));
    // "Each" is said only for several places: places 2, 5 and -1 with one unit give two names and
    // "各增加1个单位", a single place gives "增加1个单位". The count is already in the text when arg adds the
    // names.
    return (names.size() > 1 ? QCoreApplication::translate("MatchTexts", "%1各增加%n个单位", nullptr, e.units)
                             : QCoreApplication::translate("MatchTexts", "%1增加%n个单位", nullptr, e.units))
        .arg(joined);
}

QString event_result(const QString &outcome) { return QCoreApplication::translate("MatchTexts", "结果：%1").arg(outcome); }

QString event_popup_name(const LogEntry &line)
{
    const EventCard *ev = EventDatabase::find_event(line.event_id);
    return ev ? ev->name : line.event_id;
}

QString event_popup_text(const LogEntry &line)
{
    const EventCard *ev = EventDatabase::find_event(line.event_id);
    const QString desc = ev ? ev->description : QString();
    const QString outcome = event_outcome(line);
    // The outcome goes on a line of its own below the description; without one the description
    // stands alone, with no trailing line break.
    return outcome.isEmpty() ? desc : desc + QLatin1Char('\n') + event_result(outcome);
}

QString event_log(int round, const QString &name, const QString &desc, bool coup_card, const QString &outcome)
{
    // The arg calls follow the numbers: colour and label, then the round, and name and description
    // last in one call, so nothing in an event's text can be taken for a placeholder. The colour
    // tags are part of the translated sentence and must survive translation. One flag picks both
    // colour and label, which keeps them in agreement.
    QString text = QCoreApplication::translate("MatchTexts", "[color=%1]%2 第%3回合: %4[/color]\n[color=#ddddcc]%5[/color]")
                       .arg(SideColors::of(coup_card ? Faction::COUP : Faction::GOVERNMENT).markup.name(),
                            coup_card ? QCoreApplication::translate("MatchTexts", "[政变]")
                                      : QCoreApplication::translate("MatchTexts", "[政府]"))
                       .arg(round)
                       .arg(name, desc);
    // In the theme's gold, as the record's headings.
    if (!outcome.isEmpty()) text += QStringLiteral("\n[color=#ffd600]→ %1[/color]").arg(outcome);
    return text;
}
}
