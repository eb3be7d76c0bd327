#include "screens/faction_select.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "core/game_settings.h"
#include "screens/screen_host.h"
#include "screens/screen_util.h"
#include "ui/framed_panel.h"
#include "ui/styled_button.h"

namespace {
struct FactionCard {
    const char *token;
    const char *name;
    const char *description;
};
FactionCard card_data(Faction f)
{
    if (f == Faction::COUP) return {"sprites/token_coup.png", "政变方", "夺取权力，颠覆秩序"};
    return {"sprites/token_government.png", "政府方", "守住政权，挫败政变"};
}
}

FactionSelectScreen::FactionSelectScreen(ScreenHost &host, QWidget *parent) : QWidget(parent), host_(host)
{
    // Dimmed once here rather than on every paint.
    const QPixmap bg = ScreenUtil::load_image(QStringLiteral("ui/title_bg.png"));
    if (!bg.isNull()) background_ = QPixmap::fromImage(UITheme::tint_image(bg.toImage(), 0.4, 0.4, 0.5, 1.0));
    _build_ui();
}

QColor FactionSelectScreen::faction_color(Faction f)
{
    return f == Faction::COUP ? QColor::fromRgbF(0.85f, 0.2f, 0.2f) : QColor::fromRgbF(0.2f, 0.4f, 0.9f);
}

void FactionSelectScreen::_build_ui()
{
    auto *outer = new QVBoxLayout(this);
    outer->addStretch(1);
    auto *title = ScreenUtil::label(QStringLiteral("选择你的阵营"), this, QColor(255, 255, 255), 40, true);
    outer->addWidget(title);
    outer->addSpacing(30);

    auto *row = new QHBoxLayout;
    row->setSpacing(48);
    row->addStretch(1);
    row->addWidget(_make_card(Faction::GOVERNMENT));
    row->addWidget(_make_card(Faction::COUP));
    row->addStretch(1);
    outer->addLayout(row);
    outer->addSpacing(30);

    outer->addWidget(ScreenUtil::label(QStringLiteral("选择阵营后将进入角色选择"), this, QColor(170, 170, 190), 18));
    outer->addStretch(1);
}

QWidget *FactionSelectScreen::_make_card(Faction f)
{
    const FactionCard data = card_data(f);
    const QColor color = faction_color(f);
    QColor tint = QColor::fromRgbF(color.redF() * 0.15f, color.greenF() * 0.15f, color.blueF() * 0.15f, 0.9f);
    auto *card = new FramedPanel(this, UITheme::border_style(tint));
    card->setObjectName(QStringLiteral("FactionCard_%1").arg(faction_value(f)));
    card->setMinimumSize(300, 320);

    auto *col = new QVBoxLayout(card);
    col->setContentsMargins(24, 24, 24, 20);
    col->setSpacing(14);

    auto *token = new QLabel(card);
    token->setObjectName(QStringLiteral("Token"));
    token->setFixedSize(96, 96);
    token->setAlignment(Qt::AlignCenter);
    const QPixmap pm = ScreenUtil::load_image(QString::fromLatin1(data.token));
    if (!pm.isNull()) {
        // The full image, scaled by the label to whatever size the interface scale gives it.
        token->setPixmap(pm);
        token->setScaledContents(true);
        token->setStyleSheet(QStringLiteral("background:transparent;"));
    } else {
        // No token image: a square in the faction colour stands in for it.
        token->setStyleSheet(QStringLiteral("background:%1;").arg(ScreenUtil::css(color)));
    }
    col->addWidget(token, 0, Qt::AlignHCenter);

    col->addWidget(ScreenUtil::label(QString::fromUtf8(data.name), card, color, 30, true));
    auto *desc = ScreenUtil::label(QString::fromUtf8(data.description), card, QColor(220, 220, 230), 18);
    desc->setWordWrap(true);
    col->addWidget(desc);
    col->addStretch(1);

    auto *btn = new StyledButton(QStringLiteral("选择"), card, true);
    btn->setMinimumSize(160, 44);
    connect(btn, &StyledButton::clicked, this, [this, f] { _on_select(f); });
    col->addWidget(btn, 0, Qt::AlignHCenter);
    return card;
}

void FactionSelectScreen::_on_select(Faction f)
{
    // The click cue has already played on the press.
    GameSettings::instance().player_faction = f;
    host_.switch_to(ScreenId::CharacterSelect);
}

void FactionSelectScreen::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(12, 12, 22));
    if (!background_.isNull()) {
        // Cover the window, keep the aspect ratio, crop the overflow.
        const QSize scaled = background_.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
        const QRect target(QPoint((width() - scaled.width()) / 2, (height() - scaled.height()) / 2), scaled);
        p.drawPixmap(target, background_);
    }
    p.fillRect(rect(), QColor(0, 0, 0, 128));
}
