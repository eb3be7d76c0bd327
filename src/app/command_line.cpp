/*
 * Turns the program's arguments into StartOptions that either start the game, print a text or
 * refuse with a message. Qt's parser splits the arguments; the checks after it run in a fixed
 * order and return at the first fault, so a refusal names one problem only. The data folder comes
 * last because checking it may create it: a command line refused for another option leaves the
 * disk untouched.
 */
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

#include "match/save_games.h"

namespace {
const QString USAGE_HINT = QStringLiteral("\n运行 valdmora --help 查看可用的选项。");

// Only describes the refusal; printing it and exiting are left to whoever reads `action`.
StartOptions refuse(const QString &why)
{
    StartOptions o;
    o.action = StartOptions::Action::Refuse;
    o.text = QStringLiteral("valdmora: ") + why + USAGE_HINT;
    return o;
}

StartOptions print(const QString &text)
{
    StartOptions o;
    o.action = StartOptions::Action::Print;
    o.text = text;
    return o;
}

QString help_text()
{
    // Written out rather than QCommandLineParser::helpText(), whose headings
    // are English and which needs an application object for the program's name.
    return QStringLiteral(
        "用法: valdmora [选项]\n"
        "Valdmora：回合制策略游戏。\n"
        "\n"
        "选项:\n"
        "  -h, --help        显示本帮助并退出\n"
        "  -v, --version     显示版本并退出\n"
        "  --fullscreen      以全屏启动（并记为全屏设置）\n"
        "  --windowed        以窗口启动（并记为窗口设置）\n"
        "  --continue        继续最近的存档（同标题画面的「继续游戏」）\n"
        "  --load N          读取存档 N：1、2、3，或 auto（自动存档）\n"
        "  --data-dir DIR    存档与设置放在 DIR 中，而不是用户目录\n"
        "\n"
        "选项有误时退出码为 2。详见 man 6 valdmora。\n");
}
}

// Decoded from the locale's encoding, so that folder names outside ASCII survive. The program's
// name stays first, where QCommandLineParser expects it.
QStringList StartOptions::arguments(int argc, char *argv[])
{
    QStringList out;
    for (int i = 0; i < argc; ++i) out << QString::fromLocal8Bit(argv[i]);
    return out;
}

StartOptions StartOptions::parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    // "-abc" is not three options run together, and no option ever takes a
    // value glued to a single dash.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption fullscreen(QStringLiteral("fullscreen"));
    const QCommandLineOption windowed(QStringLiteral("windowed"));
    const QCommandLineOption resume(QStringLiteral("continue"));
    const QCommandLineOption load(QStringLiteral("load"), QString(), QStringLiteral("N"));
    const QCommandLineOption data_dir(QStringLiteral("data-dir"), QString(), QStringLiteral("DIR"));
    parser.addOptions({help, version, fullscreen, windowed, resume, load, data_dir});

    if (!parser.parse(arguments.isEmpty() ? QStringList{QStringLiteral("valdmora")} : arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            // Named as it was typed, dashes and all.
            QString typed = QStringLiteral("--") + unknown.first();
            for (const QString &a : arguments.mid(1))
                if (a.startsWith(QLatin1Char('-')) && a.section(QLatin1Char('='), 0, 0).endsWith(unknown.first())) {
                    // Cut at the equals sign, so `--foo=3` is reported as `--foo`.
                    typed = a.section(QLatin1Char('='), 0, 0);
                    break;
                }
            return refuse(QStringLiteral("未知选项 “%1”").arg(typed));
        }
        // The only other failure: an option that takes a value came last.
        for (const QString &name : {QStringLiteral("load"), QStringLiteral("data-dir")})
            if (arguments.last() == QStringLiteral("--") + name || arguments.last() == QStringLiteral("-") + name)
                return refuse(QStringLiteral("选项 --%1 需要一个值").arg(name));
        // Whatever is left is reported in Qt's own words.
        return refuse(parser.errorText());
    }
    // Comes before the checks below, so help is printed even beside a stray argument or
    // conflicting options. An unknown option has already been refused by then.
    if (parser.isSet(help)) return print(help_text());
    if (parser.isSet(version)) return print(QStringLiteral("Valdmora " VALDMORA_VERSION "\n"));
    if (!parser.positionalArguments().isEmpty())
        return refuse(QStringLiteral("多余的参数 “%1”").arg(parser.positionalArguments().first()));
    // value() would return just the last one given and drop the others silently. Repeating a plain
    // switch changes nothing, so only these two are counted.
    for (const QCommandLineOption *once : {&load, &data_dir})
        if (parser.values(*once).size() > 1)
            return refuse(QStringLiteral("选项 --%1 只能给一次").arg(once->names().first()));

    StartOptions o;
    if (parser.isSet(fullscreen) && parser.isSet(windowed))
        return refuse(QStringLiteral("--fullscreen 与 --windowed 不能同时使用"));
    // With neither switch given the field keeps its default.
    if (parser.isSet(fullscreen)) o.fullscreen = true;
    if (parser.isSet(windowed)) o.fullscreen = false;

    if (parser.isSet(resume) && parser.isSet(load))
        return refuse(QStringLiteral("--continue 与 --load 不能同时使用"));
    o.continue_latest = parser.isSet(resume);
    if (parser.isSet(load)) {
        // Surrounding blanks are forgiven, but the message below quotes the value as it was given.
        const QString n = parser.value(load).trimmed();
        bool ok = false;
        // `ok` is what tells text from a number: both `auto` and `2x` give 0 here with `ok` false.
        const int slot = n.toInt(&ok);
        if (n == QStringLiteral("auto")) o.load_slot = SaveGames::AUTOSAVE;
        else if (ok && slot >= 1 && slot <= SaveGames::SAVE_SLOTS) o.load_slot = slot;
        else return refuse(QStringLiteral("--load 的值 “%1” 无效：应为 1、2、3 或 auto").arg(parser.value(load)));
    }

    if (parser.isSet(data_dir)) {
        const QString dir = parser.value(data_dir);
        if (dir.trimmed().isEmpty()) return refuse(QStringLiteral("--data-dir 的值不能为空"));
        const QFileInfo info(dir);
        if (info.exists() && !info.isDir())
            return refuse(QStringLiteral("--data-dir “%1” 不是文件夹").arg(dir));
        // Creates missing parent folders as well.
        if (!info.exists() && !QDir().mkpath(dir))
            return refuse(QStringLiteral("无法创建 --data-dir 文件夹 “%1”").arg(dir));
        // Asks afresh instead of using `info`, which caches what it saw before the folder was
        // created.
        if (!QFileInfo(dir).isWritable())
            return refuse(QStringLiteral("--data-dir 文件夹 “%1” 不可写").arg(dir));
        // Made absolute so that a later change of working directory cannot move the saves.
        o.data_dir = QDir(dir).absolutePath();
    }
    return o;
}
