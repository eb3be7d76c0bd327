#include "ui/game_hud.h"

#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "core/language.h"
#include "ui/framed_panel.h"
#include "ui/hud_buttons.h"
#include "ui/match_log_panel.h"
#include "ui/overlay_layer.h"
#include "ui/rich_label.h"
#include "ui/ui_scale.h"

// Below 1280 x 720 the HUD gives the map its room: narrower panels with lower
// buttons, and the character texts and the 战报 folded into drawers that lie
// over the map only while open (their buttons, C and L; Esc closes).

namespace {
// The keys reach the match screen unless something took them first.
class DrawerKeys : public QObject {
public:
    DrawerKeys(GameHud *hud, QWidget *screen) : QObject(hud), hud_(hud), screen_(screen)
    {
        screen->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != screen_ || event->type() != QEvent::KeyPress) return false;
        // An open overlay keeps the keyboard to itself.
        if (!OverlayLayer::stack_of(screen_).isEmpty()) return false;
        auto *ke = static_cast<QKeyEvent *>(event);
        if (ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
        return hud_->drawer_key(ke->key());
    }

private:
    GameHud *hud_;
    QWidget *screen_;
};

FramedPanel *make_drawer(QWidget *parent, const char *name)
{
    auto *d = new FramedPanel(parent, UITheme::border_style(UITheme::HUD_PANEL_TINT));
    d->setObjectName(QString::fromLatin1(name));
    auto *lay = new QVBoxLayout(d);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(6);
    d->hide();
    return d;
}
}

void GameHud::build_drawers()
{
    // Before any character is shown: the heading and its rule open the stack.
    char_heading_ = left_stack_->itemAt(0)->widget();
    char_rule_ = left_stack_->itemAt(1)->widget();
    characters_toggle_ = new HudButton(QString(), left_body_);
    // Said again after a change of language: the rest of the HUD is.
    Language::keep(characters_toggle_, [b = characters_toggle_] { b->setText(tr("角色信息 (C)")); });
    characters_toggle_->setObjectName(QStringLiteral("CharactersDrawerButton"));
    characters_toggle_->setCheckable(true);
    characters_toggle_->hide();
    // After the heading and its rule, so the character panel still goes in
    // at its place under the heading.
    left_stack_->insertWidget(2, characters_toggle_, 0, Qt::AlignHCenter);
    connect(characters_toggle_, &QAbstractButton::clicked, this, [this] { toggle_drawer(characters_drawer_); });

    QLayout *right_stack = right_area_->widget()->layout();
    log_toggle_ = new HudButton(QString(), right_area_->widget());
    Language::keep(log_toggle_, [b = log_toggle_] { b->setText(tr("战报 (L)")); });
    log_toggle_->setObjectName(QStringLiteral("LogDrawerButton"));
    log_toggle_->setCheckable(true);
    log_toggle_->hide();
    static_cast<QVBoxLayout *>(right_stack)
        ->insertWidget(right_stack->indexOf(match_log_), log_toggle_, 0, Qt::AlignHCenter);
    connect(log_toggle_, &QAbstractButton::clicked, this, [this] { toggle_drawer(log_drawer_); });

    // Beside the HUD rather than in it, so an open drawer also lies over the
    // match screen's own panels (the attack's odds); overlays still cover it.
    QWidget *holder = parentWidget() ? parentWidget() : this;
    characters_drawer_ = make_drawer(holder, "CharactersDrawer");
    log_drawer_ = make_drawer(holder, "LogDrawer");
    static_cast<QVBoxLayout *>(characters_drawer_->layout())
        ->setContentsMargins(UITheme::BORDER_MARGIN_LEFT, UITheme::BORDER_MARGIN_TOP, UITheme::BORDER_MARGIN_RIGHT,
                             UITheme::BORDER_MARGIN_BOTTOM);
    if (parentWidget()) new DrawerKeys(this, parentWidget());
}

bool GameHud::drawer_key(int key)
{
    if (!compact_) return false;
    if (key == Qt::Key_C) {
        toggle_drawer(characters_drawer_);
        return true;
    }
    if (key == Qt::Key_L) {
        toggle_drawer(log_drawer_);
        return true;
    }
    if (key == Qt::Key_Escape && (characters_drawer_->isVisible() || log_drawer_->isVisible())) {
        close_drawers();
        return true;
    }
    return false;
}

void GameHud::toggle_drawer(FramedPanel *drawer)
{
    const bool open = !drawer->isVisible() && compact_;
    close_drawers();
    if (!open) return;
    drawer->show();
    drawer->raise();
    (drawer == characters_drawer_ ? characters_toggle_ : log_toggle_)->setChecked(true);
    place_drawers();
}

void GameHud::close_drawers()
{
    for (FramedPanel *d : {characters_drawer_, log_drawer_}) d->hide();
    characters_toggle_->setChecked(false);
    log_toggle_->setChecked(false);
}

bool GameHud::drawer_open() const { return characters_drawer_->isVisible() || log_drawer_->isVisible(); }

void GameHud::fold(bool compact)
{
    // The character panel is made anew for each match: it goes where the
    // mode wants it, every time.
    if (character_panel_) {
        QWidget *home = compact ? static_cast<QWidget *>(characters_drawer_) : left_body_;
        if (character_panel_->parentWidget() != home) {
            if (compact) {
                left_stack_->removeWidget(character_panel_);
                characters_drawer_->layout()->addWidget(character_panel_);
            } else {
                characters_drawer_->layout()->removeWidget(character_panel_);
                left_stack_->insertWidget(left_stack_->indexOf(char_heading_) + 1, character_panel_);
            }
            character_panel_->show();
        }
    }
    if (compact == compact_) return;
    compact_ = compact;
    auto *right_stack = static_cast<QVBoxLayout *>(right_area_->widget()->layout());
    if (compact) {
        // The record's share of the height stays free: the buttons keep to the bottom.
        const int at = right_stack->indexOf(match_log_);
        right_stack->removeWidget(match_log_);
        right_stack->insertStretch(at, 1);
        log_drawer_->layout()->addWidget(match_log_);
    } else {
        const int at = right_stack->indexOf(log_toggle_) + 1;
        delete right_stack->takeAt(at); // the stretch
        log_drawer_->layout()->removeWidget(match_log_);
        right_stack->insertWidget(at, match_log_, 1);
        close_drawers();
    }
    match_log_->show();
    char_heading_->setVisible(!compact);
    char_rule_->setVisible(!compact);
    characters_toggle_->setVisible(compact);
    log_toggle_->setVisible(compact);
    // Lower buttons and closer rows: the right panel holds four cards and its
    // three buttons in 600 px; the names wrap rather than be cut.
    const QSize button = compact ? QSize(COMPACT_BUTTON_W, COMPACT_BUTTON_H) : QSize(170, 42);
    for (HudButton *b : action_buttons_) b->setMinimumSize(button);
    for (HudButton *b : other_buttons_) b->setMinimumSize(button);
    // 撤销 and 提示 fold with the others (撤销 takes 确认's slot).
    for (HudButton *b : {undo_, hint_button_}) b->setMinimumSize(button);
    characters_toggle_->setMinimumSize(button);
    log_toggle_->setMinimumSize(button);
    left_stack_->setSpacing(compact ? 4 : 8);
    right_stack->setSpacing(compact ? 4 : 8);
    // The narrow panel's readouts wrap: a longer language's words keep inside it.
    for (QLabel *l : {turn_label_, phase_label_, points_title_, gov_ap_, coup_ap_, hand_title_}) l->setWordWrap(compact);
    UiScale::set_factor(window(), UiScale::factor_of(this)); // the new bases, at the scale in force
    fold_cards();
}

void GameHud::fold_cards()
{
    const QSize card = compact_ ? QSize(COMPACT_BUTTON_W, COMPACT_BUTTON_H) : QSize(CARD_W, 42);
    for (CardButton *c : cards_) {
        if (c->minimumSize() == card) continue;
        c->setMinimumSize(card);
        UiScale::apply_one(c);
    }
    lay_out_cards();
}

void GameHud::place_drawers()
{
    if (!compact_) return;
    const int margin = UiScale::px(this, 6);
    const int dw = UiScale::px(this, DRAWER_W);
    if (characters_drawer_->isVisible()) {
        characters_drawer_->layout()->activate();
        const int ch = std::min(height() - 2 * margin, characters_drawer_->heightForWidth(dw) > 0
                                                           ? characters_drawer_->heightForWidth(dw)
                                                           : characters_drawer_->sizeHint().height());
        characters_drawer_->setGeometry(
            QRect(left_->geometry().right() + 1, margin, dw, ch).translated(characters_drawer_->parentWidget() == this ? QPoint() : pos()));
        characters_drawer_->raise();
    }
    if (log_drawer_->isVisible()) {
        const int lh = std::min(height() - 2 * margin, UiScale::px(this, LOG_DRAWER_H));
        log_drawer_->setGeometry(
            QRect(right_->geometry().left() - dw, margin, dw, lh).translated(log_drawer_->parentWidget() == this ? QPoint() : pos()));
        log_drawer_->raise();
    }
}
