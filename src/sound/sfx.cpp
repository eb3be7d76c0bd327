/*
 * Plays the game's sounds on two independent tracks: one for cues, where a new cue cuts off the
 * last, and one for the march, whose sounds follow each other through finished(). players_ owns
 * the players by name, while march_sounds_ and the two current pointers merely refer to them, so
 * loading and unloading must keep these in step. Until load_sounds() has run, requests to play
 * find no player and do nothing.
 */
#include "sound/sfx.h"

#include <QFileInfo>
#include <algorithm>

#include "core/assets.h"
#include "core/log.h"
#include "core/pacing.h"
#include "sound/real_sound_player.h"
#include "sound/silent_sound_player.h"
#include "sound/sound_length.h"

namespace {
// Used when a file is missing and so has no length of its own.
constexpr double FALLBACK_LENGTH = 1.0;
}

SFX::SFX() = default;

SFX::~SFX()
{
    // Players go before the rest of the object, so no finished() reaches a
    // half-destroyed SFX.
    unload_sounds();
}

// The march names come in ascending order, and load_sounds() relies on that: it appends the march
// players in this order, which is the order they play in.
const QStringList &SFX::sound_names()
{
    static const QStringList names = [] {
        QStringList n{"click", "combat", "influence_success", "influence_fail"};
        for (int i = 0; i < MARCH_SOUNDS; ++i) n << QStringLiteral("march_%1").arg(i);
        return n;
    }();
    return names;
}

QString SFX::sound_file(const QString &name)
{
    if (name == QLatin1String("combat")) return QStringLiteral("sounds/combat.mp3");
    return QStringLiteral("sounds/%1.ogg").arg(name);
}

// A missing file gets a silent player of 1 second; a file without a backend or output gets a
// silent one of the file's own length, so finished() keeps its timing; otherwise the sound is
// real.
std::unique_ptr<SoundPlayer> SFX::make_default_player(const QString &name, const QString &file, bool have_output)
{
    if (!QFileInfo(file).isFile()) {
        Log::warn("SFX", QStringLiteral("缺少音效文件，该音效静音: ") + file);
        return std::make_unique<SilentSoundPlayer>(FALLBACK_LENGTH);
    }
    double length = SoundLength::of_file(file);
    // Covers a file whose length could not be determined.
    if (length <= 0.0) length = FALLBACK_LENGTH;
    const AudioBackend *backend = have_output ? AudioBackend::get() : nullptr;
    if (!backend) return std::make_unique<SilentSoundPlayer>(length);
    Q_UNUSED(name);
    return std::make_unique<RealSoundPlayer>(*backend, file, length);
}

void SFX::load_sounds()
{
    // Loading the audio module and asking for the outputs wakes the audio
    // backend, so only do it when there is a file to play.
    bool any_file = false;
    for (const QString &name : sound_names()) any_file = any_file || Assets::exists(sound_file(name));
    const AudioBackend *backend = any_file ? AudioBackend::get() : nullptr;
    const bool have_output = backend && backend->has_output();
    if (backend && !have_output) Log::info("SFX", QStringLiteral("没有音频输出设备，音效静音"));
    load_sounds([have_output](const QString &name, const QString &file) {
        return make_default_player(name, file, have_output);
    });
}

// Replaces whatever was loaded before. A factory may return null: that name then has no player,
// and a missing march sound shortens the sequence.
void SFX::load_sounds(const PlayerFactory &make)
{
    unload_sounds();
    for (const QString &name : sound_names()) {
        std::unique_ptr<SoundPlayer> p = make(name, Assets::path(sound_file(name)));
        if (!p) continue;
        if (name.startsWith(QLatin1String("march_"))) {
            march_sounds_.push_back(p.get());
            // Stays valid after the move into players_, which transfers ownership without moving
            // the player itself.
            SoundPlayer *raw = p.get();
            connect(raw, &SoundPlayer::finished, this, [this, raw] { on_march_finished(raw); });
        }
        // Applies a volume that was set before loading.
        p->set_volume(volume_);
        players_[name] = std::move(p);
    }
}

void SFX::unload_sounds()
{
    // The plain pointers are cleared before players_ destroys what they point at.
    cue_current_ = nullptr;
    march_current_ = nullptr;
    march_index_ = -1;
    march_sounds_.clear();
    players_.clear();
}

SoundPlayer *SFX::player(const QString &name) const
{
    auto it = players_.find(name);
    return it == players_.end() ? nullptr : it->second.get();
}

void SFX::set_volume(double volume)
{
    // Out-of-range values are pulled in, 1.4 to 1.0, and kept for players loaded later.
    volume_ = std::clamp(volume, 0.0, 1.0);
    for (auto &[name, p] : players_) p->set_volume(volume_);
}

bool SFX::cue_playing() const { return cue_current_ && cue_current_->is_playing(); }
bool SFX::march_playing() const { return march_current_ && march_current_->is_playing(); }

void SFX::play_cue(const QString &name)
{
    SoundPlayer *p = player(name);
    // A name without a player leaves the running cue alone.
    if (!p) return;
    // A new cue always cuts off the one before.
    if (cue_playing()) cue_current_->stop();
    cue_current_ = p;
    p->start();
}

void SFX::play_click() { play_cue(QStringLiteral("click")); }
void SFX::play_influence_success() { play_cue(QStringLiteral("influence_success")); }
void SFX::play_influence_fail() { play_cue(QStringLiteral("influence_fail")); }

void SFX::play(SoundCue cue)
{
    switch (cue) {
    case SoundCue::MARCH: play_march(); break;
    case SoundCue::COMBAT: play_combat(); break;
    case SoundCue::INFLUENCE_SUCCESS: play_influence_success(); break;
    case SoundCue::INFLUENCE_FAIL: play_influence_fail(); break;
    }
}

void SFX::play_combat()
{
    if (!sounds_loaded()) return;
    play_cue(QStringLiteral("combat"));
    // Cut off whatever the cue player is playing by then, combat or not.
    Pacing::wait(this, COMBAT_CUT_SECONDS, [this] {
        if (cue_playing()) cue_current_->stop();
    });
}

void SFX::play_march()
{
    // A running sequence is abandoned: its sound is stopped by the first step.
    march_step(0);
}

void SFX::march_step(int index)
{
    // Whichever runs out first ends the sequence: with a limit of 4 and 3 loaded sounds, index 3
    // is past the end. No sounds at all gives 0.
    const int limit = std::min(MARCH_SEQUENCE_LIMIT, int(march_sounds_.size()));
    if (index >= limit) {
        march_index_ = -1;
        return;
    }
    if (march_playing()) march_current_->stop();
    // Index and player are set before start(), so a finished() sent from within it would match the
    // check in on_march_finished().
    march_index_ = index;
    march_current_ = march_sounds_[size_t(index)];
    march_current_->start();
}

void SFX::on_march_finished(SoundPlayer *p)
{
    // Ignores a finish that comes after the sequence ended or from a player that is no longer the
    // current one.
    if (march_index_ < 0 || p != march_current_) return;
    march_step(march_index_ + 1);
}
