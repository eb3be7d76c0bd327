#pragma once

#include <QAbstractButton>
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <vector>

#include "ui/overlay_layer.h"
#include "ui/styled_button.h"
#include "ui/wording.h"

class QFrame;
class QLabel;
class QScrollArea;
class QVBoxLayout;

// Pieces of the title screen's panels.
namespace TitlePanels {
// The gold rule under a heading.
QFrame *rule(QWidget *parent);
// A transparent vertical scroll area with the gold bar, left to the panel's keys.
QScrollArea *scroll_area(QWidget *parent);
// The arrow, page, Home and End keys scroll `area`; false for any other key.
bool scroll_key(QScrollArea *area, int key);
}

// The title screen's panels: a plain (unframed) panel in the middle of an
// 80 % black layer that keeps the menu from the pointer.
class TitlePanelLayer : public OverlayLayer {
    Q_OBJECT
public:
    QFrame *panel() const { return panel_; }

protected:
    TitlePanelLayer(QWidget *parent, double width_share, double height_share);

    QFrame *panel_ = nullptr;
    QSize panel_base_; // the panel's size at the interface scale 1
};

// A heading, a rule and a scrolling plain text, closed by "关闭" (or Esc and
// Enter); the arrow and page keys scroll the text. Words made anew follow a
// change of language while it is open.
class InfoPanel : public TitlePanelLayer {
    Q_OBJECT
public:
    InfoPanel(QWidget *parent, Wording title_text, Wording content);
    QLabel *content_label() const { return content_; }
    QScrollArea *scroll_area() const { return scroll_; }

protected:
    void on_escape() override { close_overlay(); }
    void on_enter() override { close_overlay(); }
    void keyPressEvent(QKeyEvent *e) override;
    void retell() override;

private:
    Wording title_text_, content_text_;
    QLabel *heading_ = nullptr;
    QLabel *content_ = nullptr;
    QScrollArea *scroll_ = nullptr;
    StyledButton *close_ = nullptr;
};

// The title screen's delete button: the image kept in proportion in a 60 x 30
// box, with the word over it. Silent, unlike the other styled buttons.
class DeleteButton : public StyledButton {
    Q_OBJECT
public:
    explicit DeleteButton(QWidget *parent);
    bool has_image() const { return !image_.isNull(); }

protected:
    void paintEvent(QPaintEvent *) override;
    // The word covers the button at whatever size the interface scale gives it.
    void resizeEvent(QResizeEvent *) override;

private:
    QPixmap image_;
    QLabel *word_ = nullptr;
};

struct SlotRow {
    int slot; // 0: the autosave
    QString label;
    bool file_exists;
    bool usable = false;    // "重新开始"
    bool resumable = false; // "继续"
};

// What a row's buttons do, by slot number.
struct SlotActions {
    std::function<void(int)> load; // the slot button: continue when it can, else restart
    std::function<void(int)> resume;
    std::function<void(int)> restart;
    std::function<void(int)> remove;
};

// The list of save slots, the autosave's first when there is one.
class LoadSlotList : public TitlePanelLayer {
    Q_OBJECT
public:
    LoadSlotList(QWidget *parent, const std::vector<SlotRow> &rows, SlotActions actions);

protected:
    void on_escape() override { close_overlay(); }
};
