#include "sound/real_sound_player.h"

#include <QUrl>

#include "core/log.h"

RealSoundPlayer::RealSoundPlayer(const QString &file, double length_seconds, QObject *parent)
    : SoundPlayer(parent), file_(file), fallback_(length_seconds)
{
    player_.setAudioOutput(&output_);
    connect(&player_, &QMediaPlayer::mediaStatusChanged, this, &RealSoundPlayer::on_status);
    connect(&player_, &QMediaPlayer::errorOccurred, this, &RealSoundPlayer::on_error);
    connect(&fallback_, &SoundPlayer::finished, this, &SoundPlayer::finished);
    player_.setSource(QUrl::fromLocalFile(file));
}

void RealSoundPlayer::start()
{
    if (failed_) {
        fallback_.start();
        return;
    }
    // stop() rewinds, so a restart plays from the beginning.
    player_.stop();
    playing_ = true;
    player_.play();
}

void RealSoundPlayer::stop()
{
    if (failed_) {
        fallback_.stop();
        return;
    }
    playing_ = false;
    player_.stop();
}

void RealSoundPlayer::set_volume(double volume) { output_.setVolume(float(volume)); }

bool RealSoundPlayer::is_playing() const { return failed_ ? fallback_.is_playing() : playing_; }

void RealSoundPlayer::on_status(QMediaPlayer::MediaStatus status)
{
    // Only a sound that ran to its end counts; a stop() is not a finish.
    if (status != QMediaPlayer::EndOfMedia || !playing_) return;
    playing_ = false;
    emit finished();
}

void RealSoundPlayer::on_error(QMediaPlayer::Error, const QString &text)
{
    if (failed_) return; // the backend tends to report one fault several times
    failed_ = true;
    Log::warn("SFX", QStringLiteral("无法播放音效文件: %1 (%2)").arg(file_, text));
    if (playing_) {
        playing_ = false;
        emit finished();
    }
}
