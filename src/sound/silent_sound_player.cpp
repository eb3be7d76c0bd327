/*
 * Each start or stop changes the run number, so a wait left over from an earlier run finds a
 * mismatch and ends without emitting finished().
 */
#include "sound/silent_sound_player.h"

#include "core/pacing.h"

SilentSoundPlayer::SilentSoundPlayer(double length_seconds, QObject *parent)
    : SoundPlayer(parent), length_(length_seconds > 0.0 ? length_seconds : 0.0)
{
}

void SilentSoundPlayer::start()
{
    playing_ = true;
    const int run = ++run_;
    Pacing::wait(this, length_, [this, run] {
        if (!playing_ || run != run_) return;
        playing_ = false;
        emit finished();
    });
}

void SilentSoundPlayer::stop()
{
    playing_ = false;
    ++run_;
}
