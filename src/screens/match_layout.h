#pragma once

class GameHud;
class MapRenderer;
class MatchController;
class PreviewPanel;
class QWidget;

// Where the match screen's panels stand: the map and the HUD fill the
// screen, the preview sits between the side panels, and the message line and
// the preview keep off the places the map has marked.
class MatchLayout {
public:
    MatchLayout(QWidget &screen, MapRenderer &map, GameHud &hud, PreviewPanel &preview, const MatchController &match);

    // The map fits itself to the screen, the HUD lays itself out anew, the
    // preview finds its place.
    void fit();
    // The message line keeps off the map's highlighted places.
    void keep_message_clear();
    // The preview between the side panels, clear of the selection's places.
    void place_preview();

private:
    QWidget &screen_;
    MapRenderer &map_;
    GameHud &hud_;
    PreviewPanel &preview_;
    const MatchController &match_;
};
