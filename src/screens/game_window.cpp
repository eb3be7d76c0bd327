#include "screens/game_window.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "screens/character_select.h"
#include "screens/coup_placement.h"
#include "screens/event_schedule.h"
#include "screens/faction_select.h"
#include "screens/match_screen.h"
#include "screens/title_screen.h"

GameWindow::GameWindow(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Valdmora"));
    resize(1280, 720);
    // The coup deployment preview is laid out for a 1280 x 620 box above a
    // 100 px panel; smaller windows would crop it and crowd the setup screens.
    setMinimumSize(1280, 720);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(10, 10, 24));
    setPalette(pal);
    setAutoFillBackground(true);
}

void GameWindow::switch_to(ScreenId id)
{
    // Deferred: the caller is usually a slot of the screen about to go. A
    // second request before the first is carried out (a double click) is dropped.
    if (switch_pending_) return;
    switch_pending_ = true;
    QTimer::singleShot(0, this, [this, id] {
        switch_pending_ = false;
        enter(id);
    });
}

void GameWindow::quit() { QCoreApplication::quit(); }

void GameWindow::enter(ScreenId id)
{
    // The old screen goes at once, with its overlays and its pending waits,
    // before the next one is built.
    setFocusProxy(nullptr);
    delete screen_.data();
    current_id_ = id;
    screen_ = make_screen(id);
    screen_->setParent(this);
    screen_->setGeometry(rect());
    screen_->show();
    // The screen holds the keyboard whenever nothing in it does (a button
    // that hides hands the focus to the window).
    setFocusProxy(screen_);
    screen_->setFocus();
    emit screen_changed(id);
}

void GameWindow::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    if (screen_) screen_->setGeometry(rect());
}

QWidget *GameWindow::make_screen(ScreenId id)
{
    switch (id) {
    case ScreenId::Title: return new TitleScreen(*this);
    case ScreenId::FactionSelect: return new FactionSelectScreen(*this);
    case ScreenId::CharacterSelect: return new CharacterSelectScreen(*this);
    case ScreenId::EventSchedule: return new EventScheduleScreen(*this);
    case ScreenId::CoupPlacement: return new CoupPlacementScreen(*this);
    case ScreenId::Match: return new MatchScreen(*this);
    }
    // Not reached: every screen is built above.
    auto *w = new QWidget;
    auto *lay = new QVBoxLayout(w);
    auto *label = new QLabel(QStringLiteral("Valdmora"), w);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color:#FFD600; font-size:48px;"));
    lay->addWidget(label);
    return w;
}
