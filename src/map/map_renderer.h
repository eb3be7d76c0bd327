#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QPointF>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <array>
#include <vector>

#include "core/faction.h"
#include "core/map_data.h"

struct MatchState;

// The city map of the match screen: background, roads, the 14 locations with
// token, name and unit badge, and the marks of the player's selection. It keeps
// no board of its own; every repaint reads the match state it is handed
// (set_state) and the map catalogue.
//
// Pointer input is read ahead of the widgets (an application event filter), so
// a press over a location reaches the map also where the HUD or a popup covers it.
class MapRenderer : public QWidget {
    Q_OBJECT
public:
    static constexpr double NODE_RADIUS = 22.0;
    static constexpr int NAME_FONT_SIZE = 11;
    static constexpr int UNIT_FONT_SIZE = 14;
    static constexpr double EDGE_WIDTH = 2.0;
    static constexpr double MAP_IMG_W = MapData::MAP_IMG_W;
    static constexpr double MAP_IMG_H = MapData::MAP_IMG_H;
    static constexpr double HIT_RADIUS = NODE_RADIUS + 8.0;
    static inline const QColor EDGE_COLOR = QColor::fromRgbF(0.35f, 0.35f, 0.55f, 0.8f);
    static constexpr int TOKEN_SIZE = 44;
    static inline const QColor VOID_COLOR{10, 10, 24}; // outside the map image, as the window behind
    static QColor faction_color(Faction f); // fallback disc colour

    explicit MapRenderer(QWidget *parent = nullptr);

    int hovered_node = -1;
    int selected_node = -1;
    std::vector<int> reachable_nodes;
    // The places the command being chosen may start from, while no origin is
    // picked: a quiet mark of four corners.
    std::vector<int> origin_nodes;
    int pending_target = -1;
    // The location the keyboard points at while stepping through a
    // selection's choices; -1 for none.
    int focused_node = -1;
    // The place the player's last click could not take: a red ring crossed
    // out, until the next click or command; -1 for none.
    int refused_node = -1;
    // What a screen reader says of a place among reachable_nodes (the screen
    // sets it to the command's verb, "可进攻" ...).
    QString reachable_label; // empty: 可选择

    // The board to draw: the live match, read only. Without one only the map
    // and its roads show. location_changed(i) redraws what location i covers.
    void set_state(const MatchState *state);
    const MatchState *state() const { return state_; }
    void location_changed(int index);

    void set_reachable(const std::vector<int> &nodes);
    void set_origins(const std::vector<int> &nodes);
    void set_pending_target(int index);
    void clear_highlights();
    void set_focused_node(int index);
    // The computer's move: an arrow in its side's colour from `from` to `to`
    // and a ring on `to` (an influence from anywhere: the ring alone).
    // -1, -1 clears it.
    void set_move_mark(int from, int to, Faction side);
    int move_mark_from() const { return move_from_; }
    int move_mark_to() const { return move_to_; }
    // What a left press on the location does (the keyboard's Enter).
    void press_location(int index);

    // The map fit of the view's current size (made again on every resize).
    bool has_fit() const { return fitted_; }
    double draw_scale() const { return fit_.scale; }
    QPointF draw_offset() const { return fit_.offset; }
    const std::vector<QPointF> &node_positions() const { return node_positions_; }

    // First location, in index order, within HIT_RADIUS of `pos`; -1 for none.
    int hit_test(QPointF pos) const;
    // Everything location `index` draws, in the view's coordinates.
    QRect location_bounds(int index) const { return location_rect(index); }
    // What a panel over the map must never cover: each place's token (with
    // its star and unit badge) and its name, in the view's coordinates, by
    // index; empty before the view has a size.
    std::vector<QRect> place_rects();

    bool has_token_image(Faction f) const;

    // Off, the view paints everything but its words (names, unit counts):
    // what lies behind them, to measure how they read. On by default.
    void set_words_drawn(bool drawn);

    // The victory sets (their positions in MapData::COUP_VICTORY_SETS) that
    // name the location; empty for most. Such places carry a gold star.
    static std::vector<int> victory_sets_of(int index);

    // The hover tooltip of a location (BBCode-style): its name, who holds it
    // with how many units, militia, the roads and its part in the rules.
    QString tooltip_text(int index) const;
    // The name painted at a location, as its image was last made.
    QString painted_name(int index) const { return name_texts_.value(index); }
    // The location whose tooltip is up; -1 for none.
    int tooltip_node() const { return tip_node_; }

    // Buttons inside `area` keep their presses to themselves. The HUD's panels
    // keep a minimum width and may lie over the map's edge; a press meant for
    // one of their buttons must not also pick or cancel the location beneath.
    void set_button_area(QWidget *area) { button_area_ = area; }

signals:
    void node_clicked(int index);

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *e) override;
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool is_button_in_area(QWidget *w) const;
    void ensure_fit();
    void refit();
    void build_tokens();
    void load_images();
    void build_static_layer();
    void build_name_images();
    QRect location_rect(int index) const; // everything a location draws
    void update_location(int index);
    void pointer_moved(QPointF pos);
    void pointer_pressed(QPointF pos);
    void paint_location(QPainter &p, int index);
    void paint_marks(QPainter &p, QPointF c, int index) const;
    void paint_unit_badge(QPainter &p, QPointF c, int units);
    // The star of a place in a victory set, at the token's upper left.
    void paint_goal_mark(QPainter &p, QPointF centre, int index) const;
    // Shows, moves or hides the tooltip for the pointer over `under` at `global`.
    void update_tooltip(const QWidget *under, QPointF global);
    void show_tooltip(int index, QPoint global);
    void hide_tooltip();
    int token_slot(int index) const; // 0 government, 1 coup, 2 neutral
    void paint_move_mark(QPainter &p);

    int move_from_ = -1;
    int move_to_ = -1;
    Faction move_side_ = Faction::NEUTRAL;

    const MatchState *state_ = nullptr;
    MapFit fit_;
    bool fitted_ = false;
    std::vector<QPointF> node_positions_;

    QImage background_;
    std::array<QImage, 3> token_sources_;  // as loaded
    qreal built_dpr_ = 0.0;                // pixel ratio the images below were made for
    int built_palette_ = 0;                // SideColors palette the tokens were made for
    double ui_k_ = 1.0;                    // interface scale of the locations' marks, tokens and text
    std::array<QPixmap, 3> tokens_;       // 44 x 44, untinted
    std::array<QPixmap, 3> tokens_hover_; // 44 x 44, tinted (1.2, 1.2, 1.1)
    QPixmap static_layer_;                 // fill, background and roads at the current size
    // Text is the costly part of a repaint: each name (on its plate) and each
    // unit count is laid out once and kept as a small image.
    std::vector<QPixmap> name_images_;
    QStringList name_texts_; // what name_images_ show
    std::vector<QPointF> name_origins_; // top-left of each name image, relative to the location
    std::vector<QRectF> name_plates_;   // the backing under each name, relative to the location
    QHash<int, QPixmap> unit_images_;
    const QPixmap &unit_image(int units);

    // One physical press reaches the filter once per widget it propagates
    // through; these tell a repeat from a new press.
    ulong last_press_time_ = 0;
    QPointF last_press_global_{-1e9, -1e9};
    QPointer<QWidget> button_area_;
    int tip_node_ = -1;
    QPoint tip_at_;
    bool words_drawn_ = true;
};
