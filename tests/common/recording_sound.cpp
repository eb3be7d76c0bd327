/*
 * Fills SFX with players that write their starts, cut-offs and volumes into the RecordingSound
 * that loaded them. The players hold bare pointers to its members, so its destructor unloads them
 * before those members go.
 */
#include "recording_sound.h"

#include "sound/sfx.h"
#include "sound/silent_sound_player.h"

namespace {
class RecordingPlayer : public SilentSoundPlayer {
public:
    RecordingPlayer(const QString &name, double length, QStringList *log, QHash<QString, double> *volumes)
        : SilentSoundPlayer(length), name_(name), log_(log), volumes_(volumes)
    {
    }
    void set_volume(double v) override { volumes_->insert(name_, v); }
    void start() override
    {
        log_->append(name_);
        SilentSoundPlayer::start();
    }
    void stop() override
    {
        // Must be asked before the base class stops the sound. One that has already run out leaves
        // no "stop:" entry.
        if (is_playing())
            log_->append(name_.startsWith(QLatin1String("march_")) ? QStringLiteral("stop:march")
                                                                 : QStringLiteral("stop:cue"));
        SilentSoundPlayer::stop();
    }

private:
    QString name_;
    QStringList *log_;
    QHash<QString, double> *volumes_;
};
}

RecordingSound::RecordingSound(double length)
{
    if (!SFX::exists()) qFatal("RecordingSound needs the services: declare it after TestServices");
    SFX::instance().load_sounds([this, length](const QString &name, const QString &) {
        return std::make_unique<RecordingPlayer>(name, length, &played, &volumes);
    });
}

RecordingSound::~RecordingSound()
{
    // Without the services there is nothing left to unload.
    if (SFX::exists()) SFX::instance().unload_sounds();
}
