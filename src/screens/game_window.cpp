#include "screens/game_window.h"
#include "screens/screen_util.h"

#include <utility>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "screens/character_select.h"
#include "screens/coup_placement.h"
#include "screens/event_schedule.h"
#include "screens/faction_select.h"
#include "screens/match_screen.h"
#include "screens/title_panels.h"
#include "screens/title_screen.h"
#include "screens/title_texts.h"
#include "screens/tutorial_guide.h"
#include "core/language.h"
#include "core/side_colors.h"
#include "ui/accessible_widgets.h"
#include "ui/overlay_layer.h"
#include "ui/ui_scale.h"
#include "ui/ui_theme.h"

GameWindow::GameWindow(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Valdmora"));
    resize(DEFAULT_WIDTH, DEFAULT_HEIGHT);
    update_minimum_size();
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(10, 10, 24));
    setPalette(pal);
    setAutoFillBackground(true);

    // Widgets made or restyled after a screen was scaled take the scale too.
    qApp->installEventFilter(this);

    // A window shortcut: it works on every screen, whatever holds the focus.
    auto *f11 = new QShortcut(QKeySequence(Qt::Key_F11), this);
    f11->setContext(Qt::WindowShortcut);
    connect(f11, &QShortcut::activated, this, &GameWindow::toggle_fullscreen);
    if (Settings::exists()) {
        connect(&Settings::instance(), &Settings::fullscreen_changed, this, &GameWindow::apply_fullscreen);
        connect(&Settings::instance(), &Settings::scale_changed, this, [this] { update_ui_scale(true); });
        connect(&Settings::instance(), &Settings::display_aids_changed, this, &GameWindow::apply_display_aids);
        apply_display_aids();
        // However the program ends (退出游戏, closing the window), the place is kept.
        connect(qApp, &QCoreApplication::aboutToQuit, this, &GameWindow::save_placement);
    }
}

QSize GameWindow::minimum_size_for(double device_pixel_ratio, QSize available)
{
    // 1024 x 600 at a ratio of 1. On a denser screen the interface may scale
    // below 1 and stay as sharp (a 1920 x 1080 screen at 200 % is 960 x 540),
    // never below half. A screen smaller still gets a window it can hold.
    const double k = std::clamp(1.0 / std::max(device_pixel_ratio, 1e-3), 0.5, 1.0);
    QSize s(int(std::lround(UiScale::SMALLEST_WIDTH * k)), int(std::lround(UiScale::SMALLEST_HEIGHT * k)));
    if (available.isValid()) s = s.boundedTo(available);
    return s.expandedTo(QSize(UiScale::SMALLEST_WIDTH / 2, UiScale::SMALLEST_HEIGHT / 2));
}

void GameWindow::update_minimum_size()
{
    const QScreen *s = screen();
    setMinimumSize(s ? minimum_size_for(s->devicePixelRatio(), s->availableGeometry().size()) : QSize(1024, 600));
}

QRect GameWindow::opening_rect(const std::optional<Settings::Placement> &saved, const QList<QRect> &screens)
{
    if (saved) {
        for (const QRect &s : screens)
            if (s.contains(saved->rect)) return saved->rect;
    }
    const QRect primary = screens.isEmpty() ? QRect(0, 0, DEFAULT_WIDTH, DEFAULT_HEIGHT) : screens.first();
    // Never larger than the screen's free area: on a small or scaled screen
    // the bottom row stays above the panel.
    QRect r(QPoint(0, 0), QSize(DEFAULT_WIDTH, DEFAULT_HEIGHT).boundedTo(primary.size()));
    r.moveCenter(primary.center());
    // A screen smaller than the window: its top-left corner stays in sight.
    r.moveTopLeft(QPoint(std::max(r.left(), primary.left()), std::max(r.top(), primary.top())));
    return r;
}

void GameWindow::show_as_saved()
{
    QList<QRect> screens;
    if (QScreen *p = QGuiApplication::primaryScreen()) screens << p->availableGeometry();
    for (QScreen *s : QGuiApplication::screens())
        if (s != QGuiApplication::primaryScreen()) screens << s->availableGeometry();
    const std::optional<Settings::Placement> saved =
        Settings::exists() ? Settings::instance().placement() : std::nullopt;
    const QRect r = opening_rect(saved, screens);
    // The saved corner is the frame's: the window manager's title bar goes
    // where it was, not 20-odd pixels lower on every run.
    resize(r.size());
    move(r.topLeft());
    const bool maximized = saved && r == saved->rect && saved->maximized;
    // The frame's size is known only once it is shown: then the default place
    // is shrunk, if need be, so that the title bar fits too.
    fit_frame_pending_ = !(saved && r == saved->rect);
    opened_size_ = r.size();
    if (Settings::exists() && Settings::instance().fullscreen()) {
        maximized_before_fullscreen_ = maximized;
        showFullScreen();
    } else if (maximized) {
        showMaximized();
    } else {
        show();
    }
    if (!screens_watched_ && windowHandle()) {
        screens_watched_ = true;
        // Moved to a screen of another density or size: its own smallest window.
        connect(windowHandle(), &QWindow::screenChanged, this, &GameWindow::update_minimum_size);
    }
}

void GameWindow::toggle_fullscreen()
{
    if (Settings::exists()) Settings::instance().set_fullscreen(!isFullScreen()); // applied by its signal
    else apply_fullscreen(!isFullScreen());
}

void GameWindow::apply_fullscreen(bool on)
{
    if (on == isFullScreen()) return;
    if (on) {
        maximized_before_fullscreen_ = isMaximized();
        showFullScreen();
    } else if (maximized_before_fullscreen_) {
        showMaximized();
    } else {
        showNormal();
    }
}

void GameWindow::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    // The window manager may take the window in or out of fullscreen itself.
    if (e->type() == QEvent::WindowStateChange && Settings::exists() && isVisible())
        Settings::instance().set_fullscreen(isFullScreen());
}

void GameWindow::save_placement()
{
    if (!Settings::exists()) return;
    const bool maximized = isFullScreen() ? maximized_before_fullscreen_ : isMaximized();
    note_frame();
    // normalGeometry() is the place the window returns to from maximised or
    // fullscreen; kept with the frame's corner and the inside's size.
    QRect r = normalGeometry();
    if (!r.isValid()) r = geometry();
    r.translate(-frame_offset_);
    Settings::instance().set_placement({r, maximized});
}

void GameWindow::note_frame()
{
    // Only a normal window shows its frame as it will be when restored.
    if (!isVisible() || windowState() != Qt::WindowNoState) return;
    frame_offset_ = geometry().topLeft() - frameGeometry().topLeft();
    const QSize frame_extra = frameGeometry().size() - size();
    if (!fit_frame_pending_ || frame_extra.isNull() || !screen()) return;
    fit_frame_pending_ = false;
    // Only the place it opened at; a size set since is someone's choice.
    if (size() != opened_size_) return;
    const QRect free = screen()->availableGeometry();
    if (free.contains(frameGeometry())) return;
    QRect frame(QPoint(), (size().boundedTo(free.size() - frame_extra) + frame_extra));
    frame.moveCenter(free.center());
    resize(frame.size() - frame_extra);
    move(frame.topLeft());
}

void GameWindow::moveEvent(QMoveEvent *e)
{
    QWidget::moveEvent(e);
    note_frame();
}

void GameWindow::switch_to(ScreenId id)
{
    // Deferred: the caller is usually a slot of the screen about to go. A
    // second request before the first is carried out (a double click) is dropped.
    if (switch_pending_) return;
    switch_pending_ = true;
    QTimer::singleShot(0, this, [this, id] {
        switch_pending_ = false;
        enter(id);
    });
}

void GameWindow::resume_match(const MatchState &saved)
{
    if (switch_pending_) return;
    resume_ = saved;
    switch_to(ScreenId::Match);
}

void GameWindow::quit() { QCoreApplication::quit(); }

// A screen reader says the screen's name as the focus first comes into it,
// and the keys when nothing on it has the focus yet.
void GameWindow::name_for_readers(QWidget *screen, ScreenId id)
{
    Language::keep(screen, [screen, id] {
        const char *name = "";
        switch (id) {
        case ScreenId::Title: name = QT_TR_NOOP("主菜单"); break;
        case ScreenId::FactionSelect: name = QT_TR_NOOP("选择阵营"); break;
        case ScreenId::CharacterSelect: name = QT_TR_NOOP("选择角色"); break;
        case ScreenId::EventSchedule: name = QT_TR_NOOP("安排事件卡"); break;
        case ScreenId::CoupPlacement: name = QT_TR_NOOP("部署"); break;
        case ScreenId::Match: name = QT_TR_NOOP("对局"); break;
        case ScreenId::Tutorial: name = QT_TR_NOOP("教程"); break;
        }
        // Described, a group is said with its words; else a reader reads out
        // every label in it, the whole HUD each time a popup closes.
        QString keys;
        if (id == ScreenId::Title) keys = tr("按 Tab 键选择菜单项，回车确认");
        else if (id == ScreenId::Match || id == ScreenId::Tutorial)
            keys = tr("Tab 在按钮间移动，1 到 4 打出手牌，方向键在地图上选地点，回车确认，Esc 取消，F1 规则");
        Accessibility::name_screen(screen, tr(name), keys);
    });
}

void GameWindow::enter(ScreenId id)
{
    // The old screen goes at once, with its overlays and its pending waits,
    // before the next one is built.
    setFocusProxy(nullptr);
    delete screen_.data();
    current_id_ = id;
    if (id != ScreenId::Match) resume_.reset();
    screen_ = make_screen(id);
    name_for_readers(screen_, id);
    screen_->setParent(this);
    // The new screen may shrink its layout where the last one scaled down.
    ui_factor_ = scale_for_current_screen();
    UiScale::set_factor(this, ui_factor_);
    screen_->setGeometry(rect());
    screen_->show();
    // The screen holds the keyboard whenever nothing in it does (a button
    // that hides hands the focus to the window).
    setFocusProxy(screen_);
    QWidget *first = ScreenUtil::entry_focus(screen_);
    if (first && first->isVisibleTo(screen_)) first->setFocus(Qt::TabFocusReason);
    else screen_->setFocus();
    // A popup the screen opened while it was being built (the first round's
    // event) keeps the keyboard: the screen's focus must not take it away.
    if (OverlayLayer *top = OverlayLayer::top_of(screen_)) {
        QWidget *inner = top->focusWidget();
        (inner && top->isAncestorOf(inner) ? inner : top)->setFocus(Qt::OtherFocusReason);
    }
    emit screen_changed(id);
}

void GameWindow::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_F1 && screen_ && !OverlayLayer::top_of(screen_)) {
        new InfoPanel(screen_, [] { return tr("游戏规则"); }, &TitleTexts::rules);
        return;
    }
    QWidget::keyPressEvent(e);
}

void GameWindow::closeEvent(QCloseEvent *e)
{
    // The one place that stands between closing the window and a match's
    // unsaved actions: the match screen asks, and closes the window itself
    // once the player agrees.
    auto *match = qobject_cast<MatchScreen *>(screen_.data());
    if (!close_agreed_ && match && match->ask_before_closing([this] {
            close_agreed_ = true;
            close();
        })) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

void GameWindow::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    note_frame();
    update_ui_scale();
    if (screen_) screen_->setGeometry(rect());
}

void GameWindow::apply_display_aids()
{
    const Settings &s = Settings::instance();
    SideColors::set_palette(s.colour_blind() ? SideColors::Palette::ColourBlind : SideColors::Palette::Standard);
    UITheme::set_high_contrast(s.high_contrast());
    const double text = s.large_text() ? Settings::LARGE_TEXT_FACTOR : 1.0;
    const bool text_changed = text != UiScale::text_factor_of(this);
    UiScale::set_text_factor(this, text);
    if (text_changed) update_ui_scale(true);
    // Everything repaints in the new colours; the HUD's readouts take them on their next refresh.
    for (QWidget *w : findChildren<QWidget *>()) w->update();
    update();
}

double GameWindow::scale_for_current_screen() const
{
    const int percent = Settings::exists() ? Settings::instance().scale_percent() : 0;
    return UiScale::factor_for(size(), percent, UiScale::smallest_layout(screen_));
}

void GameWindow::update_ui_scale(bool force)
{
    const double f = scale_for_current_screen();
    if (f == ui_factor_ && !force) return;
    ui_factor_ = f;
    UiScale::set_factor(this, f);
    if (!screen_) return;
    // The screen at the window's size first: laid out at its old size with
    // the new scale, the HUD took a 1280 x 720 window at 1.25 for a small
    // one, folded to its drawers, and kept traces of it when it unfolded.
    screen_->setGeometry(rect());
    // Same size, new scale: what lays itself out by hand (the HUD, the
    // overlays) hears of it as a resize.
    const QList<QWidget *> layers = screen_->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *w : QList<QWidget *>{screen_} + layers) {
        QResizeEvent again(w->size(), w->size());
        QCoreApplication::sendEvent(w, &again);
    }
}

bool GameWindow::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type t = event->type();
    if (t == QEvent::Polish || t == QEvent::FontChange) {
        auto *w = qobject_cast<QWidget *>(watched);
        if (w && w != this && w->window() == this) UiScale::apply_one(w);
    }
    return QWidget::eventFilter(watched, event);
}

QWidget *GameWindow::make_screen(ScreenId id)
{
    switch (id) {
    case ScreenId::Title: return new TitleScreen(*this);
    case ScreenId::FactionSelect: return new FactionSelectScreen(*this);
    case ScreenId::CharacterSelect: return new CharacterSelectScreen(*this);
    case ScreenId::EventSchedule: return new EventScheduleScreen(*this);
    case ScreenId::CoupPlacement: return new CoupPlacementScreen(*this);
    case ScreenId::Match: return new MatchScreen(*this, std::exchange(resume_, std::nullopt));
    case ScreenId::Tutorial: return TutorialGuide::make_screen(*this);
    }
    // Not reached: every screen is built above.
    auto *w = new QWidget;
    auto *lay = new QVBoxLayout(w);
    auto *label = new QLabel(QStringLiteral("Valdmora"), w);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color:#FFD600; font-size:48px;"));
    lay->addWidget(label);
    return w;
}
