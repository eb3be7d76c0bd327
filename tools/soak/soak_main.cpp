// Plays any number of headless matches from a seed and prints the balance
// report. Exits 1 when any rule broke during the run.
//
//   soak [matches] [seed] [--gov LEVEL] [--coup LEVEL] [-j N] [--classic]
//     matches, seed   defaults 1000 and 1
//     LEVEL           easy, normal, hard or expert: how well that side plays (default normal)
//     -j N            worker processes (default: one per core this process may run on)
//     --classic       every match under 经典规则 (only the larger hand and the
//                     extra starting units among the characters' abilities)
//
// The workers each play one consecutive slice of the matches and hand their
// totals back through a pipe; every match depends on its seed alone, so the
// report is the same whatever N is (only the speed line differs).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <cerrno>
#include <cstdio>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "ai/expert_search.h"
#include "core/core_services.h"
#include "core/log.h"
#include "soak_run.h"
#include "ui/ui_theme.h"

namespace {
struct Options {
    int count = 1000;
    qulonglong seed = 1;
    Soak::Levels levels;
    int jobs = 0; // 0: one per core
};

int usage()
{
    fprintf(stderr, "usage: soak [matches] [seed] [--gov easy|normal|hard|expert] [--coup easy|normal|hard|expert] [-j N] [--classic]\n");
    return 2;
}

bool parse(int argc, char *argv[], Options &o)
{
    int positional = 0;
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        const bool has_value = i + 1 < argc;
        if (a == QLatin1String("--gov") || a == QLatin1String("--coup")) {
            if (!has_value) return false;
            const auto level = ai_strength_from_key(QString::fromLocal8Bit(argv[++i]));
            if (!level) return false;
            (a == QLatin1String("--gov") ? o.levels.government : o.levels.coup) = *level;
        } else if (a == QLatin1String("--classic")) {
            o.levels.classic = true;
        } else if (a == QLatin1String("-j") || a.startsWith(QLatin1String("-j"))) {
            const QString v = a.size() > 2 ? a.mid(2) : (has_value ? QString::fromLocal8Bit(argv[++i]) : QString());
            bool ok = false;
            o.jobs = v.toInt(&ok);
            if (!ok || o.jobs < 1) return false;
        } else if (positional == 0) {
            bool ok = false;
            o.count = a.toInt(&ok);
            if (!ok || o.count < 0) return false;
            ++positional;
        } else if (positional == 1) {
            bool ok = false;
            o.seed = a.toULongLong(&ok);
            if (!ok) return false;
            ++positional;
        } else {
            return false;
        }
    }
    return true;
}

int cores()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
    return std::max(1L, sysconf(_SC_NPROCESSORS_ONLN));
}

// The services and the offscreen application one slice needs.
Soak::Totals play_slice(int argc, char *argv[], const Options &o, int first, int count)
{
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Thousands of matches would print millions of log lines.
    qputenv("QT_LOGGING_RULES", "*.info=false");
    int qt_argc = 1;
    QGuiApplication app(qt_argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Valdmora"));
    CoreServices services;
    UITheme theme;
    // Each worker is one process on one core: the expert thinks on one thread.
    ExpertSearch::set_default_threads(1);
    return Soak::run_slice(o.seed, first, count, o.levels);
}

bool write_all(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += n;
    }
    return true;
}

QByteArray read_all(int fd)
{
    QByteArray bytes;
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        bytes.append(buf, n);
    }
    return bytes;
}

// Forks one worker per slice before any Qt object exists, then merges their
// totals in slice order. False when a worker failed to report.
bool run_workers(int argc, char *argv[], const Options &o, int jobs, Soak::Totals &totals)
{
    struct Worker {
        pid_t pid;
        int fd;
    };
    std::vector<Worker> workers;
    fflush(stdout);
    fflush(stderr);
    for (int k = 0; k < jobs; ++k) {
        const int first = int(qint64(o.count) * k / jobs);
        const int last = int(qint64(o.count) * (k + 1) / jobs);
        int fds[2];
        if (pipe(fds) != 0) return false;
        const pid_t pid = fork();
        if (pid < 0) return false;
        if (pid == 0) {
            ::close(fds[0]);
            for (const Worker &w : workers) ::close(w.fd);
            const Soak::Totals part = play_slice(argc, argv, o, first, last - first);
            _exit(write_all(fds[1], Soak::serialize(part)) ? 0 : 3);
        }
        ::close(fds[1]);
        workers.push_back({pid, fds[0]});
    }
    bool ok = true;
    for (const Worker &w : workers) {
        const QByteArray bytes = read_all(w.fd);
        ::close(w.fd);
        int status = 0;
        waitpid(w.pid, &status, 0);
        Soak::Totals part;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !Soak::deserialize(bytes, part)) {
            fprintf(stderr, "soak: a worker process failed (status %d)\n", status);
            ok = false;
            continue;
        }
        Soak::merge(totals, part);
    }
    return ok;
}
}

int main(int argc, char *argv[])
{
    Options o;
    if (!parse(argc, argv, o)) return usage();
    const int jobs = std::max(1, std::min(o.jobs > 0 ? o.jobs : cores(), std::max(1, o.count)));

    QElapsedTimer clock;
    clock.start();
    Soak::Totals totals;
    if (jobs == 1) {
        totals = play_slice(argc, argv, o, 0, o.count);
    } else if (!run_workers(argc, argv, o, jobs, totals)) {
        return 1;
    }
    const double secs = clock.nsecsElapsed() / 1e9;
    fputs(Soak::report(totals, o.seed, o.levels).toUtf8().constData(), stdout);
    printf("\n%s", Soak::decision_times(totals, o.levels).toUtf8().constData());
    printf("%d matches in %.2f s (%.0f matches/s)\n", totals.matches, secs, secs > 0 ? totals.matches / secs : 0.0);
    return totals.failures.isEmpty() ? 0 : 1;
}
