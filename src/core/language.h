#pragma once

#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

// The language the game speaks. Chinese is the source: its texts are the
// literals themselves, so it needs no file. Every other language is a
// translation file valdmora_<code>.qm (built from translations/valdmora_<code>.ts)
// found beside the game, in its installed data folder or in the build tree.
//
// apply() installs the chosen translation on the application; Qt then sends
// LanguageChange to the application and every widget, and notifier() says
// changed() at once, so whatever is on screen can say its texts again.
namespace Language {
// The player's choice (设置 → 语言, display/language).
enum class Choice { System, Chinese, English };
inline constexpr Choice ALL_CHOICES[] = {Choice::System, Choice::Chinese, Choice::English};

QString key(Choice c); // "system", "zh", "en"
std::optional<Choice> from_key(const QString &key);

// The language code in effect for a choice: "zh" or the code of a translation
// that exists ("en"). System takes the first of the system's languages that
// is Chinese or has a translation; none of them: Chinese.
QString resolve(Choice c, const QStringList &system_languages = QLocale::system().uiLanguages());

// Installs the translation of the choice (none for Chinese), sets the default
// locale to match (dates and numbers), and returns the code in effect.
// A translation that cannot be read leaves the game in Chinese, with one warning.
QString apply(Choice c);
// Installs by code ("zh", "en"): what apply() does once the choice is resolved.
QString apply_code(const QString &code);
// The code in effect: "zh" until a translation is applied.
QString current();
bool is_chinese();

// Where the translation files were found (empty: none anywhere).
QString translations_dir();
// The codes that have a translation file, besides Chinese.
QStringList available();

// Says changed() after every apply(), after Qt's LanguageChange has gone out.
class Notifier : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
signals:
    // First the catalogues' words, then everything on screen.
    void words_changed();
    void changed();
};
Notifier &notifier();

// Runs fn now and again after every change of language, for as long as ctx
// lives: where a widget says a text that is not remade anyway.
template <class Fn> void keep(QObject *ctx, Fn fn)
{
    fn();
    QObject::connect(&notifier(), &Notifier::changed, ctx, fn);
}
}
