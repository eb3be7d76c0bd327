#include "screens/event_schedule.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "core/event_database.h"
#include "core/log.h"
#include "core/random_service.h"
#include "core/sfx.h"
#include "screens/screen_host.h"
#include "screens/screen_util.h"
#include "ui/framed_panel.h"
#include "ui/styled_button.h"

namespace {
const QColor EMPTY_SLOT_COLOR = QColor::fromRgbF(0.4f, 0.4f, 0.5f);
const QColor FILLED_SLOT_COLOR = QColor::fromRgbF(1.0f, 0.9f, 0.5f);
const QColor UNSELECTED_CARD_TINT = QColor::fromRgbF(0.15f, 0.15f, 0.3f, 0.9f);
const QColor SLOT_TINT = QColor::fromRgbF(0.12f, 0.12f, 0.25f, 0.8f);
constexpr int CARD_W = 220, CARD_H = 170;

void play_click()
{
    if (SFX::exists()) SFX::instance().play_click();
}
}

EventScheduleScreen::EventScheduleScreen(ScreenHost &host, QWidget *parent) : QWidget(parent), host_(host)
{
    faction_ = GameSettings::instance().player_faction;
    const bool coup = faction_ == Faction::COUP;
    faction_name_ = faction_display_name(coup ? Faction::COUP : Faction::GOVERNMENT);
    target_rounds_ = coup ? std::vector<int>{1, 2, 3, 4} : std::vector<int>{6, 7, 8, 9};
    for (int r : target_rounds_) round_labels_text_ << QStringLiteral("第%1回合").arg(r);
    const auto &db = EventDatabase::instance();
    events_pool_ = coup ? &db.get_coup_events() : &db.get_government_events();
    title_color_ = coup ? QColor::fromRgbF(1, 0.3f, 0.3f) : QColor::fromRgbF(0.3f, 0.55f, 1);
    card_color_ = coup ? QColor::fromRgbF(0.85f, 0.2f, 0.2f) : QColor::fromRgbF(0.2f, 0.45f, 0.9f);
    background_ = ScreenUtil::load_image(QStringLiteral("ui/bg_select.png"));
    _draw_events();
    _build_ui();
}

void EventScheduleScreen::_draw_events()
{
    std::vector<int> idx(events_pool_->size());
    for (size_t i = 0; i < idx.size(); ++i) idx[i] = int(i);
    RandomService::shuffle(idx);
    for (size_t i = 0; i < 4 && i < idx.size(); ++i) drawn_events_.push_back(&(*events_pool_)[size_t(idx[i])]);
}

void EventScheduleScreen::_build_ui()
{
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(14);
    outer->addStretch(1);
    outer->addWidget(ScreenUtil::label(QStringLiteral("%1 — 事件卡安排").arg(faction_name_), this, title_color_, 36, true));
    outer->addWidget(
        ScreenUtil::label(QStringLiteral("点击一张事件卡，再点击回合槽位进行安排"), this, QColor(170, 170, 190), 18));
    outer->addSpacing(6);
    outer->addWidget(ScreenUtil::label(QStringLiteral("抽到的事件卡："), this, QColor(220, 220, 230), 20));

    // The row sits on a holder of fixed height, so once its last card is placed
    // the slots and the confirm button stay where the player last saw them.
    auto *card_row = new QWidget(this);
    card_row->setFixedHeight(CARD_H);
    auto *cards = new QHBoxLayout(card_row);
    cards->setContentsMargins(0, 0, 0, 0);
    cards->setSpacing(18);
    cards->addStretch(1);
    for (int i = 0; i < int(drawn_events_.size()); ++i) {
        auto *card = _make_event_card(i);
        event_cards_.push_back(card);
        cards->addWidget(card);
    }
    cards->addStretch(1);
    outer->addWidget(card_row);
    outer->addSpacing(6);

    outer->addWidget(ScreenUtil::label(QStringLiteral("拖放到回合槽位："), this, QColor(220, 220, 230), 20));
    auto *slot_row = new QHBoxLayout;
    slot_row->setSpacing(18);
    slot_row->addStretch(1);
    for (int i = 0; i < int(target_rounds_.size()); ++i) {
        auto *slot = _make_round_slot(i);
        round_slots_.push_back(slot);
        slot_row->addWidget(slot);
    }
    slot_row->addStretch(1);
    outer->addLayout(slot_row);
    outer->addSpacing(10);

    confirm_btn_ = ScreenUtil::confirm_button(QStringLiteral("确认安排"), this);
    confirm_btn_->setMinimumSize(200, 48);
    connect(confirm_btn_, &StyledButton::clicked, this, &EventScheduleScreen::_on_confirm);
    outer->addWidget(confirm_btn_, 0, Qt::AlignHCenter);
    outer->addStretch(1);
}

FramedPanel *EventScheduleScreen::_make_event_card(int index)
{
    const QColor frame = QColor::fromRgbF(card_color_.redF() * 0.2f, card_color_.greenF() * 0.2f,
                                          card_color_.blueF() * 0.2f, 0.9f);
    auto *card = new FramedPanel(this, UITheme::border_style(frame));
    card->setObjectName(QStringLiteral("EventCard_%1").arg(index));
    card->setMinimumSize(160, 100);
    card->setFixedSize(CARD_W, CARD_H);
    card->setCursor(Qt::PointingHandCursor);
    auto *col = new QVBoxLayout(card);
    col->setContentsMargins(12, 10, 12, 10);
    col->setSpacing(6);
    const EventCard *ev = drawn_events_[size_t(index)];
    auto *name = ScreenUtil::label(ev->name, card, QColor(255, 255, 255), 20, true);
    name->setWordWrap(true);
    col->addWidget(name);
    auto *desc = ScreenUtil::label(ev->description, card, QColor(200, 200, 215), 13);
    desc->setWordWrap(true);
    col->addWidget(desc, 1);
    connect(card, &FramedPanel::pressed, this, [this, index] { _select_card(index); });
    return card;
}

FramedPanel *EventScheduleScreen::_make_round_slot(int round_index)
{
    auto *slot = new FramedPanel(this, UITheme::border_style(SLOT_TINT));
    slot->setObjectName(QStringLiteral("RoundSlot_%1").arg(target_rounds_[size_t(round_index)]));
    slot->setMinimumSize(160, 100);
    slot->setFixedSize(CARD_W, 100);
    slot->setCursor(Qt::PointingHandCursor);
    auto *col = new QVBoxLayout(slot);
    col->setContentsMargins(12, 10, 12, 10);
    col->addWidget(ScreenUtil::label(round_labels_text_[round_index], slot, QColor(220, 220, 235), 20, true));
    auto *name = ScreenUtil::label(QStringLiteral("（空）"), slot, EMPTY_SLOT_COLOR, 18);
    name->setObjectName(QStringLiteral("SlotEventName"));
    slot_labels_.push_back(name);
    col->addWidget(name);
    connect(slot, &FramedPanel::pressed, this, [this, round_index] { _assign_to_slot(round_index); });
    return slot;
}

void EventScheduleScreen::_select_card(int index)
{
    play_click();
    selected_card_index_ = index;
    for (int i = 0; i < int(event_cards_.size()); ++i)
        event_cards_[size_t(i)]->set_frame_style(
            UITheme::border_style(i == index ? UITheme::TINT_SELECTED : UNSELECTED_CARD_TINT));
}

void EventScheduleScreen::_assign_to_slot(int round_index)
{
    play_click();
    if (selected_card_index_ < 0) return;
    const int round = target_rounds_[size_t(round_index)];
    if (event_schedule_.count(round)) return;
    const EventCard *ev = drawn_events_[size_t(selected_card_index_)];
    event_schedule_[round] = ev;
    fill_order_.push_back(round);
    QLabel *name = slot_labels_[size_t(round_index)];
    name->setText(ev->name);
    ScreenUtil::set_label_color(name, FILLED_SLOT_COLOR);
    event_cards_[size_t(selected_card_index_)]->hide();
    selected_card_index_ = -1;
    _update_confirm_style();
}

void EventScheduleScreen::_update_confirm_style()
{
    ScreenUtil::set_confirm_enabled(confirm_btn_, event_schedule_.size() == 4);
}

void EventScheduleScreen::_on_confirm()
{
    if (event_schedule_.size() != 4) return;
    auto &settings = GameSettings::instance();
    settings.event_schedule = event_schedule_;
    Log::info(QStringLiteral("事件安排"), QStringLiteral("%1 事件安排完成:").arg(faction_name_));
    for (int round : fill_order_)
        // Continuation lines of the block above carry no tag of their own.
        qInfo().noquote() << QStringLiteral("  第%1回合: %2").arg(round).arg(event_schedule_.at(round)->name);
    _ai_schedule_events(faction_);
    if (faction_ == Faction::COUP) {
        host_.switch_to(ScreenId::CoupPlacement);
    } else {
        _ai_deploy_coup();
        host_.switch_to(ScreenId::Match);
    }
}

void EventScheduleScreen::paintEvent(QPaintEvent *)
{
    if (background_.isNull()) return;
    QPainter p(this);
    p.drawPixmap(rect(), background_);
}
