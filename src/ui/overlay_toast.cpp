#include "ui/overlay_toast.h"

#include <QLabel>

#include "core/pacing.h"

Toast::Toast(QWidget *parent, const QString &text) : OverlayLayer(parent, DRAW_ORDER, DIM)
{
    set_content(make_label(text, 40, QColor::fromRgbF(0.3f, 1.0f, 0.4f), this));
    Pacing::wait(this, LIFETIME, [this] { close_overlay(); });
}
