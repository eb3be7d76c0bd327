#pragma once

#include <QObject>
#include <QString>

class MatchView;

// The HUD's message line as the match uses it for passing news (the
// computer's intent, the reveal, 已取消): each goes after LIFE seconds,
// unless another message has taken its place by then. The player's own
// prompts and results stay until the player acts (the presenter keeps those).
class MessageLine {
public:
    static constexpr double LIFE = 2.5;

    // `context` is what waits: a discarded match abandons its hides.
    MessageLine(MatchView &view, QObject *context) : view_(view), context_(context) {}

    void pass(const QString &text);

private:
    MatchView &view_;
    QObject *context_;
};
