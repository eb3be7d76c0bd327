#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The game's command line. Read before the application object exists, so that
// --help, --version and a mistake never open a display.
struct StartOptions {
    enum class Action {
        Play,    // start the game with the options below
        Print,   // print `text` to standard output and exit 0 (--help, --version)
        Refuse,  // print `text` to standard error and exit 2
    };
    Action action = Action::Play;
    QString text;

    std::optional<bool> fullscreen; // --fullscreen / --windowed
    bool continue_latest = false;   // --continue
    std::optional<int> load_slot;   // --load N: 1-3, or SaveGames::AUTOSAVE
    QString data_dir;               // --data-dir, absolute; empty: the user's folders

    static constexpr int EXIT_USAGE = 2;

    // arguments as main() gets them, the program's name first. --data-dir is
    // checked here: a file in its place, or a folder that cannot be made,
    // refuses to start.
    static StartOptions parse(const QStringList &arguments);
    static QStringList arguments(int argc, char *argv[]);
};
