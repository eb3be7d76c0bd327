#pragma once

// A sound the match asks its view for; the screen decides how it sounds.
enum class SoundCue { MARCH, COMBAT, INFLUENCE_SUCCESS, INFLUENCE_FAIL };
