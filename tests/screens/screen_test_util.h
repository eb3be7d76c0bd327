#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QLabel>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "core/match_state.h"
#include "screens/screen_host.h"

// Records what a screen asks of its window.
struct FakeHost : ScreenHost {
    std::vector<ScreenId> switches;
    int quits = 0;
    std::optional<MatchState> resumed; // the match the last switch continues; none: a new match
    void switch_to(ScreenId id) override
    {
        switches.push_back(id);
        resumed.reset();
    }
    void resume_match(const MatchState &saved) override
    {
        switches.push_back(ScreenId::Match);
        resumed = saved;
    }
    void quit() override { ++quits; }
};

// The visible buttons under `root` whose text is `text`.
inline QList<QAbstractButton *> buttons_with_text(QWidget *root, const QString &text)
{
    QList<QAbstractButton *> out;
    for (auto *b : root->findChildren<QAbstractButton *>())
        if (b->text() == text && b->isVisibleTo(root)) out << b;
    return out;
}

template <class W>
QList<W *> left_to_right(QWidget *root, QList<W *> list)
{
    std::sort(list.begin(), list.end(),
              [root](W *a, W *b) { return a->mapTo(root, QPoint()).x() < b->mapTo(root, QPoint()).x(); });
    return list;
}

inline QAbstractButton *button(QWidget *root, const QString &text)
{
    const auto all = buttons_with_text(root, text);
    return all.size() == 1 ? all.first() : nullptr;
}

inline bool shows_text(QWidget *root, const QString &text)
{
    for (auto *l : root->findChildren<QLabel *>())
        if (l->text() == text && l->isVisibleTo(root)) return true;
    return false;
}

inline void left_click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

// One pointer event as the window delivers it: to the topmost widget under
// `at` at that moment, 80 ms after the one before.
inline void send_mouse(QWidget *root, QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    QWidget *w = root->childAt(at);
    if (!w) w = root;
    QMouseEvent me(type, QPointF(w->mapFrom(root, at)), QPointF(root->mapToGlobal(at)), Qt::LeftButton, held, {},
                   QPointingDevice::primaryPointingDevice());
    QTest::lastMouseTimestamp += 80;
    me.setTimestamp(ulong(QTest::lastMouseTimestamp));
    QApplication::sendEvent(w, &me);
}

// A double click as the platform sends it: press, release, press, double
// click, release, all within the double-click time.
inline void double_click_at(QWidget *root, QPoint at)
{
    send_mouse(root, QEvent::MouseButtonPress, at, Qt::LeftButton);
    send_mouse(root, QEvent::MouseButtonRelease, at, Qt::NoButton);
    send_mouse(root, QEvent::MouseButtonPress, at, Qt::LeftButton);
    send_mouse(root, QEvent::MouseButtonDblClick, at, Qt::LeftButton);
    send_mouse(root, QEvent::MouseButtonRelease, at, Qt::NoButton);
    QTest::lastMouseTimestamp += 1000; // what follows is a new gesture
}

// Every info line logged while it lives, in order.
class LogCapture {
public:
    LogCapture()
    {
        s_lines = &lines;
        previous_ = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture()
    {
        qInstallMessageHandler(previous_);
        s_lines = nullptr;
    }
    QStringList lines;

private:
    static void handle(QtMsgType type, const QMessageLogContext &, const QString &msg)
    {
        if (s_lines && type == QtInfoMsg) s_lines->append(msg);
    }
    static inline QStringList *s_lines = nullptr;
    QtMessageHandler previous_;
};

#include <QTemporaryDir>

#include "core/assets.h"

// Points the asset search at an empty folder, so every image takes its fallback.
struct NoAssets {
    QTemporaryDir dir;
    NoAssets() { Assets::set_root(dir.path()); }
    ~NoAssets() { Assets::set_root(QString()); }
};
