#pragma once

#include "sound/audio_backend.h"
#include "sound/silent_sound_player.h"

// One sound file on its own player of the audio module, loaded once: opening
// a source takes far too long to do per cue. A file the backend cannot play
// logs one warning and from then on keeps time silently.
class RealSoundPlayer : public SoundPlayer {
    Q_OBJECT
public:
    RealSoundPlayer(const AudioBackend &backend, const QString &file, double length_seconds, QObject *parent = nullptr);
    ~RealSoundPlayer() override;

    void start() override;
    void stop() override;
    bool is_playing() const override;
    void set_volume(double volume) override;
    bool failed() const { return failed_; }

private:
    static void on_event(void *owner, AudioBackend::Event event, const QString &text);
    void on_end();
    void on_error(const QString &text);

    const AudioBackend &backend_;
    QString file_;
    void *sound_ = nullptr;
    SilentSoundPlayer fallback_;
    bool playing_ = false;
    bool failed_ = false;
};
