#pragma once

#include <QObject>

#include "core/service.h"

// The game's five sound cues. Callers only start cues; nothing waits on them.
// (Stub: the players behind it land with the sound work.)
class SFX : public QObject, public Service<SFX> {
    Q_OBJECT
public:
    SFX();
    ~SFX() override;

    void play_click();
    void play_combat();
    void play_march();
    void play_influence_success();
    void play_influence_fail();
};
