/*
 * Checks Pacing's waits on a virtual clock that moves when a test calls advance() or
 * run_until_idle(), so order and times can be compared exactly.
 */
#include <QTest>

#include "core/pacing.h"
#include "test_registry.h"
#include "test_services.h"

class TestPacing : public QObject {
    Q_OBJECT
private slots:
    void virtual_clock_fires_in_time_order()
    {
        TestServices s;
        QObject ctx;
        QStringList fired;
        Pacing::wait(&ctx, 2.0, [&] { fired << "2.0"; });
        Pacing::wait(&ctx, 0.5, [&] {
            fired << "0.5";
            // Started at 0.5 and due at 1.0, the same moment as the wait below; that one was
            // queued earlier, so it fires first.
            Pacing::wait(&ctx, 0.5, [&] { fired << "0.5+0.5"; });
        });
        Pacing::wait(&ctx, 1.0, [&] { fired << "1.0"; });
        Pacing::wait(nullptr, 1.5, [&] { fired << "no context"; });
        Pacing::advance(1.0);
        // A wait started during advance() and due inside it fires in order.
        QCOMPARE(fired, QStringList({"0.5", "1.0", "0.5+0.5"}));
        QCOMPARE(Pacing::now(), 1.0);
        // The waits due at 1.5 and 2.0 remain, hence 2.
        QCOMPARE(Pacing::run_until_idle(), 2);
        QCOMPARE(fired.mid(3), QStringList({"no context", "2.0"}));
        QCOMPARE(Pacing::now(), 2.0);
    }

    void a_destroyed_context_abandons_its_wait()
    {
        TestServices s;
        bool fired = false;
        {
            // Dies with its wait still pending.
            QObject gone;
            Pacing::wait(&gone, 0.1, [&] { fired = true; });
        }
        Pacing::run_until_idle();
        QVERIFY(!fired);
        QCOMPARE(Pacing::pending(), 0);
    }
};

VALDMORA_TEST(TestPacing)
#include "test_pacing.moc"
