#include "core/event_database.h"

#include "core/log.h"
#include "core/map_data.h"

namespace {
struct Lists {
    std::vector<EventCard> coup;
    std::vector<EventCard> government;
};

Lists build()
{
    const Faction C = Faction::COUP, G = Faction::GOVERNMENT;
    Lists l;
    l.coup = {
        {"coup_ambush", C, "突袭", "本回合第一次进攻的战力比档位提高一层"},
        {"coup_forced_march", C, "强行军", "本回合额外获得2次行军机会"},
        {"coup_square_infiltration", C, "广场渗透",
         QStringLiteral("%1的所有中立单位立即归政变方控制；若广场无中立单位，则政变方在任一己方区域增加1个单位")
             .arg(MapData::name(MapData::SQUARE_INDEX))},
        {"coup_undercurrent", C, "暗流", "政府方本回合可用行动点-2"},
        {"coup_night_raid", C, "夜袭", "本回合政变方发起进攻的消耗改为1行动点（原为2行动点）"},
        {"coup_subversion", C, "策反",
         "选择一个与己方控制区域相邻的中立区域，其中立单位立即转化为己方；若无此类区域，则政变方在任一己方区域增加1个单位"},
        {"coup_urban_warfare", C, "巷战", "本回合政变方所有进攻的骰子修正+2"},
        {"coup_blockade", C, "封锁", "政府方本回合的行军机会-2（最低为0）"},
    };
    l.government = {
        {"gov_broadcast", G, "广播动员",
         QStringLiteral("政府方在%1增加3个单位").arg(MapData::name(MapData::RADIO_STATION_INDEX))},
        {"gov_elite_counter", G, "精锐反击", "本回合第一次进攻的骰子修正+3"},
        {"gov_double_march", G, "双线行军", "本回合额外获得2次行军机会"},
        {"gov_capital_rally", G, "首都集结",
         QStringLiteral("%1增加2个政府方单位（若失去对%1的控制则不生效）").arg(MapData::name(MapData::GARRISON_INDEX))},
        {"gov_curfew", G, "宵禁", "政变方本回合所有行军消耗改为2行动点（原为1行动点）"},
        {"gov_fortification", G, "城防", "本回合政府方防守任意区域时，计算战力比视为己方单位数+1"},
        {"gov_radio_control", G, "电波管制", "政变方本回合锁定出牌阶段打出的卡牌，点数结算时-2"},
        {"gov_emergency_draft", G, "紧急征兵", "政府方在己方控制的任意两个不同区域各增加1个单位（每个区域最多1个）"},
    };
    return l;
}

// Built on first use and never changed: the cards' addresses hold for the run.
const Lists &lists()
{
    static const Lists l = build();
    return l;
}
}

EventDatabase::EventDatabase()
{
    lists();
    Log::info("EventDatabase", QStringLiteral("事件数据库已加载"));
}

const std::vector<EventCard> &EventDatabase::get_coup_events() { return lists().coup; }
const std::vector<EventCard> &EventDatabase::get_government_events() { return lists().government; }

const EventCard *EventDatabase::find_event(const QString &id)
{
    for (const auto *list : {&lists().coup, &lists().government})
        for (const EventCard &e : *list)
            if (e.id == id) return &e;
    return nullptr;
}
