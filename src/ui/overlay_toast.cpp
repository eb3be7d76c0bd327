/*
 * Shows a message that either closes itself after a delay or, when held, adds a hint line and
 * waits for input.
 */
#include "ui/overlay_toast.h"

#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "core/pacing.h"

Toast::Toast(QWidget *parent, const QString &text, bool held) : OverlayLayer(parent, DRAW_ORDER, DIM), held_(held)
{
    auto *column = new QWidget(this);
    auto *v = new QVBoxLayout(column);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(12);
    v->addWidget(make_label(text, 40, held ? HELD_COLOR : PASSING_COLOR, column));
    if (held) {
        hint_ = make_label(QString(), 18, QColor::fromRgbF(0.8f, 0.8f, 0.85f), column);
        v->addWidget(hint_);
    }
    retell();
    set_content(column);
    // A held toast gets no timer, so only input to it closes it from here.
    if (!held) Pacing::wait_unpaced(this, READ_TIME, [this] { close_overlay(); });
}

void Toast::retell()
{
    // hint_ stays null in a passing toast. The message is fixed text and is not worded again.
    if (hint_) hint_->setText(tr("点击任意处，或按回车、空格继续"));
}

void Toast::keyPressEvent(QKeyEvent *e)
{
    // Space as well, as on the popups; a key held since before it opened does nothing.
    if (e->key() == Qt::Key_Space && !e->isAutoRepeat()) {
        close_overlay();
        return;
    }
    OverlayLayer::keyPressEvent(e);
}
