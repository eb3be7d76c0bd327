/*
 * Starts cues on the SFX singleton, moves the Pacing clock by hand and compares the recorded
 * starts and stops with an expected list. RecordingSound collects that list in its played member;
 * the later tests use silent players or the audio module instead. Each test makes its TestServices
 * before it touches SFX, whose state would otherwise be shared through the singleton. Click,
 * combat and influence cues cut one another, while the march runs beside them, so the list tells
 * "stop:cue" from "stop:march".
 */
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "core/assets.h"
#include "core/pacing.h"
#include "sound/sfx.h"
#include "sound/silent_sound_player.h"
#include "sound/sound_length.h"
#include "recording_sound.h"
#include "sound/audio_backend.h"
#include "sound/real_sound_player.h"
#include "test_registry.h"
#include "test_services.h"

namespace {
// Runs a cue script: "click", "combat", "march", "ok" (influence success),
// "fail" (influence failure), "+0.2" (the clock moves 0.2 s). The clock then
// runs until every sound has ended.
void run_script(const QString &script)
{
    SFX &sfx = SFX::instance();
    for (const QString &step : script.split(' ', Qt::SkipEmptyParts)) {
        // A step such as "+0.2" loses its sign and moves the clock by 0.2 s, so the next cue
        // starts at that moment, with whatever is still sounding left in place.
        if (step.startsWith('+')) Pacing::advance(step.mid(1).toDouble());
        else if (step == "click") sfx.play_click();
        else if (step == "combat") sfx.play_combat();
        else if (step == "march") sfx.play_march();
        else if (step == "ok") sfx.play_influence_success();
        else if (step == "fail") sfx.play_influence_fail();
        else QFAIL(qPrintable("unknown step " + step));
    }
    // Ends and cuts that fall after the last step still have to reach the list: for the script
    // "combat" the stop at 0.5 s happens here.
    Pacing::run_until_idle();
}
}

class TestSfx : public QObject {
    Q_OBJECT
private slots:
    void cue_rules_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("heard");
        // Every sound lasts 1 s on the recording players.
        QTest::newRow("a second click cuts the first") << "click +0.1 click" << QStringList{"click", "stop:cue", "click"};
        QTest::newRow("a click after a finished click") << "click +1.5 click" << QStringList{"click", "click"};
        QTest::newRow("combat is cut after 0.5 s") << "combat" << QStringList{"combat", "stop:cue"};
        // Combat starts at 0 and sets its cut for 0.5 s. The click at 0.2 s stops combat but not
        // that pending cut, which then stops the click at 0.5 s, 0.3 s into its 1 s.
        QTest::newRow("a click within 0.5 s of combat is cut too")
            << "combat +0.2 click" << QStringList{"combat", "stop:cue", "click", "stop:cue"};
        // The cut has already fired at 0.5 s, so the click runs undisturbed from 0.6 to 1.6 s and
        // no second stop is recorded.
        QTest::newRow("a click after the cut plays out") << "combat +0.6 click" << QStringList{"combat", "stop:cue", "click"};
        QTest::newRow("influence cues share the cue player")
            << "ok +0.1 fail" << QStringList{"influence_success", "stop:cue", "influence_fail"};
        QTest::newRow("march plays sounds 0 and 1 only") << "march" << QStringList{"march_0", "march_1"};
        // The cut at 0.5 s falls between march_0 at 0.1 s and march_1 at 1.1 s, which shows that
        // the two run side by side.
        QTest::newRow("a march during combat: both heard")
            << "combat +0.1 march" << QStringList{"combat", "march_0", "stop:cue", "march_1"};
        QTest::newRow("a click during a march: both heard")
            << "march +0.5 click" << QStringList{"march_0", "click", "march_1"};
        // Sound 1 runs from 1.0 to 2.0 s and combat is cut at 1.7 s; the list holds no
        // "stop:march".
        QTest::newRow("combat's cut leaves the march alone")
            << "march +1.2 combat" << QStringList{"march_0", "march_1", "combat", "stop:cue"};
        // The first march would have reached sound 1 at 1.0 s. Stopping it at 0.5 s must also end
        // its sequence, so the one march_1 in the list is the second march's, at 1.5 s.
        QTest::newRow("a new march restarts at sound 0")
            << "march +0.5 march" << QStringList{"march_0", "stop:march", "march_0", "march_1"};
        QTest::newRow("a new march during sound 1 restarts too")
            << "march +1.5 march" << QStringList{"march_0", "march_1", "stop:march", "march_0", "march_1"};
        // A whole march takes 2 s, so at 3 s there is nothing to stop and the list has no
        // "stop:march".
        QTest::newRow("a march after a finished march")
            << "march +3 march" << QStringList{"march_0", "march_1", "march_0", "march_1"};
    }
    void cue_rules()
    {
        QFETCH(QString, script);
        QFETCH(QStringList, heard);
        TestServices s;
        RecordingSound rec;
        run_script(script);
        QCOMPARE(rec.played, heard);
        QVERIFY(!SFX::instance().cue_playing());
        QVERIFY(!SFX::instance().march_playing());
    }

    // The match's cues land on the sounds the game plays for them.
    void match_cues_play_their_sounds_data()
    {
        QTest::addColumn<SoundCue>("cue");
        QTest::addColumn<QStringList>("heard");
        QTest::newRow("march") << SoundCue::MARCH << QStringList{"march_0", "march_1"};
        QTest::newRow("combat") << SoundCue::COMBAT << QStringList{"combat", "stop:cue"};
        QTest::newRow("influence success") << SoundCue::INFLUENCE_SUCCESS << QStringList{"influence_success"};
        QTest::newRow("influence fail") << SoundCue::INFLUENCE_FAIL << QStringList{"influence_fail"};
    }
    void match_cues_play_their_sounds()
    {
        QFETCH(SoundCue, cue);
        QFETCH(QStringList, heard);
        TestServices s;
        RecordingSound rec;
        SFX::instance().play(cue);
        // Three seconds outlast the longest of these cues, the march with its two sounds of 1 s.
        Pacing::advance(3.0);
        QCOMPARE(rec.played, heard);
    }

    void combat_cut_happens_at_half_a_second()
    {
        TestServices s;
        RecordingSound rec;
        SFX::instance().play_combat();
        // The two steps end at 0.49 s and 0.51 s, one on each side of the cut, so the check does
        // not hang on rounding at exactly 0.5 s.
        Pacing::advance(0.49);
        QVERIFY(SFX::instance().cue_playing());
        Pacing::advance(0.02);
        QVERIFY(!SFX::instance().cue_playing());
    }

    void march_sounds_two_to_four_are_loaded_never_played()
    {
        TestServices s;
        RecordingSound rec;
        for (int i = 0; i < SFX::MARCH_SOUNDS; ++i) QVERIFY(SFX::instance().player(QStringLiteral("march_%1").arg(i)));
        // The second march interrupts sound 1 (at 1.2 s) and the third interrupts sound 0 (at 1.5
        // s). With the single march on the next line that makes four starts of march_0.
        run_script("march +1.2 march +0.3 march");
        run_script("march");
        for (const char *never : {"march_2", "march_3", "march_4"}) QCOMPARE(rec.count(never), 0);
        QCOMPARE(rec.count("march_0"), 4);
    }

    void cues_before_loading_are_silent()
    {
        TestServices s;
        SFX &sfx = SFX::instance();
        // A precondition of the test: with players left over from an earlier test, the checks
        // below would say nothing about the unloaded state.
        QVERIFY(!sfx.sounds_loaded());
        run_script("click combat march ok fail");
        QVERIFY(!sfx.cue_playing());
        QVERIFY(!sfx.march_playing());
        QCOMPARE(Pacing::pending(), 0);
    }

    void missing_files_warn_once_each_and_keep_time()
    {
        TestServices s;
        QTemporaryDir empty;
        Assets::set_root(empty.path());
        // The expected messages are built after the root has moved, because they contain the full
        // path. Each ignoreMessage call takes one message, and an expected message that never
        // comes fails the test.
        for (const QString &name : SFX::sound_names())
            QTest::ignoreMessage(QtWarningMsg,
                                 qPrintable("[SFX] 缺少音效文件，该音效静音: " + Assets::path(SFX::sound_file(name))));
        // A second warning for the same file finds no ignored message left and fails here. This
        // has to be set before load_sounds, which gives the warnings.
        QTest::failOnWarning(QRegularExpression(".*"));
        SFX &sfx = SFX::instance();
        sfx.load_sounds();
        Assets::set_root(QString());
        QVERIFY(sfx.sounds_loaded());

        // Silent players still run the march sequence and the combat cut.
        QSignalSpy first(sfx.player("march_0"), &SoundPlayer::finished);
        QSignalSpy second(sfx.player("march_1"), &SoundPlayer::finished);
        sfx.play_march();
        sfx.play_combat();
        QVERIFY(sfx.cue_playing());
        Pacing::advance(0.5);
        QVERIFY(!sfx.cue_playing());
        Pacing::run_until_idle();
        QCOMPARE(first.count(), 1);
        QCOMPARE(second.count(), 1);
        QVERIFY(!sfx.march_playing());
    }

    void silent_player_keeps_the_sound_length()
    {
        TestServices s;
        SilentSoundPlayer p(1.0);
        QSignalSpy done(&p, &SoundPlayer::finished);
        p.start();
        // The first run would end at 1.0 s. The restart at 0.6 s moves the end to 1.6 s, so at 1.2
        // s nothing has finished, and at 1.7 s exactly one finish has been counted.
        Pacing::advance(0.6);
        p.start(); // from the beginning again: the first run's end is dropped
        Pacing::advance(0.6);
        QVERIFY(p.is_playing());
        QCOMPARE(done.count(), 0);
        Pacing::advance(0.5);
        QCOMPARE(done.count(), 1);
        QVERIFY(!p.is_playing());

        p.start();
        p.stop(); // a stop is not a finish
        Pacing::run_until_idle();
        QCOMPARE(done.count(), 1);
    }

    void present_file_without_audio_output_is_timed_silence()
    {
        TestServices s;
        const QString file = Assets::path(SFX::sound_file("combat"));
        if (!QFileInfo::exists(file)) QSKIP("sound assets not present");
        auto p = SFX::make_default_player("combat", file, false);
        // The cast gives null for another kind of player, so it also checks which kind the factory
        // chose.
        auto *silent = qobject_cast<SilentSoundPlayer *>(p.get());
        QVERIFY(silent);
        QCOMPARE(silent->length(), SoundLength::of_file(file));
    }

    // With an output, a sound plays on the audio module, which the game loads
    // at run time; a sound the backend cannot play keeps time instead.
    void present_file_with_audio_output_plays_on_the_module()
    {
        TestServices s;
        QVERIFY(AudioBackend::get());
        QTemporaryDir tmp;
        const QString broken = tmp.path() + QStringLiteral("/broken.ogg");
        QFile f(broken);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("OggS but nothing a decoder can read");
        // Closing writes the buffered bytes out, so the player finds the whole file on disk.
        f.close();
        auto p = SFX::make_default_player("click", broken, true);
        auto *real = qobject_cast<RealSoundPlayer *>(p.get());
        QVERIFY(real);
        QSignalSpy done(real, &SoundPlayer::finished);
        real->start();
        // The failure may arrive later through the event loop, so this waits in real time; the
        // Pacing clock is not moved here.
        QTRY_VERIFY(real->failed());
        QCOMPARE(done.count(), 1); // the start that failed still finishes
        QVERIFY(!real->is_playing());
    }
};

VALDMORA_TEST(TestSfx)
#include "test_sfx.moc"
