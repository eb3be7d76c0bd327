#pragma once

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "ui/overlay_layer.h"
#include "ui/styled_button.h"

// The texts of a widget's labels, in the order they were made (top to bottom).
inline QStringList label_texts(const QWidget *w)
{
    QStringList texts;
    for (const QLabel *l : w->findChildren<QLabel *>())
        if (!l->text().isEmpty()) texts << l->text();
    return texts;
}

inline const QLabel *label_with(const QWidget *w, const QString &text)
{
    for (const QLabel *l : w->findChildren<QLabel *>())
        if (l->text() == text) return l;
    return nullptr;
}

inline QColor text_color(const QLabel *l) { return l->palette().color(QPalette::WindowText); }

inline StyledButton *button_with(const QWidget *w, const QString &text)
{
    for (StyledButton *b : w->findChildren<StyledButton *>())
        if (b->text() == text) return b;
    return nullptr;
}

// Closed overlays delete themselves later; this makes it happen now.
inline void flush_deletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// A closed overlay may already be gone when the click ran the event loop.
template <class T>
bool closed_or_gone(const QPointer<T> &o) { return o.isNull() || o->is_closed(); }

// The direct child of `root` that lies on top at `pos`.
inline QWidget *top_child_at(QWidget *root, QPoint pos)
{
    QWidget *w = root->childAt(pos);
    while (w && w->parentWidget() != root) w = w->parentWidget();
    return w;
}
