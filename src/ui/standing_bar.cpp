/*
 * Shows both sides' winning chances as one split bar with a percentage at each end.
 * set_coup_chance() turns the coup's thousandths into the government's whole percent and keeps
 * only that, as the progress bar's value; the spoken description and paintEvent() take the coup's
 * share as 100 minus it, so the two shares add up to 100. The size hints measure the same text
 * line, gap and bar that paintEvent() draws.
 */
#include "ui/standing_bar.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>

#include "ui/ui_theme.h"

namespace {
constexpr int BAR_HEIGHT = 6;
constexpr int GAP = 3;
}

StandingBar::StandingBar(QWidget *parent) : QProgressBar(parent)
{
    setObjectName(QStringLiteral("StandingBar"));
    setRange(0, 100);
    setValue(50);
    setTextVisible(false);
    setFocusPolicy(Qt::NoFocus);
    QFont f = font();
    f.setPixelSize(15);
    setFont(f);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    retranslate();
}

void StandingBar::set_coup_chance(int thousandths)
{
    const int coup = std::clamp(thousandths, 0, 1000);
    // Adding 5 rounds to the nearest percent: 374 gives 37 and a value of 63, 375 gives 38 and 62.
    // The clamp matters because QProgressBar ignores a value outside its range and would keep the
    // old one.
    setValue(100 - (coup + 5) / 10);
    // The description holds the numbers, so it is set again after the value.
    retranslate();
    update();
}

QString StandingBar::text() const
{
    return tr("政府方 %1%，政变方 %2%").arg(value()).arg(100 - value());
}

void StandingBar::retranslate()
{
    setAccessibleName(tr("局势（政府方胜率）"));
    setAccessibleDescription(text());
    setToolTip(tr("专家估计的双方胜率，每次行动后更新"));
}

void StandingBar::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange) retranslate();
    QProgressBar::changeEvent(e);
}

QSize StandingBar::sizeHint() const
{
    const QFontMetrics fm(font());
    return {fm.horizontalAdvance(tr("局势")) * 4, fm.height() + GAP + BAR_HEIGHT};
}

QSize StandingBar::minimumSizeHint() const
{
    const QFontMetrics fm(font());
    return {fm.horizontalAdvance(QStringLiteral("100% 100%")), fm.height() + GAP + BAR_HEIGHT};
}

void StandingBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics fm(font());
    const QRect r = rect();
    const int gov = value();
    // Each side's share over its end of the bar, the heading between them.
    p.setFont(font());
    p.setPen(UITheme::side_colors(Faction::GOVERNMENT).text);
    p.drawText(QRect(r.left(), r.top(), r.width(), fm.height()), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("%1%").arg(gov));
    p.setPen(UITheme::side_colors(Faction::COUP).text);
    p.drawText(QRect(r.left(), r.top(), r.width(), fm.height()), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("%1%").arg(100 - gov));
    p.setPen(UITheme::text_gold);
    p.drawText(QRect(r.left(), r.top(), r.width(), fm.height()), Qt::AlignCenter, tr("局势"));

    const QRectF bar(r.left(), r.top() + fm.height() + GAP, r.width(), BAR_HEIGHT);
    // With 63 on a bar 200 px wide the colours meet 126 px from its left end.
    const double split = bar.left() + bar.width() * gov / 100.0;
    p.setPen(Qt::NoPen);
    p.setBrush(UITheme::side_colors(Faction::GOVERNMENT).base);
    p.drawRect(QRectF(bar.left(), bar.top(), split - bar.left(), bar.height()));
    p.setBrush(UITheme::side_colors(Faction::COUP).base);
    p.drawRect(QRectF(split, bar.top(), bar.right() - split, bar.height()));
}
