#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include "test_registry.h"

namespace TestRegistry {
std::vector<std::pair<const char *, Factory>> &entries()
{
    static std::vector<std::pair<const char *, Factory>> e;
    return e;
}
}

// Runs every registered class. A class name given as the first argument runs
// that class alone; the other arguments go to Qt Test.
int main(int argc, char *argv[])
{
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
    // A match screen writes its autosave: never into the player's own data folder.
    QTemporaryDir data_home;
    qputenv("XDG_DATA_HOME", data_home.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Valdmora"));
    // Dates and numbers as the game writes them in Chinese, whatever the machine's locale.
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));

    QStringList args = app.arguments();
    QString only;
    if (args.size() > 1 && !args[1].startsWith('-')) {
        only = args[1];
        args.removeAt(1);
    }
    int failed = 0, ran = 0;
    for (auto &[name, make] : TestRegistry::entries()) {
        if (!only.isEmpty() && only != QLatin1String(name)) continue;
        auto obj = make();
        failed += QTest::qExec(obj.get(), args) ? 1 : 0;
        ++ran;
    }
    if (ran == 0) {
        fprintf(stderr, "no test class ran\n");
        return 1;
    }
    return failed;
}
