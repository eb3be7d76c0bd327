#include <QLabel>
#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "core/faction.h"
#include "core/language.h"
#include "core/settings.h"
#include "test_registry.h"
#include "test_services.h"
#include "ui/settings_panel.h"
#include "ui/styled_button.h"

using Language::Choice;

class TestLanguage : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { Language::apply_code(QStringLiteral("zh")); }

    void the_translation_is_built() { QVERIFY(Language::available().contains(QStringLiteral("en"))); }

    // 跟随系统 speaks the first of the system's languages the game has; none: Chinese.
    void a_choice_resolves_to_a_language_the_game_has_data()
    {
        QTest::addColumn<Choice>("choice");
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<QString>("code");
        QTest::newRow("system English") << Choice::System << QStringList{"en-US"} << "en";
        QTest::newRow("system British") << Choice::System << QStringList{"en_GB"} << "en";
        QTest::newRow("system Chinese first") << Choice::System << QStringList{"zh-Hans-CN", "en-US"} << "zh";
        QTest::newRow("system untranslated") << Choice::System << QStringList{"de-DE"} << "zh";
        QTest::newRow("system second known") << Choice::System << QStringList{"de-DE", "en-US"} << "en";
        QTest::newRow("system none") << Choice::System << QStringList{} << "zh";
        QTest::newRow("system C") << Choice::System << QStringList{"C"} << "zh";
        QTest::newRow("Chinese on English") << Choice::Chinese << QStringList{"en-US"} << "zh";
        QTest::newRow("English on Chinese") << Choice::English << QStringList{"zh-CN"} << "en";
    }
    void a_choice_resolves_to_a_language_the_game_has()
    {
        QFETCH(Choice, choice);
        QFETCH(QStringList, system);
        QFETCH(QString, code);
        QCOMPARE(Language::resolve(choice, system), code);
    }

    // Applied at once: texts, the default locale and one notice; back to Chinese the same way.
    void applying_a_language_changes_texts_locale_and_tells()
    {
        QSignalSpy told(&Language::notifier(), &Language::Notifier::changed);
        QCOMPARE(Language::apply_code(QStringLiteral("en")), QStringLiteral("en"));
        QCOMPARE(faction_display_name(Faction::COUP), QStringLiteral("Coup"));
        QCOMPARE(QLocale().language(), QLocale::English);
        QCOMPARE(told.count(), 1);
        QCOMPARE(Language::apply_code(QStringLiteral("en")), QStringLiteral("en"));
        QCOMPARE(told.count(), 1); // nothing changed, nothing said
        QCOMPARE(Language::apply_code(QStringLiteral("zh")), QStringLiteral("zh"));
        QCOMPARE(faction_display_name(Faction::COUP), QStringLiteral("政变方"));
        QCOMPARE(QLocale().language(), QLocale::Chinese);
        QCOMPARE(told.count(), 2);
    }

    // A language without its file leaves the game in Chinese, with a warning.
    void a_missing_translation_keeps_chinese()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("valdmora_xx\\.qm")));
        QCOMPARE(Language::apply_code(QStringLiteral("xx")), QStringLiteral("zh"));
        QVERIFY(Language::is_chinese());
    }

    // The setting is kept in the file; a value the game does not know reads as the system's.
    void the_setting_is_kept_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<Choice>("read");
        QTest::newRow("en") << "en" << Choice::English;
        QTest::newRow("zh") << "zh" << Choice::Chinese;
        QTest::newRow("system") << "system" << Choice::System;
        QTest::newRow("unknown") << "klingon" << Choice::System;
    }
    void the_setting_is_kept()
    {
        QFETCH(QString, written);
        QFETCH(Choice, read);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Valdmora.conf"));
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[display]\nlanguage=" + written.toUtf8() + "\n");
        }
        if (read == Choice::System && written != QLatin1String("system"))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("display/language")));
        Settings s;
        s.open(file);
        QCOMPARE(s.language(), read);
        s.set_language(Choice::English);
        Settings again;
        again.open(file);
        QCOMPARE(again.language(), Choice::English);
    }

    // The settings panel's 语言 row switches the game while it stays open:
    // the panel speaks the new language at once, its choices still known by their source.
    void the_settings_panel_switches_live()
    {
        TestServices s;
        QObject::connect(s.core.settings.get(), &Settings::language_changed,
                         [&] { Language::apply(s.core.settings->language()); });
        QWidget host;
        host.resize(1280, 720);
        auto *panel = new SettingsPanel(&host);
        host.show();
        StyledButton *english = panel->choice(QStringLiteral("语言"), QStringLiteral("English"));
        QVERIFY(english);
        QCOMPARE(panel->choice(QStringLiteral("静音"), QStringLiteral("开"))->text(), QStringLiteral("开"));
        english->click();
        QCOMPARE(s.core.settings->language(), Choice::English);
        QCOMPARE(panel->choice(QStringLiteral("静音"), QStringLiteral("开"))->text(), QStringLiteral("On"));
        QCOMPARE(panel->choice(QStringLiteral("电脑强度"), QStringLiteral("专家"))->text(), QStringLiteral("Expert"));
        QVERIFY(english->isChecked());
        QVERIFY(panel->findChild<QLabel *>()->text() == QStringLiteral("Settings"));
        panel->choice(QStringLiteral("语言"), QStringLiteral("中文"))->click();
        QCOMPARE(panel->choice(QStringLiteral("静音"), QStringLiteral("开"))->text(), QStringLiteral("开"));
        QCOMPARE(panel->choice(QStringLiteral("语言"), QStringLiteral("English"))->text(), QStringLiteral("English"));
    }
};
VALDMORA_TEST(TestLanguage)
#include "test_language.moc"
