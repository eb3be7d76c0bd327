#pragma once

#include <QObject>
#include <QRect>
#include <QString>
#include <functional>
#include <optional>

#include "core/ai_strength.h"
#include "core/language.h"
#include "core/service.h"

class QSettings;

// The player's own preferences, kept between runs (not the match setup record,
// which is GameSettings). Until open() is called nothing is read or written:
// tests and tools run on the defaults.
//
// The file is an INI file read once by open(); every change is written at
// once, with every key. A missing, unreadable or nonsensical file or value
// gives the default with one warning and never stops the game.
//
// Adding a preference: a field with its default, a getter and a setter that
// emits changed(), its key in read_all()/write_all(), and a row in SettingsPanel.
class Settings : public QObject, public Service<Settings> {
    Q_OBJECT
public:
    enum class Speed { Slow, Normal, Fast, Instant };
    // Full: every character's ability applies. Classic: only the two that
    // always did (the larger hand, the extra starting units).
    enum class RuleSet { Full, Classic };
    // The saved window: its normal (unmaximised) client rectangle, and whether
    // it was maximised.
    struct Placement {
        QRect rect;
        bool maximized = false;
        bool operator==(const Placement &o) const { return rect == o.rect && maximized == o.maximized; }
    };

    static constexpr int DEFAULT_VOLUME = 80;
    static constexpr Speed DEFAULT_SPEED = Speed::Normal;
    static constexpr AIStrength DEFAULT_DIFFICULTY = AIStrength::NORMAL;
    static constexpr RuleSet DEFAULT_RULES = RuleSet::Full;
    // Interface scales offered besides 0 (automatic), in percent.
    static constexpr int SCALES[] = {100, 125, 150, 200};

    Settings();

    // A settings file is a few hundred bytes; a bigger one is not ours, and
    // parsing it would hold up the first frame.
    static constexpr qint64 MAX_FILE_SIZE = 64 * 1024;

    // $XDG_CONFIG_HOME/Valdmora/Valdmora.conf (~/.config/... when unset).
    static QString default_file();
    // Reads `file` (defaults for whatever is unusable) and writes there from now on.
    // A file over MAX_FILE_SIZE is not read: it is kept aside under a new name
    // (never overwritten) and the defaults apply.
    void open(const QString &file);
    QString file() const { return file_; }
    // What the title tells the player once about the file open() found: ""
    // when there is nothing to tell. Empty after the first call.
    QString take_notice();

    int volume() const { return volume_; } // 0..100
    bool muted() const { return muted_; }
    // What the sound players play at, 0..1: 0 while muted.
    double effective_volume() const { return muted_ ? 0.0 : volume_ / 100.0; }
    Speed speed() const { return speed_; }
    // Pacing scale of the current speed.
    double pacing_scale() const { return pacing_scale(speed_); }
    bool fullscreen() const { return fullscreen_; }
    // The computer's strength last chosen on the faction screen.
    AIStrength difficulty() const { return difficulty_; }
    // Read when a new match is set up; a running match keeps its own.
    RuleSet rules() const { return rules_; }
    // Interface scale in percent; 0 is automatic (follows the window's height).
    int scale_percent() const { return scale_percent_; }
    std::optional<Placement> placement() const { return placement_; }
    // Display aids, all off by default: the colour-blind side palette (色盲友好),
    // the high-contrast theme and larger text (×1.25 on top of the scale).
    bool colour_blind() const { return colour_blind_; }
    bool high_contrast() const { return high_contrast_; }
    bool large_text() const { return large_text_; }
    // 局势 (display/standing): the expert's estimate of both sides' chances on
    // the HUD and the settlement's chart; off by default.
    bool standing() const { return standing_; }
    // 结束回合 with points left asks first (game/confirm_end_turn).
    bool confirm_end_turn() const { return confirm_end_turn_; }
    // 语言 (display/language): the system's, 中文 or English; applies at once.
    Language::Choice language() const { return language_; }
    // The tutorial was offered before a first match and answered, or played
    // (game/tutorial_offered): it is not offered again.
    bool tutorial_offered() const { return tutorial_offered_; }
    static constexpr double LARGE_TEXT_FACTOR = 1.25;

    void set_volume(int volume); // clamped to 0..100
    void set_muted(bool muted);
    void set_speed(Speed speed);
    void set_fullscreen(bool on);
    void set_difficulty(AIStrength d);
    void set_rules(RuleSet rules);
    void set_scale_percent(int percent); // 0 or one of SCALES; anything else is ignored
    void set_placement(const Placement &p);
    void set_colour_blind(bool on);
    void set_high_contrast(bool on);
    void set_large_text(bool on);
    void set_confirm_end_turn(bool on);
    void set_standing(bool on);
    void set_language(Language::Choice c);
    void set_tutorial_offered(bool on);

    // slow x1.6, normal x1, fast x0.5, instant x0.15: every wait of the game
    // (messages, the computer's moves, popups, toasts) is multiplied by it.
    // Instant keeps a flicker of each message rather than none.
    static double pacing_scale(Speed speed);
    static QString speed_key(Speed speed); // "slow", "normal", "fast", "instant"
    static std::optional<Speed> speed_from_key(const QString &key);
    static QString rules_key(RuleSet rules); // "full", "classic"
    static std::optional<RuleSet> rules_from_key(const QString &key);
    static QString placement_text(const Placement &p); // "x y w h" [+ " maximized"]
    static std::optional<Placement> placement_from_text(const QString &text);

signals:
    void sound_changed();
    void speed_changed();
    void difficulty_changed();
    void rules_changed();
    void fullscreen_changed(bool on);
    void scale_changed();
    void placement_changed();
    void display_aids_changed();
    void standing_changed();
    void language_changed();

private:
    void read_all();
    // Each key of a file that is ours: missing or unusable -> its default, one warning.
    void read_values(const QSettings &s);
    void write_all();
    void keep_aside(qint64 size);

    QString file_;
    std::function<QString()> notice_;
    bool read_only_ = false; // the file could not be kept aside: it is never written over
    int volume_ = DEFAULT_VOLUME;
    bool muted_ = false;
    Speed speed_ = DEFAULT_SPEED;
    AIStrength difficulty_ = DEFAULT_DIFFICULTY;
    RuleSet rules_ = DEFAULT_RULES;
    bool fullscreen_ = false;
    int scale_percent_ = 0;
    std::optional<Placement> placement_;
    bool colour_blind_ = false;
    bool high_contrast_ = false;
    bool large_text_ = false;
    bool confirm_end_turn_ = true;
    bool standing_ = false;
    Language::Choice language_ = Language::Choice::System;
    bool tutorial_offered_ = false;
    bool write_warned_ = false;
};
