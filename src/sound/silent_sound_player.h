#pragma once

#include "sound/sound_player.h"

// Plays nothing but keeps time like a real player: "playing" for the sound's
// length, then finished(). Used without an audio device and for a missing
// file, so the march sequence and the combat cut-off behave the same. The
// length runs on Pacing, so tests drive it with the virtual clock.
class SilentSoundPlayer : public SoundPlayer {
    Q_OBJECT
public:
    explicit SilentSoundPlayer(double length_seconds, QObject *parent = nullptr);

    void start() override;
    void stop() override;
    bool is_playing() const override { return playing_; }
    double length() const { return length_; }

private:
    double length_;
    bool playing_ = false;
    int run_ = 0; // a restart abandons the previous run's end
};
