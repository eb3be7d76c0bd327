// Idle cost and memory of the real window, measured in the game's own
// process setup (services, theme, fonts, the window at 1280 x 720):
//  - CPU and repaints over IDLE seconds at the title screen, and in a match
//    while the game waits for the player (first with the hand shown, then in
//    the action phase), with real timers (pacing scale 1); the match is
//    brought to each of those points by the tests' headless driver, which
//    closes the popups the match waits for as the player would;
//  - resident memory at the title, and after each of 20 whole matches played
//    on the match screen in one run (the virtual clock, the computer's search
//    on both sides through the match's typed inputs).
// Run by hand: QT_QPA_PLATFORM=xcb under Xvfb, or offscreen.
//   bench_startup_idle [idle seconds, default 10]
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMap>
#include <QTimer>
#include <cstdio>
#include <sys/resource.h>

#include "core/character_database.h"
#include "core/core_services.h"
#include "core/event_database.h"
#include "core/fonts.h"
#include "core/game_settings.h"
#include "core/pacing.h"
#include "core/random_service.h"
#include "headless_match.h"
#include "match/match_controller.h"
#include "screens/game_window.h"
#include "screens/match_screen.h"
#include "ui/ui_services.h"

namespace {
struct PaintCounter : QObject {
    int paints = 0;
    int timers = 0; // timer events; the measurement's own end is one of them
    QMap<QString, int> by_class;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Timer) ++timers;
        if (e->type() == QEvent::Paint) {
            ++paints;
            ++by_class[QString::fromLatin1(o->metaObject()->className()) + QLatin1Char(' ') + o->objectName()];
        }
        return false;
    }
};

double cpu_seconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

long rss_kb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

void spin(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void idle(const char *what, int seconds, PaintCounter &counter)
{
    spin(3500); // let what was started settle (the message line, a toast)
    counter.paints = 0;
    counter.timers = 0;
    counter.by_class.clear();
    const double cpu0 = cpu_seconds();
    QElapsedTimer wall;
    wall.start();
    spin(seconds * 1000);
    const double cpu = cpu_seconds() - cpu0;
    printf("idle %-28s %6.3f %% of a core over %.1f s, %d repaints, %d timer events\n", what,
           100.0 * cpu / (wall.elapsed() / 1000.0), wall.elapsed() / 1000.0, counter.paints, counter.timers);
    for (auto it = counter.by_class.begin(); it != counter.by_class.end(); ++it)
        printf("    %4d x %s\n", it.value(), qPrintable(it.key()));
}

void random_setup()
{
    auto &s = GameSettings::instance();
    const auto &chars = CharacterDatabase::instance();
    const auto &events = EventDatabase::instance();
    s.player_faction = RandomService::index(2) ? Faction::COUP : Faction::GOVERNMENT;
    const auto gov = chars.get_government_characters();
    const auto coup = chars.get_coup_characters();
    const QString g = gov[size_t(RandomService::index(int(gov.size())))].id;
    const QString c = coup[size_t(RandomService::index(int(coup.size())))].id;
    s.player_character_id = s.player_faction == Faction::COUP ? c : g;
    s.ai_character_id = s.player_faction == Faction::COUP ? g : c;
    EventSchedule coup_plan, gov_plan;
    for (int k = 0; k < 4; ++k) {
        coup_plan[1 + k] = &events.get_coup_events()[size_t(2 * k)];
        gov_plan[6 + k] = &events.get_government_events()[size_t(2 * k + 1)];
    }
    s.event_schedule = s.player_faction == Faction::COUP ? coup_plan : gov_plan;
    s.ai_event_schedule = s.player_faction == Faction::COUP ? gov_plan : coup_plan;
    s.coup_placement = {{3, 4}, {5, 3}, {11, 3}};
}

// Plays the match on, on the virtual clock, until `done` holds with nothing
// left to wait for; the player's side plays its first card and ends its turns.
bool play_until(MatchController &c, const std::function<bool()> &done)
{
    Pacing::set_scale(0.0);
    HeadlessMatch::drive_until(c, HeadlessMatch::HumanPlay::END_TURN, done);
    Pacing::set_scale(1.0);
    return done();
}
}

int main(int argc, char *argv[])
{
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Valdmora"));
    const int seconds = argc > 1 ? atoi(argv[1]) : 10;
    RandomService::seed(2026);
    Pacing::set_scale(1.0);

    CoreServices services;
    UiServices ui;
    Fonts::apply_app_font();
    GameWindow window;
    window.resize(1280, 720);
    window.enter(ScreenId::Title);
    window.show();
    ui.sfx.load_sounds();
    PaintCounter counter;
    app.installEventFilter(&counter);

    idle("at the title screen", seconds, counter);
    printf("resident memory at the title screen: %.1f MB\n", rss_kb() / 1024.0);

    random_setup();
    Pacing::set_scale(0.0);
    window.enter(ScreenId::Match);
    QApplication::processEvents();
    auto *screen = qobject_cast<MatchScreen *>(window.current_screen());
    MatchController *c = screen->controller();
    const MatchState &gm = c->state();
    Pacing::reset(); // drop the screen's own start; the match starts here
    c->start();
    // The player is asked for a card, the round's event popup read and closed.
    if (!play_until(*c, [&] {
            return gm.phase == Phase::DRAW && !c->player_hand().empty() && !c->waiting_for_popup();
        })) {
        fprintf(stderr, "the match never asked for a card\n");
        return 1;
    }
    idle("in a match, hand shown", seconds, counter);
    if (!play_until(*c, [&] {
            return gm.phase == Phase::ACTION && !c->ai_to_move() && !c->match_over() && !c->waiting_for_popup()
                   && !c->unit_select();
        })) {
        fprintf(stderr, "the player's action phase never came\n");
        return 1;
    }
    idle("in the player's action phase", seconds, counter);

    // Twenty whole matches on the screen, one after another.
    Pacing::set_scale(0.0);
    long first = 0, fifth = 0;
    for (int i = 1; i <= 20; ++i) {
        random_setup();
        window.enter(ScreenId::Match);
        QApplication::processEvents();
        auto *s = qobject_cast<MatchScreen *>(window.current_screen());
        Pacing::reset(); // drop the screen's own start; the driver starts the match
        const HeadlessMatch::Result r = HeadlessMatch::drive(*s->controller(), HeadlessMatch::HumanPlay::SEARCH);
        QApplication::processEvents();
        window.enter(ScreenId::Title);
        QApplication::processEvents();
        const long kb = rss_kb();
        if (i == 1) first = kb;
        if (i == 5) fifth = kb; // glyph and tinted-frame caches are warm by now
        if (i == 1 || i % 5 == 0)
            printf("resident memory after match %2d: %.1f MB (%s, round %d)\n", i, kb / 1024.0,
                   r.settled ? (r.coup_wins ? "coup won" : "government won") : "not settled", r.rounds);
        if (i == 20)
            printf("growth from match 1 to 20: %+.1f MB, from match 5 to 20: %+.1f MB\n", (kb - first) / 1024.0,
                   (kb - fifth) / 1024.0);
    }
    return 0;
}
