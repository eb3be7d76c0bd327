#pragma once

struct MatchState;

// Tutorial: a match screen on the tutorial's fixed setup, with its steps.
enum class ScreenId { Title, FactionSelect, CharacterSelect, EventSchedule, CoupPlacement, Match, Tutorial };

// What a screen may ask of the window that holds it. The switch happens after
// the current event is handled, so a screen may request it from its own slot.
class ScreenHost {
public:
    virtual ~ScreenHost() = default;
    virtual void switch_to(ScreenId id) = 0;
    // The match screen, continuing `saved` (a resumed save) rather than
    // starting a match of its own.
    virtual void resume_match(const MatchState &saved) = 0;
    virtual void quit() = 0;
};
