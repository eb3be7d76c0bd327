#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QWidget>

class QBoxLayout;
class QFrame;
class QLabel;
class StyledButton;

// A layer over the whole of its parent (it follows the parent's resizes),
// dimmed with black at `dim_opacity`, taking every pointer event so nothing
// beneath can be reached. Sibling layers stack by draw order: a higher order
// covers a lower one whatever the order they were made in; equal orders stack
// newest on top. A layer shows itself when made.
//
// The top layer holds the keyboard: it takes the focus when it opens, Tab and
// the arrows cycle through its own buttons only, Esc and Enter go to
// on_escape / on_enter, and closing it gives the focus back to the layer now
// on top or to what held it before.
//
// A change of language reaches every open layer through retell(): each says
// its words again from what it shows, in the language now in effect.
//
// A press belongs to one widget: the rest of the gesture that closed a layer
// (its release, and the second click of a double click) reaches nothing, so
// a double click on "关闭" cannot also press what lay beneath it.
class OverlayLayer : public QWidget {
    Q_OBJECT
public:
    OverlayLayer(QWidget *parent, int draw_order, double dim_opacity);

    int draw_order() const { return draw_order_; }
    double dim_opacity() const { return dim_opacity_; }
    bool is_closed() const { return closed_; }

    // Hides the layer at once and deletes it later, so it is safe from the
    // layer's own handlers. Emits closed() once; further calls do nothing.
    // Owners should close overlays this way rather than delete them.
    void close_overlay();

    // The open layers on `parent`, bottom to top.
    static QList<OverlayLayer *> stack_of(const QWidget *parent);
    static OverlayLayer *top_of(const QWidget *parent);

    // Whether `w` lies on an open layer (pointer input there is the layer's).
    static bool is_on_open_layer(const QWidget *w);

    // Where the focus goes when the widget holding it goes away: the open
    // layer around `w`, else its window (whose focus proxy is the screen).
    static QWidget *focus_home(const QWidget *w);
    // From now on, the control the keyboard last stood on in each window is
    // remembered, for the layers to hand the focus back to (the first layer
    // starts it too).
    static void remember_focus();

signals:
    void closed();

protected:
    // Puts `content` in the middle of the layer.
    void set_content(QWidget *content);
    // A press that reached the layer, from anywhere on it not taken by a
    // control (labels and panels pass presses through).
    virtual void on_press(Qt::MouseButton) {}
    // Esc and Enter while the layer is on top (a focused button takes its
    // Enter itself). Nothing by default.
    virtual void on_escape() {}
    virtual void on_enter() {}
    // Says the layer's words again after a change of language (the layer is
    // open). Nothing by default: a layer of fixed words, or one soon gone.
    virtual void retell() {}

    static QLabel *make_label(const QString &text, int pixel_size, const QColor &color, QWidget *parent);
    // The popup's "继续": its default button, which closes it. Enter, keypad
    // Enter and Space on the popup close it too.
    StyledButton *add_continue_button(QBoxLayout *layout, QWidget *parent);
    static QFrame *make_separator(QWidget *parent);

    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool focusNextPrevChild(bool next) override;

private:
    QPointer<StyledButton> continue_button_;
    static void restack(QWidget *parent);
    QList<QWidget *> focus_stops() const;
    void hand_back_focus();

    int draw_order_;
    double dim_opacity_;
    quint64 seq_;
    bool closed_ = false;
    QPointer<QWidget> return_focus_;
};
