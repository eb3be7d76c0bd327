#pragma once

#include <QRect>
#include <QLineF>
#include <QWidget>
#include <vector>

#include "ui/framed_panel.h"

class QLabel;
class StyledButton;

// The tutorial's step over the match: its title, its two lines, and
// 知道了 (a step that only asks for reading), 跳过 and 结束教程; once the
// tutorial is over, 关闭 alone. A screen reader hears it as a group named
// after the step, and hears each new step as it comes.
class TutorialPanel : public FramedPanel {
    Q_OBJECT
public:
    static constexpr int WIDTH = 390;

    explicit TutorialPanel(QWidget *parent = nullptr);

    // `reading`: 知道了 shows; `finished`: the closing words and 关闭.
    void show_step(const QString &title, const QString &text, bool reading, bool finished);
    QString title() const;
    QString text() const;
    // The width that keeps every line of the step on one row.
    int natural_width() const;

    StyledButton *acknowledge_button() const { return acknowledge_; }
    StyledButton *skip_button() const { return skip_; }
    StyledButton *end_button() const { return end_; }
    StyledButton *close_button() const { return close_; }

signals:
    void acknowledged();
    void skipped();
    void ended();
    void closed();

private:
    QLabel *title_ = nullptr;
    QLabel *text_ = nullptr;
    StyledButton *acknowledge_ = nullptr;
    StyledButton *skip_ = nullptr;
    StyledButton *end_ = nullptr;
    StyledButton *close_ = nullptr;
};

// The tutorial's pointer: a gold ring round each place or control the step
// points at, and an arrow to the first from the step's panel. It only draws:
// every press goes on to what lies beneath.
class TutorialPointer : public QWidget {
    Q_OBJECT
public:
    explicit TutorialPointer(QWidget *parent = nullptr);

    // Rings in this widget's coordinates; `round`: a place on the map (a
    // circle), else a control (a rounded box). The arrow starts at `from`.
    struct Ring {
        QRect rect;
        bool round = false;
        bool operator==(const Ring &) const = default;
    };
    // `stop_at`, when the first ring lies inside it (a popup's content): the
    // arrow ends at its frame, so it crosses none of the popup's words.
    void point_at(const std::vector<Ring> &rings, QRect from, QRect stop_at = {});
    const std::vector<Ring> &rings() const { return rings_; }
    // The arrow's shaft, from the panel's edge to its head; null when there is none.
    QLineF shaft() const;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    std::vector<Ring> rings_;
    QRect from_;
    QRect stop_at_;
};
