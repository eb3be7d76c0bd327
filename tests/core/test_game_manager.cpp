#include <QSignalSpy>
#include <QTest>

#include "core/game_manager.h"
#include "test_registry.h"
#include "test_services.h"

class TestGameManager : public QObject {
    Q_OBJECT
private slots:
    void initialize_gives_fourteen_fresh_records()
    {
        TestServices s;
        auto &gm = GameManager::instance();
        gm.initialize_game();
        gm.set_location(3, Faction::COUP, 4);
        gm.initialize_game();
        QCOMPARE(int(gm.locations.size()), 14);
        for (int i = 0; i < 14; ++i) QCOMPARE(gm.locations[size_t(i)], LocationState(i));
    }
};

VALDMORA_TEST(TestGameManager)
#include "test_game_manager.moc"
