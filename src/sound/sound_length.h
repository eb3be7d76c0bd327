#pragma once

#include <QByteArray>
#include <QString>

// The playing time of an Ogg Vorbis or MP3 file, read from its headers without
// decoding, so a silent player can keep the sound's time. 0 when unknown.
namespace SoundLength {
double of_file(const QString &path);
double of_ogg_vorbis(const QByteArray &data);
double of_mp3(const QByteArray &data);
}
