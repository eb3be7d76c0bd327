#include "ui/ui_scale.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QHash>
#include <QLayout>
#include <QSpacerItem>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {
const char *const FACTOR = "ui_scale";
const char *const TEXT_FACTOR = "ui_text_scale";
const char *const SMALLEST = "ui_smallest_layout";

using Values = QList<int>;

int scaled(int v, double f)
{
    // -1 (unset) and the "no maximum" value stay as they are.
    if (v <= 0 || v >= QWIDGETSIZE_MAX) return v;
    return std::max(1, int(std::lround(v * f)));
}

// The values the code set (its "base") are kept beside the values last
// applied. A current value that differs from the applied one was set by the
// code since, and becomes the new base.
Values rescale(QObject *o, const char *key, const Values &current, double f)
{
    const QByteArray base_key = QByteArray("_uis_base_") + key, applied_key = QByteArray("_uis_applied_") + key;
    const QVariant applied = o->property(applied_key.constData());
    Values base = current;
    if (applied.isValid() && applied.value<Values>() == current) base = o->property(base_key.constData()).value<Values>();
    Values out;
    for (int v : base) out << scaled(v, f);
    if (!applied.isValid() || applied.value<Values>() != out) {
        o->setProperty(base_key.constData(), QVariant::fromValue(base));
        o->setProperty(applied_key.constData(), QVariant::fromValue(out));
    }
    return out;
}

// A value set for now is recorded as applied, so the next rescale takes it
// for its own and keeps the base: the value before it, if none was kept yet.
void hold(QObject *o, const char *key, int before, int now)
{
    const QByteArray base_key = QByteArray("_uis_base_") + key, applied_key = QByteArray("_uis_applied_") + key;
    if (!o->property(applied_key.constData()).isValid()) o->setProperty(base_key.constData(), QVariant::fromValue(Values{before}));
    o->setProperty(applied_key.constData(), QVariant::fromValue(Values{now}));
}

// Spacer items are not objects: their base sizes are kept here.
struct SpacerSizes {
    QSize base, applied;
};
QHash<const QSpacerItem *, SpacerSizes> &spacers()
{
    static QHash<const QSpacerItem *, SpacerSizes> h;
    return h;
}

void scale_layout(QLayout *l, double f)
{
    if (!l) return;
    bool changed = false;
    const QMargins m = l->contentsMargins();
    const Values cur_m{m.left(), m.top(), m.right(), m.bottom()};
    const Values new_m = rescale(l, "margins", cur_m, f);
    if (new_m != cur_m) {
        l->setContentsMargins(new_m[0], new_m[1], new_m[2], new_m[3]);
        changed = true;
    }
    if (auto *grid = qobject_cast<QGridLayout *>(l)) {
        const Values cur{grid->horizontalSpacing(), grid->verticalSpacing()};
        const Values now = rescale(l, "spacing", cur, f);
        if (now != cur) {
            grid->setHorizontalSpacing(now[0]);
            grid->setVerticalSpacing(now[1]);
            changed = true;
        }
    } else {
        const Values cur{l->spacing()};
        const Values now = rescale(l, "spacing", cur, f);
        if (now != cur) {
            l->setSpacing(now[0]);
            changed = true;
        }
    }
    for (int i = 0; i < l->count(); ++i) {
        QLayoutItem *item = l->itemAt(i);
        if (QSpacerItem *sp = item->spacerItem()) {
            const QSize cur = sp->sizeHint();
            SpacerSizes &s = spacers()[sp];
            if (!s.applied.isValid() || s.applied != cur) s.base = cur;
            const QSize now(scaled(s.base.width(), f), scaled(s.base.height(), f));
            s.applied = now;
            if (now != cur) {
                const QSizePolicy p = sp->sizePolicy();
                sp->changeSize(now.width(), now.height(), p.horizontalPolicy(), p.verticalPolicy());
                changed = true;
            }
        } else if (QLayout *sub = item->layout()) {
            scale_layout(sub, f);
        }
    }
    if (changed) l->invalidate();
}
}

namespace UiScale {
double factor_for(QSize window, int percent, QSize smallest)
{
    const double fit = std::min(window.width() / double(BASE_WIDTH), window.height() / double(BASE_HEIGHT));
    // The largest factor at which the window still holds the screen's smallest layout.
    const double hold = std::min(window.width() / double(std::max(1, smallest.width())),
                                 window.height() / double(std::max(1, smallest.height())));
    // In steps of 1/20: a drag of the window's edge changes the look in steps, not on every pixel.
    auto step = [](double v) { return std::max(0.5, std::floor(v * 20.0 + 1e-9) / 20.0); };
    if (percent <= 0) return fit >= 1.0 ? step(fit) : std::min(1.0, step(hold));
    return std::min(percent / 100.0, step(hold));
}

void set_smallest_layout(QWidget *screen, QSize smallest) { screen->setProperty(SMALLEST, smallest); }

QSize smallest_layout(const QWidget *screen)
{
    const QVariant v = screen ? screen->property(SMALLEST) : QVariant();
    return v.isValid() ? v.toSize() : QSize(BASE_WIDTH, BASE_HEIGHT);
}

double factor_of(const QWidget *w)
{
    if (!w) return 1.0;
    const QVariant v = w->window()->property(FACTOR);
    return v.isValid() ? v.toDouble() : 1.0;
}

void hold_spacing(QLayout *l, int px)
{
    if (l->spacing() == px) return;
    hold(l, "spacing", l->spacing(), px);
    l->setSpacing(px);
}

int px(const QWidget *w, double v) { return int(std::lround(v * factor_of(w))); }

void set_text_factor(QWidget *window, double factor) { window->setProperty(TEXT_FACTOR, factor); }

double text_factor_of(const QWidget *w)
{
    if (!w) return 1.0;
    const QVariant v = w->window()->property(TEXT_FACTOR);
    return v.isValid() ? v.toDouble() : 1.0;
}

void apply_one(QWidget *w)
{
    if (!w || w->isWindow()) return; // the window's own size is the player's
    const double f = factor_of(w);

    // Only fonts the code sized itself: an inherited size already follows the parent.
    if (w->testAttribute(Qt::WA_SetFont) && w->font().pixelSize() > 0 &&
        (w->font().resolveMask() & QFont::SizeResolved)) {
        const Values cur{w->font().pixelSize()};
        const Values now = rescale(w, "font", cur, f * text_factor_of(w));
        if (now != cur) {
            QFont font = w->font();
            font.setPixelSize(now[0]);
            w->setFont(font);
        }
    }

    {
        const Values cur{w->minimumWidth(), w->minimumHeight(), w->maximumWidth(), w->maximumHeight()};
        const Values now = rescale(w, "size", cur, f);
        if (now != cur) {
            // Growing: the maximum first, so the minimum never passes it; shrinking the other way round.
            if (now[0] > cur[0] || now[1] > cur[1]) {
                w->setMaximumSize(now[2], now[3]);
                w->setMinimumSize(now[0], now[1]);
            } else {
                w->setMinimumSize(now[0], now[1]);
                w->setMaximumSize(now[2], now[3]);
            }
        }
    }
    scale_layout(w->layout(), f);
}

void set_factor(QWidget *window, double factor)
{
    window->setProperty(FACTOR, factor);
    // Parents before children.
    for (QWidget *w : window->findChildren<QWidget *>()) apply_one(w);
}
}
