#pragma once

#include <functional>

class GameHud;
class MapRenderer;
class MatchController;
class MatchDisplay;
class MatchInputs;
class MatchOverlays;
class QKeyEvent;
class QWidget;

// The match screen's keyboard: each key and the command it is bound to, and
// the arrows and Tab through the choices of a selection under way. Keys reach
// it when nothing above takes them: an open overlay keeps every key to
// itself, and a focused button takes Space and Enter. A key that stands for
// a HUD button presses it as the player would (visible, enabled, with its cue).
class MatchKeys {
public:
    // `move_focus` moves the focus between the screen's buttons, as Tab would.
    MatchKeys(QWidget &screen, MapRenderer &map, GameHud &hud, const MatchController &match, MatchDisplay &display,
              MatchInputs &inputs, MatchOverlays &overlays, std::function<bool(bool next)> move_focus);

    // Esc, Enter, 1-4, Ctrl+S, H, Ctrl+Z, F1 and the arrows. False for a key
    // the match does not take.
    bool press(const QKeyEvent &e);
    // Tab and Shift+Tab: back to an open overlay, should it have lost the
    // keyboard, or through the selection's choices. False when neither.
    bool tab(bool next);

private:
    // Moves the keyboard's pointer to the next (or previous) of the
    // selection's choices, in reading order. False when there is no selection.
    bool step(bool forward);

    QWidget &screen_;
    MapRenderer &map_;
    GameHud &hud_;
    const MatchController &match_;
    MatchDisplay &display_;
    MatchInputs &inputs_;
    MatchOverlays &overlays_;
    std::function<bool(bool)> move_focus_;
};
