#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "core/game_settings.h"
#include "save_fixture.h"
#include "test_registry.h"

// What can stand in a slot's place on a real file system besides a save:
// the game reads none of it, writes through none of it, and can delete all.
namespace {
bool lexists(const QString &path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

bool is_regular(const QString &path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

// The entry for `kind` in slot 1's place. Files a link may point at live in
// `outside`, or are slot 2.
void make_entry(const QString &kind, const QString &outside)
{
    const QString slot = SaveGames::_get_save_path(1);
    const QByteArray s = QFile::encodeName(slot);
    const auto link_to = [&](const QString &target) { QVERIFY(QFile::link(target, slot)); };
    if (kind == "folder") {
        QVERIFY(QDir().mkpath(slot + "/inner"));
    } else if (kind == "FIFO") {
        QCOMPARE(::mkfifo(s.constData(), 0600), 0);
    } else if (kind == "socket") {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        if (size_t(s.size()) >= sizeof addr.sun_path) QSKIP("socket path too long here");
        std::memcpy(addr.sun_path, s.constData(), size_t(s.size()));
        QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr), 0);
        ::close(fd);
    } else if (kind == "link to a save outside") {
        QFile f(outside + "/elsewhere.json");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(record_with());
        f.close();
        link_to(f.fileName());
    } else if (kind == "link to another slot") {
        SaveFixture::put(2, record_with("round", "6"));
        link_to(SaveGames::_get_save_path(2));
    } else if (kind == "dangling link") {
        link_to(outside + "/not_yet.json");
    } else if (kind == "link to a folder") {
        link_to(outside);
    } else if (kind == "link to itself") {
        link_to(slot);
    } else {
        QFAIL("unknown kind");
    }
}

void kinds()
{
    QTest::addColumn<QString>("kind");
    for (const char *k : {"folder", "FIFO", "socket", "link to a save outside", "link to another slot",
                          "dangling link", "link to a folder", "link to itself"})
        QTest::newRow(k) << QString::fromLatin1(k);
}

// Whatever a link may point at, as it was before the game touched the slot.
struct Targets {
    QByteArray outside_file, slot2;
    QStringList outside_entries;
    static Targets take(const QString &outside)
    {
        return {contents(outside + "/elsewhere.json"), contents(SaveGames::_get_save_path(2)),
                QDir(outside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)};
    }
    bool operator==(const Targets &) const = default;
};
}

class TestSaveFiles : public QObject {
    Q_OBJECT
private slots:
    void special_entry_reads_as_damaged_and_deletes_data() { kinds(); }
    void special_entry_reads_as_damaged_and_deletes()
    {
        QFETCH(QString, kind);
        SaveFixture f;
        QTemporaryDir outside;
        make_entry(kind, outside.path());
        const Targets before = Targets::take(outside.path());
        GameSettings::instance().player_character_id = "untouched";

        // A FIFO would block these for good if they opened it.
        QCOMPARE(SaveGames::slot_label(1), QStringLiteral("槽位 1 — 存档损坏"));
        QVERIFY(SaveGames::slot_file_exists(1)); // the list shows its delete button
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[存档\\] .*不是普通文件"));
        QTest::failOnWarning(QRegularExpression(".*"));
        QVERIFY(!SaveGames::_do_load_from_title(1, GameSettings::instance()));
        QCOMPARE(GameSettings::instance().player_character_id, QStringLiteral("untouched"));

        QVERIFY(SaveGames::delete_slot(1));
        QVERIFY(!lexists(SaveGames::_get_save_path(1)));
        QCOMPARE(SaveGames::slot_label(1), QStringLiteral("槽位 1 — 空"));
        QVERIFY(Targets::take(outside.path()) == before); // a link goes, never what it points at
    }

    void save_replaces_the_entry_never_its_target_data() { kinds(); }
    void save_replaces_the_entry_never_its_target()
    {
        QFETCH(QString, kind);
        SaveFixture f;
        QTemporaryDir outside;
        make_entry(kind, outside.path());
        const Targets before = Targets::take(outside.path());
        const QJsonObject record = QJsonDocument::fromJson(record_with("round", "8")).object();

        if (kind == "folder") {
            // Nothing can take a folder's place whole: refused, folder kept.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[存档\\] 无法写入存档"));
            QVERIFY(!SaveGames::write_slot(1, record));
            QVERIFY(QFileInfo(SaveGames::_get_save_path(1) + "/inner").isDir());
        } else {
            QVERIFY(SaveGames::write_slot(1, record));
            QVERIFY(is_regular(SaveGames::_get_save_path(1)));
            QCOMPARE(f.get_json(1), record);
            QCOMPARE(SaveGames::slot_label(1), QStringLiteral("槽位 1 — 第8回合 政变方  2026/3/1 09:05"));
        }
        QVERIFY(Targets::take(outside.path()) == before);
        // Nothing left beside the slot but what the case made.
        QStringList names = QDir(f.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
        names.removeAll("save_slot_2.json");
        QCOMPARE(names, QStringList{"save_slot_1.json"});
    }

    void stale_temporaries_go_before_the_next_save()
    {
        SaveFixture f;
        const QDir dir(f.dir.path());
        // What a save killed between writing and renaming leaves, and names
        // that only look alike.
        const QStringList stale{"save_slot_1.json.AbCdEf", "save_slot_1.json.xYzQwE"};
        const QStringList kept{"save_slot_1.json.bak", "save_slot_1.json.AbCdEfG", "save_slot_2.json.AbCdEf",
                               "save_slot_11.json.AbCdEf"};
        for (const QString &name : stale + kept) {
            QFile t(dir.filePath(name));
            QVERIFY(t.open(QIODevice::WriteOnly));
            t.write("{\"round\":");
        }
        QVERIFY(dir.mkdir("save_slot_1.json.FoLdEr")); // not a file the game made: left alone
        QVERIFY(SaveGames::write_slot(1, QJsonDocument::fromJson(record_with()).object()));
        for (const QString &name : stale) QVERIFY2(!dir.exists(name), qPrintable(name));
        for (const QString &name : kept) QVERIFY2(dir.exists(name), qPrintable(name));
        QVERIFY(QFileInfo(dir.filePath("save_slot_1.json.FoLdEr")).isDir());
        QCOMPARE(SaveGames::slot_label(1), QStringLiteral("槽位 1 — 第4回合 政变方  2026/3/1 09:05"));
    }

    // Another running game holding the slot's lock: this save waits, then
    // gives up and says so, and the slot keeps the other game's record.
    void a_held_lock_refuses_the_save_and_keeps_the_slot()
    {
        SaveFixture f;
        f.put(1, record_with("round", "2"));
        const QByteArray lock_path = QFile::encodeName(SaveGames::_get_save_path(1) + ".lock");
        const int other = ::open(lock_path.constData(), O_RDWR | O_CREAT, 0600);
        QVERIFY(other >= 0);
        QCOMPARE(::flock(other, LOCK_EX), 0);
        SaveGames::set_lock_timeout_for_tests(0);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[存档\\] 无法写入存档.*另一个游戏正在保存"));
        const bool written = SaveGames::write_slot(1, QJsonDocument::fromJson(record_with("round", "9")).object());
        ::close(other); // the other game is done
        QVERIFY(!written);
        QCOMPARE(f.get(1), record_with("round", "2"));
        QVERIFY(SaveGames::write_slot(1, QJsonDocument::fromJson(record_with("round", "9")).object()));
        SaveGames::set_lock_timeout_for_tests(-1);
        QCOMPARE(f.get_json(1).value("round"), QJsonValue(9));
        QVERIFY(!QFileInfo::exists(QFile::decodeName(lock_path))); // the lock goes with the save
    }

    void save_logs_the_slot_and_round()
    {
        SaveFixture f;
        QTest::ignoreMessage(QtInfoMsg, "[存档] 已保存槽位 3（第6回合）");
        QVERIFY(SaveGames::write_slot(3, QJsonDocument::fromJson(record_with("round", "6")).object()));
    }
};

VALDMORA_TEST(TestSaveFiles)
#include "test_save_files.moc"
