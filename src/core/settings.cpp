/*
 * Loads the player's preferences from an INI file, checks each value and writes the whole set back
 * when one changes. open() leads through read_all(), which turns away files it cannot use, to
 * read_values(), which stores only text that parses, so a field otherwise keeps its default. The
 * setters share one order: return if nothing changes, store, write_all(), and then, in most of
 * them, emit a signal, so a listener finds the new value already in place. file_ and read_only_
 * decide whether write_all() touches the disk at all.
 */
#include "core/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <utility>

#include "core/log.h"

namespace {
const QString TAG = QStringLiteral("Settings");
// Used to tell whether a file is ours: one of these keys is enough. A new preference belongs here
// too, or a file holding just that key would be taken for a foreign one.
const char *const KEYS[] = {"sound/volume",       "sound/muted",   "game/speed",       "game/difficulty", "game/rules",
                            "display/fullscreen", "display/scale", "display/geometry",
                            "display/colorblind", "display/high_contrast", "display/large_text",
                            "game/confirm_end_turn", "display/language", "game/tutorial_offered",
                            "display/standing"};

// Takes true, false, 1 and 0, in any letter case and with blanks around them. Other text, "yes"
// included, gives no value, so the caller can warn and keep the default.
std::optional<bool> bool_from_text(const QString &text)
{
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("true") || t == QLatin1String("1")) return true;
    if (t == QLatin1String("false") || t == QLatin1String("0")) return false;
    return std::nullopt;
}

// 0, the automatic scale, is not in SCALES, so callers have to allow it themselves.
bool is_offered_scale(int percent)
{
    return std::find(std::begin(Settings::SCALES), std::end(Settings::SCALES), percent) != std::end(Settings::SCALES);
}

// A key's text; a missing key gives none, with one warning.
std::optional<QString> text_of(const QSettings &s, const char *key, const QString &fallback)
{
    const QString k = QLatin1String(key);
    if (!s.contains(k)) {
        Log::warn(TAG, QStringLiteral("设置文件缺少 %1，使用默认值 %2").arg(k, fallback));
        return std::nullopt;
    }
    const QVariant v = s.value(k);
    // A list ("a, b") is never one of our values; joined, it fails every check.
    if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(QStringLiteral(", "));
    return v.toString();
}

void warn_value(const QString &key, const QString &text, const QString &fallback)
{
    Log::warn(TAG, QStringLiteral("设置项 %1 的值无效（\"%2\"），使用默认值 %3").arg(key, text, fallback));
}
}

Settings::Settings() = default;

QString Settings::default_file()
{
    // GenericConfigLocation is $XDG_CONFIG_HOME, or ~/.config when it is unset.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Valdmora/Valdmora.conf");
}

// The path is set first because read_all() and keep_aside() work on file_. A non-empty file_ is
// also what lets write_all() write.
void Settings::open(const QString &file)
{
    file_ = file;
    read_all();
}

// A wait of 1000 ms becomes 1600 at Slow and 150 at Instant. Normal shares the last return, which
// also answers for a value outside the enum.
double Settings::pacing_scale(Speed speed)
{
    switch (speed) {
    case Speed::Slow: return 1.6;
    case Speed::Normal: break;
    case Speed::Fast: return 0.5;
    case Speed::Instant: return 0.15;
    }
    return 1.0;
}

// These words are stored in the file: after changing one, a file saved with the old word gives the
// default speed and a warning.
QString Settings::speed_key(Speed speed)
{
    switch (speed) {
    case Speed::Slow: return QStringLiteral("slow");
    case Speed::Normal: break;
    case Speed::Fast: return QStringLiteral("fast");
    case Speed::Instant: return QStringLiteral("instant");
    }
    return QStringLiteral("normal");
}

// Searches by running speed_key() on each speed, so writing and reading share one set of words; "
// FAST " finds Fast. A new Speed must join this list, or its saved key will not be read back.
std::optional<Settings::Speed> Settings::speed_from_key(const QString &key)
{
    for (Speed s : {Speed::Slow, Speed::Normal, Speed::Fast, Speed::Instant})
        if (speed_key(s) == key.trimmed().toLower()) return s;
    return std::nullopt;
}

QString Settings::rules_key(RuleSet rules)
{
    return rules == RuleSet::Classic ? QStringLiteral("classic") : QStringLiteral("full");
}

// The same reverse search as speed_from_key(), over the words of rules_key().
std::optional<Settings::RuleSet> Settings::rules_from_key(const QString &key)
{
    for (RuleSet r : {RuleSet::Full, RuleSet::Classic})
        if (rules_key(r) == key.trimmed().toLower()) return r;
    return std::nullopt;
}

// A maximised window whose normal rectangle is 1280 x 720 at 100, 50 gives "100 50 1280 720
// maximized". The order of the numbers is the one placement_from_text() expects.
QString Settings::placement_text(const Placement &p)
{
    QString t = QStringLiteral("%1 %2 %3 %4").arg(p.rect.x()).arg(p.rect.y()).arg(p.rect.width()).arg(p.rect.height());
    if (p.maximized) t += QStringLiteral(" maximized");
    return t;
}

std::optional<Settings::Placement> Settings::placement_from_text(const QString &text)
{
    // simplified() trims the ends and folds runs of blanks into one space, so uneven spacing in an
    // edited file does no harm.
    const QStringList parts = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != 4 && parts.size() != 5) return std::nullopt;
    int v[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        v[i] = parts[i].toInt(&ok);
        if (!ok) return std::nullopt;
    }
    // Only the size has to be positive. x and y may be negative, as they are on a screen to the
    // left of or above the main one.
    if (v[2] <= 0 || v[3] <= 0) return std::nullopt;
    Placement p{QRect(v[0], v[1], v[2], v[3]), false};
    if (parts.size() == 5) {
        // The fifth word must match exactly, in lower case. Another word rejects the whole text,
        // not just the flag.
        if (parts[4] != QLatin1String("maximized")) return std::nullopt;
        p.maximized = true;
    }
    return p;
}

QString Settings::take_notice()
{
    // Said when it is shown, in the language in effect then.
    const std::function<QString()> said = std::exchange(notice_, nullptr);
    // notice_ is already cleared at this point, so a second call finds an empty function and
    // returns an empty string.
    return said ? said() : QString();
}

void Settings::keep_aside(qint64 size)
{
    // A free name beside it: the player may want it back, and a later start
    // must not take this one's place.
    QString aside = file_ + QStringLiteral(".too-large");
    // Tries .too-large, then .too-large.2, .too-large.3 and so on. exists() follows links and is
    // false for a dangling one, so links are tested separately.
    for (int n = 2; QFileInfo(aside).exists() || QFileInfo(aside).isSymLink(); ++n)
        aside = file_ + QStringLiteral(".too-large.%1").arg(n);
    // Rounds up to whole KB: 65537 bytes give (65537 + 1023) / 1024 = 65.
    const QString size_text = QStringLiteral("%1 KB").arg((size + 1023) / 1024);
    // After the rename nothing is left at file_, so the next write_all() starts a fresh file
    // there.
    if (QFile::rename(file_, aside)) {
        Log::warn(TAG, QStringLiteral("设置文件过大 (%1 字节)，已移至 %2，使用默认设置").arg(size).arg(aside));
        // Both captures are copies, because the function runs later, from take_notice(), when
        // these locals are gone.
        notice_ = [size_text, name = QFileInfo(aside).fileName()] {
            return tr("设置文件过大（%1），已另存为 %2，本次使用默认设置。").arg(size_text, name);
        };
        return;
    }
    // From here write_all() returns at once: changes still reach the fields and the signals, but
    // not the disk.
    read_only_ = true;
    Log::warn(TAG, QStringLiteral("设置文件过大 (%1 字节) 且无法移开，使用默认设置，更改不会保存: %2").arg(size).arg(file_));
    notice_ = [size_text] { return tr("设置文件过大（%1），已忽略，本次使用默认设置，更改不会保存。").arg(size_text); };
}

// Each failed test returns before a field is touched, which is how the defaults stay in force. The
// size is tested before the file is opened, so a huge one is never parsed.
void Settings::read_all()
{
    const QFileInfo info(file_);
    if (!info.exists()) {
        Log::warn(TAG, QStringLiteral("没有设置文件，使用默认设置: ") + file_);
        return;
    }
    // The size counts only for a regular file; a directory falls through to the unreadable case
    // below.
    if (info.isFile() && info.size() > MAX_FILE_SIZE) {
        keep_aside(info.size());
        return;
    }
    // A trial open finds a file without read permission before QSettings is given it.
    QFile probe(file_);
    if (!info.isFile() || !probe.open(QIODevice::ReadOnly)) {
        Log::warn(TAG, QStringLiteral("无法读取设置文件，使用默认设置: ") + file_);
        return;
    }
    probe.close();
    QSettings s(file_, QSettings::IniFormat);
    // A file that is not well-formed INI shows up here as a format error, and none of its values
    // are used.
    if (s.status() != QSettings::NoError) {
        Log::warn(TAG, QStringLiteral("无法读取设置文件，使用默认设置: ") + file_);
        return;
    }
    // A file holding none of the keys is not ours to pick through: one warning.
    if (std::none_of(std::begin(KEYS), std::end(KEYS), [&](const char *k) { return s.contains(QLatin1String(k)); })) {
        Log::warn(TAG, QStringLiteral("设置文件内容无法识别，使用默认设置: ") + file_);
        return;
    }
    read_values(s);
}

// Each block runs alike: fetch the text, parse it, then store the result or warn. Keys tested with
// contains() first are silent when missing, the others warn through text_of(); a value that does
// not parse warns in both groups.
void Settings::read_values(const QSettings &s)
{
    if (auto t = text_of(s, "sound/volume", QString::number(DEFAULT_VOLUME))) {
        bool ok = false;
        const int v = t->trimmed().toInt(&ok);
        // ok is false for text such as "80%", and 101 fails the range, so both keep the default
        // instead of being clamped as in set_volume().
        if (ok && v >= 0 && v <= 100) volume_ = v;
        else warn_value(QStringLiteral("sound/volume"), *t, QString::number(DEFAULT_VOLUME));
    }
    if (auto t = text_of(s, "sound/muted", QStringLiteral("false"))) {
        if (auto b = bool_from_text(*t)) muted_ = *b;
        else warn_value(QStringLiteral("sound/muted"), *t, QStringLiteral("false"));
    }
    if (auto t = text_of(s, "game/speed", speed_key(DEFAULT_SPEED))) {
        if (auto sp = speed_from_key(*t)) speed_ = *sp;
        else warn_value(QStringLiteral("game/speed"), *t, speed_key(DEFAULT_SPEED));
    }
    if (auto t = text_of(s, "game/difficulty", ai_strength_key(DEFAULT_DIFFICULTY))) {
        if (auto d = ai_strength_from_key(*t)) difficulty_ = *d;
        else warn_value(QStringLiteral("game/difficulty"), *t, ai_strength_key(DEFAULT_DIFFICULTY));
    }
    if (auto t = text_of(s, "game/rules", rules_key(DEFAULT_RULES))) {
        if (auto r = rules_from_key(*t)) rules_ = *r;
        else warn_value(QStringLiteral("game/rules"), *t, rules_key(DEFAULT_RULES));
    }
    if (auto t = text_of(s, "display/fullscreen", QStringLiteral("false"))) {
        if (auto b = bool_from_text(*t)) fullscreen_ = *b;
        else warn_value(QStringLiteral("display/fullscreen"), *t, QStringLiteral("false"));
    }
    if (auto t = text_of(s, "display/scale", QStringLiteral("auto"))) {
        bool ok = false;
        const int pct = t->trimmed().toInt(&ok);
        // The word is tested first because toInt() fails on it. A plain "0" is refused, as
        // is_offered_scale() does not list it: in the file, automatic is spelled "auto".
        if (t->trimmed().toLower() == QLatin1String("auto")) scale_percent_ = 0;
        else if (ok && is_offered_scale(pct)) scale_percent_ = pct;
        else warn_value(QStringLiteral("display/scale"), *t, QStringLiteral("auto"));
    }
    // Pairs each key with the address of its field, so one loop reads all four switches.
    const std::pair<const char *, bool *> aids[] = {
        {"display/colorblind", &colour_blind_}, {"display/high_contrast", &high_contrast_}, {"display/large_text", &large_text_},
        {"display/standing", &standing_}};
    for (const auto &[key, field] : aids) {
        // Newer than most files: a missing key is no fault, just the default.
        if (!s.contains(QLatin1String(key))) continue;
        if (auto t = text_of(s, key, QStringLiteral("false"))) {
            if (auto b = bool_from_text(*t)) *field = *b;
            else warn_value(QLatin1String(key), *t, QStringLiteral("false"));
        }
    }
    // Missing is silent here as well, and the field then stays true, so the question is asked.
    if (s.contains(QLatin1String("game/confirm_end_turn")))
        if (auto t = text_of(s, "game/confirm_end_turn", QStringLiteral("true"))) {
            if (auto b = bool_from_text(*t)) confirm_end_turn_ = *b;
            else warn_value(QStringLiteral("game/confirm_end_turn"), *t, QStringLiteral("true"));
        }
    if (s.contains(QLatin1String("display/language")))
        if (auto t = text_of(s, "display/language", Language::key(Language::Choice::System))) {
            if (auto c = Language::from_key(*t)) language_ = *c;
            else warn_value(QStringLiteral("display/language"), *t, Language::key(Language::Choice::System));
        }
    if (s.contains(QLatin1String("game/tutorial_offered")))
        if (auto t = text_of(s, "game/tutorial_offered", QStringLiteral("false"))) {
            if (auto b = bool_from_text(*t)) tutorial_offered_ = *b;
            else warn_value(QStringLiteral("game/tutorial_offered"), *t, QStringLiteral("false"));
        }
    // An empty place is "none saved yet" (centred 1280 x 720), not a fault.
    if (auto t = text_of(s, "display/geometry", QString())) {
        if (t->trimmed().isEmpty()) placement_.reset();
        else if (auto p = placement_from_text(*t)) placement_ = p;
        else warn_value(QStringLiteral("display/geometry"), *t, QStringLiteral("（居中 1280×720）")); // not translated: for the log
    }
}

// Other keys already in the file survive, since QSettings merges these values into what is there.
void Settings::write_all()
{
    // file_ is empty until open() has been given a path, which keeps a run on the defaults off the
    // disk.
    if (file_.isEmpty() || read_only_) return;
    QDir().mkpath(QFileInfo(file_).absolutePath());
    QSettings s(file_, QSettings::IniFormat);
    s.setValue(QStringLiteral("sound/volume"), volume_);
    s.setValue(QStringLiteral("sound/muted"), muted_);
    s.setValue(QStringLiteral("game/speed"), speed_key(speed_));
    s.setValue(QStringLiteral("game/difficulty"), ai_strength_key(difficulty_));
    s.setValue(QStringLiteral("game/rules"), rules_key(rules_));
    s.setValue(QStringLiteral("display/fullscreen"), fullscreen_);
    // 0 must be written as "auto", the one form read_values() accepts for it.
    s.setValue(QStringLiteral("display/scale"),
               scale_percent_ == 0 ? QStringLiteral("auto") : QString::number(scale_percent_));
    // With no placement an empty string is written, which read_values() takes as none saved,
    // without a warning.
    s.setValue(QStringLiteral("display/geometry"), placement_ ? placement_text(*placement_) : QString());
    s.setValue(QStringLiteral("display/colorblind"), colour_blind_);
    s.setValue(QStringLiteral("display/high_contrast"), high_contrast_);
    s.setValue(QStringLiteral("display/large_text"), large_text_);
    s.setValue(QStringLiteral("game/confirm_end_turn"), confirm_end_turn_);
    s.setValue(QStringLiteral("display/standing"), standing_);
    s.setValue(QStringLiteral("display/language"), Language::key(language_));
    s.setValue(QStringLiteral("game/tutorial_offered"), tutorial_offered_);
    // Forces the write now, so that status() below reports on it. Otherwise the data would go out
    // in the destructor, after the test.
    s.sync();
    // The game goes on with the new values; the player hears about it once.
    if (s.status() != QSettings::NoError && !write_warned_) {
        write_warned_ = true;
        Log::warn(TAG, QStringLiteral("无法写入设置文件，本次更改不会保存: ") + file_);
    }
}

// Clamping comes before the comparison, so asking for 150 while at 100 is no change: no write and
// no signal.
void Settings::set_volume(int volume)
{
    volume = std::clamp(volume, 0, 100);
    if (volume == volume_) return;
    volume_ = volume;
    write_all();
    emit sound_changed();
}

// volume_ is left alone, so unmuting brings back the earlier level. The signal is shared with
// set_volume(), so a listener should read both values, or effective_volume().
void Settings::set_muted(bool muted)
{
    if (muted == muted_) return;
    muted_ = muted;
    write_all();
    emit sound_changed();
}

void Settings::set_speed(Speed speed)
{
    if (speed == speed_) return;
    speed_ = speed;
    write_all();
    emit speed_changed();
}

void Settings::set_difficulty(AIStrength d)
{
    if (d == difficulty_) return;
    difficulty_ = d;
    write_all();
    emit difficulty_changed();
}

void Settings::set_rules(RuleSet rules)
{
    if (rules == rules_) return;
    rules_ = rules;
    write_all();
    emit rules_changed();
}

void Settings::set_fullscreen(bool on)
{
    if (on == fullscreen_) return;
    fullscreen_ = on;
    write_all();
    // Unlike the other signals here, this one carries the new value.
    emit fullscreen_changed(on);
}

void Settings::set_scale_percent(int percent)
{
    // 0 passes as automatic. A percentage not on offer, such as 110, is dropped with no write and
    // no signal.
    if (percent != 0 && !is_offered_scale(percent)) return;
    if (percent == scale_percent_) return;
    scale_percent_ = percent;
    write_all();
    emit scale_changed();
}

void Settings::set_placement(const Placement &p)
{
    // With nothing stored yet, whatever is passed counts as a change, so the first placement is
    // saved.
    if (placement_ && *placement_ == p) return;
    placement_ = p;
    write_all();
    emit placement_changed();
}

// Shares its signal with high contrast and large text, so a listener cannot tell which one changed
// and has to read all three.
void Settings::set_colour_blind(bool on)
{
    if (on == colour_blind_) return;
    colour_blind_ = on;
    write_all();
    emit display_aids_changed();
}

void Settings::set_high_contrast(bool on)
{
    if (on == high_contrast_) return;
    high_contrast_ = on;
    write_all();
    emit display_aids_changed();
}

void Settings::set_large_text(bool on)
{
    if (on == large_text_) return;
    large_text_ = on;
    write_all();
    emit display_aids_changed();
}

// Has a signal of its own, although read_values() loads it in the same loop as the display aids.
void Settings::set_standing(bool on)
{
    if (on == standing_) return;
    standing_ = on;
    write_all();
    emit standing_changed();
}

// Sends no signal, so code that depends on this value has to read it at the moment it is needed.
void Settings::set_confirm_end_turn(bool on)
{
    if (on == confirm_end_turn_) return;
    confirm_end_turn_ = on;
    write_all();
}

// Compares the choices, not the languages they lead to: going from System to a named language is
// written and signalled even if the text stays the same.
void Settings::set_language(Language::Choice c)
{
    if (c == language_) return;
    language_ = c;
    write_all();
    emit language_changed();
}

// Silent like set_confirm_end_turn(): the value is stored and written, and no listener is told.
void Settings::set_tutorial_offered(bool on)
{
    if (on == tutorial_offered_) return;
    tutorial_offered_ = on;
    write_all();
}
