/*
 * Holds the event cards in two lists, coup and government, built once from a table of untranslated
 * words. A card's id decides its list and faction; say() then fills in its name and description.
 * Language changes run say() again over the same cards, so pointers from find_event and the list
 * getters stay valid while the text behind them changes.
 */
#include "core/event_database.h"

#include <QCoreApplication>

#include "core/language.h"
#include "core/log.h"
#include "core/map_data.h"

namespace {
struct Lists {
    std::vector<EventCard> coup;
    std::vector<EventCard> government;
};

// A card's words: untranslated, said in the language in effect by say();
// `place` fills the description's %1 with that place's name.
struct Words {
    const char *id;
    const char *name;
    const char *description;
    // -1 stands for no place. Index 0 is a real location, which is why say() tests for >= 0.
    int place = -1;
};
const Words WORDS[] = {
    {"coup_ambush", QT_TRANSLATE_NOOP("EventDatabase", "突袭"), QT_TRANSLATE_NOOP("EventDatabase", "本回合第一次进攻的战力比档位升高一档")},
    {"coup_forced_march", QT_TRANSLATE_NOOP("EventDatabase", "强行军"), QT_TRANSLATE_NOOP("EventDatabase", "本回合行动点+2")},
    {"coup_square_infiltration", QT_TRANSLATE_NOOP("EventDatabase", "广场渗透"),
     QT_TRANSLATE_NOOP("EventDatabase", "%1的所有中立单位立即归政变方控制；若%1没有中立单位，则政变方在任一己方区域增加1个单位"), MapData::SQUARE_INDEX},
    {"coup_undercurrent", QT_TRANSLATE_NOOP("EventDatabase", "暗流"), QT_TRANSLATE_NOOP("EventDatabase", "政府方本回合可用行动点-2（最低为0）")},
    {"coup_night_raid", QT_TRANSLATE_NOOP("EventDatabase", "夜袭"), QT_TRANSLATE_NOOP("EventDatabase", "本回合政变方发起进攻的消耗改为1行动点（原为2行动点）")},
    {"coup_subversion", QT_TRANSLATE_NOOP("EventDatabase", "策反"),
     QT_TRANSLATE_NOOP("EventDatabase", "选择一个与己方控制区域相邻的中立区域，其中立单位立即转化为己方；若无此类区域，则政变方在任一己方区域增加1个单位")},
    {"coup_urban_warfare", QT_TRANSLATE_NOOP("EventDatabase", "巷战"), QT_TRANSLATE_NOOP("EventDatabase", "本回合政变方所有进攻的骰子都算有利")},
    {"coup_blockade", QT_TRANSLATE_NOOP("EventDatabase", "封锁"), QT_TRANSLATE_NOOP("EventDatabase", "政府方本回合可用行动点-2（最低为0）")},
    {"gov_broadcast", QT_TRANSLATE_NOOP("EventDatabase", "广播动员"), QT_TRANSLATE_NOOP("EventDatabase", "政府方在%1增加3个单位"), MapData::RADIO_STATION_INDEX},
    {"gov_elite_counter", QT_TRANSLATE_NOOP("EventDatabase", "精锐反击"), QT_TRANSLATE_NOOP("EventDatabase", "本回合政府方第一次进攻的骰子算有利")},
    {"gov_double_march", QT_TRANSLATE_NOOP("EventDatabase", "双线行军"), QT_TRANSLATE_NOOP("EventDatabase", "本回合行动点+2")},
    {"gov_capital_rally", QT_TRANSLATE_NOOP("EventDatabase", "首都集结"), QT_TRANSLATE_NOOP("EventDatabase", "%1增加2个政府方单位（若失去对%1的控制则不生效）"), MapData::GARRISON_INDEX},
    {"gov_curfew", QT_TRANSLATE_NOOP("EventDatabase", "宵禁"), QT_TRANSLATE_NOOP("EventDatabase", "政变方本回合所有行军消耗改为2行动点（原为1行动点）")},
    {"gov_fortification", QT_TRANSLATE_NOOP("EventDatabase", "城防"), QT_TRANSLATE_NOOP("EventDatabase", "本回合政府方防守任意区域时，计算战力比视为己方单位数+1")},
    {"gov_radio_control", QT_TRANSLATE_NOOP("EventDatabase", "电波管制"), QT_TRANSLATE_NOOP("EventDatabase", "政变方本回合打出的力量牌点数-2（最低为1）")},
    {"gov_emergency_draft", QT_TRANSLATE_NOOP("EventDatabase", "紧急征兵"), QT_TRANSLATE_NOOP("EventDatabase", "政府方在己方控制的任意两个不同区域各增加1个单位（每个区域最多1个）")},
};

// Finds the card's row by id and overwrites both texts from the untranslated source, so repeated
// calls never build on the previous language's words.
void say(EventCard &card)
{
    for (const Words &w : WORDS) {
        if (card.id != QLatin1String(w.id)) continue;
        card.name = QCoreApplication::translate("EventDatabase", w.name);
        card.description = QCoreApplication::translate("EventDatabase", w.description);
        // arg() replaces each %1 it finds, so one call is enough for coup_square_infiltration,
        // which names its place twice.
        if (w.place >= 0) card.description = card.description.arg(MapData::name(w.place));
    }
}

// Cards leave here with empty words. Nothing is added to either vector later, and that is what
// keeps the cards' addresses fixed.
Lists build()
{
    Lists l;
    for (const Words &w : WORDS) {
        const QString id = QString::fromLatin1(w.id);
        // "coup_ambush" goes to the coup list; an id without the prefix, such as "gov_curfew",
        // counts as government. A new row's prefix therefore sets its side.
        const bool coup = id.startsWith(QLatin1String("coup_"));
        (coup ? l.coup : l.government).push_back({id, coup ? Faction::COUP : Faction::GOVERNMENT, {}, {}});
    }
    return l;
}

// Built on first use; the cards' addresses hold for the run. Only their words
// change, said again in each new language (on the window's thread, where
// they are read).
Lists &lists()
{
    static Lists l = [] {
        Lists built = build();
        // The slot must go through lists(): the local `built` no longer exists when the signal
        // fires.
        QObject::connect(&Language::notifier(), &Language::Notifier::words_changed, [] {
            for (auto *list : {&lists().coup, &lists().government})
                for (EventCard &e : *list) say(e);
        });
        // The first wording works on `built` directly, because calling lists() here would re-enter
        // the initialisation of its own static.
        for (auto *list : {&built.coup, &built.government})
            for (EventCard &e : *list) say(e);
        return built;
    }();
    return l;
}
}

EventDatabase::EventDatabase()
{
    // Builds the catalogue now unless an earlier lookup already did, so the line logged next is
    // true.
    lists();
    Log::info("EventDatabase", QStringLiteral("事件数据库已加载"));
}

const std::vector<EventCard> &EventDatabase::get_coup_events() { return lists().coup; }
const std::vector<EventCard> &EventDatabase::get_government_events() { return lists().government; }

// Searches the coup list first, then the government list. The result points into the catalogue and
// must not be deleted; copy its text if it has to survive a change of language.
const EventCard *EventDatabase::find_event(const QString &id)
{
    for (const auto *list : {&lists().coup, &lists().government})
        for (const EventCard &e : *list)
            if (e.id == id) return &e;
    return nullptr;
}
