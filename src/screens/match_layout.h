#pragma once

class GameHud;
class MapRenderer;
class MatchController;
class PreviewPanel;
class QWidget;

// Where the match screen's panels stand: the map and the HUD fill the
// screen, and the goal panel, the message line and the preview keep off
// every place of the map.
class MatchLayout {
public:
    MatchLayout(QWidget &screen, MapRenderer &map, GameHud &hud, PreviewPanel &preview, const MatchController &match);

    // The map fits itself to the screen, the HUD lays itself out anew, the
    // preview finds its place.
    void fit();
    // The message line and the goal panel keep off every place of the map.
    void keep_message_clear();
    // The preview where the map is empty, or beside it; never over a place.
    void place_preview();

private:
    QWidget &screen_;
    MapRenderer &map_;
    GameHud &hud_;
    PreviewPanel &preview_;
    const MatchController &match_;
};
