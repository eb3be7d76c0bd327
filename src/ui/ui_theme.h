#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <vector>

#include "core/faction.h"
#include "core/side_colors.h"
#include "core/service.h"

class QPainter;
class QAbstractButton;

// A frame look: the border image as a nine-patch, every pixel multiplied by
// `modulate` (channels and opacity). Made fresh by each border_style() call.
struct FrameStyle {
    QColor modulate = QColor(255, 255, 255, 255);
    // Extra multiplier on top of modulate (e.g. a 1.5x flash); 1 = none.
    double brightness = 1.0;
};

// One frame and button look for every screen.
class UITheme : public Service<UITheme> {
public:
    UITheme();

    static inline const QColor text_primary{0xE8, 0xE8, 0xF0};
    static inline const QColor text_gold{0xFF, 0xD6, 0x00};
    static inline const QColor text_disabled{0x80, 0x80, 0x99};

    static constexpr int BORDER_MARGIN_TOP = 10;
    static constexpr int BORDER_MARGIN_BOTTOM = 10;
    static constexpr int BORDER_MARGIN_LEFT = 10;
    static constexpr int BORDER_MARGIN_RIGHT = 10;
    static constexpr int FONT_SIZE_BUTTON = 18;

    // The standard button tints.
    static inline const QColor TINT_NORMAL = QColor::fromRgbF(0.88f, 0.88f, 0.88f);
    static inline const QColor TINT_HOVER = QColor::fromRgbF(1, 1, 1);
    static inline const QColor TINT_PRESSED = QColor::fromRgbF(0.62f, 0.62f, 0.62f);
    static inline const QColor TINT_DISABLED = QColor::fromRgbF(0.4f, 0.4f, 0.4f);
    static inline const QColor TINT_SELECTED = QColor::fromRgbF(1, 0.9f, 0.3f);

    static FrameStyle border_style(QColor modulate = QColor(255, 255, 255, 255));
    // Restyles a StyledButton; other buttons are left alone.
    static void apply_button_style(QAbstractButton *btn, bool use_gold_text = false);

    // The keyboard-focus mark of every button: a gold ring inside the frame's
    // border, with a dark edge so it reads on light and dark frames alike.
    static inline const QColor FOCUS_RING = QColor(0xFF, 0xD6, 0x00);

    // The HUD's panels and its texts (the contrast table below reads them too).
    static inline const QColor HUD_PANEL_TINT = QColor::fromRgbF(0.95f, 0.9f, 0.8f);
    static inline const QColor HUD_INNER_TINT = QColor::fromRgbF(0.92f, 0.88f, 0.78f);
    static inline const QColor HUD_TITLE = QColor(0xE8, 0xE8, 0xF0);
    static inline const QColor HUD_MESSAGE = QColor::fromRgbF(1.0f, 0.9f, 0.2f);
    // The event schedule's round slots and their "（空）".
    static inline const QColor SLOT_TINT = QColor::fromRgbF(0.12f, 0.12f, 0.25f, 0.8f);
    static inline const QColor EMPTY_SLOT_TEXT = QColor::fromRgbF(0.6f, 0.6f, 0.7f);
    // What lies behind the panels: the window's fill and the setup screens' picture, on average.
    static inline const QColor WINDOW_FILL = QColor(10, 10, 24);
    static inline const QColor SETUP_BACKDROP = QColor(13, 17, 31);

    // The colour a panel in `tint` shows over the opaque `behind`: the frame
    // image's middle, tinted, laid over it (solid in high contrast).
    QColor panel_background(const QColor &tint, const QColor &behind) const;
    // Every text colour of the theme on the background it is drawn on.
    struct TextPair {
        const char *use;
        QColor text;
        QColor background;
    };
    std::vector<TextPair> text_pairs() const;

    // High contrast: panels solid and outlined, tokens outlined. Off by default.
    static void set_high_contrast(bool on);
    static bool high_contrast();

    // Each side's colours, the one table every screen takes them from.
    static const SideColors &side_colors(Faction f) { return SideColors::of(f); }
    static void paint_focus_ring(QPainter &p, const QRect &rect);
    // `font` spaced by `spaces` widths of its space between the characters of
    // a Chinese `text` (the look of a title's letter-spaced label); any other
    // text, or 0 spaces: `font` as it is.
    static QFont letter_spaced(const QFont &font, const QString &text, double spaces);
    // Sets a centred label's text, letter-spaced so in Chinese ("战 报" from
    // "战报"), the spacing after its last character given back on the left.
    static void set_spaced_text(QLabel *label, const QString &text, double spaces);

    // Draws a frame filling `rect`. The tinted image is made once per colour.
    void paint_frame(QPainter &p, const QRect &rect, const FrameStyle &style);
    bool has_border_image() const { return !border_.isNull(); }
    // The tinted border image (cached); exposed for tests.
    QPixmap tinted_border(const QColor &modulate, double brightness = 1.0);

    // Exact per-pixel multiply of channels and opacity. Factors above 1 brighten,
    // clamped at 255.
    static QImage tint_image(const QImage &src, double r, double g, double b, double a);

private:
    QImage border_;
    QHash<QString, QPixmap> cache_;
};
