#include "sound/real_sound_player.h"

#include "core/log.h"

RealSoundPlayer::RealSoundPlayer(const AudioBackend &backend, const QString &file, double length_seconds,
                                 QObject *parent)
    : SoundPlayer(parent), backend_(backend), file_(file), fallback_(length_seconds)
{
    connect(&fallback_, &SoundPlayer::finished, this, &SoundPlayer::finished);
    sound_ = backend_.open(file, &RealSoundPlayer::on_event, this);
}

// The module's player goes first, and with it every event it could still send.
RealSoundPlayer::~RealSoundPlayer() { backend_.close(sound_); }

void RealSoundPlayer::on_event(void *owner, AudioBackend::Event event, const QString &text)
{
    auto *self = static_cast<RealSoundPlayer *>(owner);
    if (event == AudioBackend::END_OF_MEDIA) self->on_end();
    else self->on_error(text);
}

void RealSoundPlayer::start()
{
    if (failed_) {
        fallback_.start();
        return;
    }
    // stop() rewinds, so a restart plays from the beginning.
    backend_.stop(sound_);
    playing_ = true;
    backend_.play(sound_);
}

void RealSoundPlayer::stop()
{
    if (failed_) {
        fallback_.stop();
        return;
    }
    playing_ = false;
    backend_.stop(sound_);
}

void RealSoundPlayer::set_volume(double volume) { backend_.set_volume(sound_, float(volume)); }

bool RealSoundPlayer::is_playing() const { return failed_ ? fallback_.is_playing() : playing_; }

void RealSoundPlayer::on_end()
{
    // Only a sound that ran to its end counts; a stop() is not a finish.
    if (!playing_) return;
    playing_ = false;
    emit finished();
}

void RealSoundPlayer::on_error(const QString &text)
{
    if (failed_) return; // the backend tends to report one fault several times
    failed_ = true;
    Log::warn("SFX", QStringLiteral("无法播放音效文件: %1 (%2)").arg(file_, text));
    if (playing_) {
        playing_ = false;
        emit finished();
    }
}
