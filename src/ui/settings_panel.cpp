/*
 * Builds a grid of setting rows whose buttons write straight to the settings service, then keeps
 * the buttons in step with it. Each button is recorded with its row, its source text and, if it
 * can be current, a test for that. A click changes the setting and calls refresh(), which runs the
 * tests again and redraws the marks; the service's change signals lead to the same place.
 * retranslate() rewords the recorded labels and buttons from their source texts. Both rely on the
 * volume buttons being there, so the rows must be built first.
 */
#include "ui/settings_panel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

#include "core/settings.h"
#include "ui/framed_panel.h"
#include "ui/styled_button.h"

namespace {
const QColor GOLD = QColor::fromRgbF(1, 0.84f, 0);
const QColor ROW_TEXT = QColor(0xE8, 0xE8, 0xF0);
const QColor PANEL_TINT = QColor::fromRgbF(0.55f, 0.55f, 0.7f, 0.97f);

// Rows and choices are known by their Chinese source text (tests and callers
// find them so in every language); what the panel shows is its translation.
const char *const VOLUME = QT_TRANSLATE_NOOP("SettingsPanel", "音量");
const char *const MUTE = QT_TRANSLATE_NOOP("SettingsPanel", "静音");
const char *const SPEED = QT_TRANSLATE_NOOP("SettingsPanel", "游戏速度");
const char *const FULLSCREEN = QT_TRANSLATE_NOOP("SettingsPanel", "全屏");
const char *const SCALE = QT_TRANSLATE_NOOP("SettingsPanel", "界面缩放");
const char *const DIFFICULTY = QT_TRANSLATE_NOOP("SettingsPanel", "电脑强度");
const char *const RULES = QT_TRANSLATE_NOOP("SettingsPanel", "规则");
const char *const AIDS = QT_TRANSLATE_NOOP("SettingsPanel", "辅助显示");
const char *const ASK_END = QT_TRANSLATE_NOOP("SettingsPanel", "结束回合确认");
const char *const LANGUAGE = QT_TRANSLATE_NOOP("SettingsPanel", "语言");
const char *const STANDING = QT_TRANSLATE_NOOP("SettingsPanel", "局势");
const char *const ON = QT_TRANSLATE_NOOP("SettingsPanel", "开");
const char *const OFF = QT_TRANSLATE_NOOP("SettingsPanel", "关");
const char *const MINUS = "－"; // not translated: a sign
const char *const PLUS = "＋";  // not translated: a sign
const char *const AID_NAMES[] = {QT_TRANSLATE_NOOP("SettingsPanel", "色盲友好"), QT_TRANSLATE_NOOP("SettingsPanel", "高对比度"),
                                 QT_TRANSLATE_NOOP("SettingsPanel", "大字体")};

// Looks the text up in the context that QT_TRANSLATE_NOOP gave it. A text without a translation
// comes back unchanged, which is how "100%" and the signs can pass through here as well.
QString shown(const QString &source) { return QCoreApplication::translate("SettingsPanel", source.toUtf8().constData()); }
}

SettingsPanel::SettingsPanel(QWidget *parent) : OverlayLayer(parent, DRAW_ORDER, DIM)
{
    auto *panel = new FramedPanel(this, UITheme::border_style(PANEL_TINT));
    panel->setObjectName(QStringLiteral("SettingsPanel"));
    auto *v = new QVBoxLayout(panel);
    v->setContentsMargins(32, 22, 32, 24);
    v->setSpacing(14);
    auto *title = make_label(QString(), 26, GOLD, panel);
    // The title and the close button have their own wording functions; retranslate() does not
    // touch them.
    Language::keep(title, [title] { title->setText(tr("设置")); });
    v->addWidget(title);
    v->addWidget(make_separator(panel));

    rows_ = new QGridLayout;
    rows_->setHorizontalSpacing(18);
    rows_->setVerticalSpacing(12);
    // The grid must join the panel's layout before any row is added: the rows take
    // rows_->parentWidget() as their parent, and that is null until then.
    v->addLayout(rows_);

    // Without the service (a tool's window) the panel shows the defaults and changes nothing.
    settings_ = Settings::exists() ? &Settings::instance() : nullptr;
    // settings_ has to be set by now, because option() copies the pointer into each button's
    // handlers as it builds them.
    add_sound_rows();
    add_speed_row();
    add_display_rows();
    add_match_rows();

    v->addSpacing(6);
    close_ = new StyledButton(QString(), panel);
    Language::keep(close_, [this] { close_->setText(tr("关闭")); });
    close_->setMinimumSize(160, 44);
    connect(close_, &StyledButton::clicked, this, &SettingsPanel::close_overlay);
    v->addWidget(close_, 0, Qt::AlignHCenter);
    set_content(panel);

    // A setting changed from elsewhere while the panel is open shows here too. Every signal leads
    // to the same full refresh, so none needs to say which row it concerns.
    if (Settings *s = settings_) {
        connect(s, &Settings::sound_changed, this, &SettingsPanel::refresh);
        connect(s, &Settings::speed_changed, this, &SettingsPanel::refresh);
        connect(s, &Settings::fullscreen_changed, this, &SettingsPanel::refresh);
        connect(s, &Settings::scale_changed, this, &SettingsPanel::refresh);
        connect(s, &Settings::difficulty_changed, this, &SettingsPanel::refresh);
        connect(s, &Settings::rules_changed, this, &SettingsPanel::refresh);
        connect(s, &Settings::display_aids_changed, this, &SettingsPanel::refresh);
        connect(s, &Settings::language_changed, this, &SettingsPanel::refresh);
    }
    connect(&Language::notifier(), &Language::Notifier::changed, this, &SettingsPanel::retranslate);
    // Needed once even if the language never changes: the row buttons were made with their source
    // text and have no accessible names yet.
    retranslate();
    refresh();
}

// Ties a button to the settings: pick writes the value, is_current tells whether the button stands
// for the value now set. Without the service a click writes nothing and the test answers false, so
// the button is not marked.
StyledButton *SettingsPanel::option(const QString &row, const QString &text, std::function<void(Settings &)> pick,
                                    std::function<bool(const Settings &)> is_current)
{
    Settings *s = settings_;
    std::function<bool()> current; // none: a plain button, never marked
    if (is_current) current = [s, is_current] { return s && is_current(*s); };
    return make_choice(
        row, text,
        [s, pick] {
            if (s) pick(*s);
        },
        current);
}

void SettingsPanel::add_sound_rows()
{
    volume_label_ = make_label(QString(), 18, ROW_TEXT, rows_->parentWidget());
    volume_label_->setObjectName(QStringLiteral("VolumeValue"));
    volume_label_->setMinimumWidth(64);
    // Each press reads the volume of that moment, so presses add up. The nullptr makes these plain
    // buttons, which refresh() leaves out of its marking; it greys them at the ends of the range
    // instead.
    add_row(VOLUME, {option(VOLUME, MINUS, [](Settings &st) { st.set_volume(st.volume() - VOLUME_STEP); }, nullptr),
                     volume_label_,
                     option(VOLUME, PLUS, [](Settings &st) { st.set_volume(st.volume() + VOLUME_STEP); }, nullptr)});
    add_row(MUTE, {option(MUTE, ON, [](Settings &st) { st.set_muted(true); }, [](const Settings &st) { return st.muted(); }),
                   option(MUTE, OFF, [](Settings &st) { st.set_muted(false); },
                          [](const Settings &st) { return !st.muted(); })});
}

void SettingsPanel::add_speed_row()
{
    std::vector<QWidget *> speeds;
    const std::pair<Settings::Speed, const char *> speed_names[] = {
        {Settings::Speed::Slow, QT_TRANSLATE_NOOP("SettingsPanel", "慢")},
        {Settings::Speed::Normal, QT_TRANSLATE_NOOP("SettingsPanel", "正常")},
        {Settings::Speed::Fast, QT_TRANSLATE_NOOP("SettingsPanel", "快")},
        {Settings::Speed::Instant, QT_TRANSLATE_NOOP("SettingsPanel", "极快")}};
    // The value is copied into the handlers as sp = sp because they outlive the loop, and because
    // C++17 does not let a lambda capture a structured binding by its bare name.
    for (const auto &[sp, name] : speed_names)
        speeds.push_back(option(SPEED, QString::fromUtf8(name), [sp = sp](Settings &st) { st.set_speed(sp); },
                                [sp = sp](const Settings &st) { return st.speed() == sp; }));
    add_row(SPEED, speeds);
}

void SettingsPanel::add_display_rows()
{
    add_row(FULLSCREEN, {option(FULLSCREEN, ON, [](Settings &st) { st.set_fullscreen(true); },
                                [](const Settings &st) { return st.fullscreen(); }),
                         option(FULLSCREEN, OFF, [](Settings &st) { st.set_fullscreen(false); },
                                [](const Settings &st) { return !st.fullscreen(); })});
    // The automatic scale is stored as 0 per cent, so it is picked and tested like the fixed sizes
    // that follow it.
    std::vector<QWidget *> scales{option(SCALE, QT_TRANSLATE_NOOP("SettingsPanel", "自动"),
                                         [](Settings &st) { st.set_scale_percent(0); },
                                         [](const Settings &st) { return st.scale_percent() == 0; })};
    for (int pct : Settings::SCALES)
        scales.push_back(option(SCALE, QStringLiteral("%1%").arg(pct), [pct](Settings &st) { st.set_scale_percent(pct); },
                                [pct](const Settings &st) { return st.scale_percent() == pct; }));
    add_row(SCALE, scales);
    // Each a switch of its own, lit while on.
    add_row(AIDS, {option(AIDS, AID_NAMES[0], [](Settings &st) { st.set_colour_blind(!st.colour_blind()); },
                          [](const Settings &st) { return st.colour_blind(); }),
                   option(AIDS, AID_NAMES[1], [](Settings &st) { st.set_high_contrast(!st.high_contrast()); },
                          [](const Settings &st) { return st.high_contrast(); }),
                   option(AIDS, AID_NAMES[2], [](Settings &st) { st.set_large_text(!st.large_text()); },
                          [](const Settings &st) { return st.large_text(); }),
                   // 局势: the expert's estimate of the chances on the HUD and the settlement's chart.
                   option(AIDS, STANDING, [](Settings &st) { st.set_standing(!st.standing()); },
                          [](const Settings &st) { return st.standing(); })});
    // choice() finds only buttons already recorded and returns null for the rest, so this must
    // come after the row is built and use the very texts given to option().
    for (const char *name : AID_NAMES) choice(AIDS, QString::fromUtf8(name))->set_switch(true);
    choice(AIDS, QString::fromUtf8(STANDING))->set_switch(true);
    // Each language under its own name, whatever the game speaks now.
    using LC = Language::Choice;
    const std::pair<LC, const char *> languages[] = {{LC::System, QT_TRANSLATE_NOOP("SettingsPanel", "跟随系统")},
                                                     {LC::Chinese, "中文"}, // not translated: its own name
                                                     {LC::English, "English"}}; // not translated: its own name
    std::vector<QWidget *> langs;
    for (const auto &[c, name] : languages)
        langs.push_back(option(LANGUAGE, QString::fromUtf8(name), [c = c](Settings &st) { st.set_language(c); },
                               [c = c](const Settings &st) { return st.language() == c; }));
    add_row(LANGUAGE, langs);
}

void SettingsPanel::add_match_rows()
{
    // Read when the next match is set up; the faction screen offers the same choice.
    std::vector<QWidget *> strengths;
    // These source texts come from outside the panel and have a translation context of their own;
    // retranslate() treats this row apart for that reason.
    for (AIStrength d : ALL_STRENGTHS)
        strengths.push_back(option(DIFFICULTY, QString::fromUtf8(ai_strength_source(d)), [d](Settings &st) { st.set_difficulty(d); },
                                   [d](const Settings &st) { return st.difficulty() == d; }));
    add_row(DIFFICULTY, strengths);

    // Takes effect from the next new match; a running or loaded one keeps its own.
    using RS = Settings::RuleSet;
    add_row(RULES, {option(RULES, QT_TRANSLATE_NOOP("SettingsPanel", "完整规则"), [](Settings &st) { st.set_rules(RS::Full); },
                           [](const Settings &st) { return st.rules() == RS::Full; }),
                    option(RULES, QT_TRANSLATE_NOOP("SettingsPanel", "经典规则"), [](Settings &st) { st.set_rules(RS::Classic); },
                           [](const Settings &st) { return st.rules() == RS::Classic; })});
    // 结束回合 with points left: ask first, or not.
    add_row(ASK_END, {option(ASK_END, QT_TRANSLATE_NOOP("SettingsPanel", "询问"), [](Settings &st) { st.set_confirm_end_turn(true); },
                             [](const Settings &st) { return st.confirm_end_turn(); }),
                      option(ASK_END, QT_TRANSLATE_NOOP("SettingsPanel", "不询问"), [](Settings &st) { st.set_confirm_end_turn(false); },
                             [](const Settings &st) { return !st.confirm_end_turn(); })});
}

void SettingsPanel::add_row(const QString &label, const std::vector<QWidget *> &controls)
{
    // An empty QGridLayout already counts one row, so the first setting lands in row 1 and row 0
    // stays empty. Each later call goes one below the last.
    const int r = rows_->rowCount();
    auto *name = make_label(shown(label), 20, ROW_TEXT, rows_->parentWidget());
    name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The source text is kept beside the label, as the label itself holds only the translation.
    row_labels_.push_back({label, name});
    rows_->addWidget(name, r, 0);
    auto *line = new QHBoxLayout;
    line->setSpacing(8);
    // All the controls share one grid cell, so a row of four buttons does not set column widths
    // for a row of two. The stretch at the end keeps them to the left.
    for (QWidget *w : controls) line->addWidget(w);
    line->addStretch(1);
    rows_->addLayout(line, r, 1);
}

StyledButton *SettingsPanel::make_choice(const QString &row, const QString &text, std::function<void()> pick,
                                         std::function<bool()> is_current)
{
    auto *b = new StyledButton(text, rows_->parentWidget());
    // The length is that of the source text, not of its translation: "开" gets at least 64, "不询问"
    // with its three characters at least 84. Longer translations can still widen the button.
    b->setMinimumSize(text.size() > 2 ? 84 : 64, 40);
    if (is_current) b->setCheckable(true);
    // Qt flips a checkable button before clicked arrives, so pressing the current choice would
    // unmark it although no setting changed. The refresh after pick() puts the mark back.
    connect(b, &StyledButton::clicked, this, [this, pick] {
        pick();
        refresh(); // also without the service
    });
    choices_.push_back({row, text, b, std::move(is_current)});
    return b;
}

// The row is part of the key because texts repeat: "开" is found under both 静音 and 全屏. Gives null
// when no button matches, which the callers here do not expect.
StyledButton *SettingsPanel::choice(const QString &row, const QString &text) const
{
    for (const Choice &c : choices_)
        if (c.row == row && c.text == text) return c.button;
    return nullptr;
}

void SettingsPanel::refresh()
{
    // Works from the values as they are now, not from what changed, so it may be called at any
    // time and any number of times once the rows exist.
    const int volume = Settings::exists() ? Settings::instance().volume() : Settings::DEFAULT_VOLUME;
    volume_label_->setText(QStringLiteral("%1%").arg(volume));
    for (const Choice &c : choices_) {
        if (!c.is_current) continue;
        // setChecked() does not emit clicked, so marking a button here never runs its pick() or
        // comes back into refresh().
        c.button->setChecked(c.is_current());
        // The current choice wears the selection frame and gold text; the others the plain button style.
        if (c.is_current()) {
            UITheme::apply_button_style(c.button, true);
            // Set after the base style, so that the selection frame is the one that remains.
            c.button->set_frame(StyledButton::Normal, UITheme::border_style(UITheme::TINT_SELECTED));
            c.button->set_frame(StyledButton::Hover, UITheme::border_style(UITheme::TINT_SELECTED));
        } else {
            UITheme::apply_button_style(c.button);
        }
    }
    // At 0 only the plus button works, at 100 only the minus button, and in between both do.
    choice(VOLUME, MINUS)->setEnabled(volume > 0);
    choice(VOLUME, PLUS)->setEnabled(volume < 100);
}

void SettingsPanel::retranslate()
{
    for (const auto &[source, label] : row_labels_) label->setText(shown(source));
    for (const Choice &c : choices_) {
        // The strengths are translated under "AIStrength"; shown() would look in the panel's own
        // context, find no entry there and leave them in Chinese.
        const QString text = c.row == QString::fromUtf8(DIFFICULTY)
                                 ? QCoreApplication::translate("AIStrength", c.text.toUtf8().constData())
                                 : shown(c.text);
        c.button->setText(text);
        // A choice is heard with its row and whether it is the current one.
        c.button->setAccessibleName(shown(c.row) + QLatin1Char(' ') + text);
    }
    // Comes after the loop, which has just named these two by their bare signs; the words replace
    // that.
    choice(VOLUME, MINUS)->setAccessibleName(tr("音量 减小"));
    choice(VOLUME, PLUS)->setAccessibleName(tr("音量 增大"));
}
