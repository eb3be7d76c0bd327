#include "ui/match_log_panel.h"

#include "core/language.h"

#include <QLabel>
#include <QScrollBar>
#include <QTextBrowser>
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
constexpr int MIN_H = 90;
}

MatchLogPanel::MatchLogPanel(QWidget *parent) : FramedPanel(parent, UITheme::border_style(INNER_TINT))
{
    setObjectName(QStringLiteral("MatchLogPanel"));
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(4, 2, 4, 2);
    lay->setSpacing(2);
    auto *title = new QLabel(this);
    QFont tf = title->font();
    tf.setPixelSize(16);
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
    connect(bar, &QScrollBar::valueChanged, this, [this, bar](int v) { follow_ = v >= bar->maximum(); });
    connect(bar, &QScrollBar::rangeChanged, this, [this, bar](int, int max) {
        if (follow_) bar->setValue(max);
    });
    lay->addWidget(view_, 1);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
}

QSize MatchLogPanel::sizeHint() const { return {UiScale::px(this, HINT_W), UiScale::px(this, HINT_H)}; }
QSize MatchLogPanel::minimumSizeHint() const { return {0, UiScale::px(this, MIN_H)}; }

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
    view_->moveCursor(QTextCursor::End);
    view_->ensureCursorVisible();
    QScrollBar *bar = view_->verticalScrollBar();
    bar->setValue(bar->maximum());
    // A screen reader hears the lines that are new, the last few at most (a
    // resumed match brings its whole record at once).
    qsizetype common = 0;
    while (common < before.size() && common < lines_.size() && before[common] == lines_[common]) ++common;
    constexpr qsizetype SAID_AT_MOST = 3;
    const QStringList fresh = lines_.mid(std::max(common, lines_.size() - SAID_AT_MOST));
    if (!fresh.isEmpty()) Accessibility::announce(this, fresh.join(tr("；")));
}
