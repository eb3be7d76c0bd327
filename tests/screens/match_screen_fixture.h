#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include "core/game_settings.h"
#include "core/pacing.h"
#include "core/random_service.h"
#include "map/map_renderer.h"
#include "match/match_controller.h"
#include "recording_sound.h"
#include "screens/match_screen.h"
#include "test_services.h"
#include "ui/game_hud.h"
#include "ui/hud_buttons.h"
#include "ui/overlay_layer.h"

inline QAbstractButton *button_in_overlays(QWidget &screen, const QString &text)
{
    for (OverlayLayer *o : OverlayLayer::stack_of(&screen))
        for (auto *b : o->findChildren<QAbstractButton *>())
            if (b->text() == text && b->isVisible()) return b;
    return nullptr;
}

inline void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

struct RecordingHost : ScreenHost {
    QList<ScreenId> switches;
    void switch_to(ScreenId id) override { switches << id; }
    void resume_match(const MatchState &) override { switches << ScreenId::Match; }
    void quit() override {}
};

// A government player against a computer that never acts; no events.
struct Match {
    TestServices s;
    RecordingSound sound;
    RecordingHost host;
    MatchScreen screen{host};

    Match()
    {
        auto &gs = GameSettings::instance();
        gs.player_faction = Faction::GOVERNMENT;
        gs.coup_placement = {{3, 4}, {5, 3}, {11, 3}};
        screen.controller()->ai_decide = [](Faction) { return AIAction{}; };
        screen.resize(1280, 720);
        screen.show();
        QApplication::setActiveWindow(&screen);
    }
    MatchController &c() { return *screen.controller(); }
    GameHud &hud() { return *screen.game_hud(); }
    QPoint node(int i) const { return screen.map_renderer()->node_positions()[size_t(i)].toPoint(); }
    QPoint centre_of(QWidget *w) const { return w->mapTo(&screen, w->rect().center()); }

    // A left click where the window would deliver it: to the topmost widget
    // under the point, whatever lies there.
    void click(QPoint at)
    {
        QWidget *top = screen.childAt(at);
        QVERIFY(top);
        QTest::mouseClick(top, Qt::LeftButton, {}, top->mapFrom(&screen, at));
    }
    void click_button(HudCommand command) { click(centre_of(hud().button(command))); }

    // A key as the window delivers it: to whatever holds the focus.
    void key(int k, Qt::KeyboardModifiers mods = {})
    {
        QWidget *to = QApplication::focusWidget();
        QTest::keyClick(to ? to : &screen, Qt::Key(k), mods);
    }

    // The player's 5 against the computer's 2: the player acts with 5 points.
    void play_into_action_phase()
    {
        c().state().hands[0] = {5, 3, 2};
        c().state().hands[1] = {2, 2, 2};
        screen.show_hand(c().state().hands[0]);
        RandomService::queue({0});
        click(centre_of(hud().card_buttons()[0]));
        Pacing::advance(2.0);
    }
};
