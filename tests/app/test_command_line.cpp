/*
 * Checks how StartOptions::parse turns a command line into an action, a printed text and the start
 * settings, and that the application icon can be found. options_data() fills a table, and
 * options() runs once per row, with the parse() helper splitting the row's line into arguments.
 * data_dir() calls StartOptions::parse directly, since its paths could hold a space that the
 * helper would split at. It works on real folders and moves the process's working directory, which
 * the table rows do not depend on.
 */
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "app/app_identity.h"
#include "app/command_line.h"
#include "match/save_games.h"
#include "test_registry.h"

// QTest keeps table values as QVariants, so addColumn and QFETCH need the enum registered as a
// metatype.
Q_DECLARE_METATYPE(StartOptions::Action)

namespace {
StartOptions parse(const QString &line)
{
    // The first entry takes the place of the program name, as in argv. Empty parts are skipped, so
    // the line "" gives a list with that name alone and not an extra empty argument.
    return StartOptions::parse(QStringList{QStringLiteral("valdmora")} + line.split(QLatin1Char(' '), Qt::SkipEmptyParts));
}
}

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void options_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<StartOptions::Action>("action");
        QTest::addColumn<QString>("says");      // part of the printed text
        QTest::addColumn<int>("fullscreen");    // -1 unset, 0 windowed, 1 fullscreen
        QTest::addColumn<bool>("resume");
        QTest::addColumn<int>("slot");          // -1 none
        using A = StartOptions::Action;
        QTest::newRow("nothing") << "" << A::Play << "" << -1 << false << -1;
        // In Print and Refuse rows the last three columns are only fillers: options() returns
        // before it compares them.
        QTest::newRow("help") << "--help" << A::Print << "--data-dir DIR" << -1 << false << -1;
        // Slot 9 must not turn this into a refusal: help asked for earlier on the line wins.
        QTest::newRow("-h, before a mistake") << "-h --load 9" << A::Print << "用法" << -1 << false << -1;
        // VALDMORA_VERSION must be a string literal, because it is joined to the text before it at
        // compile time.
        QTest::newRow("version") << "--version" << A::Print << "Valdmora " VALDMORA_VERSION << -1 << false << -1;
        QTest::newRow("-v") << "-v" << A::Print << "Valdmora " VALDMORA_VERSION << -1 << false << -1;
        QTest::newRow("fullscreen") << "--fullscreen" << A::Play << "" << 1 << false << -1;
        QTest::newRow("windowed") << "--windowed" << A::Play << "" << 0 << false << -1;
        QTest::newRow("both states") << "--fullscreen --windowed" << A::Refuse << "不能同时使用" << -1 << false << -1;
        QTest::newRow("continue") << "--continue --windowed" << A::Play << "" << 0 << true << -1;
        QTest::newRow("load 3") << "--load 3" << A::Play << "" << -1 << false << 3;
        QTest::newRow("load=1") << "--load=1" << A::Play << "" << -1 << false << 1;
        QTest::newRow("load auto") << "--load auto" << A::Play << "" << -1 << false << SaveGames::AUTOSAVE;
        // 0 and 4 lie just outside the slots 1 and 3 accepted above, so these two rows pin both
        // ends of the range.
        QTest::newRow("load 0") << "--load 0" << A::Refuse << "“0” 无效" << -1 << false << -1;
        QTest::newRow("load 4") << "--load 4" << A::Refuse << "“4” 无效" << -1 << false << -1;
        QTest::newRow("load word") << "--load two" << A::Refuse << "“two” 无效" << -1 << false << -1;
        QTest::newRow("load twice") << "--load 1 --load 2" << A::Refuse << "只能给一次" << -1 << false << -1;
        QTest::newRow("load without value") << "--load" << A::Refuse << "--load 需要一个值" << -1 << false << -1;
        QTest::newRow("continue and load") << "--continue --load 1" << A::Refuse << "不能同时使用" << -1 << false << -1;
        QTest::newRow("unknown") << "--cheat" << A::Refuse << "未知选项 “--cheat”" << -1 << false << -1;
        QTest::newRow("unknown single dash") << "-xyz" << A::Refuse << "未知选项 “-xyz”" << -1 << false << -1;
        QTest::newRow("stray argument") << "save.json" << A::Refuse << "多余的参数 “save.json”" << -1 << false << -1;
        QTest::newRow("data-dir without value") << "--data-dir" << A::Refuse << "需要一个值" << -1 << false << -1;
    }
    void options()
    {
        QFETCH(QString, line);
        QFETCH(StartOptions::Action, action);
        QFETCH(QString, says);
        QFETCH(int, fullscreen);
        QFETCH(bool, resume);
        QFETCH(int, slot);
        const StartOptions o = parse(line);
        QCOMPARE(o.action, action);
        // Rows with an empty `says` pass here whatever the text, since every string contains the
        // empty one.
        QVERIFY2(o.text.contains(says), qPrintable(o.text));
        // Whatever the mistake, a refusal has to point the player to --help.
        if (action == StartOptions::Action::Refuse) QVERIFY(o.text.contains(QStringLiteral("--help")));
        if (action != StartOptions::Action::Play) return;
        // Folds the optional bool into the column's int: unset gives -1, false 0 and true 1.
        QCOMPARE(o.fullscreen.has_value() ? int(*o.fullscreen) : -1, fullscreen);
        QCOMPARE(o.continue_latest, resume);
        QCOMPARE(o.load_slot.value_or(-1), slot);
        // No row that plays passes --data-dir, so the folder must stay unset.
        QVERIFY(o.data_dir.isEmpty());
    }

    // A folder is made when missing and given back absolute; a file in its
    // place, or an empty name, refuses to start.
    void data_dir()
    {
        QTemporaryDir tmp;
        // Neither "portable" nor "saves" exists yet, so parse has to create the parent as well.
        const QString fresh = tmp.path() + QStringLiteral("/portable/saves");
        StartOptions o = StartOptions::parse({"valdmora", "--data-dir", fresh});
        QCOMPARE(o.action, StartOptions::Action::Play);
        QCOMPARE(o.data_dir, fresh);
        QVERIFY(QFileInfo(fresh).isDir());

        // A relative name is resolved against the working directory, so the test moves into the
        // temporary folder to know the absolute path to expect.
        QVERIFY(QDir::setCurrent(tmp.path()));
        o = StartOptions::parse({"valdmora", "--data-dir=portable"});
        QCOMPARE(o.data_dir, tmp.path() + QStringLiteral("/portable"));

        QFile file(tmp.path() + QStringLiteral("/a_file"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        o = StartOptions::parse({"valdmora", "--data-dir", file.fileName()});
        QCOMPARE(o.action, StartOptions::Action::Refuse);
        QVERIFY(o.text.contains(QStringLiteral("不是文件夹")));
        // A folder cannot be made below a regular file, so this fails at creation and not at the
        // check for a file in its place.
        o = StartOptions::parse({"valdmora", "--data-dir", file.fileName() + QStringLiteral("/below")});
        QCOMPARE(o.action, StartOptions::Action::Refuse);
        QVERIFY(o.text.contains(QStringLiteral("无法创建")));
        // With the equals sign the value is present but empty, which gets another message than the
        // missing value in the table.
        o = StartOptions::parse({"valdmora", "--data-dir="});
        QCOMPARE(o.action, StartOptions::Action::Refuse);
        QVERIFY(o.text.contains(QStringLiteral("不能为空")));
    }

    // The window icon: the built-in copy has every size, and stands in when
    // no icon theme has the app's icon (as in a build tree).
    void window_icon()
    {
        const QIcon built_in = AppIdentity::built_in_icon();
        QVERIFY(!built_in.isNull());
        for (int px : {48, 64, 128, 256}) QVERIFY(built_in.availableSizes().contains(QSize(px, px)));
        QVERIFY(!AppIdentity::window_icon().isNull());
        QCOMPARE(AppIdentity::app_id(), QStringLiteral("io.github.valdmora.valdmora"));
    }
};

VALDMORA_TEST(TestCommandLine)
#include "test_command_line.moc"
