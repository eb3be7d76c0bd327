#include "screens/game_window.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

GameWindow::GameWindow(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Valdmora"));
    resize(1280, 720);
    setMinimumSize(960, 540);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(10, 10, 24));
    setPalette(pal);
    setAutoFillBackground(true);
}

void GameWindow::switch_to(ScreenId id)
{
    // Deferred: the caller is usually a slot of the screen about to go.
    QTimer::singleShot(0, this, [this, id] { enter(id); });
}

void GameWindow::quit() { QCoreApplication::quit(); }

void GameWindow::enter(ScreenId id)
{
    if (screen_) {
        screen_->hide();
        screen_->deleteLater();
    }
    current_id_ = id;
    screen_ = make_screen(id);
    screen_->setParent(this);
    screen_->setGeometry(rect());
    screen_->show();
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
    // Placeholder until the screens land.
    auto *w = new QWidget;
    auto *lay = new QVBoxLayout(w);
    auto *label = new QLabel(QStringLiteral("Valdmora"), w);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color:#FFD600; font-size:48px;"));
    lay->addWidget(label);
    Q_UNUSED(id);
    return w;
}
