#pragma once

#include <QColor>
#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QWidget>
#include <map>
#include <utility>
#include <vector>

#include "core/faction.h"
#include "match/hud_command.h"

struct MatchState;

class QLabel;
class QScrollArea;
class QGridLayout;
class QVBoxLayout;
class FramedPanel;
class RichLabel;
class HudButton;
class CardButton;
class MatchLogPanel;
class GoalPanel;
class StandingBar;

// The match screen's controls and readouts: the left panel (characters,
// commands, event log), the right panel (round, phase, action points, hand,
// save and menu) and the message line above the map. It holds no game state.
class GameHud : public QWidget {
    Q_OBJECT
public:
    // Sizes at the interface scale 1 (they grow with it).
    // Panels never shrink below this, so their texts stay whole on screens
    // whose side bars are narrow; they then lie over the map's edge.
    static constexpr int PANEL_MIN_WIDTH = 236;
    // Narrowest a panel gets (its 170 px buttons and the frame), and how far
    // the panels keep off a location's centre.
    static constexpr int PANEL_FLOOR_WIDTH = 190;
    static constexpr double LOCATION_CLEARANCE = 34.0;
    // The left panel's width where the map leaves room for it: the roster's
    // and the catalogue's longest texts fit.
    static constexpr int LEFT_PANEL_MAX_WIDTH = 330;
    static constexpr int MESSAGE_W = 400;
    static constexpr int MESSAGE_H = 50;
    // Below 1280 x 720 (compact): narrower panels, lower buttons, and the
    // drawers of the character texts and the 战报.
    static constexpr int COMPACT_PANEL_WIDTH = 150;
    // The left one, at the normal text size: the catalogue's longest event,
    // with the places it names, fits a 1024 x 600 window. 大字体 widens it by
    // the text's own factor.
    static constexpr int COMPACT_LEFT_WIDTH = 190;
    static constexpr int COMPACT_BUTTON_W = 124;
    // A hand card, two to a row (one below 1280 x 720, COMPACT_BUTTON_W wide).
    static constexpr int CARD_W = 96;
    static constexpr int COMPACT_BUTTON_H = 34;
    static constexpr int DRAWER_W = 300;
    static constexpr int LOG_DRAWER_H = 440;

    explicit GameHud(QWidget *parent = nullptr);

    QLabel *dice_label = nullptr; // the message line, "DiceLabel"

    void show_hand(const std::vector<int> &hand);
    void hide_hand();
    void show_confirm_button(bool visible);
    void show_characters(const QString &p_name, const QString &p_title, const QString &p_desc, Faction p_faction,
                         const QString &a_name, const QString &a_title, const QString &a_desc);
    void update_event_log(const QString &text);
    void _update_display();
    // The match to show, read only; the match screen hands in the live one and
    // tells of its changes (on_phase_changed, _update_display).
    void set_state(const MatchState *state);
    void on_phase_changed(Phase phase);

    // The message line: text set, box fitted to it, shown.
    void show_message(const QString &text);
    // Its text as given (the label may hold it in smaller type, as markup).
    const QString &message() const { return message_; }
    // What the message line and the goal panel must never cover: every
    // place's token and name on the map, in the HUD's coordinates. They go
    // where the map is empty instead.
    void keep_clear_of(const std::vector<QRect> &places);
    const std::vector<QRect> &kept_clear() const { return places_; }
    // What a panel laid over the HUD must leave in sight: every shown
    // button, and with `with_readouts` every text it shows as well (the
    // round, the points, the characters, the event, the 战报).
    std::vector<QRect> kept_in_sight(bool with_readouts);

    // Figures of the last layout: the map fit's scale, the map's width and the
    // width of each side bar it leaves free.
    double layout_scale() const { return scale_; }
    double map_width() const { return map_w_; }
    double bar_width() const { return bar_w_; }

    FramedPanel *left_panel() const { return left_; }
    FramedPanel *right_panel() const { return right_; }
    // Height the left panel's content needs at a given panel width.
    int left_needed_height(int panel_width) const { return left_content_height(panel_width); }
    const std::vector<CardButton *> &card_buttons() const { return cards_; }
    RichLabel *event_log() const { return log_label_; }
    MatchLogPanel *match_log() const { return match_log_; }
    GoalPanel *goal_panel() const { return goal_; }
    // Compact mode (below 1280 x 720): the drawers and their buttons.
    bool compact() const { return compact_; }
    FramedPanel *characters_drawer() const { return characters_drawer_; }
    FramedPanel *log_drawer() const { return log_drawer_; }
    HudButton *characters_drawer_button() const { return characters_toggle_; }
    HudButton *log_drawer_button() const { return log_toggle_; }
    bool drawer_open() const;
    void toggle_drawer(FramedPanel *drawer);
    void close_drawers();
    // C and L open and close the drawers, Esc closes an open one; true when the key was theirs.
    bool drawer_key(int key);
    // The character panel's two labels (player, computer); null before show_characters.
    RichLabel *player_character_label() const { return p_label_; }
    RichLabel *ai_character_label() const { return a_label_; }
    QLabel *turn_label() const { return turn_label_; }
    QLabel *phase_label() const { return phase_label_; }
    QLabel *gov_ap_label() const { return gov_ap_; }
    QLabel *coup_ap_label() const { return coup_ap_; }
    StandingBar *standing_bar() const { return standing_; }
    HudButton *button(HudCommand command) const;
    // 撤销 greyed, with the reason for its tooltip, unless `refusal` is empty.
    void show_undo(const QString &refusal);
    // 撤销 shows where 确认 would, when 确认 does not.
    void place_undo();
    // The commands of the player's turn (行军, 进攻, 施加影响, 结束回合) greyed,
    // with the reason for their tooltip, unless `refusal` is empty; 提示 by
    // its own reason.
    void show_turn(const QString &refusal, const QString &hint_refusal);
    // The words on a command's button.
    static QString label(HudCommand command);
    // A command's tooltip with its key ("提示（H）"); "" for none.
    static QString key_hint(HudCommand command);

    static QString phase_name(Phase p);
    // "[color=#rrggbb]name（title）[/color]\n[color=#ffffff]desc[/color]"
    static QString character_text(const QString &name, const QString &title, const QString &desc,
                                  const QColor &color);

signals:
    // 出牌, 行军, 进攻, 施加影响 and 结束回合; the others have signals of their own.
    void action_requested(HudCommand command);
    void confirm_requested();
    void card_selected(int card_index);
    void save_requested();
    void menu_requested();
    void settings_requested();

protected:
    void resizeEvent(QResizeEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const MatchState *state_ = nullptr;
    void build_left();
    void build_right();
    void apply_phase(Phase phase);
    void layout_hud();
    int left_content_height(int panel_width) const;
    int settle_left_width(int lw_base, int cap);
    void place_message();
    // The right panel's rows closed up as far as its height needs; the
    // height its content then needs.
    int fit_right_panel(int pw, int h);
    // The right panel's readouts break between words only, where they wrap.
    void wrap_readouts();
    // The goal panel in the map's bottom right, between the side panels.
    void place_goal();
    void pick_card(int index);
    void describe_card(CardButton *c, int index) const;
    void build_drawers();
    // Into compact mode or out of it; the character panel to its home either way.
    void fold(bool compact);
    void fold_cards();
    void lay_out_cards();
    void place_drawers();

    FramedPanel *left_ = nullptr;
    FramedPanel *right_ = nullptr;
    QWidget *left_body_ = nullptr;
    QScrollArea *left_area_ = nullptr;
    QScrollArea *right_area_ = nullptr;
    QVBoxLayout *left_stack_ = nullptr;
    QPointer<FramedPanel> character_panel_;
    FramedPanel *log_panel_ = nullptr;
    RichLabel *p_label_ = nullptr;
    RichLabel *a_label_ = nullptr;
    RichLabel *log_label_ = nullptr;
    MatchLogPanel *match_log_ = nullptr;
    GoalPanel *goal_ = nullptr;
    std::vector<HudButton *> action_buttons_; // 出牌, 行军, 进攻, 施加影响, 确认, 结束回合
    HudButton *undo_ = nullptr;
    // Why each greyed command is greyed, for its tooltip; "" while it acts.
    std::map<HudCommand, QString> refusals_;
    // Greys `b` with `why` as its tooltip, or gives it back its key hint.
    void show_refusal(HudCommand command, HudButton *b, const QString &why);
    void set_tip(HudCommand command, HudButton *b);
    bool action_phase_ = false;
    std::vector<HudButton *> other_buttons_;  // 撤销, 保存, 设置, 主菜单
    std::vector<std::pair<HudCommand, HudButton *>> buttons_; // every button by its command
    HudButton *hint_button_ = nullptr;                         // 提 示, shown in the action phase

    QLabel *turn_label_ = nullptr;
    QLabel *phase_label_ = nullptr;
    QLabel *gov_ap_ = nullptr;
    QLabel *coup_ap_ = nullptr;
    QLabel *points_title_ = nullptr; // 行动点
    StandingBar *standing_ = nullptr; // 局势, while the setting is on
    QLabel *hand_title_ = nullptr;
    QWidget *hand_list_ = nullptr;
    QGridLayout *hand_grid_ = nullptr; // two cards a row, one in compact mode
    int hand_columns_ = 2;
    std::vector<CardButton *> cards_;

    std::vector<QRect> places_;
    QString message_; // the message line's text, as given
    int left_width_ = 0;
    // What left_width_ was chosen for.
    struct LeftWidthKey {
        QSize window;
        double factor = 0.0; // the interface scale: a resize may come before the window's new scale
        double text_factor = 0.0;
        bool characters = false; // shown then
        QString longest;         // the longest texts, in the language then
        bool operator==(const LeftWidthKey &) const = default;
    };
    LeftWidthKey left_width_key_;
    // The busiest left panel any match shows, as the panel's texts.
    struct LongestTexts {
        QString government, coup, event;
    };
    static LongestTexts longest_texts();
    double scale_ = 0.0;
    double map_w_ = 0.0;
    double bar_w_ = 0.0;
    bool compact_ = false;
    QWidget *char_heading_ = nullptr;
    QWidget *char_rule_ = nullptr;
    HudButton *characters_toggle_ = nullptr;
    HudButton *log_toggle_ = nullptr;
    FramedPanel *characters_drawer_ = nullptr;
    FramedPanel *log_drawer_ = nullptr;
};
