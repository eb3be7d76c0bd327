#pragma once

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

#include "match/save_games.h"
#include "test_services.h"

// JSON written with single quotes, so fixtures need no escapes.
inline QByteArray j(const char *text) { return QByteArray(text).replace('\'', '"'); }

// Fresh services and an empty save folder of the case's own.
struct SaveFixture {
    TestServices services;
    QTemporaryDir dir;

    SaveFixture() { SaveGames::set_data_dir_for_tests(dir.path()); }
    ~SaveFixture() { SaveGames::set_data_dir_for_tests(QString()); }

    static void put(int slot, const QByteArray &bytes)
    {
        QFile f(SaveGames::_get_save_path(slot));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray get(int slot)
    {
        QFile f(SaveGames::_get_save_path(slot));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QJsonObject get_json(int slot) { return QJsonDocument::fromJson(get(slot)).object(); }
};
