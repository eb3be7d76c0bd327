#pragma once

#include <QColor>
#include <QPixmap>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "core/game_settings.h"

class ScreenHost;
class FramedPanel;
class QLabel;
class QMimeData;
class StyledButton;

// The player places four drawn event cards on the side's four rounds; on
// confirm the computer's schedule (and, against a government player, its coup
// deployment) is made too.
class EventScheduleScreen : public QWidget {
    Q_OBJECT
public:
    explicit EventScheduleScreen(ScreenHost &host, QWidget *parent = nullptr);

    const std::vector<const EventCard *> &drawn_events() const { return drawn_events_; }
    const EventSchedule &event_schedule() const { return event_schedule_; }
    int selected_card_index() const { return selected_card_index_; }
    FramedPanel *event_card(int i) const { return event_cards_[size_t(i)]; }
    FramedPanel *round_slot(int i) const { return round_slots_[size_t(i)]; }
    QLabel *slot_label(int i) const { return slot_labels_[size_t(i)]; }
    QLabel *slot_rule_label(int i) const { return slot_rules_[size_t(i)]; }

    // What a dragged card carries, and the card index a drop names (-1 when
    // the data is not one of this screen's cards).
    static constexpr const char *CARD_MIME = "application/x-valdmora-event-card";
    static QMimeData *card_mime(int card_index);
    int card_from_mime(const QMimeData *mime) const;

    // The computer's side of the setup; write into GameSettings.
    static void _ai_schedule_events(Faction player_faction);
    static void _ai_deploy_coup();

protected:
    // A short window: lower cards, slots and gaps, so the confirm button stays in it.
    void resizeEvent(QResizeEvent *) override;
    void paintEvent(QPaintEvent *) override;

private:
    void _draw_events();
    void _build_ui();
    FramedPanel *_make_event_card(int index);
    FramedPanel *_make_round_slot(int round_index);
    void _select_card(int index);
    void say(const QString &text);
    void _assign_to_slot(int round_index);
    void _drop_on_slot(int card_index, int round_index);
    void _place(int card_index, int round_index);
    void _take_back(int round_index);
    void _highlight_cards();
    void _update_confirm_style();
    void _on_confirm();

    ScreenHost &host_;
    QPixmap background_;
    Faction faction_;
    QString faction_name_;
    std::vector<int> target_rounds_;
    QStringList round_labels_text_;
    const std::vector<EventCard> *events_pool_ = nullptr;
    QColor title_color_, card_color_;

    std::vector<const EventCard *> drawn_events_;
    EventSchedule event_schedule_;
    std::vector<int> fill_order_;
    int selected_card_index_ = -1;
    std::vector<FramedPanel *> event_cards_;
    std::vector<FramedPanel *> round_slots_;
    std::vector<QLabel *> slot_labels_;
    std::vector<QLabel *> slot_rules_;
    StyledButton *confirm_btn_ = nullptr;
    QWidget *card_row_ = nullptr;
    double squeeze_ = -1.0;
    double text_factor_ = 0.0;
    std::vector<QLabel *> headings_;
    QLabel *mouse_hint_ = nullptr;
    QLabel *title_ = nullptr;
    QLabel *keys_hint_ = nullptr;
};
