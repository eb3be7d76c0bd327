/*
 * Keeps one roster per side, joining rule abilities from build() with words from the WORDS table
 * by character id. The first call to rosters_mut() builds both rosters and subscribes to language
 * changes; after that say() rewrites only the words in place. The public functions read this
 * shared roster, either copying cards out or returning a pointer into it.
 */
#include "core/character_database.h"

#include <QCoreApplication>

#include "core/language.h"
#include "core/log.h"
#include "core/map_data.h"
#include "core/random_service.h"

namespace {
// Filled in build() and not resized afterwards, which is what keeps pointers to the cards valid.
struct Rosters {
    std::vector<CharacterCard> government;
    std::vector<CharacterCard> coup;
};

// A character's words, untranslated; said in the language in effect by say().
// Each text's %1 and %2 are the places named beside it (-1: none).
struct Words {
    const char *id;
    const char *name, *title, *quote;
    // Fills %1 in the quote; -1 leaves the quote as it is.
    int quote_place;
    const char *description;
    // Both set or both -1: say() tests only the first before naming the two.
    int places[2];
};
using M = MapData;
// An id here must equal one in build(), or that card's words stay empty. The places are given
// twice, here for the text and in build() for the rules, so a change to one needs the same change
// in the other.
const Words WORDS[] = {
    {"gov_voinov", QT_TRANSLATE_NOOP("CharacterDatabase", "康斯坦丁·沃伊诺夫"), QT_TRANSLATE_NOOP("CharacterDatabase", "铁腕将军"), QT_TRANSLATE_NOOP("CharacterDatabase", "秩序高于一切。我不谈判，我下令。"), -1,
     QT_TRANSLATE_NOOP("CharacterDatabase", "进攻%1和%2计算战力比时，视为政府方单位+1"), {M::PRESIDENTIAL_PALACE_INDEX, M::RADIO_STATION_INDEX}},
    {"gov_krysh", QT_TRANSLATE_NOOP("CharacterDatabase", "尼古拉·克雷什"), QT_TRANSLATE_NOOP("CharacterDatabase", "资深文官"), QT_TRANSLATE_NOOP("CharacterDatabase", "枪炮决定战场，粮草决定胜负。"), -1,
     QT_TRANSLATE_NOOP("CharacterDatabase", "每回合摸牌阶段，可将手牌补充至4张（原为3张）"), {-1, -1}},
    {"gov_starov", QT_TRANSLATE_NOOP("CharacterDatabase", "彼得·斯塔罗夫"), QT_TRANSLATE_NOOP("CharacterDatabase", "前朝老臣"), QT_TRANSLATE_NOOP("CharacterDatabase", "我在这座城市活了六十年，每一块砖都认得我。"), -1,
     QT_TRANSLATE_NOOP("CharacterDatabase", "若%1和%2的政府方单位受到攻击，计算战力比时，视为政府方单位数+1"), {M::PARLIAMENT_INDEX, M::PRESIDENTIAL_PALACE_INDEX}},
    {"coup_sharov", QT_TRANSLATE_NOOP("CharacterDatabase", "伊万·沙罗夫"), QT_TRANSLATE_NOOP("CharacterDatabase", "少壮派军官"), QT_TRANSLATE_NOOP("CharacterDatabase", "等他们反应过来，我们已经站在%1的台阶上了。"),
     M::PRESIDENTIAL_PALACE_INDEX, QT_TRANSLATE_NOOP("CharacterDatabase", "每回合有1次行军不消耗行动点"), {-1, -1}},
    {"coup_druzhin", QT_TRANSLATE_NOOP("CharacterDatabase", "米哈伊尔·德鲁任"), QT_TRANSLATE_NOOP("CharacterDatabase", "沙场老将"), QT_TRANSLATE_NOOP("CharacterDatabase", "年轻人看棋盘上的棋子，老人看对手手里的牌。"), -1,
     QT_TRANSLATE_NOOP("CharacterDatabase", "开局时可以多放置两个政变方单位"), {-1, -1}},
    {"coup_oleshko", QT_TRANSLATE_NOOP("CharacterDatabase", "瓦西里·奥列什科"), QT_TRANSLATE_NOOP("CharacterDatabase", "草根头领"), QT_TRANSLATE_NOOP("CharacterDatabase", "我在这条街上卖过烟，现在他们叫我将军。"), -1,
     QT_TRANSLATE_NOOP("CharacterDatabase", "政变方控制的%1和%2中，从这两个区域发起进攻时，战力比档位升高一档"), {M::OLD_QUARTER_INDEX, M::UNIVERSITY_INDEX}},
};

QString said(const char *text) { return QCoreApplication::translate("CharacterDatabase", text); }

// Starts from the untranslated text each time, not from the card's present words, whose %1 and %2
// are already filled in and could not take the place names of a new language.
void say(CharacterCard &c)
{
    for (const Words &w : WORDS) {
        if (c.id != QLatin1String(w.id)) continue;
        c.name = said(w.name);
        c.title = said(w.title);
        c.quote = said(w.quote);
        if (w.quote_place >= 0) c.quote = c.quote.arg(M::name(w.quote_place));
        c.description = said(w.description);
        if (w.places[0] >= 0) c.description = c.description.arg(M::name(w.places[0]), M::name(w.places[1]));
    }
}

Rosters build()
{
    Rosters r;
    // The four empty braces are name, title, quote and description, filled by say() below.
    r.government = {
        {"gov_voinov", Faction::GOVERNMENT, {}, {}, {}, {},
         {.attack_bonus_targets = {M::PRESIDENTIAL_PALACE_INDEX, M::RADIO_STATION_INDEX}}},
        {"gov_krysh", Faction::GOVERNMENT, {}, {}, {}, {}, {.hand_size = 4}},
        {"gov_starov", Faction::GOVERNMENT, {}, {}, {}, {},
         {.defence_bonus_places = {M::PARLIAMENT_INDEX, M::PRESIDENTIAL_PALACE_INDEX}}},
    };
    r.coup = {
        {"coup_sharov", Faction::COUP, {}, {}, {}, {}, {.free_marches = 1}},
        {"coup_druzhin", Faction::COUP, {}, {}, {}, {}, {.extra_starting_units = 2}},
        {"coup_oleshko", Faction::COUP, {}, {}, {}, {}, {.tier_raise_origins = {M::OLD_QUARTER_INDEX, M::UNIVERSITY_INDEX}}},
    };
    for (auto *roster : {&r.government, &r.coup})
        for (CharacterCard &c : *roster) say(c);
    return r;
}

// Built on first use; the cards' addresses hold for the run. Only their words
// change, said again in each new language (on the window's thread, where
// they are read). A copy handed out earlier keeps the words it had.
Rosters &rosters_mut()
{
    // The initialiser runs once, so there is a single connection however often the roster is asked
    // for. The handler fetches the roster when the signal comes, since r is not yet built while
    // the connection is made.
    static Rosters r = [] {
        QObject::connect(&Language::notifier(), &Language::Notifier::words_changed, [] {
            for (auto *roster : {&rosters_mut().government, &rosters_mut().coup})
                for (CharacterCard &c : *roster) say(c);
        });
        return build();
    }();
    return r;
}

const Rosters &rosters() { return rosters_mut(); }
}

CharacterDatabase::CharacterDatabase()
{
    // Called for its effect: the roster is built now instead of at the first lookup.
    rosters();
    Log::info("CharacterDatabase", QStringLiteral("角色数据库已加载"));
}

// Returns copies, so a caller may change its list without touching the roster.
std::vector<CharacterCard> CharacterDatabase::get_government_characters() { return rosters().government; }
std::vector<CharacterCard> CharacterDatabase::get_coup_characters() { return rosters().coup; }

std::optional<CharacterCard> CharacterDatabase::draw_random_character(const std::vector<CharacterCard> &characters)
{
    if (characters.empty()) return std::nullopt;
    return characters[size_t(RandomService::index(int(characters.size())))];
}

// An unknown or empty id gets the plain COUP_STARTING_UNITS, while "coup_druzhin" gets 2 more.
int CharacterDatabase::coup_starting_units(const QString &coup_character_id)
{
    const CharacterCard *c = get_character_by_id(coup_character_id);
    return MapData::COUP_STARTING_UNITS + (c ? c->ability.extra_starting_units : 0);
}

// The match is exact, including case. The card belongs to the roster: the caller must not delete
// it, and its words change with the language.
const CharacterCard *CharacterDatabase::get_character_by_id(const QString &char_id)
{
    for (const auto *roster : {&rosters().government, &rosters().coup})
        for (const CharacterCard &c : *roster)
            if (c.id == char_id) return &c;
    return nullptr;
}
