/*
 * Defines the sound cues with empty bodies: calling one has no effect.
 */
#include "core/sfx.h"

SFX::SFX() = default;
SFX::~SFX() = default;
void SFX::play_click() {}
void SFX::play_combat() {}
void SFX::play_march() {}
void SFX::play_influence_success() {}
void SFX::play_influence_fail() {}
