#pragma once

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

#include "match/save_games.h"
#include "test_services.h"

// JSON written with single quotes, so fixtures need no escapes.
inline QByteArray j(const char *text) { return QByteArray(text).replace('\'', '"'); }

// A whole record as the game writes it for a coup player with the character
// that deploys 12, with one key replaced by raw JSON text (or added, when the
// record lacks it). A null value text takes the key out.
inline QByteArray record_with(const char *key = nullptr, const QByteArray &raw = {})
{
    QByteArray s = j("{'version':1,'timestamp':'2026-03-01T09:05:07','round':4,'faction':1,'phase':3,"
                     "'player_faction':1,'player_character':'coup_druzhin','ai_character':'gov_krysh',"
                     "'gov_ap':0,'coup_ap':3,'locations':[],'event_effects':{},"
                     "'event_schedule':{'1':'coup_ambush','2':'coup_night_raid','3':'coup_subversion',"
                     "'4':'coup_blockade'},"
                     "'ai_event_schedule':{'6':'gov_broadcast','7':'gov_curfew','8':'gov_fortification',"
                     "'9':'gov_emergency_draft'},"
                     "'coup_placement':{'3':5,'5':5,'11':2}}");
    if (!key) return s;
    const QByteArray needle = j("'") + key + j("':");
    const qsizetype at = s.indexOf(needle);
    if (at < 0) {
        s.chop(1);
        return s + j(",'") + key + j("':") + raw + "}";
    }
    // The old value runs to the next top-level comma or the end.
    qsizetype end = at + needle.size(), depth = 0;
    for (; end < s.size(); ++end) {
        const char c = s[end];
        if (c == '{' || c == '[') ++depth;
        else if (c == '}' || c == ']') { if (depth-- == 0) break; }
        else if (c == ',' && depth == 0) break;
    }
    if (!raw.isNull()) return s.left(at + needle.size()) + raw + s.mid(end);
    // Out with the key and one comma beside it.
    if (s[end] == ',') return s.left(at) + s.mid(end + 1);
    return s.left(at - 1) + s.mid(end);
}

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
