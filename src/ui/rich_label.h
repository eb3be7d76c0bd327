#pragma once

#include <QLabel>

// A label for texts with [color=#rrggbb]...[/color] and [i]...[/i] tags. Every
// other character is shown as it stands: a "<" in a text is never markup.
class RichLabel : public QLabel {
    Q_OBJECT
public:
    explicit RichLabel(const QString &bbcode = QString(), QWidget *parent = nullptr);

    void set_bbcode(const QString &bbcode);
    const QString &bbcode() const { return bbcode_; }
    // The text with its tags removed, as the player reads it.
    QString plain_text() const;

    static QString to_html(const QString &bbcode);
    static QString strip_tags(const QString &bbcode);

private:
    QString bbcode_;
};
