#pragma once

#include <QObject>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/service.h"
#include "sound/sound_player.h"
#include "match/sound_cue.h"

// The game's five sound cues on two independent players: the cue player
// (click, combat, influence) and the march player (the two-sound march).
// Callers only start cues; nothing waits on them.
//
// Every sound sits preloaded in its own SoundPlayer; "the cue player" is
// whichever of them the last cue started. Loading is a separate step
// (load_sounds) so that it never delays the first paint; until then every cue
// is silent.
class SFX : public QObject, public Service<SFX> {
    Q_OBJECT
public:
    // Makes the player for one sound: its name ("click", "march_0", ...) and
    // the file's full path.
    using PlayerFactory = std::function<std::unique_ptr<SoundPlayer>(const QString &name, const QString &file)>;

    static constexpr int MARCH_SOUNDS = 5;
    static constexpr int MARCH_SEQUENCE_LIMIT = 2;
    static constexpr double COMBAT_CUT_SECONDS = 0.5;

    SFX();
    ~SFX() override;

    // Names of every sound, in loading order: the four cues, then march_0..march_4.
    static const QStringList &sound_names();
    // The file of a sound under assets/ ("sounds/click.ogg").
    static QString sound_file(const QString &name);

    // Loads every sound with the game's players: a real player per file, a
    // silent one for a missing file (one warning naming it) or when there is
    // no audio output at all.
    void load_sounds();
    // Replaces every player (tests install recording players this way).
    void load_sounds(const PlayerFactory &make);
    // Back to the silent state before loading.
    void unload_sounds();
    bool sounds_loaded() const { return !players_.empty(); }
    SoundPlayer *player(const QString &name) const;

    // 0..1 for every player, those loaded later included (the player's
    // volume and mute preferences, wired by UiServices).
    void set_volume(double volume);
    double volume() const { return volume_; }

    bool cue_playing() const;
    bool march_playing() const;

    void play_click();
    void play_combat();
    void play_march();
    void play_influence_success();
    void play_influence_fail();
    // The match's cues, by name.
    void play(SoundCue cue);

    // The game's default player choice, exposed for tests.
    static std::unique_ptr<SoundPlayer> make_default_player(const QString &name, const QString &file, bool have_output);

private:
    void play_cue(const QString &name);
    void march_step(int index);
    void on_march_finished(SoundPlayer *p);

    std::map<QString, std::unique_ptr<SoundPlayer>> players_;
    std::vector<SoundPlayer *> march_sounds_;
    SoundPlayer *cue_current_ = nullptr;
    SoundPlayer *march_current_ = nullptr;
    int march_index_ = -1; // -1: no sequence running
    double volume_ = 1.0;
};
