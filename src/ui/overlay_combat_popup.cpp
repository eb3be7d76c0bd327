/*
 * Shows the outcome of one fight as an overlay panel: dice, strengths, shift, result and effect,
 * all taken from a finished CombatReport. Nothing is worked out again here; the static helpers
 * only turn the report's values into words and colours. The constructor builds empty labels in
 * reading order, then retell() fills them from report_, so the texts can be written again without
 * rebuilding the panel. A left press closes it.
 */
#include "ui/overlay_combat_popup.h"

#include <QLabel>
#include <QVBoxLayout>

#include "match/match_texts.h"
#include "ui/framed_panel.h"

namespace {
const QColor TITLE = QColor::fromRgbF(0.95f, 0.95f, 1.0f);
}

// The thresholds are wording only: the tier arrives already decided, so changing a number here
// changes no outcome.
QString CombatPopup::tier_popup_name(Tier tier)
{
    switch (tier) {
    case Tier::A: return tr("A档(≥2.0)");
    case Tier::B: return tr("B档(≥1.5)");
    case Tier::C: return tr("C档(≥1.0)");
    case Tier::D: return tr("D档(<1.0)");
    }
    return QString();
}

QColor CombatPopup::result_color(CombatResult result)
{
    switch (result) {
    case CombatResult::TOTAL_VICTORY: return QColor::fromRgbF(0.3f, 1.0f, 0.4f);
    case CombatResult::MAJOR_VICTORY: return QColor::fromRgbF(0.5f, 0.8f, 1.0f);
    case CombatResult::MINOR_VICTORY: return QColor::fromRgbF(1.0f, 0.9f, 0.3f);
    case CombatResult::STALEMATE: return QColor::fromRgbF(0.8f, 0.5f, 0.3f);
    case CombatResult::DEFEAT: return QColor::fromRgbF(1.0f, 0.3f, 0.3f);
    case CombatResult::OCCUPY:
    case CombatResult::FORBIDDEN: break; // never fought, never shown here
    }
    return QColor(Qt::white);
}

// A negative units_in means the number entering is not settled, so the line says the attacker
// chooses; 0 or more is printed as a count. Only a total victory reads it. Results that are not
// fought give an empty string.
QString CombatPopup::effect_line(CombatResult result, int units_in)
{
    switch (result) {
    case CombatResult::TOTAL_VICTORY:
        if (units_in >= 0) return tr("攻方无损失 | 守方全歼 | %n个单位进入", nullptr, units_in);
        return tr("攻方无损失 | 守方全歼 | 攻方选单位进入");
    case CombatResult::MAJOR_VICTORY: return tr("攻方无损失 | 守方撤退 | 1个单位进入");
    case CombatResult::MINOR_VICTORY: return tr("攻方损失1 | 守方撤退");
    case CombatResult::STALEMATE: return tr("攻方损失1 | 守方损失1");
    case CombatResult::DEFEAT: return tr("攻方损失1 | 守方无损失");
    case CombatResult::OCCUPY:
    case CombatResult::FORBIDDEN: break;
    }
    return QString();
}

QString CombatPopup::dice_line(const CombatReport &r)
{
    // number() writes a minus sign itself, so only the plus is added: 2 reads +2, 0 reads +0 and
    // -1 stays -1.
    const QString signed_diff = (r.diff >= 0 ? QStringLiteral("+") : QString()) + QString::number(r.diff);
    return tr("🎲 攻方: %1   🎲 守方: %2   差值: %3").arg(r.atk_dice).arg(r.def_dice).arg(signed_diff);
}

CombatPopup::CombatPopup(QWidget *parent, const CombatReport &r) : OverlayLayer(parent, DRAW_ORDER, DIM), report_(r)
{
    auto *panel = new FramedPanel(this, UITheme::border_style());
    panel->setMinimumSize(420, 320);
    auto *v = new QVBoxLayout(panel);
    v->setContentsMargins(28, 20, 28, 20);
    v->setSpacing(10);
    const QColor text = QColor::fromRgbF(0.9f, 0.9f, 0.95f);
    heading_ = make_label(QString(), 26, QColor::fromRgbF(1, 0.84f, 0), panel);
    v->addWidget(heading_);
    // A negative from means the report names no places, so the line is left out and retell() has
    // to test sides_ before using it.
    if (r.sides.from >= 0) {
        sides_ = make_label(QString(), 20, TITLE, panel);
        v->addWidget(sides_);
    }
    v->addWidget(make_separator(panel));
    dice_ = make_label(QString(), 18, text, panel);
    strengths_ = make_label(QString(), 18, text, panel);
    shift_ = make_label(QString(), 16, QColor::fromRgbF(0.75f, 0.75f, 0.8f), panel);
    v->addWidget(dice_);
    v->addWidget(strengths_);
    v->addWidget(shift_);
    v->addWidget(make_separator(panel));
    // The colour is set once here, as retell() rewrites texts alone.
    result_ = make_label(QString(), 40, result_color(r.result), panel);
    effect_ = make_label(QString(), 18, text, panel);
    v->addWidget(result_);
    v->addWidget(effect_);
    v->addSpacing(6);
    hint_ = make_label(QString(), 15, QColor::fromRgbF(0.6f, 0.6f, 0.7f), panel);
    v->addWidget(hint_);
    add_continue_button(v, panel);
    // Must come after every label is made, since retell() uses all but sides_ without a null
    // check.
    retell();
    // Solid: after a total victory it lies over the unit choice, whose texts
    // would otherwise show through.
    panel->set_solid(true);
    set_content(panel);
}

void CombatPopup::retell()
{
    const CombatReport &r = report_;
    UITheme::set_spaced_text(heading_, tr("战斗结算"), 1);
    if (sides_) sides_->setText(MatchTexts::combat_sides(r.sides));
    dice_->setText(dice_line(r));
    strengths_->setText(tr("攻方 %1 vs 守方 %2  →  %3").arg(r.atk_u).arg(r.def_u).arg(tier_popup_name(r.tier)));
    shift_->setText(tr("骰子偏移: %1 (有利→0 / 中性→1 / 不利→2)").arg(r.shift));
    result_->setText(MatchTexts::result_name(r.result));
    effect_->setText(effect_line(r.result, r.units_in));
    hint_->setText(tr("点击任意处，或按回车、空格继续"));
}

// Other mouse buttons leave the popup open.
void CombatPopup::on_press(Qt::MouseButton button)
{
    if (button == Qt::LeftButton) close_overlay();
}
