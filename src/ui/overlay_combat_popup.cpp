#include "ui/overlay_combat_popup.h"

#include <QLabel>
#include <QVBoxLayout>

#include "match/match_texts.h"
#include "ui/framed_panel.h"

namespace {
const QColor TITLE = QColor::fromRgbF(0.95f, 0.95f, 1.0f);
}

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
    const QString signed_diff = (r.diff >= 0 ? QStringLiteral("+") : QString()) + QString::number(r.diff);
    return tr("🎲 攻方: %1   🎲 守方: %2   差值: %3").arg(r.atk_dice).arg(r.def_dice).arg(signed_diff);
}

CombatPopup::CombatPopup(QWidget *parent, const CombatReport &r) : OverlayLayer(parent, DRAW_ORDER, DIM)
{
    auto *panel = new FramedPanel(this, UITheme::border_style());
    panel->setMinimumSize(420, 320);
    auto *v = new QVBoxLayout(panel);
    v->setContentsMargins(28, 20, 28, 20);
    v->setSpacing(10);
    const QColor text = QColor::fromRgbF(0.9f, 0.9f, 0.95f);
    auto *heading = make_label(QString(), 26, QColor::fromRgbF(1, 0.84f, 0), panel);
    UITheme::set_spaced_text(heading, tr("战斗结算"), 1);
    v->addWidget(heading);
    if (!r.sides.isEmpty()) v->addWidget(make_label(r.sides, 20, TITLE, panel));
    v->addWidget(make_separator(panel));
    v->addWidget(make_label(dice_line(r), 18, text, panel));
    v->addWidget(make_label(tr("攻方 %1 vs 守方 %2  →  %3")
                                .arg(r.atk_u)
                                .arg(r.def_u)
                                .arg(tier_popup_name(r.tier)),
                            18, text, panel));
    v->addWidget(make_label(tr("骰子偏移: %1 (有利→0 / 中性→1 / 不利→2)").arg(r.shift), 16,
                            QColor::fromRgbF(0.75f, 0.75f, 0.8f), panel));
    v->addWidget(make_separator(panel));
    v->addWidget(make_label(MatchTexts::result_name(r.result), 40, result_color(r.result), panel));
    v->addWidget(make_label(effect_line(r.result, r.units_in), 18, text, panel));
    v->addSpacing(6);
    v->addWidget(make_label(tr("点击任意处继续"), 15, QColor::fromRgbF(0.6f, 0.6f, 0.7f), panel));
    add_continue_button(v, panel);
    // Solid: after a total victory it lies over the unit choice, whose texts
    // would otherwise show through.
    panel->set_solid(true);
    set_content(panel);
}

void CombatPopup::on_press(Qt::MouseButton button)
{
    if (button == Qt::LeftButton) close_overlay();
}
