#pragma once

#include <QPixmap>
#include <QWidget>
#include <utility>
#include <vector>

#include "core/ai_strength.h"
#include "core/faction.h"

class QLayout;
class QSpacerItem;
class ScreenHost;
class StyledButton;

// The player picks the side to play; the computer takes the other.
class FactionSelectScreen : public QWidget {
    Q_OBJECT
public:
    explicit FactionSelectScreen(ScreenHost &host, QWidget *parent = nullptr);

    static QColor faction_color(Faction f);
    // How often the computer at `strength`, playing the side opposite
    // `player_side`, beat the normal computer in the balance tool, by the
    // full rules or under 经典规则; in percent.
    static double measured_win_rate(AIStrength strength, Faction player_side, bool classic = false);
    // Whose chances the card's figures are: the computer's, on the other side.
    static QString rates_heading(Faction player_side);
    AIStrength chosen_strength() const { return strength_; }

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;

private:
    void _build_ui();
    QWidget *_make_card(Faction f);
    QWidget *_make_strength_row();
    void _show_strength();
    void _on_select(Faction f);

    ScreenHost &host_;
    QPixmap background_;
    AIStrength strength_ = AIStrength::NORMAL;
    std::vector<std::pair<AIStrength, StyledButton *>> strength_buttons_;
    // What gives up height for larger text in a short window.
    std::vector<QWidget *> tokens_;
    std::vector<QLayout *> card_columns_;
    std::vector<std::pair<QSpacerItem *, int>> gaps_;
    double tight_ = 0.0;
};
