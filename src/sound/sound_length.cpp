/*
 * Works out playing time from header fields. of_file reads a bounded amount from the start of the
 * file and picks the parser by its leading bytes, treating whatever is not Ogg as MP3. The Ogg
 * path divides a sample count by the sample rate; the MP3 path uses a stored frame count if the
 * first frame has one, else estimates from size and bitrate.
 */
#include "sound/sound_length.h"

#include <QFile>
#include <array>
#include <cstdint>

namespace {
constexpr qint64 MAX_BYTES = 16 * 1024 * 1024;

std::uint32_t le32(const QByteArray &d, qsizetype at)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | std::uint8_t(d[at + i]);
    return v;
}
std::uint32_t be32(const QByteArray &d, qsizetype at)
{
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | std::uint8_t(d[at + i]);
    return v;
}
}

namespace SoundLength {
double of_file(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return 0.0;
    const QByteArray data = f.read(MAX_BYTES);
    if (data.startsWith("OggS")) return of_ogg_vorbis(data);
    return of_mp3(data);
}

double of_ogg_vorbis(const QByteArray &d)
{
    // Identification header: 0x01 "vorbis", version (4), channels (1), rate (4).
    const qsizetype id = d.indexOf(QByteArray("\x01vorbis", 7));
    // The 16 bytes are the 7-byte marker, version, channels and rate, so the rate at id + 12 lies
    // wholly inside the data.
    if (id < 0 || id + 16 > d.size()) return 0.0;
    const std::uint32_t rate = le32(d, id + 12);
    // The last page's granule position is the stream's sample count.
    const qsizetype last = d.lastIndexOf("OggS");
    if (rate == 0 || last < 0 || last + 14 > d.size()) return 0.0;
    const std::uint64_t granule = (std::uint64_t(le32(d, last + 10)) << 32) | le32(d, last + 6);
    // All ones means that no packet ends on this page, so it gives no sample count.
    if (granule == ~std::uint64_t(0)) return 0.0;
    return double(granule) / rate;
}

double of_mp3(const QByteArray &d)
{
    qsizetype pos = 0;
    if (d.startsWith("ID3") && d.size() >= 10) {
        // Each size byte carries 7 bits: 0, 0, 2, 1 gives 2 * 128 + 1 = 257, so the search starts
        // at 267, or 277 with a footer.
        const qsizetype size = (qsizetype(d[6] & 0x7f) << 21) | (qsizetype(d[7] & 0x7f) << 14) |
                               (qsizetype(d[8] & 0x7f) << 7) | qsizetype(d[9] & 0x7f);
        pos = 10 + size + ((d[5] & 0x10) ? 10 : 0);
    }
    while (pos + 4 <= d.size() && !(std::uint8_t(d[pos]) == 0xff && (std::uint8_t(d[pos + 1]) & 0xe0) == 0xe0))
        ++pos;
    if (pos + 4 > d.size()) return 0.0;

    const std::uint32_t h = be32(d, pos);
    const int version = (h >> 19) & 3; // 3 = MPEG-1, 2 = MPEG-2, 0 = MPEG-2.5
    const int layer = (h >> 17) & 3;   // 1 = layer III
    const int bitrate_idx = (h >> 12) & 15;
    const int rate_idx = (h >> 10) & 3;
    const bool mono = ((h >> 6) & 3) == 3;
    // Besides refusing other formats, this keeps the table indexes below in range.
    if (version == 1 || layer != 1 || bitrate_idx == 0 || bitrate_idx == 15 || rate_idx == 3) return 0.0;

    static constexpr std::array<int, 15> KBPS_V1{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    static constexpr std::array<int, 15> KBPS_V2{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    static constexpr std::array<int, 3> RATE_V1{44100, 48000, 32000};
    const bool v1 = version == 3;
    // Rate index 0 gives 44100, 22050 or 11025 for the three versions.
    const int rate = RATE_V1[size_t(rate_idx)] / (v1 ? 1 : version == 2 ? 2 : 4);
    const int kbps = (v1 ? KBPS_V1 : KBPS_V2)[size_t(bitrate_idx)];
    const int samples_per_frame = v1 ? 1152 : 576;

    // A Xing/Info frame (written by encoders) carries the exact frame count.
    const qsizetype side_info = v1 ? (mono ? 17 : 32) : (mono ? 9 : 17);
    const qsizetype tag = pos + 4 + side_info;
    if (tag + 12 <= d.size()) {
        const QByteArray name = d.mid(tag, 4);
        // Bit 0 of the flags says the count is present; 1000 MPEG-1 frames at 44100 Hz last about
        // 26.1 s.
        if ((name == "Xing" || name == "Info") && (be32(d, tag + 4) & 1))
            return double(be32(d, tag + 8)) * samples_per_frame / rate;
    }
    // Assumes the first frame's bitrate holds throughout: 160000 bytes at 128 kbps give 10 s.
    return double(d.size() - pos) * 8.0 / (kbps * 1000.0);
}
}
