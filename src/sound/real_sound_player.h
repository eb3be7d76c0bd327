#pragma once

#include <QAudioOutput>
#include <QMediaPlayer>

#include "sound/silent_sound_player.h"

// One sound file on its own QMediaPlayer, loaded once: setSource() takes far
// too long to call per cue. A file the backend cannot play logs one warning and
// from then on keeps time silently.
class RealSoundPlayer : public SoundPlayer {
    Q_OBJECT
public:
    RealSoundPlayer(const QString &file, double length_seconds, QObject *parent = nullptr);

    void start() override;
    void stop() override;
    bool is_playing() const override;
    void set_volume(double volume) override;
    bool failed() const { return failed_; }

private:
    void on_status(QMediaPlayer::MediaStatus status);
    void on_error(QMediaPlayer::Error error, const QString &text);

    QString file_;
    QAudioOutput output_;
    QMediaPlayer player_;
    SilentSoundPlayer fallback_;
    bool playing_ = false;
    bool failed_ = false;
};
