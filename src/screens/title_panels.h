#pragma once

#include <QAbstractButton>
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <vector>

class QFrame;
class QLabel;
class QVBoxLayout;
class StyledButton;

// Covers its parent in black at 80 % and swallows every pointer press, so the
// menu below cannot be used while a panel is open.
class DimLayer : public QWidget {
    Q_OBJECT
public:
    explicit DimLayer(QWidget *parent);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;

    // The plain (unframed) panel in the middle, sized from the parent now.
    QFrame *make_panel(double width_share, double height_share);
    void centre_panel();

    QFrame *panel_ = nullptr;
};

// A heading, a rule and a scrolling plain text, closed only by "关闭".
class InfoPanel : public DimLayer {
    Q_OBJECT
public:
    InfoPanel(QWidget *parent, const QString &title_text, const QString &content);
    QLabel *content_label() const { return content_; }
    QFrame *panel() const { return panel_; }

private:
    QLabel *content_ = nullptr;
};

// The title screen's delete button: the image kept in proportion in a 60 x 30
// box, with the word over it. Silent, unlike the styled buttons.
class DeleteButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit DeleteButton(QWidget *parent);
    bool has_image() const { return !image_.isNull(); }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QPixmap image_;
};

struct SlotRow {
    int slot;
    QString label;
    bool file_exists;
};

// The list of save slots.
class LoadSlotList : public DimLayer {
    Q_OBJECT
public:
    LoadSlotList(QWidget *parent, const std::vector<SlotRow> &rows, std::function<void(int)> on_load,
                 std::function<void(int)> on_delete);
    QFrame *panel() const { return panel_; }
};
