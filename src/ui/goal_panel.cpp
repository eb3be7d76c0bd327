/*
 * Shows the coup side's victory sets with what is held of each, as a panel that is either whole,
 * folded to one summary line, or opened again from the fold. The panel does not choose between
 * these itself: the HUD's layout tries sizes, then sets the brief, folded and opened flags, and
 * show_parts turns those flags into visible labels and margins. The player can only open and close
 * a folded panel, by a press or by the keys filtered from the match screen. The texts come from
 * refresh, which reads the match state and has to run again whenever that state, the language or
 * the folding changes.
 */
#include "ui/goal_panel.h"

#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "core/language.h"
#include "core/map_data.h"
#include "core/match_state.h"
#include "ui/accessible_widgets.h"
#include "ui/overlay_layer.h"
#include "ui/rich_label.h"

namespace {
const QColor PANEL_TINT = QColor::fromRgbF(0.95f, 0.9f, 0.8f);
// Light enough for 4.5:1 on the panel over the brightest part of the map.
const QColor NOT_HELD = QColor(0xB4, 0xB4, 0xC4);
const QColor RULE_TEXT = QColor(0xC8, 0xC8, 0xD4);

// Both places are filled in one pass, so a percent sign followed by a digit inside the text is
// left as it is.
QString coloured(const QColor &c, const QString &text) { return QStringLiteral("[color=%1]%2[/color]").arg(c.name(), text); }

// A line that never wraps: the panel is as wide as its longest.
RichLabel *one_line(int px, const QColor &color, QWidget *parent)
{
    auto *line = new RichLabel(QString(), parent);
    QFont f = line->font();
    f.setPixelSize(px);
    line->setFont(f);
    line->setWordWrap(false);
    QPalette pal = line->palette();
    pal.setColor(QPalette::WindowText, color);
    line->setPalette(pal);
    return line;
}
}

GoalPanel::GoalPanel(QWidget *parent) : FramedPanel(parent, UITheme::border_style(PANEL_TINT))
{
    setObjectName(QStringLiteral("GoalPanel"));
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(12, 6, 12, 6);
    v->setSpacing(1);
    heading_ = plain_label(14, UITheme::text_gold, this);
    v->addWidget(heading_);
    summary_ = one_line(14, UITheme::text_gold, this);
    summary_->hide();
    v->addWidget(summary_);
    // One line for each victory set, in the same order: refresh writes to sets_[i] from the set
    // with the same index.
    for (size_t i = 0; i < MapData::COUP_VICTORY_SETS.size(); ++i) {
        RichLabel *line = one_line(13, UITheme::text_primary, this);
        v->addWidget(line);
        sets_.push_back(line);
    }
    rule_ = plain_label(12, RULE_TEXT, this);
    rule_->setWordWrap(true);
    v->addWidget(rule_);
    close_hint_ = plain_label(12, UITheme::text_gold, this);
    close_hint_->hide();
    v->addWidget(close_hint_);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // opened_changed is emitted here and in the key filter, not in set_opened, so a layout pass
    // that restores the opened state does not announce itself as the player's doing.
    connect(this, &FramedPanel::pressed, this, [this] {
        if (!folded_) return;
        set_opened(!opened_);
        emit opened_changed(opened_);
    });
    Language::keep(this, [this] {
        heading_->setText(tr("政变方胜利目标（第%1回合结束后判定）").arg(MatchState::LAST_ROUND));
        rule_->setText(end_rule());
        close_hint_->setText(tr("暂时盖住地图 — 按 G 或 Esc 收起"));
        refresh();
    });
}

// Only the pointer is kept, so the state has to outlive its use here. Null is allowed and shows
// every place as not held.
void GoalPanel::set_state(const MatchState *state)
{
    state_ = state;
    refresh();
}

// Counts from zero: set 0 gives ① and set 2 gives ③. The circled numbers run on without a gap up
// to ⑳, so the index must stay below 20.
QString GoalPanel::set_mark(int set) { return QString(QChar(0x2460 + set)); }

QString GoalPanel::end_rule()
{
    const QString radio = MapData::exists() ? MapData::get_location_name(MapData::RADIO_STATION_INDEX)
                                            : QString();
    return tr("任一组全部控制即胜；都未达成而控制%1时掷骰，6点政变方胜；其余情况政府方胜。").arg(radio);
}

void GoalPanel::set_brief(bool brief)
{
    if (brief == brief_) return;
    brief_ = brief;
    show_parts();
}

bool GoalPanel::brief() const { return brief_; }

void GoalPanel::set_folded(bool folded)
{
    // Opened only has meaning while folded, so going whole clears it first, even when the folded
    // flag is already right.
    if (!folded && opened_) {
        opened_ = false;
        set_solid(false);
    }
    if (folded == folded_) return;
    folded_ = folded;
    show_parts();
    // Folded, it is a thing to press (mouse, keyboard, screen reader);
    // whole, a press goes on to the map beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents, !folded);
    set_keyboard_press(folded);
    refresh();
}

// Asking to open a panel that is not folded counts as closing it. Repeating the present state
// returns early, so a layout pass may call this each time without a new announcement.
void GoalPanel::set_opened(bool opened)
{
    opened = opened && folded_;
    if (opened == opened_) return;
    opened_ = opened;
    show_parts();
    // Over the places, opaque: the tokens beneath would blur its lines.
    set_solid(opened);
    if (opened) raise();
    Accessibility::announce(this, opened ? tr("胜利目标已展开，暂时盖住地图；按 G 或 Esc 收起。") +
                                               set_lines().join(tr("；"))
                                         : tr("胜利目标已收起"));
}

// With true, shows the whole panel's parts for measuring while the folded and opened flags stay as
// they are; a call with false must follow to bring the labels back in line with them.
void GoalPanel::lay_out_as_whole(bool whole)
{
    if (!whole) {
        show_parts();
        return;
    }
    summary_->hide();
    close_hint_->hide();
    heading_->show();
    for (RichLabel *l : sets_) l->show();
    rule_->setVisible(!brief_);
    layout()->setContentsMargins(12, brief_ ? 0 : 6, 12, brief_ ? 0 : 6);
    layout()->invalidate();
}

void GoalPanel::show_parts()
{
    // The line alone while folded; opened, the whole with how to fold it.
    const bool line = folded_ && !opened_;
    // Brief applies to the whole panel only: one opened from the fold shows the end rule as well.
    const bool brief = brief_ && !folded_;
    summary_->setVisible(line);
    heading_->setVisible(!line);
    for (RichLabel *l : sets_) l->setVisible(!line);
    rule_->setVisible(!line && !brief);
    close_hint_->setVisible(folded_ && opened_);
    const int tb = line ? 2 : brief ? 0 : 6;
    layout()->setContentsMargins(12, tb, 12, tb);
    // The height is asked for at once, before the layout's posted update.
    layout()->invalidate();
}

// The set lines count even when hidden, other labels only if they are shown and do not wrap. What
// is hidden at the time of the call therefore changes the answer, so the parts are to be laid out
// first.
int GoalPanel::narrowest_width() const
{
    int widest = 0;
    for (const RichLabel *l : sets_) widest = std::max(widest, l->sizeHint().width());
    for (const QLabel *l : findChildren<QLabel *>())
        if (!l->wordWrap() && !l->isHidden()) widest = std::max(widest, l->sizeHint().width());
    const QMargins m = contentsMargins() + layout()->contentsMargins();
    return widest + m.left() + m.right();
}

void GoalPanel::take_keys_from(QWidget *screen)
{
    if (screen_) screen_->removeEventFilter(this);
    screen_ = screen;
    if (screen_) screen_->installEventFilter(this);
}

bool GoalPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == screen_ && event->type() == QEvent::KeyPress && folded_ && isVisible()) {
        const auto *ke = static_cast<QKeyEvent *>(event);
        // An open overlay keeps the keyboard to itself.
        if (!OverlayLayer::stack_of(screen_).isEmpty() || (ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        // A held G would flip the panel open and shut, so repeats are ignored. Esc is taken only
        // when there is something to close, and otherwise passes on.
        if ((ke->key() == Qt::Key_G && !ke->isAutoRepeat()) || (ke->key() == Qt::Key_Escape && opened_)) {
            // G toggles; Esc makes the condition false and so always closes.
            set_opened(!opened_ && ke->key() == Qt::Key_G);
            emit opened_changed(opened_);
            return true;
        }
    }
    return FramedPanel::eventFilter(watched, event);
}

void GoalPanel::refresh()
{
    if (!MapData::exists()) return;
    const QColor held_color = UITheme::side_colors(Faction::COUP).light;
    const auto &sets = MapData::COUP_VICTORY_SETS;
    QStringList counts;
    for (size_t i = 0; i < sets.size(); ++i) {
        QStringList places;
        int held = 0;
        for (int idx : sets[i].view()) {
            const bool h = state_ && state_->controls(Faction::COUP, idx);
            held += h ? 1 : 0;
            const QString name = MapData::get_location_name(idx);
            places << (h ? coloured(held_color, QStringLiteral("●") + name) : coloured(NOT_HELD, QStringLiteral("○") + name));
        }
        // A set with two of three places held reads 2/3; with all three it reads as controlled, in
        // the coup side's colour.
        const QString status = held == sets[i].count ? coloured(held_color, tr("已控制"))
                                                     : QStringLiteral("%1/%2").arg(held).arg(sets[i].count);
        sets_[i]->set_bbcode(tr("%1 %2　%3").arg(set_mark(int(i)), places.join(QStringLiteral(" + ")), status));
        counts << set_mark(int(i)) + (held == sets[i].count ? status : coloured(UITheme::text_primary, status));
    }
    summary_->set_bbcode(tr("政变方目标　%1　展开（G）").arg(counts.join(QStringLiteral(" "))));
    // A screen reader hears the folded line as a button, by what it shows.
    setAccessibleName(folded_ ? summary() : QString());
}

QString GoalPanel::summary() const { return summary_->plain_text(); }

QStringList GoalPanel::set_lines() const
{
    QStringList lines;
    for (const RichLabel *l : sets_) lines << l->plain_text();
    return lines;
}
