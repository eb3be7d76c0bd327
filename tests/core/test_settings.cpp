/*
 * Covers the settings file from reading to writing, and what follows from the values: pacing
 * scales and sound volume. The file tests prepare a path in a temporary folder, start a Warnings
 * collector, call Settings::open() and then compare values and the number of warnings. The count
 * matters as much as the values, because the player's log should get one line for a problem, not a
 * flood. Collectors share one global list and the process-wide Qt message handler, so they must be
 * ended in the reverse order of their creation.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "core/core_services.h"
#include "core/settings.h"
#include "recording_sound.h"
#include "test_registry.h"
#include "test_services.h"

namespace {
// Global because a Qt message handler is a plain function and cannot carry an object of its own.
QStringList g_warnings;
void capture(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    // Other message types are dropped, and nothing is passed on to the previous handler while this
    // one is installed.
    if (type == QtWarningMsg) g_warnings << msg;
}

// Collects the warnings logged while it lives.
struct Warnings {
    // Installing returns the handler in force until then, which the destructor puts back. Starting
    // a collector empties the shared list, so lines gathered by an earlier one are gone from then
    // on.
    Warnings() : previous(qInstallMessageHandler(capture)) { g_warnings.clear(); }
    ~Warnings() { qInstallMessageHandler(previous); }
    QStringList lines() const { return g_warnings; }
    QtMessageHandler previous;
};

// Every value is valid and differs from its default, so a key that fell back can be told from one
// that was read. The three display aids stand last, which lets a test cut them off by truncating
// the file.
const QByteArray GOOD_FILE = "[sound]\nvolume=35\nmuted=true\n[game]\nspeed=fast\ndifficulty=hard\nrules=classic\n"
                             "[display]\nfullscreen=true\nscale=150\ngeometry=100 50 1600 900 maximized\n"
                             "colorblind=true\nhigh_contrast=true\nlarge_text=true\n";

// The file is closed when f goes out of scope, so the content is on disk before a test opens it. A
// failed QVERIFY in here leaves this helper, not the calling test, though the test is still marked
// as failed.
void write_file(const QString &path, const QByteArray &content)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
}

// Shared by the tests where nothing usable was read. A default placement does not exist, so the
// check is that there is none.
void verify_defaults(const Settings &s)
{
    QCOMPARE(s.volume(), Settings::DEFAULT_VOLUME);
    QCOMPARE(s.muted(), false);
    QCOMPARE(s.speed(), Settings::Speed::Normal);
    QCOMPARE(s.difficulty(), AIStrength::NORMAL);
    QCOMPARE(s.rules(), Settings::RuleSet::Full);
    QCOMPARE(s.fullscreen(), false);
    QCOMPARE(s.scale_percent(), 0);
    QVERIFY(!s.placement());
    QVERIFY(!s.colour_blind() && !s.high_contrast() && !s.large_text());
}
}

class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void the_file_lives_under_the_config_home()
    {
        // The variable belongs to the whole process, so its value is kept and put back for the
        // tests that run later.
        const QByteArray old = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", "/tmp/valdmora-xdg");
        QCOMPARE(Settings::default_file(), QStringLiteral("/tmp/valdmora-xdg/Valdmora/Valdmora.conf"));
        qunsetenv("XDG_CONFIG_HOME");
        // Without the variable, the path falls back to .config in the home folder.
        QCOMPARE(Settings::default_file(), QDir::homePath() + "/.config/Valdmora/Valdmora.conf");
        if (!old.isEmpty()) qputenv("XDG_CONFIG_HOME", old);
    }

    void a_good_file_is_read_without_a_word()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Valdmora.conf");
        write_file(path, GOOD_FILE);
        // Created after the file is written and before open(), so the list holds what reading
        // caused.
        Warnings w;
        Settings s;
        s.open(path);
        QCOMPARE(w.lines(), QStringList());
        QCOMPARE(s.volume(), 35);
        QCOMPARE(s.muted(), true);
        // Muting brings the effective volume to 0 but leaves the stored 35 alone, ready for
        // unmuting.
        QCOMPARE(s.effective_volume(), 0.0);
        QCOMPARE(s.speed(), Settings::Speed::Fast);
        QCOMPARE(s.difficulty(), AIStrength::HARD);
        QCOMPARE(s.rules(), Settings::RuleSet::Classic);
        QCOMPARE(s.fullscreen(), true);
        QCOMPARE(s.scale_percent(), 150);
        QVERIFY(s.placement());
        // The geometry text is x, y, width and height, followed by an optional flag.
        QCOMPARE(s.placement()->rect, QRect(100, 50, 1600, 900));
        QVERIFY(s.placement()->maximized);
        QVERIFY(s.colour_blind() && s.high_contrast() && s.large_text());
    }

    void a_file_from_before_the_display_aids_reads_them_off_without_a_word()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Valdmora.conf");
        QByteArray old = GOOD_FILE;
        // Cuts the file just before the first of the three aids. Their absence is silent, whereas
        // a missing volume, speed, difficulty or rules key is worth a warning, as the table of bad
        // values shows.
        old.truncate(old.indexOf("colorblind="));
        write_file(path, old);
        Warnings w;
        Settings s;
        s.open(path);
        QCOMPARE(w.lines(), QStringList());
        QVERIFY(!s.colour_blind() && !s.high_contrast() && !s.large_text());
        QCOMPARE(s.scale_percent(), 150);
    }

    void an_unusable_file_gives_the_defaults_with_one_warning_data()
    {
        QTest::addColumn<QString>("kind");
        // No branch in the test matches this kind, so nothing is created at the path.
        QTest::newRow("missing") << "missing";
        QTest::newRow("a folder in its place") << "folder";
        QTest::newRow("binary junk") << "junk";
        QTest::newRow("empty") << "empty";
        QTest::newRow("someone else's ini") << "foreign";
    }
    void an_unusable_file_gives_the_defaults_with_one_warning()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath("Valdmora.conf");
        if (kind == "folder") QVERIFY(QDir().mkpath(path));
        // The length is given because the bytes contain zeros, at which a plain C string would
        // end.
        if (kind == "junk") write_file(path, QByteArray("\x89PNG\r\n\x1a\n\0\0\xff\xfe=[[[", 16));
        if (kind == "empty") write_file(path, "");
        // Well-formed, but with none of our keys in it.
        if (kind == "foreign") write_file(path, "[General]\ncolour=blue\n");
        Warnings w;
        Settings s;
        s.open(path);
        // One warning stands for the whole file; four missing keys that would each warn on their
        // own do not add theirs.
        QCOMPARE(w.lines().size(), 1);
        QVERIFY(w.lines().first().startsWith("[Settings] "));
        verify_defaults(s);
    }

    // Anything over 64 KiB is not read (an 83 MB file would hold up the first
    // frame for seconds): it is kept aside whole under a new name, the
    // defaults apply, the log says so once and the title once, and the next
    // change writes a file of our own.
    void a_file_too_large_is_kept_aside_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("aside_taken"); // the first name beside it is in use
        QByteArray keys = GOOD_FILE;
        // Adds small groups until the size first passes the limit. The valid keys stay at the
        // front, so a volume of 35 instead of the default would reveal that the file had been read
        // after all.
        for (int i = 0; keys.size() <= Settings::MAX_FILE_SIZE; ++i) keys += "[junk]\nkey" + QByteArray::number(i) + "=1\n";
        QTest::newRow("our keys and thousands more") << keys << false;
        // One byte over the limit, the smallest size that must be refused.
        QTest::newRow("zero bytes") << QByteArray(int(Settings::MAX_FILE_SIZE) + 1, '\0') << false;
        QTest::newRow("binary, its first new name taken") << QByteArray(200 * 1024, '\xff') << true;
    }
    void a_file_too_large_is_kept_aside()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, aside_taken);
        QTemporaryDir dir;
        const QString path = dir.filePath("Valdmora.conf");
        write_file(path, content);
        QString aside = path + ".too-large";
        if (aside_taken) {
            write_file(aside, "an earlier one");
            // A name in use is not overwritten: the second file kept aside gets .2 at its end.
            aside = path + ".too-large.2";
        }
        Warnings w;
        Settings s;
        s.open(path);
        verify_defaults(s);
        QCOMPARE(w.lines().size(), 1);
        QVERIFY2(w.lines().first().startsWith("[Settings] 设置文件过大"), qPrintable(w.lines().first()));
        // Moved and not copied, which leaves the path free for the next write.
        QVERIFY(!QFileInfo::exists(path));
        QFile kept(aside);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QVERIFY(kept.readAll() == content);
        // Taking the notice also clears it. It names the new file so that the player can find it.
        const QString notice = s.take_notice();
        QVERIFY2(notice.contains(QFileInfo(aside).fileName()), qPrintable(notice));
        QVERIFY(s.take_notice().isEmpty()); // once
        // The next change writes a file of ours; the one kept aside stays.
        s.set_volume(40);
        // The first Settings is still alive here, so the 40 must have reached the disk during
        // set_volume() and not at destruction.
        Settings again;
        again.open(path);
        QCOMPARE(again.volume(), 40);
        QCOMPARE(QFileInfo(aside).size(), qint64(content.size()));
        // Still the one warning from the start: neither the write nor the second reading added
        // any.
        QCOMPARE(w.lines().size(), 1);
    }

    // Up to the limit a file is read as always.
    void a_file_at_the_limit_is_read()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Valdmora.conf");
        QByteArray content = GOOD_FILE;
        // Starts a comment line that pads the file to the limit exactly. With G bytes of good
        // content, the parts add up to G + 1 + (MAX - G - 2) + 1 = MAX.
        content += ';';
        content += QByteArray(int(Settings::MAX_FILE_SIZE) - content.size() - 1, 'x');
        content += '\n';
        QCOMPARE(content.size(), qsizetype(Settings::MAX_FILE_SIZE));
        write_file(path, content);
        Warnings w;
        Settings s;
        s.open(path);
        QCOMPARE(w.lines(), QStringList());
        QCOMPARE(s.volume(), 35);
        QVERIFY(s.take_notice().isEmpty());
    }

    void a_bad_value_gives_its_default_with_one_warning_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text"); // empty: the key is left out
        // A number out of range is not pulled to the nearest bound: 150 gives the default volume,
        // not 100.
        QTest::newRow("volume above 100") << "sound/volume" << "150";
        QTest::newRow("volume below 0") << "sound/volume" << "-1";
        QTest::newRow("volume not a number") << "sound/volume" << "loud";
        QTest::newRow("volume a list") << "sound/volume" << "10, 20";
        QTest::newRow("volume missing") << "sound/volume" << "";
        QTest::newRow("muted neither true nor false") << "sound/muted" << "maybe";
        QTest::newRow("speed unknown") << "game/speed" << "warp";
        QTest::newRow("speed missing") << "game/speed" << "";
        QTest::newRow("difficulty unknown") << "game/difficulty" << "nightmare";
        QTest::newRow("difficulty missing") << "game/difficulty" << "";
        QTest::newRow("rules unknown") << "game/rules" << "house";
        QTest::newRow("rules missing") << "game/rules" << "";
        QTest::newRow("fullscreen garbage") << "display/fullscreen" << "yes please";
        // A proper number, but not one of the scales on offer. The next row is an offered one
        // spoilt by its percent sign.
        QTest::newRow("scale not offered") << "display/scale" << "175";
        QTest::newRow("scale with a percent sign") << "display/scale" << "150%";
        QTest::newRow("geometry too few numbers") << "display/geometry" << "10 20 300";
        // A width of 0 spoils the whole placement; the usable numbers beside it are not kept.
        QTest::newRow("geometry zero size") << "display/geometry" << "10 20 0 720";
        QTest::newRow("geometry unknown flag") << "display/geometry" << "10 20 1280 720 minimized";
        QTest::newRow("colorblind garbage") << "display/colorblind" << "blue";
        QTest::newRow("high contrast garbage") << "display/high_contrast" << "2";
        QTest::newRow("large text garbage") << "display/large_text" << "huge";
    }
    void a_bad_value_gives_its_default_with_one_warning()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        // Every key good but the one under test, which the good file changes away from its default.
        QStringList lines = QString::fromUtf8(GOOD_FILE).split('\n');
        // Splits "sound/volume" into the group "sound" and the name "volume".
        const QString group = key.section('/', 0, 0), name = key.section('/', 1);
        QString current;
        for (QString &line : lines) {
            // Follows the section headers, "[sound]" becoming "sound", so that a key is replaced
            // in its own group and nowhere else.
            if (line.startsWith('[')) current = line.mid(1, line.size() - 2);
            if (current == group && line.startsWith(name + "="))
                line = text.isEmpty() ? QString() : name + "=" + text;
        }
        QTemporaryDir dir;
        const QString path = dir.filePath("Valdmora.conf");
        write_file(path, lines.join('\n').toUtf8());
        Warnings w;
        Settings s;
        s.open(path);
        QCOMPARE(w.lines().size(), 1);
        // The warning has to name the key in its group/name form, so that a reader of the log
        // knows which entry to mend.
        QVERIFY2(w.lines().first().contains(key), qPrintable(w.lines().first()));
        // That key is back at its default; the others are as written.
        QCOMPARE(s.volume(), key == "sound/volume" ? Settings::DEFAULT_VOLUME : 35);
        // The file says true and the default is false, so the expected value is simply whether
        // another key is under test. The other switches below work the same way.
        QCOMPARE(s.muted(), key != "sound/muted");
        QCOMPARE(s.speed(), key == "game/speed" ? Settings::Speed::Normal : Settings::Speed::Fast);
        QCOMPARE(s.difficulty(), key == "game/difficulty" ? AIStrength::NORMAL : AIStrength::HARD);
        QCOMPARE(s.rules(), key == "game/rules" ? Settings::RuleSet::Full : Settings::RuleSet::Classic);
        QCOMPARE(s.fullscreen(), key != "display/fullscreen");
        QCOMPARE(s.scale_percent(), key == "display/scale" ? 0 : 150);
        QCOMPARE(bool(s.placement()), key != "display/geometry");
        QCOMPARE(s.colour_blind(), key != "display/colorblind");
        QCOMPARE(s.high_contrast(), key != "display/high_contrast");
        QCOMPARE(s.large_text(), key != "display/large_text");
    }

    void a_change_is_written_at_once_with_every_key()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("sub/Valdmora.conf"); // its folder does not exist yet
        {
            Warnings w;
            Settings s;
            s.open(path);
            // A spy counts from its construction onwards, so each one is set up before the setter
            // calls it is meant to count.
            QSignalSpy sound(&s, &Settings::sound_changed);
            QSignalSpy speed(&s, &Settings::speed_changed);
            QSignalSpy full(&s, &Settings::fullscreen_changed);
            QSignalSpy scale(&s, &Settings::scale_changed);
            QSignalSpy difficulty(&s, &Settings::difficulty_changed);
            s.set_difficulty(AIStrength::EASY);
            // The repeated calls here and below set the value already in force, and the counts
            // show that they send no second signal.
            s.set_difficulty(AIStrength::EASY);
            QSignalSpy rules(&s, &Settings::rules_changed);
            s.set_volume(55);
            s.set_volume(55); // no change, no signal
            s.set_muted(true);
            s.set_speed(Settings::Speed::Instant);
            s.set_rules(Settings::RuleSet::Classic);
            s.set_rules(Settings::RuleSet::Classic);
            s.set_fullscreen(true);
            s.set_scale_percent(125);
            s.set_scale_percent(130); // not offered: ignored
            s.set_placement({QRect(10, 20, 1400, 800), true});
            QSignalSpy aids(&s, &Settings::display_aids_changed);
            s.set_colour_blind(true);
            s.set_colour_blind(true);
            s.set_high_contrast(true);
            s.set_large_text(true);
            // The three aids share one signal: three real changes give 3, and the repeated call
            // adds none.
            QCOMPARE(aids.size(), 3);
            // Volume and mute share a signal too: one for 55 and one for muting.
            QCOMPARE(sound.size(), 2);
            QCOMPARE(speed.size(), 1);
            QCOMPARE(rules.size(), 1);
            QCOMPARE(full.size(), 1);
            QCOMPARE(scale.size(), 1);
            QCOMPARE(difficulty.size(), 1);
            QCOMPARE(s.scale_percent(), 125);
            QCOMPARE(w.lines().size(), 1); // only the missing file
        }
        Warnings w;
        Settings again;
        again.open(path);
        // No warning means that the volume, speed, difficulty and rules keys were all written, as
        // any of them missing would cause one.
        QCOMPARE(w.lines(), QStringList());
        QCOMPARE(again.volume(), 55);
        QVERIFY(again.muted());
        QCOMPARE(again.speed(), Settings::Speed::Instant);
        QCOMPARE(again.difficulty(), AIStrength::EASY);
        QCOMPARE(again.rules(), Settings::RuleSet::Classic);
        QVERIFY(again.fullscreen());
        QCOMPARE(again.scale_percent(), 125);
        QCOMPARE(*again.placement(), (Settings::Placement{QRect(10, 20, 1400, 800), true}));
        QVERIFY(again.colour_blind() && again.high_contrast() && again.large_text());
    }

    void an_unwritable_file_warns_once_and_the_game_goes_on()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Valdmora.conf");
        QVERIFY(QDir().mkpath(path)); // a folder where the file should be
        Settings s;
        {
            // Takes up the warning that open() gives for the folder, so that the count further
            // down covers the writes alone.
            Warnings w;
            s.open(path);
        }
        Warnings w;
        s.set_volume(10);
        s.set_volume(20);
        s.set_speed(Settings::Speed::Slow);
        // Three changes fail to be written but cause a single warning, and the values still hold
        // in memory.
        QCOMPARE(w.lines().size(), 1);
        QCOMPARE(s.volume(), 20);
        QCOMPARE(s.speed(), Settings::Speed::Slow);
    }

    void speeds_map_to_pacing_scales()
    {
        // The scale stretches waits: above 1 is slower than normal, below 1 faster.
        QCOMPARE(Settings::pacing_scale(Settings::Speed::Normal), 1.0);
        QVERIFY(Settings::pacing_scale(Settings::Speed::Slow) > 1.0);
        QVERIFY(Settings::pacing_scale(Settings::Speed::Fast) < 1.0);
        // Instant is the quickest, yet never 0: scale 0 is the tests' virtual clock, which never moves by itself.
        QVERIFY(Settings::pacing_scale(Settings::Speed::Instant) < Settings::pacing_scale(Settings::Speed::Fast));
        QVERIFY(Settings::pacing_scale(Settings::Speed::Instant) > 0.0);
        // Each speed must survive the trip to its text key and back, since the key is what the
        // file stores.
        for (auto sp : {Settings::Speed::Slow, Settings::Speed::Normal, Settings::Speed::Fast, Settings::Speed::Instant})
            QCOMPARE(Settings::speed_from_key(Settings::speed_key(sp)), std::optional(sp));
    }

    void sound_follows_volume_and_mute_at_once()
    {
        TestServices s;
        RecordingSound sound;
        Settings &settings = Settings::instance();
        // Volumes are kept as 0 to 100 in the settings but reach the sound as a fraction.
        QCOMPARE(sound.volumes.value("click"), Settings::DEFAULT_VOLUME / 100.0);
        settings.set_volume(40);
        // No call stands between the change and this check: the new volume must arrive through
        // set_volume() itself, and for every sound name asked about.
        QCOMPARE(sound.volumes.value("click"), 0.4);
        QCOMPARE(sound.volumes.value("march_1"), 0.4);
        settings.set_muted(true);
        QCOMPARE(sound.volumes.value("combat"), 0.0);
        settings.set_volume(70); // still muted
        QCOMPARE(sound.volumes.value("combat"), 0.0);
        // The 70 set while muted was remembered, so unmuting goes to 0.7 and not back to 0.4.
        settings.set_muted(false);
        QCOMPARE(sound.volumes.value("combat"), 0.7);
    }
};

VALDMORA_TEST(TestSettings)
#include "test_settings.moc"
