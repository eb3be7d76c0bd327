#include "ui/goal_panel.h"

#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "core/language.h"
#include "core/map_data.h"
#include "core/match_state.h"
#include "ui/rich_label.h"

namespace {
const QColor PANEL_TINT = QColor::fromRgbF(0.95f, 0.9f, 0.8f);
// Light enough for 4.5:1 on the panel over the brightest part of the map.
const QColor NOT_HELD = QColor(0xB4, 0xB4, 0xC4);
const QColor RULE_TEXT = QColor(0xC8, 0xC8, 0xD4);

QString coloured(const QColor &c, const QString &text) { return QStringLiteral("[color=%1]%2[/color]").arg(c.name(), text); }
}

GoalPanel::GoalPanel(QWidget *parent) : FramedPanel(parent, UITheme::border_style(PANEL_TINT))
{
    setObjectName(QStringLiteral("GoalPanel"));
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(12, 6, 12, 6);
    v->setSpacing(1);
    QLabel *heading = plain_label(14, UITheme::text_gold, this);
    v->addWidget(heading);
    for (size_t i = 0; i < MapData::COUP_VICTORY_SETS.size(); ++i) {
        auto *line = new RichLabel(QString(), this);
        QFont f = line->font();
        f.setPixelSize(13);
        line->setFont(f);
        line->setWordWrap(false);
        QPalette pal = line->palette();
        pal.setColor(QPalette::WindowText, UITheme::text_primary);
        line->setPalette(pal);
        v->addWidget(line);
        sets_.push_back(line);
    }
    rule_ = plain_label(12, RULE_TEXT, this);
    rule_->setWordWrap(true);
    v->addWidget(rule_);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    Language::keep(this, [this, heading] {
        heading->setText(tr("政变方胜利目标（第%1回合结束后判定）").arg(MatchState::LAST_ROUND));
        rule_->setText(end_rule());
        refresh();
    });
}

void GoalPanel::set_state(const MatchState *state)
{
    state_ = state;
    refresh();
}

QString GoalPanel::set_mark(int set) { return QString(QChar(0x2460 + set)); }

QString GoalPanel::end_rule()
{
    const QString radio = MapData::exists() ? MapData::get_location_name(MapData::RADIO_STATION_INDEX)
                                            : QString();
    return tr("任一组全部控制即胜；都未达成而控制%1时掷骰，6点政变方胜；其余情况政府方胜。").arg(radio);
}

void GoalPanel::set_brief(bool brief)
{
    if (brief == this->brief()) return;
    rule_->setVisible(!brief);
    layout()->setContentsMargins(12, brief ? 0 : 6, 12, brief ? 0 : 6);
    // The height is asked for at once, before the layout's posted update.
    layout()->invalidate();
}

int GoalPanel::narrowest_width() const
{
    int widest = 0;
    for (const RichLabel *l : sets_) widest = std::max(widest, l->sizeHint().width());
    for (const QLabel *l : findChildren<QLabel *>())
        if (!l->wordWrap()) widest = std::max(widest, l->sizeHint().width());
    const QMargins m = contentsMargins() + layout()->contentsMargins();
    return widest + m.left() + m.right();
}

bool GoalPanel::brief() const { return rule_->isHidden(); }

void GoalPanel::refresh()
{
    if (!MapData::exists()) return;
    const QColor held_color = UITheme::side_colors(Faction::COUP).light;
    const auto &sets = MapData::COUP_VICTORY_SETS;
    for (size_t i = 0; i < sets.size(); ++i) {
        QStringList places;
        int held = 0;
        for (int idx : sets[i].view()) {
            const bool h = state_ && state_->controls(Faction::COUP, idx);
            held += h ? 1 : 0;
            const QString name = MapData::get_location_name(idx);
            places << (h ? coloured(held_color, QStringLiteral("●") + name) : coloured(NOT_HELD, QStringLiteral("○") + name));
        }
        const QString status = held == sets[i].count ? coloured(held_color, tr("已控制"))
                                                     : QStringLiteral("%1/%2").arg(held).arg(sets[i].count);
        sets_[i]->set_bbcode(tr("%1 %2　%3").arg(set_mark(int(i)), places.join(QStringLiteral(" + ")), status));
    }
}

QStringList GoalPanel::set_lines() const
{
    QStringList lines;
    for (const RichLabel *l : sets_) lines << l->plain_text();
    return lines;
}
