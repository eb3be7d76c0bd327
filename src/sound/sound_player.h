#pragma once

#include <QObject>

// One preloaded sound. start() always plays from the beginning; stop() is
// silent about it (no finished()); finished() comes only when the sound runs
// to its end.
class SoundPlayer : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool is_playing() const = 0;
    // 0 (silent) to 1 (full); players without output ignore it.
    virtual void set_volume(double volume) { Q_UNUSED(volume); }

signals:
    void finished();
};
