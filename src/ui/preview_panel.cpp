/*
 * Shows a text that can be cut down in steps and finds the panel a free place on the map.
 * set_text() stores the whole text, set_detail() shows a shortened form of it, and place()
 * measures whichever form is showing. A caller short of room can therefore lower the detail and
 * call place() again.
 */
#include "ui/preview_panel.h"

#include <QRegularExpression>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/free_spot.h"
#include "ui/rich_label.h"
#include "ui/ui_scale.h"

PreviewPanel::PreviewPanel(QWidget *parent) : FramedPanel(parent, UITheme::border_style(QColor::fromRgbF(0.95, 0.9, 0.8)))
{
    setObjectName(QStringLiteral("ActionPreview"));
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(14, 10, 14, 10);
    label_ = new RichLabel(QString(), this);
    QFont f = label_->font();
    f.setPixelSize(14); // the window scales it with the interface
    label_->setFont(f);
    label_->setWordWrap(true);
    QPalette pal = label_->palette();
    pal.setColor(QPalette::WindowText, UITheme::text_primary);
    label_->setPalette(pal);
    lay->addWidget(label_);
    // Only shows: a press goes on to the map beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void PreviewPanel::set_text(const QString &bbcode)
{
    text_ = bbcode;
    // A new text starts whole, whatever detail the last one was cut to.
    detail_ = Detail::WHOLE;
    label_->set_bbcode(bbcode);
    // Measured at once for its place, before any posted layout pass.
    if (layout()) layout()->invalidate();
    setVisible(!bbcode.isEmpty());
    if (!bbcode.isEmpty()) raise();
}

void PreviewPanel::set_detail(Detail detail)
{
    if (detail == detail_) return;
    detail_ = detail;
    // Cuts from the stored text and not from what the label shows, so a brief panel can go back to
    // a longer form.
    QStringList lines = text_.split(QLatin1Char('\n'));
    if (detail != Detail::WHOLE) {
        // A chance reads "72.2%（26/36）", "成功率 50%（掷出 1–3）" or, in
        // English, "72.2% (26/36)": a per cent sign and a bracket.
        static const QRegularExpression chance(QStringLiteral("%\\s*[\uFF08(][^\uFF09)]*[\uFF09)]"));
        const QStringList all = lines;
        // The first line stays even without a chance. After it, "Hit 50% (1-3): captured" stays
        // whole under CHANCES, ends at the closing bracket under TERSE, and a line without a
        // chance is dropped.
        lines = all.mid(0, 1);
        for (qsizetype i = 1; i < all.size(); ++i) {
            const QRegularExpressionMatch m = chance.match(all[i]);
            if (m.hasMatch()) lines << (detail == Detail::TERSE ? all[i].left(m.capturedEnd()) : all[i]);
        }
    }
    label_->set_bbcode(lines.join(QLatin1Char('\n')));
    if (layout()) layout()->invalidate();
}

bool PreviewPanel::place(const QRect &area, const std::vector<QRect> &keep_clear, QPointF anchor)
{
    const int margin = UiScale::px(this, 8);
    const QRect inner = area.adjusted(margin, margin, -margin, -margin);
    if (inner.width() <= 0 || inner.height() <= 0) return false;
    const int widest = std::min(UiScale::px(this, MAX_WIDTH), inner.width());
    // In an area narrower than MIN_WIDTH both limits become the area's width, so narrowest never
    // exceeds widest.
    const int narrowest = std::min(widest, UiScale::px(this, MIN_WIDTH));
    const auto spot = FreeSpot::find(inner, widest, narrowest, [this](int w) { return height_for(w); }, keep_clear, anchor,
                                     UiScale::px(this, 2));
    if (!spot) return false;
    setGeometry(*spot);
    return true;
}

int PreviewPanel::height_for(int width) const
{
    // heightForWidth() gives no positive value when the height does not depend on the width; the
    // size hint stands in then.
    return heightForWidth(width) > 0 ? heightForWidth(width) : sizeHint().height();
}
