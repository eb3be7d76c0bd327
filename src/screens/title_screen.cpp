#include "screens/title_screen.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/fonts.h"
#include "core/game_settings.h"
#include "core/language.h"
#include "core/log.h"
#include "core/settings.h"
#include "match/match_history.h"
#include "match/save_games.h"
#include "screens/screen_host.h"
#include "screens/screen_util.h"
#include "screens/title_background.h"
#include "screens/title_panels.h"
#include "screens/title_texts.h"
#include "ui/overlay_confirm.h"
#include "ui/settings_panel.h"
#include "ui/styled_button.h"
#include "ui/ui_scale.h"

namespace {
const QEvent::Type BACKGROUND_READY = QEvent::Type(QEvent::registerEventType());
constexpr int TITLE_PX = 72, BUTTON_H = 68, GAP = 12, MENU_W = 320;
// The menu's height at full size with 继续游戏, margins included.
constexpr double MENU_FULL_H = 720;
bool font_warned = false; // once a run
}

TitleScreen::TitleScreen(ScreenHost &host, QWidget *parent) : QWidget(parent), host_(host)
{
    // Laid out for whatever window it has, down to 1024 x 600 at 1.0.
    UiScale::set_smallest_layout(this, QSize(UiScale::SMALLEST_WIDTH, UiScale::SMALLEST_HEIGHT));
    // At start-up the picture is still decoding: the first frame goes out
    // without it (see paintEvent).
    awaiting_background_ = TitleBackground::pending();
    if (!awaiting_background_) background_ = TitleBackground::take();
    _build_ui();
    // Said once, on the first title of the run.
    QStringList notices;
    if (const QString notice = Settings::instance().take_notice(); !notice.isEmpty()) notices << notice;
    // Chinese needs a CJK font; without one the warning comes in English as
    // well, the one language the window can still show.
    if (Language::is_chinese() && Fonts::cjk_family().isEmpty() && !font_warned) {
        font_warned = true;
        notices << tr("未找到中文字体，文字无法正常显示。请安装 fonts-noto-cjk，或在 设置 → 语言 中选择 English。") +
                       QStringLiteral("\nNo Chinese font was found: install fonts-noto-cjk, or choose English in "
                                      "Settings → Language.");
    }
    if (!notices.isEmpty()) _show_info(tr("设置"), notices.join(QStringLiteral("\n\n")));
}

QString TitleScreen::_get_save_path(int slot) { return SaveGames::_get_save_path(slot); }

void TitleScreen::_build_ui()
{
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(GAP);
    outer->addStretch(1);
    title_ = ScreenUtil::label(QStringLiteral("Valdmora"), this, QColor::fromRgbF(1, 0.84f, 0), TITLE_PX, true);
    outer->addWidget(title_);
    outer->addWidget(ScreenUtil::label(QStringLiteral("VALDMORA"), this, QColor::fromRgbF(0.6f, 0.6f, 0.7f), 18));
    // A match to pick up comes first.
    if (SaveGames::most_recent_resumable() >= 0)
        outer->addWidget(_make_menu_button(QT_TR_NOOP("继续游戏"), [this] { _on_continue_pressed(); }), 0,
                         Qt::AlignHCenter);
    using Entry = std::pair<const char *, void (TitleScreen::*)()>;
    // A row of one button, or of two sharing its width (the menu keeps its height).
    const std::vector<std::vector<Entry>> menu{
        {{QT_TR_NOOP("开始游戏"), &TitleScreen::_on_start_pressed}},
        {{QT_TR_NOOP("游戏说明"), &TitleScreen::_on_rules_pressed}, {QT_TR_NOOP("教程"), &TitleScreen::_on_tutorial_pressed}},
        {{QT_TR_NOOP("读取存档"), &TitleScreen::_on_load_pressed}, {QT_TR_NOOP("战绩"), &TitleScreen::_on_history_pressed}},
        {{QT_TR_NOOP("设置"), &TitleScreen::_on_settings_pressed}},
        {{QT_TR_NOOP("创作声明"), &TitleScreen::_on_disclaimer_pressed}},
        {{QT_TR_NOOP("退出游戏"), &TitleScreen::_on_exit_pressed}},
    };
    for (const std::vector<Entry> &row : menu) {
        const int width = row.size() == 1 ? MENU_W : (MENU_W - GAP) / 2;
        if (row.size() == 1) {
            outer->addWidget(_make_menu_button(row[0].first,
                                               [this, fn = row[0].second] { (this->*fn)(); }, width),
                             0, Qt::AlignHCenter);
            continue;
        }
        auto *line = new QHBoxLayout;
        line->setSpacing(GAP);
        line->addStretch(1);
        for (const auto &[text, fn] : row)
            line->addWidget(_make_menu_button(text, [this, fn = fn] { (this->*fn)(); }, width));
        line->addStretch(1);
        outer->addLayout(line);
    }
    outer->addStretch(1);

    version_ = ScreenUtil::label(QStringLiteral("v2.0"), this, QColor(0x8C, 0x8C, 0xA6), 14, false,
                                 Qt::AlignRight | Qt::AlignBottom);
    version_->adjustSize();
}

StyledButton *TitleScreen::_make_menu_button(const char *source, std::function<void()> callback, int width)
{
    auto *b = new StyledButton(QString(), this);
    Language::keep(b, [b, source] { b->setText(tr(source)); });
    // The two-character labels of the half-width row and 设置 stand letter-spaced in Chinese.
    if (QString::fromUtf8(source).size() == 2) b->set_letter_spacing(2);
    b->setMinimumSize(width, BUTTON_H);
    b->setProperty("menu_width", width);
    b->set_font_size(24);
    b->set_text_colors(MENU_TEXT, MENU_TEXT_HOVER, MENU_TEXT);
    connect(b, &StyledButton::clicked, this, std::move(callback));
    menu_buttons_.push_back(b);
    return b;
}

void TitleScreen::_fit_menu()
{
    // The full menu fills a 720 px window; up to 130 px less is taken from
    // the title, the buttons and the gaps alike.
    const double k = UiScale::factor_of(this);
    const double squeeze = std::clamp((MENU_FULL_H - height() / k) / 130.0, 0.0, 1.0);
    const double text = UiScale::text_factor_of(this);
    if (squeeze == menu_squeeze_ && text == menu_text_) return;
    menu_squeeze_ = squeeze;
    menu_text_ = text;
    QFont f = title_->font();
    // The name is the game's emblem, not text to read: larger text leaves it
    // as it is, and the menu keeps its room.
    f.setPixelSize(int(std::lround((TITLE_PX - 20 * squeeze) / text)));
    title_->setFont(f);
    for (StyledButton *b : menu_buttons_) {
        b->setMinimumSize(b->property("menu_width").toInt(), int(std::lround(BUTTON_H - 14 * squeeze)));
        UiScale::apply_one(b);
    }
    layout()->setSpacing(int(std::lround(GAP - 5 * squeeze)));
    UiScale::apply_one(this);
}

void TitleScreen::_on_start_pressed()
{
    if (!tutorial_due()) {
        host_.switch_to(ScreenId::FactionSelect);
        return;
    }
    // Before the first match ever, once: either answer is kept.
    auto *ask = new ConfirmDialog(
        this, [] { return tr("第一次玩？先来一局教程吧"); },
        [] {
            return tr("教程是一局真正的对局，一步一步教你出牌、行军、进攻和施加影响，"
                      "每一步都可以跳过。\n以后也可以从主菜单的「教程」进入。");
        },
        [] { return tr("开始教程"); }, [] { return tr("直接开始"); });
    connect(ask, &ConfirmDialog::accepted, this, [this] { _on_tutorial_pressed(); });
    connect(ask, &ConfirmDialog::rejected, this, [this] {
        Settings::instance().set_tutorial_offered(true);
        host_.switch_to(ScreenId::FactionSelect);
    });
}

bool TitleScreen::tutorial_due()
{
    if (Settings::instance().tutorial_offered()) return false;
    // A player with a match behind them (a save, the record) is no newcomer.
    for (int slot = SaveGames::AUTOSAVE; slot <= SaveGames::SAVE_SLOTS; ++slot)
        if (SaveGames::slot_file_exists(slot)) return false;
    return !QFileInfo::exists(MatchHistory::path());
}

void TitleScreen::_on_tutorial_pressed()
{
    Settings::instance().set_tutorial_offered(true);
    host_.switch_to(ScreenId::Tutorial);
}
void TitleScreen::_on_continue_pressed() { continue_latest(); }
bool TitleScreen::continue_latest()
{
    // Read again: the file may have changed since the menu was built.
    const int slot = SaveGames::most_recent_resumable();
    if (slot < 0) {
        Log::warn(QStringLiteral("存档"), QStringLiteral("没有可以继续的存档"));
        return false;
    }
    const std::optional<MatchState> saved = SaveGames::resume_from_title(slot, GameSettings::instance());
    if (!saved) return false;
    host_.resume_match(*saved);
    return true;
}
bool TitleScreen::load_slot(int slot)
{
    const SaveGames::Entry e = SaveGames::entry(slot);
    if (!e.usable) {
        Log::warn(QStringLiteral("存档"), e.label + QStringLiteral("，无法读取"));
        return false;
    }
    return _load_slot(slot, e.resumable);
}
void TitleScreen::_on_rules_pressed() { _show_info([] { return tr("游戏规则"); }, &TitleTexts::rules); }
void TitleScreen::_on_load_pressed() { _show_load_slots(); }
void TitleScreen::_on_history_pressed() { history_ = new HistoryPanel(this); }
void TitleScreen::_on_settings_pressed() { settings_ = new SettingsPanel(this); }
void TitleScreen::_on_disclaimer_pressed() { _show_info([] { return tr("创作声明"); }, &TitleTexts::statement); }
void TitleScreen::_on_exit_pressed()
{
    auto *ask = new ConfirmDialog(this, [] { return tr("确定退出游戏？"); });
    connect(ask, &ConfirmDialog::accepted, this, [this] { host_.quit(); });
}

void TitleScreen::_show_info(Wording title_text, Wording content)
{
    info_ = new InfoPanel(this, std::move(title_text), std::move(content));
}

void TitleScreen::_show_load_slots()
{
    std::vector<SlotRow> rows;
    for (int slot = SaveGames::AUTOSAVE; slot <= SaveGames::SAVE_SLOTS; ++slot) {
        const SaveGames::Entry e = SaveGames::entry(slot);
        // The autosave's row only once there is one.
        if (slot == SaveGames::AUTOSAVE && !e.exists) continue;
        rows.push_back({slot, e.label, e.exists, e.usable, e.resumable});
    }
    SlotActions actions;
    actions.load = [this](int slot) { _load_slot(slot, SaveGames::entry(slot).resumable); };
    actions.resume = [this](int slot) { _load_slot(slot, true); };
    actions.restart = [this](int slot) { _load_slot(slot, false); };
    actions.remove = [this](int slot) { _delete_save_slot(slot); };
    load_list_ = new LoadSlotList(this, rows, std::move(actions));
}

bool TitleScreen::_load_slot(int slot, bool resume)
{
    // An unusable file leaves the list open and says nothing.
    if (resume) {
        const std::optional<MatchState> saved = SaveGames::resume_from_title(slot, GameSettings::instance());
        if (saved) host_.resume_match(*saved);
        return saved.has_value();
    }
    const bool ok = SaveGames::_do_load_from_title(slot, GameSettings::instance());
    if (ok) host_.switch_to(ScreenId::Match);
    return ok;
}

void TitleScreen::_delete_save_slot(int slot)
{
    auto *ask = new ConfirmDialog(
        this, [slot] { return slot == SaveGames::AUTOSAVE ? tr("删除自动存档？") : tr("删除槽位 %1 的存档？").arg(slot); },
        [slot] { return tr("%1\n删除后无法恢复。").arg(SaveGames::slot_label(slot)); }, [] { return tr("删除"); });
    connect(ask, &ConfirmDialog::accepted, this, [this, slot] { _do_delete_slot(slot); });
}

void TitleScreen::_do_delete_slot(int slot)
{
    if (SaveGames::slot_file_exists(slot)) SaveGames::delete_slot(slot);
    // Rebuilt at once so every label is read again from the files.
    // The pressed button belongs to the old list, which close_overlay lets
    // finish its event before it goes.
    if (load_list_) load_list_->close_overlay();
    _show_load_slots();
}

void TitleScreen::keyPressEvent(QKeyEvent *e)
{
    if (OverlayLayer::top_of(this)) { // a panel keeps its keys; nothing beneath answers
        e->accept();
        return;
    }
    switch (e->key()) {
    case Qt::Key_F1: _on_rules_pressed(); break;
    case Qt::Key_Up:
    case Qt::Key_Left: focusNextPrevChild(false); break;
    case Qt::Key_Down:
    case Qt::Key_Right: focusNextPrevChild(true); break;
    default: QWidget::keyPressEvent(e); return;
    }
    e->accept();
}

void TitleScreen::resizeEvent(QResizeEvent *)
{
    if (!version_) return;
    _fit_menu();
    version_->adjustSize(); // its font follows the interface scale
    version_->move(width() - version_->width() - 16, height() - version_->height() - 10);
}

bool TitleScreen::event(QEvent *e)
{
    if (e->type() != BACKGROUND_READY) return QWidget::event(e);
    background_ = TitleBackground::take();
    update();
    return true;
}

void TitleScreen::paintEvent(QPaintEvent *)
{
    if (awaiting_background_) {
        awaiting_background_ = false;
        // Handled once this frame is on the screen, ahead of other start-up
        // work the same frame set off (the sounds).
        QCoreApplication::postEvent(this, new QEvent(BACKGROUND_READY), Qt::HighEventPriority);
    }
    if (background_.isNull()) return;
    QPainter p(this);
    p.drawPixmap(rect(), background_);
}
