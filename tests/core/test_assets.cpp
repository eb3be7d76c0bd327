/*
 * Opens the image and sound files by the path Assets::path() gives and checks their content, so a
 * missing, empty or wrongly encoded file fails here. Images are decoded in full and measured,
 * while sounds are only recognised by their first bytes. Each data slot supplies the rows for the
 * test slot of the same name, so a new asset needs just one more row.
 */
#include <QFile>
#include <QImageReader>
#include <QTest>

#include "core/assets.h"
#include "test_registry.h"

// Every file the game loads at run time is committed, in its format.
class TestAssets : public QObject {
    Q_OBJECT
private slots:
    void images_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("min_w");
        QTest::addColumn<int>("min_h");
        // When set, the two sizes must match exactly; otherwise they are lower limits.
        QTest::addColumn<bool>("exact");
        QTest::addColumn<bool>("alpha");
        QTest::newRow("map") << "sprites/map_bg.png" << 1402 << 1122 << true << false;
        QTest::newRow("token gov") << "sprites/token_government.png" << 44 << 44 << false << true;
        QTest::newRow("token coup") << "sprites/token_coup.png" << 44 << 44 << false << true;
        QTest::newRow("token neutral") << "sprites/token_neutral.png" << 44 << 44 << false << true;
        QTest::newRow("border") << "ui/ui_border.png" << 21 << 21 << false << true;
        QTest::newRow("bg_title") << "ui/bg_title.png" << 1920 << 1080 << false << false;
        QTest::newRow("title_bg") << "ui/title_bg.png" << 1920 << 1080 << false << false;
        QTest::newRow("bg_select") << "ui/bg_select.png" << 1920 << 1080 << false << false;
        QTest::newRow("btn_delete") << "ui/btn_delete.png" << 1 << 1 << false << true;
    }
    void images()
    {
        QFETCH(QString, file);
        QFETCH(int, min_w);
        QFETCH(int, min_h);
        QFETCH(bool, exact);
        QFETCH(bool, alpha);
        QImageReader reader(Assets::path(file));
        // The format is empty when the file cannot be opened or recognised, so such a file already
        // fails at this check.
        QCOMPARE(reader.format(), QByteArray("png"));
        const QImage img = reader.read();
        QVERIFY2(!img.isNull(), qPrintable(reader.errorString()));
        if (exact) {
            QCOMPARE(img.width(), min_w);
            QCOMPARE(img.height(), min_h);
        } else {
            QVERIFY(img.width() >= min_w && img.height() >= min_h);
        }
        // Rows without the flag make no demand, so an opaque picture may still carry an alpha
        // channel.
        if (alpha) QVERIFY(img.hasAlphaChannel());
    }

    void sounds_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("mp3");
        for (const char *f : {"click.ogg", "influence_success.ogg", "influence_fail.ogg", "march_0.ogg",
                              "march_1.ogg", "march_2.ogg", "march_3.ogg", "march_4.ogg"})
            QTest::newRow(f) << QString("sounds/") + f << false;
        QTest::newRow("combat.mp3") << "sounds/combat.mp3" << true;
    }
    void sounds()
    {
        QFETCH(QString, file);
        QFETCH(bool, mp3);
        QFile f(Assets::path(file));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // 64 bytes are enough for Ogg Vorbis: a page header of 27 bytes, one segment entry and the
        // packet type byte put the word "vorbis" at offset 29.
        const QByteArray head = f.read(64);
        if (mp3) {
            // An ID3 tag or an MPEG frame sync.
            const bool id3 = head.startsWith("ID3");
            // The sync is eleven set bits: a full 0xFF and the top three bits of the next byte, so
            // 0xFB passes because 0xFB & 0xE0 is 0xE0. The casts matter where char is signed, as
            // 0xFF would otherwise compare as -1.
            const bool sync = head.size() > 1 && uchar(head[0]) == 0xFF && (uchar(head[1]) & 0xE0) == 0xE0;
            QVERIFY(id3 || sync);
        } else {
            QVERIFY(head.startsWith("OggS"));
            QVERIFY(head.contains("vorbis"));
        }
    }
};

VALDMORA_TEST(TestAssets)
#include "test_assets.moc"
