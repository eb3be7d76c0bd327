#include "ui/preview_panel.h"

#include <QVBoxLayout>
#include <algorithm>
#include <limits>
#include <utility>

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
    label_->set_bbcode(bbcode);
    setVisible(!bbcode.isEmpty());
    if (!bbcode.isEmpty()) raise();
}

void PreviewPanel::place(const QRect &area, const std::vector<QPointF> &keep_clear,
                         const std::vector<QPointF> &rather_clear)
{
    if (area.width() <= 0 || area.height() <= 0) return;
    const int margin = UiScale::px(this, 8);
    const int w = std::min(UiScale::px(this, MAX_WIDTH), area.width() - 2 * margin);
    const int h = std::min(heightForWidth(w) > 0 ? heightForWidth(w) : sizeHint().height(), area.height() - 2 * margin);
    const int left = area.left() + margin, right = area.right() - margin - w + 1;
    const int top = area.top() + margin, bottom = area.bottom() - margin - h + 1;
    const QRect corners[] = {{right, bottom, w, h}, {left, bottom, w, h}, {right, top, w, h}, {left, top, w, h}};
    const double clear = UiScale::factor_of(this) * CLEARANCE;
    QRect best = corners[0];
    std::pair<int, int> fewest{std::numeric_limits<int>::max(), 0};
    for (const QRect &r : corners) {
        const QRectF grown = QRectF(r).adjusted(-clear, -clear, clear, clear);
        const auto covered = [&](const std::vector<QPointF> &points) {
            return int(std::count_if(points.begin(), points.end(), [&](QPointF p) { return grown.contains(p); }));
        };
        const std::pair<int, int> score{covered(keep_clear), covered(rather_clear)};
        if (score < fewest) {
            fewest = score;
            best = r;
        }
        if (score == std::pair{0, 0}) break;
    }
    setGeometry(best);
}
