#include "ui/match_log_panel.h"

#include "core/language.h"

#include <QLabel>
#include <QScrollBar>
#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextFrame>
#include <QVBoxLayout>
#include <algorithm>

#include "match/match_texts.h"
#include "ui/accessible_widgets.h"
#include "ui/ui_scale.h"

namespace {
const QColor INNER_TINT = QColor::fromRgbF(0.92f, 0.88f, 0.78f);
const QColor REASON_TINT = QColor(0xb8, 0xb0, 0x9c);
// Room for a few lines: the panel takes whatever height the HUD leaves it.
constexpr int HINT_W = 200;
constexpr int HINT_H = 120;
}

MatchLogPanel::MatchLogPanel(QWidget *parent) : FramedPanel(parent, UITheme::border_style(INNER_TINT))
{
    setObjectName(QStringLiteral("MatchLogPanel"));
    // Tight inside its frame: the title's own leading parts it from the
    // lines, and the right panel holds the hand, eight lines and its buttons
    // in a 720 px window.
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(4, 0, 4, 0);
    lay->setSpacing(0);
    auto *title = new QLabel(this);
    QFont tf = title->font();
    tf.setPixelSize(15);
    title->setFont(tf);
    Language::keep(title, [title] { UITheme::set_spaced_text(title, tr("战报"), 1); });
    title->setAlignment(Qt::AlignCenter);
    QPalette pal = title->palette();
    pal.setColor(QPalette::WindowText, UITheme::text_primary);
    title->setPalette(pal);
    lay->addWidget(title);

    view_ = new QTextBrowser(this);
    view_->setFocusPolicy(Qt::NoFocus); // Tab goes from button to button
    view_->setFrameShape(QFrame::NoFrame);
    view_->setOpenLinks(false);
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont f = view_->font();
    f.setPixelSize(13);
    view_->setFont(f);
    view_->setStyleSheet(QStringLiteral(
        "QTextBrowser { background: transparent; color: #e8e8f0; }"
        "QScrollBar:vertical { width: 8px; background: transparent; margin: 0; }"
        "QScrollBar::handle:vertical { background: rgba(255, 230, 180, 110); border-radius: 4px; min-height: 24px; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }"));
    view_->viewport()->setAutoFillBackground(false);
    // Rewrapping (a resize, the scroll bar appearing) grows the record after
    // it was scrolled: the newest line stays in view unless the player has
    // scrolled back to read.
    QScrollBar *bar = view_->verticalScrollBar();
    // Only the player scrolling back to read stops it following.
    connect(bar, &QAbstractSlider::actionTriggered, this, [this, bar](int) { follow_ = bar->sliderPosition() >= bar->maximum(); });
    connect(bar, &QScrollBar::rangeChanged, this, [this, bar](int, int max) {
        if (follow_) bar->setValue(max);
    });
    connect(view_->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this, [this] {
        if (follow_) open_at_newest();
    });
    view_->viewport()->installEventFilter(this);
    view_->installEventFilter(this);
    lay->addWidget(view_, 1);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
}

QSize MatchLogPanel::sizeHint() const { return {UiScale::px(this, HINT_W), UiScale::px(this, HINT_H)}; }
QSize MatchLogPanel::minimumSizeHint() const
{
    // The title, MIN_LINES lines of the record and the frame.
    const QMargins m = contentsMargins() + layout()->contentsMargins();
    const int title = layout()->itemAt(0)->sizeHint().height() + layout()->spacing();
    const int lines = QFontMetrics(view_->font()).lineSpacing() * MIN_LINES + 2 * int(view_->document()->documentMargin());
    return {0, m.top() + m.bottom() + title + lines + 2};
}

bool MatchLogPanel::eventFilter(QObject *watched, QEvent *event)
{
    // A new width wraps the lines anew, and a drawer opening shows the
    // record again: the view opens at the newest.
    if (watched == view_->viewport() && event->type() == QEvent::Resize && follow_) open_at_newest();
    // Its eight lines' height follows the record's font (大字体).
    if (watched == view_ && event->type() == QEvent::FontChange) updateGeometry();
    if (watched == view_ && event->type() == QEvent::Show) {
        follow_ = true;
        open_at_newest();
    }
    return FramedPanel::eventFilter(watched, event);
}

void MatchLogPanel::open_at_newest()
{
    // Setting the room below lays the record out again, which asks for this again.
    if (opening_) return;
    opening_ = true;
    QTextDocument *doc = view_->document();
    QTextFrame *root = doc->rootFrame();
    QTextFrameFormat f = root->frameFormat();
    const double margin = doc->documentMargin();
    if (f.bottomMargin() != margin) {
        f.setBottomMargin(margin);
        root->setFrameFormat(f);
    }
    QAbstractTextDocumentLayout *lay = doc->documentLayout();
    const double view_h = view_->viewport()->height();
    const double doc_h = lay->documentSize().height();
    if (doc_h > view_h) {
        // The first line that starts at or below the top of the view when
        // scrolled to the end: room below the newest so that it starts the view.
        const double cut = doc_h - view_h;
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
            const double top = lay->blockBoundingRect(b).top();
            if (top + 0.5 >= cut) {
                if (top - cut > 0.5) {
                    f.setBottomMargin(margin + top - cut);
                    root->setFrameFormat(f);
                }
                break;
            }
        }
    }
    follow_ = true;
    QScrollBar *bar = view_->verticalScrollBar();
    bar->setValue(bar->maximum());
    opening_ = false;
}

void MatchLogPanel::set_entries(const std::vector<LogEntry> &log)
{
    const QStringList before = lines_;
    lines_.clear();
    QString html;
    int round = 0;
    // The computer's reason follows its line, quieter than the line itself.
    auto add = [&](const QString &text, const QColor &color, bool heading, const QString &reason = {}) {
        lines_ << text + reason;
        const QString why = reason.isEmpty() ? QString()
                                             : QStringLiteral("<span style=\"color:%1\">%2</span>")
                                                   .arg(REASON_TINT.name(), reason.toHtmlEscaped());
        html += QStringLiteral("<p style=\"margin:0 0 3px 0;%1\"><span style=\"color:%2\">%3</span>%4</p>")
                    .arg(heading ? QStringLiteral("font-weight:bold;") : QString(), color.name(),
                         text.toHtmlEscaped(), why);
    };
    for (const LogEntry &e : log) {
        if (e.round != round) {
            round = e.round;
            add(MatchTexts::log_heading(round), UITheme::text_gold, true);
        }
        add(MatchTexts::log_line(e), UITheme::side_colors(e.side).light, false, MatchTexts::log_reason(e));
    }
    follow_ = true;
    view_->setHtml(html);
    open_at_newest();
    // A screen reader hears the lines that are new, the last few at most (a
    // resumed match brings its whole record at once).
    qsizetype common = 0;
    while (common < before.size() && common < lines_.size() && before[common] == lines_[common]) ++common;
    constexpr qsizetype SAID_AT_MOST = 3;
    const QStringList fresh = lines_.mid(std::max(common, lines_.size() - SAID_AT_MOST));
    if (!fresh.isEmpty()) Accessibility::announce(this, fresh.join(tr("；")));
}
