/*
 * Turns a small set of square-bracket tags into the HTML that QLabel draws and escapes everything
 * between them, while the source text is kept so that it can also be given back without its tags.
 */
#include "ui/rich_label.h"

#include <QRegularExpression>

namespace {
const QRegularExpression &tag_re()
{
    // Group 1, the colour, is captured only by an opening colour tag; to_html() tells that tag
    // from the others by it.
    static const QRegularExpression re(QStringLiteral(R"(\[color=(#[0-9a-fA-F]{6})\]|\[/color\]|\[i\]|\[/i\])"));
    return re;
}
}

RichLabel::RichLabel(const QString &bbcode, QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::RichText);
    setWordWrap(true);
    set_bbcode(bbcode);
}

void RichLabel::set_bbcode(const QString &bbcode)
{
    bbcode_ = bbcode;
    setText(to_html(bbcode));
}

QString RichLabel::plain_text() const { return strip_tags(bbcode_); }

QString RichLabel::to_html(const QString &bbcode)
{
    QString html;
    qsizetype pos = 0;
    auto it = tag_re().globalMatch(bbcode);
    while (it.hasNext()) {
        const auto m = it.next();
        html += bbcode.mid(pos, m.capturedStart() - pos).toHtmlEscaped();
        const QString tag = m.captured(0);
        if (!m.captured(1).isEmpty()) html += QStringLiteral("<span style=\"color:%1\">").arg(m.captured(1));
        else if (tag == QLatin1String("[/color]")) html += QStringLiteral("</span>");
        else if (tag == QLatin1String("[i]")) html += QStringLiteral("<i>");
        else html += QStringLiteral("</i>");
        pos = m.capturedEnd();
    }
    // The text after the last tag, or the whole text when it has no tags.
    html += bbcode.mid(pos).toHtmlEscaped();
    // pre-wrap keeps the text's own spaces and line breaks, and still wraps.
    return QStringLiteral("<div style=\"white-space:pre-wrap\">") + html + QStringLiteral("</div>");
}

QString RichLabel::strip_tags(const QString &bbcode)
{
    QString s = bbcode;
    return s.remove(tag_re());
}
