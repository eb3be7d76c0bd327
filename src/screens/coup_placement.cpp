#include "screens/coup_placement.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <algorithm>
#include <QVBoxLayout>

#include "core/character_database.h"
#include "core/game_settings.h"
#include "core/log.h"
#include "core/map_data.h"
#include "screens/coup_map_preview.h"
#include "screens/screen_host.h"
#include "screens/screen_util.h"
#include "ui/accessible_widgets.h"
#include "ui/framed_panel.h"
#include "ui/styled_button.h"
#include "ui/ui_scale.h"

namespace {
const QColor SAND = QColor::fromRgbF(0.9f, 0.8f, 0.6f);
const QColor COUNT_COLOR = QColor::fromRgbF(1, 0.4f, 0.4f);
constexpr int TOP_BAR_H = 44; // clear of the 皮亚港 halo, which reaches up to y = 47
constexpr int BOTTOM_H = 100;
}

CoupPlacementScreen::CoupPlacementScreen(ScreenHost &host, QWidget *parent) : QWidget(parent), host_(host)
{
    // Laid out for whatever window it has, down to 1024 x 600 at 1.0.
    UiScale::set_smallest_layout(this, QSize(UiScale::SMALLEST_WIDTH, UiScale::SMALLEST_HEIGHT));
    _setup_initial_units();
    _build_ui();
    ScreenUtil::arrows_move_focus(this);
}

void CoupPlacementScreen::_setup_initial_units()
{
    total_units_ = CharacterDatabase::coup_starting_units(GameSettings::instance().player_character_id);
    placed_ = {0, 0, 0};
    remaining_ = total_units_;
}

void CoupPlacementScreen::_build_ui()
{
    preview_ = new CoupMapPreview(this);
    preview_->setObjectName(QStringLiteral("CoupMapPreview"));

    top_bar_ = new FramedPanel(this, UITheme::border_style(QColor::fromRgbF(0, 0, 0, 0.85f)));
    auto *bar = new QHBoxLayout(top_bar_);
    bar->setContentsMargins(20, 0, 20, 0);
    title_label_ = ScreenUtil::label(tr("政变方 — 部署阶段"), top_bar_, UITheme::side_colors(Faction::COUP).light, 24,
                                     true, Qt::AlignLeft | Qt::AlignVCenter);
    bar->addWidget(title_label_);
    bar->addStretch(1);
    remaining_label_ = ScreenUtil::label(QString(), top_bar_, QColor::fromRgbF(1, 0.9f, 0.3f), 22, true,
                                         Qt::AlignRight | Qt::AlignVCenter);
    remaining_label_->setObjectName(QStringLiteral("RemainingLabel"));
    bar->addWidget(remaining_label_);

    bottom_panel_ = new FramedPanel(this, UITheme::border_style(QColor::fromRgbF(0.06f, 0.06f, 0.15f, 0.95f)));
    auto *row = new QHBoxLayout(bottom_panel_);
    // The frame takes 10 px a side: the controls need the other 64 and their 1 px more.
    row->setContentsMargins(20, 6, 20, 6);
    row->setSpacing(90);
    row->addStretch(1);
    for (int i = 0; i < 3; ++i) row->addWidget(_make_entry_control(i));
    row->addStretch(1);

    confirm_btn_ = ScreenUtil::confirm_button(tr("确认部署"), this);
    confirm_btn_->setMinimumSize(160, 32);
    connect(confirm_btn_, &StyledButton::clicked, this, &CoupPlacementScreen::_on_confirm);

    _update_remaining_label();
    _update_confirm_style();
    _update_buttons();
    _layout();
}

QWidget *CoupPlacementScreen::_make_entry_control(int index)
{
    auto *box = new QWidget(bottom_panel_);
    auto *col = new QVBoxLayout(box);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(6);
    col->addWidget(ScreenUtil::label(MapData::entry_name(index), box, SAND, 18, true));
    auto *line = new QHBoxLayout;
    line->setSpacing(10);
    auto *minus = new StyledButton(QStringLiteral("-"), box);
    auto *plus = new StyledButton(QStringLiteral("+"), box);
    for (auto *b : {minus, plus}) b->setMinimumSize(40, 32);
    minus->setObjectName(QStringLiteral("Minus_%1").arg(index));
    plus->setObjectName(QStringLiteral("Plus_%1").arg(index));
    // Heard with the place they change: the name is a separate label on screen.
    const QString place = MapData::entry_name(index);
    minus->setAccessibleName(tr("%1 减少一个单位").arg(place));
    plus->setAccessibleName(tr("%1 增加一个单位").arg(place));
    auto *count = ScreenUtil::label(QStringLiteral("0"), box, COUNT_COLOR, 22, true);
    count->setObjectName(QStringLiteral("Count_%1").arg(index));
    count->setMinimumWidth(36);
    count->setAccessibleName(tr("%1 0 个单位").arg(place));
    line->addWidget(minus);
    line->addWidget(count);
    line->addWidget(plus);
    col->addLayout(line);
    connect(minus, &StyledButton::clicked, this, [this, index] { _adjust_units(index, -1); });
    connect(plus, &StyledButton::clicked, this, [this, index] { _adjust_units(index, +1); });
    // The keyboard starts on the first entry point's +, its ring in sight.
    if (index == 0) ScreenUtil::set_entry_focus(this, plus);
    minus_buttons_[size_t(index)] = minus;
    plus_buttons_[size_t(index)] = plus;
    entry_labels_[size_t(index)] = count;
    return box;
}

void CoupPlacementScreen::_adjust_units(int index, int delta)
{
    // The click cue has already played on the press, even when nothing changes.
    const int next = placed_[size_t(index)] + delta;
    // Each change, and each press that changes nothing, is said: the count
    // is a label of its own, which a reader does not hear change.
    if (next < 0) return say(tr("%1 已没有单位").arg(MapData::entry_name(index)));
    if (delta > 0 && remaining_ == 0) return say(tr("没有剩余单位了"));
    placed_[size_t(index)] = next;
    remaining_ = total_units_ - placed_[0] - placed_[1] - placed_[2];
    entry_labels_[size_t(index)]->setText(QString::number(next));
    entry_labels_[size_t(index)]->setAccessibleName(
        tr("%1 %n 个单位", nullptr, next).arg(MapData::entry_name(index)));
    _update_remaining_label();
    _update_confirm_style();
    _update_buttons();
    preview_->set_counts(placed_);
    say(tr("%1 %n 个单位，剩余 %2", nullptr, next).arg(MapData::entry_name(index)).arg(remaining_));
}

void CoupPlacementScreen::say(const QString &text)
{
    Announcer::of(window())->say(text);
}

void CoupPlacementScreen::_update_remaining_label()
{
    remaining_label_->setText(tr("剩余单位: %1 / %2").arg(remaining_).arg(total_units_));
}

void CoupPlacementScreen::_update_buttons()
{
    // A button that can change nothing is greyed and says why. The keyboard
    // on it moves on first, to where the next step is: from the last "+" to
    // 确认部署, from a "-" that took the last unit to its "+".
    QWidget *focus = QApplication::focusWidget();
    for (int i = 0; i < 3; ++i) {
        StyledButton *minus = minus_buttons_[size_t(i)];
        StyledButton *plus = plus_buttons_[size_t(i)];
        const bool can_take = placed_[size_t(i)] > 0;
        const bool can_add = remaining_ > 0;
        if (!can_take && focus == minus) plus->setFocus(Qt::TabFocusReason);
        if (!can_add && focus == plus) confirm_btn_->setFocus(Qt::TabFocusReason);
        minus->setEnabled(can_take);
        plus->setEnabled(can_add);
        minus->setToolTip(can_take ? QString() : tr("%1 已没有单位").arg(MapData::entry_name(i)));
        plus->setToolTip(can_add ? QString() : tr("没有剩余单位了"));
    }
}

void CoupPlacementScreen::_update_confirm_style() { ScreenUtil::set_confirm_enabled(confirm_btn_, remaining_ == 0); }

void CoupPlacementScreen::_on_confirm()
{
    if (remaining_ != 0) return;
    auto &settings = GameSettings::instance();
    const auto &entries = MapData::COUP_ENTRY_POINTS;
    settings.coup_placement = {{entries[0], placed_[0]}, {entries[1], placed_[1]}, {entries[2], placed_[2]}};
    Log::info(QStringLiteral("部署"), QStringLiteral("政变方部署完成: %1=%2, %3=%4, %5=%6")
                                          .arg(MapData::entry_name(0))
                                          .arg(placed_[0])
                                          .arg(MapData::entry_name(1))
                                          .arg(placed_[1])
                                          .arg(MapData::entry_name(2))
                                          .arg(placed_[2]));
    host_.switch_to(ScreenId::Match);
}

void CoupPlacementScreen::resizeEvent(QResizeEvent *) { _layout(); }

void CoupPlacementScreen::_layout()
{
    const int w = width(), h = height();
    // The bar holds its title's glyphs inside the frame's 10 px a side, larger text too.
    const int top_h = std::max(UiScale::px(this, TOP_BAR_H), title_label_->font().pixelSize() + 20);
    // Larger text: the entry points' names and buttons ask for more.
    const int bottom_h = UiScale::text_factor_of(this) > 1.0
                             ? std::max(UiScale::px(this, BOTTOM_H), bottom_panel_->sizeHint().height())
                             : UiScale::px(this, BOTTOM_H);
    // The map area takes everything above the bottom panel; its preview box
    // is 1280 x 620 (at the interface scale) centred in it, and shrinks in a
    // smaller area.
    preview_->setGeometry(0, 0, w, h - bottom_h);
    top_bar_->setGeometry(0, 0, w, top_h);
    bottom_panel_->setGeometry(0, h - bottom_h, w, bottom_h);
    // Where the map must shrink, a narrower button leaves the names at the
    // map's lower edge clear of it.
    const bool short_area = h - bottom_h < UiScale::px(this, CoupMapPreview::BOX_H) ||
                            w < UiScale::px(this, CoupMapPreview::BOX_W);
    const QSize least = short_area ? QSize(160, 36) : QSize(200, 40);
    const QSize cs =
        confirm_btn_->sizeHint().expandedTo(QSize(UiScale::px(this, least.width()), UiScale::px(this, least.height())));
    const int gap = UiScale::px(this, 10);
    confirm_btn_->setGeometry((w - cs.width()) / 2, h - bottom_h - cs.height() - gap, cs.width(), cs.height());
    preview_->set_covers(top_h, cs, gap);
    confirm_btn_->raise();
}
