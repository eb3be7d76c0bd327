/*
 * Lets the player assign drawn event cards to four rounds. A click or key press selects a card and
 * a second one on a slot places it, while a drag carries the card's index in its mime data. Both
 * routes end in _place, which with _take_back keeps the schedule, the fill order, the slot texts
 * and the visible cards in step. With four rounds filled, confirming stores the schedule in
 * GameSettings, has the computer make its own and switches to the next screen. Resizing tries
 * roomier layouts before tighter ones until the content fits the height.
 */
#include "screens/event_schedule.h"
#include "ui/accessible_widgets.h"

#include <QApplication>
#include <QDebug>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "core/event_database.h"
#include "core/log.h"
#include "core/random_service.h"
#include "screens/screen_host.h"
#include "screens/screen_util.h"
#include "sound/sfx.h"
#include "ui/framed_panel.h"
#include "ui/styled_button.h"
#include "ui/ui_theme.h"
#include "ui/ui_scale.h"

namespace {
// Lighter than the dim grey it was: that read 3.6:1 on the slot.
const QColor EMPTY_SLOT_COLOR = UITheme::EMPTY_SLOT_TEXT;
const QColor FILLED_SLOT_COLOR = QColor::fromRgbF(1.0f, 0.9f, 0.5f);
const QColor UNSELECTED_CARD_TINT = QColor::fromRgbF(0.15f, 0.15f, 0.3f, 0.9f);
const QColor SLOT_TINT = UITheme::SLOT_TINT;
const QColor SLOT_DRAG_OVER_TINT = QColor::fromRgbF(0.45f, 0.42f, 0.2f, 0.95f);
const QColor RULE_TEXT_COLOR = QColor(200, 200, 215);
// These hints are marked for translation here but looked up through tr() when a label's text is
// set.
const char *const MOUSE_HINT = QT_TRANSLATE_NOOP("EventScheduleScreen", "拖动事件卡到回合槽位，或先点击卡牌再点击槽位；点击已安排的槽位可取回");
const char *const KEYS_HINT = QT_TRANSLATE_NOOP("EventScheduleScreen", "键盘：Tab 或方向键选择，回车或空格拿起卡牌、放入槽位或取回");
// Both in one line, for larger text in a short window.
const char *const SHORT_HINT = QT_TRANSLATE_NOOP("EventScheduleScreen", "拖动或点击卡牌再点槽位；键盘：Tab/方向键选择，回车放入或取回");
// Cards and slots share one width, and both rows use a spacing of 18, so four cards stand in line
// with the four slots. Before scaling a row needs 4 * 220 + 3 * 18 = 934 px.
constexpr int CARD_W = 220, CARD_H = 170;
constexpr int TITLE_PX = 36;
// A filled slot holds the round, the event's name and up to five lines of its rule.
constexpr int SLOT_H = 196;
constexpr int GAP = 14;
// What a window of 600 px takes from each: a card keeps its name and four
// lines of rule, a slot five lines.
constexpr int CARD_GIVE = 32, SLOT_GIVE = 24, GAP_GIVE = 8;

// The check keeps instance() from being reached while there is no SFX object, and the click is
// then silent.
void play_click()
{
    if (SFX::exists()) SFX::instance().play_click();
}

// A card that can also be dragged; a press still selects it first.
class DraggableCard : public FramedPanel {
public:
    DraggableCard(QWidget *parent, FrameStyle style, int index) : FramedPanel(parent, style), index_(index) {}

protected:
    void mousePressEvent(QMouseEvent *e) override
    {
        // The press point also arms the drag: an x of -1 means that none can start. It later
        // becomes the hot spot, so the picture hangs from the point that was grabbed.
        if (e->button() == Qt::LeftButton) press_at_ = e->position().toPoint();
        FramedPanel::mousePressEvent(e);
    }
    void mouseMoveEvent(QMouseEvent *e) override
    {
        if (!(e->buttons() & Qt::LeftButton) || press_at_.x() < 0) return;
        // A shorter move counts as an unsteady click. With a threshold of 10, moving 6 across and
        // 3 down gives 9 and starts nothing, while 6 and 4 give 10 and start the drag.
        if ((e->position().toPoint() - press_at_).manhattanLength() < QApplication::startDragDistance()) return;
        const QPoint hot = press_at_;
        // Disarmed before exec(), which runs its own event loop until the drag ends, so later
        // moves cannot start a second drag from the same press. The point is copied to `hot` first
        // because this line overwrites it.
        press_at_ = QPoint(-1, -1);
        // The drag takes ownership of its mime data and Qt deletes the drag object when it is
        // done, so neither is deleted here.
        auto *drag = new QDrag(this);
        drag->setMimeData(EventScheduleScreen::card_mime(index_));
        drag->setPixmap(grab());
        drag->setHotSpot(hot);
        drag->exec(Qt::MoveAction);
    }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        press_at_ = QPoint(-1, -1);
        FramedPanel::mouseReleaseEvent(e);
    }

private:
    int index_;
    QPoint press_at_{-1, -1};
};

// A round slot that takes a dropped card and lights up while one hovers.
class DropSlot : public FramedPanel {
public:
    // The slot knows nothing of the schedule: card_of turns mime data into a card index, or a
    // negative number to refuse it, and dropped receives an accepted index.
    DropSlot(QWidget *parent, std::function<int(const QMimeData *)> card_of, std::function<void(int)> dropped)
        : FramedPanel(parent, UITheme::border_style(SLOT_TINT)), card_of_(std::move(card_of)),
          dropped_(std::move(dropped))
    {
        setAcceptDrops(true);
    }

protected:
    void dragEnterEvent(QDragEnterEvent *e) override
    {
        // Refused before the highlight is set, so data that is no placeable card never lights up
        // the slot.
        if (card_of_(e->mimeData()) < 0) return e->ignore();
        e->acceptProposedAction();
        set_frame_style(UITheme::border_style(SLOT_DRAG_OVER_TINT));
    }
    void dragLeaveEvent(QDragLeaveEvent *) override { set_frame_style(UITheme::border_style(SLOT_TINT)); }
    void dropEvent(QDropEvent *e) override
    {
        // A drop is not followed by a leave event, so the highlight has to be cleared here too,
        // even when the card is then refused.
        set_frame_style(UITheme::border_style(SLOT_TINT));
        const int card = card_of_(e->mimeData());
        if (card < 0) return e->ignore();
        e->acceptProposedAction();
        dropped_(card);
    }

private:
    std::function<int(const QMimeData *)> card_of_;
    std::function<void(int)> dropped_;
};
}

EventScheduleScreen::EventScheduleScreen(ScreenHost &host, QWidget *parent) : QWidget(parent), host_(host)
{
    // Laid out for whatever window it has, down to 1024 x 600 at 1.0.
    UiScale::set_smallest_layout(this, QSize(UiScale::SMALLEST_WIDTH, UiScale::SMALLEST_HEIGHT));
    // Rounds, card pool, names and colours below all follow from this value, which is read once.
    // The player's side must therefore be in GameSettings before the screen is constructed.
    faction_ = GameSettings::instance().player_faction;
    const bool coup = faction_ == Faction::COUP;
    faction_name_ = faction_display_name(coup ? Faction::COUP : Faction::GOVERNMENT);
    // Round 5 is in neither list: the coup fills rounds 1 to 4, the government 6 to 9.
    target_rounds_ = coup ? std::vector<int>{1, 2, 3, 4} : std::vector<int>{6, 7, 8, 9};
    for (int r : target_rounds_) round_labels_text_ << tr("第%1回合").arg(r);
    const auto &db = EventDatabase::instance();
    // Points into the database instead of copying. The drawn cards and the stored schedule point
    // there as well, so the pool must stay in place while they are in use.
    events_pool_ = coup ? &db.get_coup_events() : &db.get_government_events();
    title_color_ = UITheme::side_colors(coup ? Faction::COUP : Faction::GOVERNMENT).light;
    card_color_ = UITheme::side_colors(coup ? Faction::COUP : Faction::GOVERNMENT).base;
    background_ = ScreenUtil::load_image(QStringLiteral("ui/bg_select.png"));
    // The draw has to come before _build_ui, which makes one card widget for each drawn event.
    _draw_events();
    _build_ui();
    ScreenUtil::arrows_move_focus(this);
}

// Shuffles positions instead of cards, so the pool keeps its order and no entry is picked twice.
// If the shuffled positions begin 5, 2, 0, 6, those four entries are drawn. A pool of fewer than
// four yields what it has.
void EventScheduleScreen::_draw_events()
{
    std::vector<int> idx(events_pool_->size());
    for (size_t i = 0; i < idx.size(); ++i) idx[i] = int(i);
    RandomService::shuffle(idx);
    for (size_t i = 0; i < 4 && i < idx.size(); ++i) drawn_events_.push_back(&(*events_pool_)[size_t(idx[i])]);
}

// The stretches at top and bottom keep the content centred when there is height to spare.
// event_cards_ is filled in the order of drawn_events_, and round_slots_ in that of
// target_rounds_; the other methods use one index for both lists of a pair, so these orders must
// match.
void EventScheduleScreen::_build_ui()
{
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(GAP);
    outer->addStretch(1);
    title_ = ScreenUtil::label(tr("%1 — 事件卡安排").arg(faction_name_), this, title_color_, TITLE_PX, true);
    outer->addWidget(title_);
    mouse_hint_ = ScreenUtil::label(tr(MOUSE_HINT), this, QColor(170, 170, 190), 18);
    mouse_hint_->setWordWrap(true);
    outer->addWidget(mouse_hint_);
    keys_hint_ = ScreenUtil::label(tr(KEYS_HINT), this, QColor(170, 170, 190), 18);
    keys_hint_->setObjectName(QStringLiteral("KeysHint"));
    keys_hint_->setWordWrap(true);
    outer->addWidget(keys_hint_);
    outer->addSpacing(6);
    // Both headings are kept in a list so that resizeEvent can hide them together.
    headings_.push_back(ScreenUtil::label(tr("抽到的事件卡："), this, QColor(220, 220, 230), 20));
    outer->addWidget(headings_.back());

    // The row sits on a holder of fixed height, so once its last card is placed
    // the slots and the confirm button stay where the player last saw them.
    auto *card_row = card_row_ = new QWidget(this);
    card_row->setFixedHeight(CARD_H);
    auto *cards = new QHBoxLayout(card_row);
    cards->setContentsMargins(0, 0, 0, 0);
    cards->setSpacing(18);
    cards->addStretch(1);
    for (int i = 0; i < int(drawn_events_.size()); ++i) {
        auto *card = _make_event_card(i);
        event_cards_.push_back(card);
        cards->addWidget(card);
        // The keyboard starts on the first card, its ring in sight.
        if (i == 0) ScreenUtil::set_entry_focus(this, card);
    }
    cards->addStretch(1);
    outer->addWidget(card_row);
    outer->addSpacing(6);

    headings_.push_back(ScreenUtil::label(tr("拖放到回合槽位："), this, QColor(220, 220, 230), 20));
    outer->addWidget(headings_.back());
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

    confirm_btn_ = ScreenUtil::confirm_button(tr("确认安排"), this);
    confirm_btn_->setMinimumSize(200, 48);
    connect(confirm_btn_, &StyledButton::clicked, this, &EventScheduleScreen::_on_confirm);
    outer->addWidget(confirm_btn_, 0, Qt::AlignHCenter);
    outer->addStretch(1);
}

// The index is the card's position in drawn_events_. The press handler captures it and a drag
// carries it, so that list must not be reordered once the cards exist.
FramedPanel *EventScheduleScreen::_make_event_card(int index)
{
    // A fifth of the side's colour at 90% opacity, so a channel of 0.8 becomes 0.16.
    // _highlight_cards works out the same tint for the state without a selection, and a change
    // here belongs there too.
    const QColor frame = QColor::fromRgbF(card_color_.redF() * 0.2f, card_color_.greenF() * 0.2f,
                                          card_color_.blueF() * 0.2f, 0.9f);
    auto *card = new DraggableCard(this, UITheme::border_style(frame), index);
    card->setObjectName(QStringLiteral("EventCard_%1").arg(index));
    card->setMinimumSize(160, 100);
    card->setFixedSize(CARD_W, CARD_H);
    // A placed card leaves a gap, so the others stay under the pointer.
    QSizePolicy keep = card->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    card->setSizePolicy(keep);
    card->setCursor(Qt::PointingHandCursor);
    // Enter picks the card up as a click does; Enter on a slot then places it.
    card->set_keyboard_press(true);
    card->set_checked_state(0);
    auto *col = new QVBoxLayout(card);
    col->setContentsMargins(12, 10, 12, 10);
    col->setSpacing(6);
    const EventCard *ev = drawn_events_[size_t(index)];
    auto *name = ScreenUtil::label(ev->name, card, QColor(255, 255, 255), 20, true);
    name->setWordWrap(true);
    col->addWidget(name);
    auto *desc = ScreenUtil::label(ev->description, card, QColor(200, 200, 215), 13);
    desc->setWordWrap(true);
    // The stretch gives the rule text the height that the name leaves over.
    col->addWidget(desc, 1);
    card->setAccessibleName(tr("事件卡：%1").arg(ev->name));
    card->setAccessibleDescription(ev->description);
    connect(card, &FramedPanel::pressed, this, [this, index] { _select_card(index); });
    return card;
}

// Builds the slot in its empty state. _take_back restores the same label text and accessible
// strings, so the two must be kept alike.
FramedPanel *EventScheduleScreen::_make_round_slot(int round_index)
{
    auto *slot = new DropSlot(
        this, [this](const QMimeData *mime) { return card_from_mime(mime); },
        [this, round_index](int card) { _drop_on_slot(card, round_index); });
    // Named by the round and not by the index: the government's first slot is RoundSlot_6.
    slot->setObjectName(QStringLiteral("RoundSlot_%1").arg(target_rounds_[size_t(round_index)]));
    slot->setMinimumSize(160, 100);
    slot->setFixedSize(CARD_W, SLOT_H);
    slot->setCursor(Qt::PointingHandCursor);
    slot->set_keyboard_press(true);
    auto *col = new QVBoxLayout(slot);
    col->setContentsMargins(12, 10, 12, 10);
    col->setSpacing(4);
    col->addStretch(1);
    col->addWidget(ScreenUtil::label(round_labels_text_[round_index], slot, QColor(220, 220, 235), 20, true));
    auto *name = ScreenUtil::label(tr("（空）"), slot, EMPTY_SLOT_COLOR, 18);
    name->setObjectName(QStringLiteral("SlotEventName"));
    name->setWordWrap(true);
    // This list and slot_rules_ grow by one with each call, so slots must be made in rising
    // round_index for the positions to agree.
    slot_labels_.push_back(name);
    col->addWidget(name);
    auto *rule = ScreenUtil::label(QString(), slot, RULE_TEXT_COLOR, 13);
    rule->setObjectName(QStringLiteral("SlotEventRule"));
    rule->setWordWrap(true);
    // Hidden while there is no rule, so the empty line takes no room and the other two labels stay
    // centred.
    rule->hide();
    slot_rules_.push_back(rule);
    col->addWidget(rule);
    col->addStretch(1);
    connect(slot, &FramedPanel::pressed, this, [this, round_index] { _assign_to_slot(round_index); });
    slot->setAccessibleName(tr("%1：空").arg(round_labels_text_[round_index]));
    slot->setAccessibleDescription(tr("先选中一张事件卡，再按回车放入此回合"));
    return slot;
}

// The index travels as decimal text, so card 2 is sent as "2". The object has no parent and
// belongs to the caller until a drag takes it over.
QMimeData *EventScheduleScreen::card_mime(int card_index)
{
    auto *mime = new QMimeData;
    mime->setData(QString::fromLatin1(CARD_MIME), QByteArray::number(card_index));
    return mime;
}

// Both the hover and the drop ask this method, so a slot lights up by the same test that later
// accepts the card.
int EventScheduleScreen::card_from_mime(const QMimeData *mime) const
{
    if (!mime || !mime->hasFormat(QString::fromLatin1(CARD_MIME))) return -1;
    bool ok = false;
    const int index = mime->data(QString::fromLatin1(CARD_MIME)).toInt(&ok);
    // `ok` catches text that is no number, and the range check keeps the index valid for
    // drawn_events_. With four cards, "x", "-1" and "4" all give -1.
    if (!ok || index < 0 || index >= int(drawn_events_.size())) return -1;
    // A card already on a slot is hidden and cannot be dragged again.
    for (const auto &[round, ev] : event_schedule_)
        if (ev == drawn_events_[size_t(index)]) return -1;
    return index;
}

// Selecting leaves the schedule alone. Another card replaces the selection, and pressing the
// selected card again keeps it selected.
void EventScheduleScreen::_select_card(int index)
{
    play_click();
    selected_card_index_ = index;
    _highlight_cards();
    say(tr("已拿起：%1。选一个回合，按回车放入").arg(drawn_events_[size_t(index)]->name));
}

// What a screen reader could not see change: a card picked up, placed or taken back.
void EventScheduleScreen::say(const QString &text)
{
    Announcer::of(window())->say(text);
}

// Derives the look of all cards from selected_card_index_, hidden ones included, so a card that
// _take_back shows again already has the right tint.
void EventScheduleScreen::_highlight_cards()
{
    const bool any = selected_card_index_ >= 0;
    const QColor frame = QColor::fromRgbF(card_color_.redF() * 0.2f, card_color_.greenF() * 0.2f,
                                          card_color_.blueF() * 0.2f, 0.9f);
    for (int i = 0; i < int(event_cards_.size()); ++i) {
        // Without a selection the cards wear the side's tint; with one, the chosen card stands out
        // and the others turn dark.
        const QColor tint = !any ? frame : i == selected_card_index_ ? UITheme::TINT_SELECTED : UNSELECTED_CARD_TINT;
        event_cards_[size_t(i)]->set_frame_style(UITheme::border_style(tint));
        event_cards_[size_t(i)]->set_checked_state(i == selected_card_index_ ? 1 : 0);
    }
}

// A selected card takes priority over taking one back. With nothing selected, a filled slot is
// emptied and an empty one does no more than click.
void EventScheduleScreen::_assign_to_slot(int round_index)
{
    play_click();
    const int round = target_rounds_[size_t(round_index)];
    if (selected_card_index_ >= 0) {
        // Onto a filled slot the selected card swaps with the one there.
        _place(selected_card_index_, round_index);
    } else if (event_schedule_.count(round)) {
        _take_back(round_index);
    }
}

// Uses the dragged card whatever is selected. _place clears the selection afterwards, even if it
// was a different card.
void EventScheduleScreen::_drop_on_slot(int card_index, int round_index)
{
    play_click();
    _place(card_index, round_index);
}

// The card must not be on a slot already. card_from_mime refuses such a drop, and a placed card is
// hidden and so cannot be pressed.
void EventScheduleScreen::_place(int card_index, int round_index)
{
    const int round = target_rounds_[size_t(round_index)];
    // The old card goes back to the row first. Without this it would stay hidden with no slot
    // holding it, and its round would stand twice in fill_order_.
    if (event_schedule_.count(round)) _take_back(round_index);
    const EventCard *ev = drawn_events_[size_t(card_index)];
    event_schedule_[round] = ev;
    // A swapped round moves to the end: after filling 1, 2 and 3, a new card on round 1 leaves the
    // order 2, 3, 1.
    fill_order_.push_back(round);
    QLabel *name = slot_labels_[size_t(round_index)];
    name->setText(ev->name);
    ScreenUtil::set_label_color(name, FILLED_SLOT_COLOR);
    slot_rules_[size_t(round_index)]->setText(ev->description);
    slot_rules_[size_t(round_index)]->show();
    round_slots_[size_t(round_index)]->setAccessibleName(
        tr("%1：%2").arg(round_labels_text_[round_index], ev->name));
    round_slots_[size_t(round_index)]->setAccessibleDescription(
        tr("%1（按回车取回；选中另一张卡时按回车交换）").arg(ev->description));
    event_cards_[size_t(card_index)]->hide();
    // Cleared before _highlight_cards reads it. A kept index would let the next slot press place
    // the same card a second time.
    selected_card_index_ = -1;
    _highlight_cards();
    _update_confirm_style();
    // On a swap this follows the message that _take_back has already given for the old card.
    say(tr("%1 已放入%2").arg(ev->name, round_labels_text_[round_index]));
}

// Undoes _place for one round, and returns without a message if the slot is empty.
void EventScheduleScreen::_take_back(int round_index)
{
    const int round = target_rounds_[size_t(round_index)];
    const auto it = event_schedule_.find(round);
    if (it == event_schedule_.end()) return;
    // Cards are matched by pointer, as the schedule holds the very pointers from drawn_events_;
    // equal names would not confuse them.
    for (size_t i = 0; i < drawn_events_.size(); ++i)
        if (drawn_events_[i] == it->second) event_cards_[i]->show();
    // Must come before the erase, which invalidates `it`.
    say(tr("已取回：%1").arg(it->second->name));
    event_schedule_.erase(it);
    fill_order_.erase(std::remove(fill_order_.begin(), fill_order_.end(), round), fill_order_.end());
    QLabel *name = slot_labels_[size_t(round_index)];
    name->setText(tr("（空）"));
    ScreenUtil::set_label_color(name, EMPTY_SLOT_COLOR);
    slot_rules_[size_t(round_index)]->clear();
    slot_rules_[size_t(round_index)]->hide();
    round_slots_[size_t(round_index)]->setAccessibleName(tr("%1：空").arg(round_labels_text_[round_index]));
    round_slots_[size_t(round_index)]->setAccessibleDescription(tr("先选中一张事件卡，再按回车放入此回合"));
    // One round fewer is filled, so confirm turns off. During a swap _place decides again once the
    // slot is refilled.
    _update_confirm_style();
}

// The schedule is keyed by round and a side has four of them, so a size of 4 means that no slot is
// empty.
void EventScheduleScreen::_update_confirm_style()
{
    ScreenUtil::set_confirm_enabled(confirm_btn_, event_schedule_.size() == 4);
}

void EventScheduleScreen::_on_confirm()
{
    // Tested here as well as on the button, so an incomplete schedule is not stored however this
    // is reached.
    if (event_schedule_.size() != 4) return;
    auto &settings = GameSettings::instance();
    settings.event_schedule = event_schedule_;
    Log::info(QStringLiteral("事件安排"), QStringLiteral("%1 事件安排完成:").arg(faction_name_));
    // Logs in the order the rounds were filled. Each one listed must be a key of the schedule,
    // since at() throws on a missing key; _place and _take_back keep the two together.
    for (int round : fill_order_)
        // Continuation lines of the block above carry no tag of their own.
        qInfo().noquote() << QStringLiteral("  第%1回合: %2").arg(round).arg(event_schedule_.at(round)->name);
    _ai_schedule_events(faction_);
    if (faction_ == Faction::COUP) {
        host_.switch_to(ScreenId::CoupPlacement);
    } else {
        // A coup player goes on to place units on a screen of their own, but against a government
        // player the computer's units must be set before the match opens.
        _ai_deploy_coup();
        host_.switch_to(ScreenId::Match);
    }
}

// Each attempt sets everything it controls, so a failed one needs no undoing before the next. If
// even the last attempt is too tall, its layout stays.
void EventScheduleScreen::resizeEvent(QResizeEvent *)
{
    const double sq = ScreenUtil::squeeze(this);
    const double text = UiScale::text_factor_of(this);
    // Both factors unchanged means that the layout chosen last time is kept and the measuring is
    // skipped.
    if (sq == squeeze_ && text == text_factor_) return;
    squeeze_ = sq;
    text_factor_ = text;
    // `tight`: one line of help, a smaller title and the least gaps, which
    // leave the cards `extra` px more for their rules.
    const auto fit = [this](double give, bool headings, bool tight = false, int extra = 0) {
        for (QLabel *h : headings_) h->setVisible(headings);
        mouse_hint_->setText(tr(tight ? SHORT_HINT : MOUSE_HINT));
        keys_hint_->setVisible(!tight);
        QFont f = title_->font();
        f.setPixelSize(tight ? TITLE_PX - 8 : TITLE_PX);
        title_->setFont(f);
        // The holder and the cards get the same height, so the row neither cuts the cards off nor
        // leaves a band below them.
        const int card_h = ScreenUtil::squeezed(CARD_H, CARD_GIVE, give) + extra;
        card_row_->setFixedHeight(card_h);
        UiScale::apply_one(card_row_);
        for (FramedPanel *card : event_cards_) ScreenUtil::set_fixed_size(card, QSize(CARD_W, card_h));
        for (FramedPanel *slot : round_slots_)
            ScreenUtil::set_fixed_size(slot, QSize(CARD_W, ScreenUtil::squeezed(SLOT_H, SLOT_GIVE, give)));
        // A tight attempt uses the full cut in spacing even while `give` is still 0.
        layout()->setSpacing(ScreenUtil::squeezed(GAP, GAP_GIVE, tight ? 1.0 : give));
        UiScale::apply_one(this);
        // Recalculates at once, so that the next line measures the new sizes.
        layout()->activate();
        // Wrapped labels need more lines in a narrow window, so the height is asked for at the
        // current width.
        return layout()->totalHeightForWidth(width()) <= height();
    };
    // At the normal text size the cards and slots give up height with the
    // window. Larger text needs their lines: first the two headings go (the
    // cards and slots say what they are), then the two lines of help become
    // one, and only then the heights.
    if (fit(sq, true) || text == 1.0) return;
    if (fit(0.0, false)) return;
    // Starts with the most added card height and settles for the first that fits; 0 is the tight
    // layout without any. The loop after it then raises the squeeze step by step: with sq at 0.5
    // it tries 0, 0.05, 0.1 and on up to 0.5.
    for (int extra : {24, 16, 8, 0})
        if (fit(0.0, false, true, extra)) return;
    // As little height as the window asks for, in tenths.
    for (int tenth = 0; tenth <= 10 && !fit(sq * tenth / 10.0, false, true);) ++tenth;
}

void EventScheduleScreen::paintEvent(QPaintEvent *)
{
    if (background_.isNull()) return;
    QPainter p(this);
    // Stretched to the window without keeping the picture's proportions.
    p.drawPixmap(rect(), background_);
    // Comes after the picture so as not to be covered by it. Child widgets paint after their
    // parent, so the labels still appear on top.
    ScreenUtil::plate_words_over_the_moon(p, this, {title_, mouse_hint_, keys_hint_});
}
