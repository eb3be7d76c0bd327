#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>
#include <array>
#include <vector>

#include "core/character_card.h"

class ScreenHost;
class CharacterCardPanel;
class StyledButton;
class QLabel;

// Three face-down characters of the player's side; one may be turned over and
// picked, so the draw is blind.
class CharacterSelectScreen : public QWidget {
    Q_OBJECT
public:
    explicit CharacterSelectScreen(ScreenHost &host, QWidget *parent = nullptr);

    const std::vector<CharacterCard> &characters() const { return characters_; }
    bool any_revealed() const { return any_revealed_; }
    int selected_index() const { return selected_index_; }
    CharacterCardPanel *card_panel(int i) const { return panels_[size_t(i)]; }
    // Above the cards: one flip chooses, then what is left to do.
    QLabel *hint_label() const { return hint_; }

protected:
    // A short window: lower cards and gaps, so the confirm button stays in it.
    void resizeEvent(QResizeEvent *) override;
    void paintEvent(QPaintEvent *) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void _build_ui();
    void _on_card_pressed(int i);
    void _on_pick(int i);
    void _on_confirm();
    void _layout_cards();

    ScreenHost &host_;
    QPixmap background_;
    std::vector<CharacterCard> characters_;
    QString faction_name_;
    std::array<bool, 3> revealed_{};
    bool any_revealed_ = false;
    int selected_index_ = -1;
    std::array<CharacterCardPanel *, 3> panels_{};
    StyledButton *confirm_btn_ = nullptr;
    double squeeze_ = -1.0;
    double text_scale_ = 0.0;
    QLabel *hint_ = nullptr;
};
