#include "screens/title_panels.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "screens/screen_util.h"
#include "ui/styled_button.h"
#include "ui/ui_scale.h"

namespace {
const QColor GOLD = QColor::fromRgbF(1, 0.84f, 0);
const QColor BODY = QColor::fromRgbF(0.85f, 0.85f, 0.9f);
using TitlePanels::rule;
}

namespace TitlePanels {
QFrame *rule(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background:rgba(255,214,0,0.35); border:none;"));
    return line;
}

QScrollArea *scroll_area(QWidget *parent)
{
    auto *scroll = new QScrollArea(parent);
    // The panel's keys scroll it; as a Tab stop it would show no mark.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral(
        "QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"
        "QScrollBar:vertical { width: 10px; background: transparent; margin: 0; }"
        "QScrollBar::handle:vertical { background: rgba(255,214,0,110); border-radius: 5px; min-height: 24px; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }"));
    return scroll;
}

bool scroll_key(QScrollArea *area, int key)
{
    QScrollBar *bar = area->verticalScrollBar();
    switch (key) {
    case Qt::Key_Up: bar->triggerAction(QAbstractSlider::SliderSingleStepSub); return true;
    case Qt::Key_Down: bar->triggerAction(QAbstractSlider::SliderSingleStepAdd); return true;
    case Qt::Key_PageUp: bar->triggerAction(QAbstractSlider::SliderPageStepSub); return true;
    case Qt::Key_PageDown: bar->triggerAction(QAbstractSlider::SliderPageStepAdd); return true;
    case Qt::Key_Home: bar->triggerAction(QAbstractSlider::SliderToMinimum); return true;
    case Qt::Key_End: bar->triggerAction(QAbstractSlider::SliderToMaximum); return true;
    default: return false;
    }
}
}

TitlePanelLayer::TitlePanelLayer(QWidget *parent, double width_share, double height_share)
    : OverlayLayer(parent, 10, 0.8)
{
    panel_ = new QFrame(this);
    panel_->setObjectName(QStringLiteral("PlainPanel"));
    panel_->setStyleSheet(QStringLiteral(
        "#PlainPanel { background: rgba(18,18,34,245); border: 1px solid rgba(255,214,0,90); border-radius: 6px; }"));
    // Measured once, when the panel opens.
    const QSize s = parent->size();
    // In the interface's own pixels, which the window's scale multiplies back
    // to the share; so the panel's chrome and its text area stay in step.
    const double k = UiScale::factor_of(parent);
    panel_base_ = QSize(int(s.width() * width_share / k), int(s.height() * height_share / k));
    panel_->setFixedSize(panel_base_);
}

InfoPanel::InfoPanel(QWidget *parent, Wording title_text, Wording content)
    : TitlePanelLayer(parent, 0.6, 0.8), title_text_(std::move(title_text)), content_text_(std::move(content))
{
    QFrame *panel = panel_;
    auto *col = new QVBoxLayout(panel);
    // The scroll area keeps at least the panel's height less 120 px: the
    // heading, the rule, "关闭", the three gaps and these margins share those
    // 120 px. The side margins leave room for the scroll bar beside the
    // text's width (the panel's less 50).
    col->setContentsMargins(16, 6, 16, 6);
    col->setSpacing(10);
    auto *heading = heading_ = ScreenUtil::label(QString(), panel, GOLD, 24, true);
    heading->setObjectName(QStringLiteral("InfoTitle"));
    col->addWidget(heading);
    col->addWidget(rule(panel));

    auto *scroll = TitlePanels::scroll_area(panel);
    scroll_ = scroll;
    scroll->setMinimumHeight(panel_base_.height() - 120);
    content_ = ScreenUtil::label(QString(), nullptr, BODY, 18, false, Qt::AlignLeft | Qt::AlignTop);
    content_->setObjectName(QStringLiteral("InfoContent"));
    content_->setWordWrap(true);
    content_->setFixedWidth(panel_base_.width() - 50);
    scroll->setWidget(content_);
    col->addWidget(scroll, 1);

    auto *close = close_ = new StyledButton(QString(), panel);
    close->setMinimumSize(200, 40);
    connect(close, &StyledButton::clicked, this, &OverlayLayer::close_overlay);
    col->addWidget(close, 0, Qt::AlignHCenter);
    retell();
    // Placed once it is whole, so everything in it shows with it.
    set_content(panel);
}

void InfoPanel::retell()
{
    heading_->setText(title_text_());
    content_->setText(content_text_());
    content_->adjustSize(); // the scroll area keeps its widget at the size it is given
    close_->setText(tr("关闭"));
}

void InfoPanel::keyPressEvent(QKeyEvent *e)
{
    if (!TitlePanels::scroll_key(scroll_, e->key())) TitlePanelLayer::keyPressEvent(e);
}

DeleteButton::DeleteButton(QWidget *parent) : StyledButton(tr("删除"), parent)
{
    set_click_cue(false);
    setFixedSize(60, 30);
    image_ = ScreenUtil::load_image(QStringLiteral("ui/btn_delete.png"));
    auto *word = word_ = ScreenUtil::label(tr("删除"), this, QColor(255, 255, 255), 13);
    word->setGeometry(rect());
    word->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A button's child inherits its button-text role, which would draw the
    // word dark on the red image.
    word->setForegroundRole(QPalette::WindowText);
}

void DeleteButton::resizeEvent(QResizeEvent *e)
{
    StyledButton::resizeEvent(e);
    if (word_) word_->setGeometry(rect());
}

void DeleteButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (image_.isNull()) {
        paint_focus(p);
        return;
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSize s = image_.size().scaled(size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - s.width()) / 2, (height() - s.height()) / 2), s);
    if (isDown()) p.setOpacity(0.75);
    p.drawPixmap(target, image_);
    p.setOpacity(1.0);
    paint_focus(p);
}

LoadSlotList::LoadSlotList(QWidget *parent, const std::vector<SlotRow> &rows, SlotActions actions)
    : TitlePanelLayer(parent, 0.6, 0.7)
{
    QFrame *panel = panel_;
    auto *col = new QVBoxLayout(panel);
    col->setContentsMargins(20, 18, 20, 18);
    col->setSpacing(14);
    col->addWidget(ScreenUtil::label(tr("选择读取存档"), panel, GOLD, 26, true));
    col->addWidget(rule(panel));
    for (const SlotRow &r : rows) {
        auto *line = new QHBoxLayout;
        line->setSpacing(10);
        auto *slot = new StyledButton(r.label, panel);
        slot->setObjectName(QStringLiteral("SlotButton_%1").arg(r.slot));
        slot->set_click_cue(false);
        slot->set_font_size(16);
        slot->setMinimumHeight(44);
        slot->setMinimumWidth(1); // the label may wrap; the row decides the width
        // As high as its label's lines need (it may wrap), no higher.
        slot->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
        slot->set_wraps(true);
        const int n = r.slot;
        connect(slot, &StyledButton::clicked, this, [load = actions.load, n] { load(n); });
        line->addWidget(slot, 1);
        auto add_button = [&](const QString &text, const QString &name, const std::function<void(int)> &run) {
            auto *b = new StyledButton(text, panel);
            b->setObjectName(name.arg(n));
            b->set_click_cue(false);
            b->set_font_size(15);
            b->setMinimumHeight(36);
            connect(b, &StyledButton::clicked, this, [run, n] { run(n); });
            line->addWidget(b, 0, Qt::AlignVCenter);
        };
        // A first-version record holds only the setup: it can only start anew.
        if (r.resumable) add_button(tr("继续"), QStringLiteral("ResumeButton_%1"), actions.resume);
        if (r.usable) add_button(tr("重新开始"), QStringLiteral("RestartButton_%1"), actions.restart);
        if (r.file_exists) {
            auto *del = new DeleteButton(panel);
            del->setObjectName(QStringLiteral("DeleteButton_%1").arg(r.slot));
            connect(del, &DeleteButton::clicked, this, [remove = actions.remove, n] { remove(n); });
            line->addWidget(del, 0, Qt::AlignVCenter);
        }
        col->addLayout(line);
    }
    col->addStretch(1);
    auto *cancel = new StyledButton(tr("取消"), panel);
    cancel->setMinimumSize(160, 36);
    connect(cancel, &StyledButton::clicked, this, &OverlayLayer::close_overlay);
    col->addWidget(cancel, 0, Qt::AlignHCenter);
    set_content(panel);
    // Larger text in a short window: the panel grows to hold its rows (a slot's
    // label may take two lines), as far as the window allows.
    for (QWidget *w : panel->findChildren<QWidget *>()) w->ensurePolished();
    const double k = UiScale::factor_of(parent);
    const int need = col->totalHeightForWidth(panel->width());
    if (need > panel->height()) {
        panel->setFixedHeight(int(std::min(need, int(parent->height() * 0.96)) / k));
        UiScale::apply_one(panel);
    }
}
