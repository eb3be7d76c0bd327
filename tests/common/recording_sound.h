#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// Puts recording players into SFX::instance() for its lifetime. `played` lists,
// in order, every sound started ("click", "combat", "influence_success",
// "influence_fail", "march_0", "march_1", ...) and every sound cut off while
// playing ("stop:cue", "stop:march"). Each sound "plays" for `length` seconds
// of the virtual clock, then reports finished.
//
// Declare it after the test's TestServices, so it goes first.
struct RecordingSound {
    explicit RecordingSound(double length = 1.0);
    ~RecordingSound();
    RecordingSound(const RecordingSound &) = delete;
    RecordingSound &operator=(const RecordingSound &) = delete;

    QStringList played;
    // Each sound's volume as SFX last set it.
    QHash<QString, double> volumes;
    int count(const QString &cue) const { return int(played.count(cue)); }
};
