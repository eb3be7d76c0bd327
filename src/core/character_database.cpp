#include "core/character_database.h"

#include "core/log.h"
#include "core/map_data.h"
#include "core/random_service.h"

namespace {
struct Rosters {
    std::vector<CharacterCard> government;
    std::vector<CharacterCard> coup;
};

Rosters build()
{
    using M = MapData;
    Rosters r;
    r.government = {
        {"gov_voinov", Faction::GOVERNMENT, "康斯坦丁·沃伊诺夫", "铁腕将军", "秩序高于一切。我不谈判，我下令。",
         QStringLiteral("进攻%1和%2计算战力比时，视为政府方单位+1")
             .arg(M::name(M::PRESIDENTIAL_PALACE_INDEX), M::name(M::RADIO_STATION_INDEX)),
         {.attack_bonus_targets = {M::PRESIDENTIAL_PALACE_INDEX, M::RADIO_STATION_INDEX}}},
        {"gov_krysh", Faction::GOVERNMENT, "尼古拉·克雷什", "资深文官", "枪炮决定战场，粮草决定胜负。",
         "每回合摸牌阶段，可将手牌补充至4张（原为3张）", {.hand_size = 4}},
        {"gov_starov", Faction::GOVERNMENT, "彼得·斯塔罗夫", "前朝老臣", "我在这座城市活了六十年，每一块砖都认得我。",
         QStringLiteral("若%1和%2的政府方单位受到攻击，计算战力比时，视为政府方单位数+1")
             .arg(M::name(M::PARLIAMENT_INDEX), M::name(M::PRESIDENTIAL_PALACE_INDEX)),
         {.defence_bonus_places = {M::PARLIAMENT_INDEX, M::PRESIDENTIAL_PALACE_INDEX}}},
    };
    r.coup = {
        {"coup_sharov", Faction::COUP, "伊万·沙罗夫", "少壮派军官",
         QStringLiteral("等他们反应过来，我们已经站在%1的台阶上了。").arg(M::name(M::PRESIDENTIAL_PALACE_INDEX)),
         "每回合额外获得1次行军机会（可与其他来源叠加）", {.free_marches = 1}},
        {"coup_druzhin", Faction::COUP, "米哈伊尔·德鲁任", "沙场老将", "年轻人看棋盘上的棋子，老人看对手手里的牌。",
         "开局时可以多放置两个政变方单位", {.extra_starting_units = 2}},
        {"coup_oleshko", Faction::COUP, "瓦西里·奥列什科", "草根头领", "我在这条街上卖过烟，现在他们叫我将军。",
         QStringLiteral("政变方控制的%1和%2中，从这两个区域发起进攻时，战力比档位升高一档")
             .arg(M::name(M::OLD_QUARTER_INDEX), M::name(M::UNIVERSITY_INDEX)),
         {.tier_raise_origins = {M::OLD_QUARTER_INDEX, M::UNIVERSITY_INDEX}}},
    };
    return r;
}

const Rosters &rosters()
{
    static const Rosters r = build();
    return r;
}
}

CharacterDatabase::CharacterDatabase()
{
    rosters();
    Log::info("CharacterDatabase", QStringLiteral("角色数据库已加载"));
}

std::vector<CharacterCard> CharacterDatabase::get_government_characters() { return rosters().government; }
std::vector<CharacterCard> CharacterDatabase::get_coup_characters() { return rosters().coup; }

std::optional<CharacterCard> CharacterDatabase::draw_random_character(const std::vector<CharacterCard> &characters)
{
    if (characters.empty()) return std::nullopt;
    return characters[size_t(RandomService::index(int(characters.size())))];
}

int CharacterDatabase::coup_starting_units(const QString &coup_character_id)
{
    const CharacterCard *c = get_character_by_id(coup_character_id);
    return MapData::COUP_STARTING_UNITS + (c ? c->ability.extra_starting_units : 0);
}

const CharacterCard *CharacterDatabase::get_character_by_id(const QString &char_id)
{
    for (const auto *roster : {&rosters().government, &rosters().coup})
        for (const CharacterCard &c : *roster)
            if (c.id == char_id) return &c;
    return nullptr;
}
