/*
 * Builds small Ogg and MP3 byte streams in memory and checks the length in seconds that
 * SoundLength reads from their headers, then runs the same probe over the game's own sound files.
 * The builders write just enough of each format for the probe, so the field offsets matter more
 * than the filler between them.
 */
#include <QTest>

#include "core/assets.h"
#include "sound/sfx.h"
#include "sound/sound_length.h"
#include "test_registry.h"

namespace {
// Least significant byte first, as Ogg and Vorbis store numbers: 44100 (0xAC44) in four bytes
// becomes 44 AC 00 00.
void put_le(QByteArray &d, quint64 v, int bytes)
{
    for (int i = 0; i < bytes; ++i) d += char((v >> (8 * i)) & 0xff);
}
// Most significant byte first, as the Info frame stores them: 38 becomes 00 00 00 26.
void put_be(QByteArray &d, quint32 v)
{
    for (int i = 3; i >= 0; --i) d += char((v >> (8 * i)) & 0xff);
}

// The two Ogg pages the probe reads: the identification header and a last
// page carrying the sample count.
QByteArray ogg(quint32 rate, quint64 samples)
{
    QByteArray d("OggS", 4);
    // With the four letters before it this fills the 28 bytes of a page header with one segment,
    // so the Vorbis packet starts at 28 and its rate lies at byte 40.
    d += QByteArray(24, '\0');
    d += QByteArray("\x01vorbis", 7);
    d += QByteArray(4, '\0');
    d += char(1);
    put_le(d, rate, 4);
    d += QByteArray(40, 'x');
    d += QByteArray("OggS", 4);
    // Version and flags; the sample count must start 6 bytes into the page.
    d += QByteArray(2, '\0');
    put_le(d, samples, 8);
    d += QByteArray(16, '\0');
    return d;
}

// An MPEG-1 layer III stream at 128 kbit/s, 44.1 kHz, stereo; with an Info
// frame carrying `frames`, or plain frames filling `bytes`.
QByteArray mp3(int frames, int bytes, bool id3)
{
    QByteArray d;
    if (id3) {
        d += QByteArray("ID3\x04\x00\x00", 6);
        // Tag sizes carry 7 bits per byte, so 01 00 means 1 * 128.
        d += QByteArray("\x00\x00\x01\x00", 4); // 128 bytes of tag
        d += QByteArray(128, 'T');
    }
    d += QByteArray("\xff\xfb\x90\x64", 4);
    if (frames > 0) {
        // The side information of a stereo MPEG-1 frame takes 32 bytes, and the Info mark follows
        // it.
        d += QByteArray(32, '\0');
        d += "Info";
        // Flag 1 says that a frame count follows.
        put_be(d, 1);
        put_be(d, quint32(frames));
    }
    while (d.size() < bytes) d += '\0';
    return d;
}
}

class TestSoundLength : public QObject {
    Q_OBJECT
private slots:
    void headers_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<double>("seconds");
        QTest::newRow("ogg half a second") << ogg(44100, 22050) << 0.5;
        QTest::newRow("ogg 48 kHz") << ogg(48000, 96000) << 2.0;
        QTest::newRow("ogg without a rate") << ogg(0, 96000) << 0.0;
        QTest::newRow("mp3 Info frame") << mp3(38, 0, false) << 38 * 1152 / 44100.0;
        QTest::newRow("mp3 after an ID3 tag") << mp3(38, 0, true) << 38 * 1152 / 44100.0;
        // No Info frame, so size and bit rate decide: 16000 * 8 / 128000 = 1 s.
        QTest::newRow("mp3 from its size") << mp3(0, 16000, false) << 1.0;
        QTest::newRow("garbage") << QByteArray("not a sound at all") << 0.0;
        QTest::newRow("empty") << QByteArray() << 0.0;
    }
    void headers()
    {
        QFETCH(QByteArray, data);
        QFETCH(double, seconds);
        // Garbage and empty data go to the MP3 probe, which has to answer 0.
        const double got = data.startsWith("OggS") ? SoundLength::of_ogg_vorbis(data) : SoundLength::of_mp3(data);
        QVERIFY2(qAbs(got - seconds) < 1e-6, qPrintable(QString::number(got)));
    }

    void every_game_sound_has_a_length()
    {
        for (const QString &name : SFX::sound_names()) {
            const QString file = Assets::path(SFX::sound_file(name));
            if (!QFileInfo::exists(file)) QSKIP("sound assets not present");
            const double len = SoundLength::of_file(file);
            QVERIFY2(len > 0.01 && len < 10.0, qPrintable(name + ": " + QString::number(len)));
        }
        QCOMPARE(SoundLength::of_file("/nonexistent/x.ogg"), 0.0);
    }
};

VALDMORA_TEST(TestSoundLength)
#include "test_sound_length.moc"
