#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <optional>

#include "core/match_state.h"

// Three save slots and an autosave, one JSON file each in the user's data
// folder. A save holds the live match: a load either resumes it or takes back
// only the setup choices (and the coup's deployment) and starts anew. Only
// regular files are ever read.
namespace SaveGames {
constexpr int SAVE_SLOTS = 3;
// The autosave's number where the functions below take a slot: its own file
// beside the slots, written at each round's start and on closing mid-match.
constexpr int AUTOSAVE = 0;
// Anything bigger is not one of ours, and parsing it would cost ~10x its size.
constexpr qint64 MAX_FILE_SIZE = 1024 * 1024;

QString _get_save_path(int slot);
QString autosave_path();
// The save record of a match: its setup and, where a resume can take it, the
// match itself.
QJsonObject build_save_data(const MatchState &match);
// Replaces whatever stands in the slot's place (a link is replaced, never
// followed) with a whole new file, under a lock shared with other running
// games. False on any failure, and then the old entry is untouched.
bool write_slot(int slot, const QJsonObject &record);
// The same safe write into the autosave's file.
bool write_autosave(const QJsonObject &record);

// What the load list shows of one file, from a single read and check.
struct Entry {
    int slot = 0;
    QString label;
    bool exists = false;    // anything in its place: it can be deleted
    bool usable = false;    // passes the check: 重新开始 works
    bool resumable = false; // ... and holds the match: 继续 works
    QString timestamp;      // of a usable record
};
Entry entry(int slot);
// "槽位 %d — 空" (nothing there), "槽位 %d — 存档损坏" (anything that does not
// pass SaveRecord::check) or "槽位 %d — 第%d回合 %s  %s"; "自动存档" in place of
// "槽位 %d" for the autosave.
QString slot_label(int slot);
// Anything in the slot's place: a file, a link (dangling or not), a folder.
bool slot_file_exists(int slot);
// Fills `setup` (the setup record) from the slot (or the autosave) for a new
// match with its setup. True when it did, and the caller must then enter the
// match screen. A missing or unusable file changes nothing.
bool _do_load_from_title(int slot, MatchSetup &setup);
// The same, and the saved match, for the match screen to continue (the title
// hands it on through ScreenHost::resume_match). A record of version 1 holds
// no match: nothing, and `setup` is left alone.
std::optional<MatchState> resume_from_title(int slot, MatchSetup &setup);
// The usable record that holds a match with the latest timestamp (the
// autosave or a slot); -1 when there is none.
int most_recent_resumable();
// Removes whatever stands in the slot's place; a link's target stays.
bool delete_slot(int slot);

// slot_label and _do_load_from_title (or resume_from_title) on a file's bytes already in memory: the
// same checks and the same code after the read (the save fuzzer drives these).
QString slot_label_from_bytes(int slot, const QByteArray &bytes);
// With `resumed`, a resume: the match comes back there.
bool load_from_bytes(int slot, const QByteArray &bytes, MatchSetup &setup,
                     std::optional<MatchState> *resumed = nullptr);

// The folder of the save files; AppDataLocation unless overridden.
QString data_dir();
// Points the save files at another folder (--data-dir); an empty text
// restores the default.
void set_data_dir(const QString &dir);
void set_data_dir_for_tests(const QString &dir);
// How long a save waits for another game's lock on its slot; below 0 restores
// the default.
void set_lock_timeout_for_tests(int ms);
}
