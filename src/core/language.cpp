#include "core/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTranslator>

#include "core/log.h"

namespace {
const QString TAG = QStringLiteral("Settings");
const QString CHINESE = QStringLiteral("zh");
QString g_current = CHINESE;

QString file_of(const QString &dir, const QString &code)
{
    return dir + QStringLiteral("/valdmora_") + code + QStringLiteral(".qm");
}

QString search_dir()
{
    QStringList candidates;
    if (QCoreApplication::instance()) {
        const QString exe = QCoreApplication::applicationDirPath();
        candidates << exe + "/translations" << exe + "/../share/valdmora/translations";
    }
#ifdef VALDMORA_BUILD_TRANSLATIONS
    candidates << QStringLiteral(VALDMORA_BUILD_TRANSLATIONS);
#endif
    for (const QString &c : candidates)
        if (!QDir(c).entryList({QStringLiteral("valdmora_*.qm")}, QDir::Files).isEmpty()) return QDir(c).canonicalPath();
    return QString();
}

// "en_US", "en-GB" -> "en"; "zh-Hans-CN" -> "zh".
QString language_part(const QString &name)
{
    const qsizetype cut = name.indexOf(QRegularExpression(QStringLiteral("[-_]")));
    return (cut < 0 ? name : name.left(cut)).toLower();
}
}

namespace Language {
QString key(Choice c)
{
    switch (c) {
    case Choice::System: return QStringLiteral("system");
    case Choice::Chinese: return QStringLiteral("zh");
    case Choice::English: return QStringLiteral("en");
    }
    return QStringLiteral("system");
}

std::optional<Choice> from_key(const QString &k)
{
    const QString t = k.trimmed().toLower();
    for (Choice c : ALL_CHOICES)
        if (key(c) == t) return c;
    return std::nullopt;
}

QString translations_dir()
{
    static const QString found = search_dir();
    return found;
}

QStringList available()
{
    QStringList codes;
    const QString dir = translations_dir();
    if (dir.isEmpty()) return codes;
    for (const QString &f : QDir(dir).entryList({QStringLiteral("valdmora_*.qm")}, QDir::Files, QDir::Name))
        codes << f.mid(9, f.size() - 9 - 3); // valdmora_<code>.qm
    return codes;
}

QString resolve(Choice c, const QStringList &system_languages)
{
    if (c == Choice::Chinese) return CHINESE;
    if (c == Choice::English) return QStringLiteral("en");
    const QStringList have = available();
    for (const QString &name : system_languages) {
        const QString lang = language_part(name);
        if (lang == CHINESE) return CHINESE;
        if (have.contains(lang)) return lang;
    }
    return CHINESE;
}

QString apply(Choice c) { return apply_code(resolve(c)); }

QString apply_code(const QString &wanted)
{
    static QTranslator *installed = nullptr; // never deleted while installed
    QTranslator *next = nullptr;
    QString code = CHINESE;
    if (wanted != CHINESE) {
        const QString dir = translations_dir();
        auto *t = new QTranslator;
        if (!dir.isEmpty() && t->load(file_of(dir, wanted))) {
            next = t;
            code = wanted;
        } else {
            Log::warn(TAG, QStringLiteral("找不到语言文件 valdmora_%1.qm，使用中文").arg(wanted));
            delete t;
        }
    }
    // Dates, times and numbers in the language's own form; the system's
    // locale where it speaks the same language (en_GB stays British). Set
    // even when the words stay: at start the game is already Chinese, and
    // the load list wrote its times in the system's C form.
    const QLocale system = QLocale::system();
    if (language_part(system.name()) == code) QLocale::setDefault(system);
    else QLocale::setDefault(code == CHINESE ? QLocale(QLocale::Chinese, QLocale::China) : QLocale(code));
    if (code == g_current) {
        delete next;
        return code;
    }
    // The new one goes in before the old one goes out: the screen never
    // passes through Chinese on its way from one translation to another.
    if (next) QCoreApplication::installTranslator(next);
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    installed = next;
    g_current = code;
    emit notifier().words_changed();
    emit notifier().changed();
    return code;
}

QString current() { return g_current; }
bool is_chinese() { return g_current == CHINESE; }

Notifier &notifier()
{
    static auto *n = new Notifier;
    return *n;
}
}
