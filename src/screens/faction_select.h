#pragma once

#include <QPixmap>
#include <QWidget>

#include "core/faction.h"

class ScreenHost;

// The player picks the side to play; the computer takes the other.
class FactionSelectScreen : public QWidget {
    Q_OBJECT
public:
    explicit FactionSelectScreen(ScreenHost &host, QWidget *parent = nullptr);

    static QColor faction_color(Faction f);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    void _build_ui();
    QWidget *_make_card(Faction f);
    void _on_select(Faction f);

    ScreenHost &host_;
    QPixmap background_;
};
