/*
 * Checks the font families the application picks against the fonts installed on the machine. One
 * test follows the choice of the Chinese family, one looks for a glyph for each character of the
 * game's texts, and one covers the emoji family behind it. Texts come from the fixed list below
 * and from the map, character and event data, so new wording there is checked as well.
 */
#include <QFontMetrics>
#include <QRawFont>
#include <QTest>

#include "core/character_database.h"
#include "core/event_database.h"
#include "core/fonts.h"
#include "core/map_data.h"
#include "test_registry.h"
#include "test_services.h"

namespace {
// Every character of the game's fixed texts: screens, buttons, messages, the
// HUD, the rules and notices, the settlement and the save slots.
const char FIXED_TEXT_CHARACTERS[] =
    "·—→≥。一丁万上下不与两个中为主了事于亚人什从他令以们件任伊会位低住何余作你使保信修值偏僵充先克入全公六共关兵"
    "其再军决出击切列则创初删判利到制前剩力功加动化区十升单卖南占卡卫即厅原厦去双反发取受变叠古叫可台号各合同后员和"
    "哈响器回园国图圆在地场块坦城域堆塔增壮声处外多夜大夫失头夺奥好始子存学守安完官定宵家察对封将小少尔尚就尼局层居"
    "差己已巷市年并广序库应府座康建开引张强归录影彼征待得德急性总息意戍戏成我战所手打抽拉拖择持挫损换据排控掷提揭摸"
    "撤播操改攻放政效敬数文斗斯方施无时明暗最有朝期未本机权束条来枪染查标根档桥梁棋槽次止正此歼段每比民沃沙法波洗活"
    "派流消深渗港渲游源炮点烟牌独玩现理瓦生用电界的皮盘目相看知砖确示禁科秩移空突立站第等策算管米类粮精索紧纳线经结"
    "统继绪续罗置署翻老耗胜能腕臣自至色节若草获菜营行街补袭西要覆规视角警计认议记设说请诺读谈负败资起越足转轻载达过"
    "返这进退选透邻部都里铁锁锐闭防阵阶陆除集雷需领额颠首骰高鲁！（），：；"
    " #%()+,-./0123456789:<=ABCDEGIMPR[]abcdefghlmnoprstv|~";

// The characters of `text` the font has no glyph for.
QString missing_glyphs(const QRawFont &font, const QString &text)
{
    // Walks whole code points, not UTF-16 units, so a character outside the basic plane is looked
    // up once and not as two surrogates. Line breaks need no glyph, and a character missing
    // several times is named once.
    QString missing;
    for (char32_t c : text.toUcs4())
        if (c != '\n' && !font.supportsCharacter(c) && !missing.contains(QString::fromUcs4(&c, 1)))
            missing += QString::fromUcs4(&c, 1);
    return missing;
}
}

class TestFonts : public QObject {
    Q_OBJECT
private slots:
    void a_cjk_family_is_chosen()
    {
        const QString family = Fonts::cjk_family();
        QVERIFY2(!family.isEmpty(), "no font for Simplified Chinese");
        // The preferred families come first when installed.
        const QStringList all = QFontDatabase::families();
        // With both installed the first must win; with neither, just a non-empty family that heads
        // the application font is required.
        if (all.contains("Noto Sans CJK SC")) QCOMPARE(family, QString("Noto Sans CJK SC"));
        else if (all.contains("WenQuanYi Micro Hei")) QCOMPARE(family, QString("WenQuanYi Micro Hei"));
        QCOMPARE(Fonts::app_font().families().value(0), family);
    }

    void every_game_text_has_glyphs()
    {
        TestServices s;
        QStringList texts{QString::fromUtf8(FIXED_TEXT_CHARACTERS)};
        texts << MapData::instance().location_names << "未知地点";
        for (Faction f : {Faction::GOVERNMENT, Faction::COUP, Faction::NEUTRAL}) texts << faction_display_name(f);
        const auto &chars = CharacterDatabase::instance();
        for (const auto &roster : {chars.get_government_characters(), chars.get_coup_characters()})
            for (const CharacterCard &c : roster) texts << c.name << c.title << c.quote << c.description;
        const auto &events = EventDatabase::instance();
        for (const auto *list : {&events.get_coup_events(), &events.get_government_events()})
            for (const EventCard &e : *list) texts << e.name << e.description;

        // A raw font stands for one physical font, so a glyph that Qt would borrow from a fallback
        // family still counts as missing here.
        const QRawFont font = QRawFont::fromFont(QFont(Fonts::cjk_family()));
        QVERIFY(font.isValid());
        for (const QString &t : texts) QVERIFY2(missing_glyphs(font, t).isEmpty(), qPrintable(t + " lacks: " + missing_glyphs(font, t)));
    }

    void the_dice_emoji_comes_from_the_emoji_font()
    {
        const QString emoji = Fonts::emoji_family();
        QVERIFY2(!emoji.isEmpty(), "no emoji font");
        const char32_t dice = U'🎲';
        QVERIFY(QRawFont::fromFont(QFont(emoji)).supportsCharacter(dice));
        // The Chinese family stays first and the emoji family second, so ordinary text is looked
        // up in the Chinese font before the emoji one.
        QCOMPARE(Fonts::app_font().families(), QStringList({Fonts::cjk_family(), emoji}));
        QVERIFY(QFontMetrics(Fonts::app_font()).inFontUcs4(dice));
    }
};

VALDMORA_TEST(TestFonts)
#include "test_fonts.moc"
