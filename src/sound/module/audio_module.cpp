// The module behind AudioBackend: one QMediaPlayer and QAudioOutput per
// sound. Built as libvaldmora_audio.so; the only code on Qt Multimedia.
#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

#include "sound/audio_backend.h"

namespace {
// Members are destroyed in reverse order, so the player goes before the output it plays through.
struct Sound {
    QAudioOutput output;
    QMediaPlayer player;
};

bool has_output() { return !QMediaDevices::audioOutputs().isEmpty(); }

// A file that cannot be played is reported through the listener, not by a null handle. `owner`
// must outlive the sound.
void *open(const QString &file, AudioBackend::Listener listener, void *owner)
{
    auto *s = new Sound;
    s->player.setAudioOutput(&s->output);
    QObject::connect(&s->player, &QMediaPlayer::mediaStatusChanged, &s->player,
                     [listener, owner](QMediaPlayer::MediaStatus status) {
                         if (status == QMediaPlayer::EndOfMedia) listener(owner, AudioBackend::END_OF_MEDIA, QString());
                     });
    QObject::connect(&s->player, &QMediaPlayer::errorOccurred, &s->player,
                     [listener, owner](QMediaPlayer::Error, const QString &text) {
                         listener(owner, AudioBackend::ERROR, text);
                     });
    // Set last, so an error raised while loading already finds its handler.
    s->player.setSource(QUrl::fromLocalFile(file));
    return s;
}

void play(void *sound) { static_cast<Sound *>(sound)->player.play(); }
void stop(void *sound) { static_cast<Sound *>(sound)->player.stop(); }
void set_volume(void *sound, float volume) { static_cast<Sound *>(sound)->output.setVolume(volume); }
void close(void *sound) { delete static_cast<Sound *>(sound); }

// Filled by position: keep the order of AudioBackend's fields. play, stop and close share a
// signature, so a swap would still compile.
const AudioBackend BACKEND{has_output, open, play, stop, set_volume, close};
}

// C linkage keeps the name unmangled, as resolve() looks it up.
extern "C" Q_DECL_EXPORT const AudioBackend *valdmora_audio_backend() { return &BACKEND; }
