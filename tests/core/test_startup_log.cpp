/*
 * Checks what the game logs and where it goes: the start-up lines in order, the split between
 * stdout and stderr, and the silencing of single categories. Two cases swap in a message handler
 * that gathers info lines in a shared list; the other points the log at temporary files and reads
 * them back. Handler, streams and filter rules belong to the whole process, so they are put back
 * before the gathered output is compared, because a failed QCOMPARE leaves the slot at once.
 */
#include <QTest>
#include <cstdio>

#include "core/core_services.h"
#include "core/log.h"
#include "core/pacing.h"
#include "test_registry.h"
#include "ui/ui_services.h"

namespace {
// Lives outside the test class because a Qt message handler is a plain function pointer and
// carries no object. A case that uses it clears it first.
QStringList g_lines;
void capture(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    if (type == QtInfoMsg) g_lines << msg;
}

QByteArray read_all(FILE *f)
{
    // The stream stands at its end after the writes, so without the rewind nothing would be read.
    // It stays open; the caller closes it.
    std::rewind(f);
    QByteArray out;
    char buf[256];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, qsizetype(n));
    return out;
}
}

class TestStartupLog : public QObject {
    Q_OBJECT
private slots:
    void services_log_in_start_up_order()
    {
        Pacing::set_scale(0.0);
        g_lines.clear();
        const QtMessageHandler previous = qInstallMessageHandler(capture);
        {
            // The inner scope destroys ui, then core, while capture is still installed, so an info
            // line from a destructor would show up in the comparison too.
            CoreServices core;
            UiServices ui;
        }
        qInstallMessageHandler(previous);
        QCOMPARE(g_lines, QStringList({
                              "[GameSettings] 对局设置已就绪",
                              "[MapData] 地图数据已加载",
                              "[CardDatabase] 卡牌数据库已加载",
                              "[CharacterDatabase] 角色数据库已加载",
                              "[EventDatabase] 事件数据库已加载",
                              "[UITheme] 界面主题已加载",
                          }));
    }

    void info_to_stdout_warnings_and_errors_to_stderr()
    {
        FILE *out = std::tmpfile();
        FILE *err = std::tmpfile();
        QVERIFY(out && err);
        Log::set_streams(out, err);
        const QtMessageHandler previous = Log::install_handler();
        Log::info("MapData", "地图数据已加载");
        Log::warn("CardDatabase", "牌堆已空，无法继续摸牌");
        Log::error("对局", "地点索引越界: 14");
        qInstallMessageHandler(previous);
        Log::set_streams(nullptr, nullptr);
        QCOMPARE(QString::fromUtf8(read_all(out)), QString("[MapData] 地图数据已加载\n"));
        QCOMPARE(QString::fromUtf8(read_all(err)),
                 QString("[CardDatabase] 牌堆已空，无法继续摸牌\n[对局] 地点索引越界: 14\n"));
        std::fclose(out);
        std::fclose(err);
    }

    // Each subsystem's lines can be turned off by its category alone; the
    // lines that stay read exactly as before.
    void categories_turn_subsystems_off()
    {
        QCOMPARE(Log::category_of("MapData").categoryName(), "valdmora.core");
        QCOMPARE(Log::category_of("存档").categoryName(), "valdmora.save");
        QCOMPARE(Log::category_of("部署").categoryName(), "valdmora.setup");
        QCOMPARE(Log::category_of("SFX").categoryName(), "valdmora.sound");
        QCOMPARE(Log::category_of("a tag nobody listed").categoryName(), "valdmora.other");

        g_lines.clear();
        const QtMessageHandler previous = qInstallMessageHandler(capture);
        // The first rule mutes only the info level of saves, the second every level of the AI.
        // Both 部署 lines carry the same tag, yet only the lc_ai() one vanishes: a category passed
        // in decides, not the tag.
        QLoggingCategory::setFilterRules(QStringLiteral("valdmora.save.info=false\nvaldmora.ai=false"));
        Log::info("存档", "已保存槽位 1（第3回合）");
        Log::info("MapData", "地图数据已加载");
        Log::info(lc_ai(), "部署", "AI政变方自动部署");
        Log::info(lc_setup(), "部署", "政变方部署完成");
        // An empty rule set lifts both filters, so the next save line is logged again.
        QLoggingCategory::setFilterRules(QString());
        Log::info("存档", "已自动保存（第4回合）");
        qInstallMessageHandler(previous);
        QCOMPARE(g_lines, QStringList({"[MapData] 地图数据已加载", "[部署] 政变方部署完成", "[存档] 已自动保存（第4回合）"}));
    }
};

VALDMORA_TEST(TestStartupLog)
#include "test_startup_log.moc"
