// Start-up to first frame, watched from outside: starts a program on the X display, and
// times from just before its exec to the first damage on its mapped main window, which is
// when the server has the first pixels of it. Nothing inside the program is trusted or
// needed, so the real executable is measured as shipped.
//
//   bench_first_frame [--runs N] [--warmup W] [--baseline NAME] [--log FILE] NAME=PROGRAM...
//
// PROGRAM is a path, then its arguments, separated by spaces. It finds the instant of its exec
// (CLOCK_MONOTONIC, ns) in OBRIN_BENCH_EXEC_NS.
//
// Several programs are run in turns, round by round, so that load from elsewhere falls on
// them alike; each one's time is also given as a ratio to the baseline's in the same round.

#include "Stats.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace obrin::bench;

struct Program {
    std::string name;
    std::vector<std::string> argv; // the path, then its arguments
};

struct Run {
    double frameMs = 0; // exec to the first damage of the mapped window
    double mapMs = 0;   // exec to the window's map
    double hwmMb = 0;   // the program's peak resident set at its first frame
    double anonMb = 0;  // its own part of that: heap, stacks, the backing store
    double cpuMs = 0;   // time its threads ran on a CPU until then
    double queueMs = 0; // time its threads waited for a CPU until then
    int width = 0;
    int height = 0;
};

// One top-level window of the program being started.
struct Tracked {
    Damage damage = 0;
    bool mapped = false;
    int width = 0;
    int height = 0;
};

int damageEventBase = 0;
int damageErrorBase = 0;

// Windows come and go under our feet (a helper window destroyed before we ask about it); the
// only answer to such an error is to drop that window.
int ignoreXErrors(Display *, XErrorEvent *) {
    return 0;
}

double monotonicMs(const timespec &t) {
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double nowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return monotonicMs(t);
}

// A field of /proc/PID/status in megabytes of 10^6 bytes; /proc counts KiB.
double statusMb(pid_t pid, const std::string &field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0) {
            return std::atof(line.c_str() + field.size()) * 1024.0 / 1e6;
        }
    }
    return 0;
}

// Run and run-queue times of all the program's threads so far, from the scheduler's own
// accounting. On a busy machine wall time mostly measures the others; these do not.
void schedulerTimes(pid_t pid, Run &run) {
    std::error_code error;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto &task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double onCpuNs = 0;
        double waitingNs = 0;
        if (schedstat >> onCpuNs >> waitingNs) {
            run.cpuMs += onCpuNs / 1e6;
            run.queueMs += waitingNs / 1e6;
        }
    }
}

std::optional<long> windowPid(Display *display, Window window) {
    static const Atom netWmPid = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    std::optional<long> pid;
    if (XGetWindowProperty(display, window, netWmPid, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data && format == 32 && count == 1) {
        pid = *reinterpret_cast<long *>(data);
    }
    if (data) {
        XFree(data);
    }
    return pid;
}

void drainEvents(Display *display) {
    XSync(display, False);
    while (XPending(display)) {
        XEvent event;
        XNextEvent(display, &event);
    }
}

void stop(pid_t pid) {
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

std::optional<Run> runOnce(Display *display, const Program &program, const std::string &logPath,
                           double timeoutMs) {
    const Window root = DefaultRootWindow(display);
    drainEvents(display);

    int startPipe[2];
    if (pipe2(startPipe, O_CLOEXEC) != 0) {
        std::perror("pipe2");
        return std::nullopt;
    }
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("fork");
        return std::nullopt;
    }
    if (pid == 0) {
        const int log = open(logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (log >= 0) {
            dup2(log, STDOUT_FILENO);
            dup2(log, STDERR_FILENO);
        }
        std::vector<char *> argv;
        for (const std::string &arg : program.argv) {
            argv.push_back(const_cast<char *>(arg.c_str()));
        }
        argv.push_back(nullptr);
        // The same instant goes to a program that times its own phases from it.
        static char execEnv[64];
        timespec start{};
        clock_gettime(CLOCK_MONOTONIC, &start);
        std::snprintf(execEnv, sizeof execEnv, "OBRIN_BENCH_EXEC_NS=%lld",
                      static_cast<long long>(start.tv_sec) * 1000000000LL + start.tv_nsec);
        putenv(execEnv);
        if (write(startPipe[1], &start, sizeof start) != sizeof start) {
            _exit(126);
        }
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(startPipe[1]);
    timespec start{};
    const bool started = read(startPipe[0], &start, sizeof start) == sizeof start;
    close(startPipe[0]);
    if (!started) {
        waitpid(pid, nullptr, 0);
        return std::nullopt;
    }
    const double startMs = monotonicMs(start);

    std::map<Window, Tracked> windows;
    std::optional<Run> run;
    double mapMs = 0;
    const double deadline = startMs + timeoutMs;
    while (!run && nowMs() < deadline) {
        while (!run && XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
                // Watch it at once: the first frame comes only after the window is mapped and
                // exposed, several round trips of the program's own later.
                const Window w = event.xcreatewindow.window;
                Tracked &t = windows[w];
                t.width = event.xcreatewindow.width;
                t.height = event.xcreatewindow.height;
                t.damage = XDamageCreate(display, w, XDamageReportNonEmpty);
                // Its own map and size, even once a window manager has reparented it.
                XSelectInput(display, w, StructureNotifyMask);
            } else if (event.type == ConfigureNotify) {
                if (auto it = windows.find(event.xconfigure.window); it != windows.end()) {
                    it->second.width = event.xconfigure.width;
                    it->second.height = event.xconfigure.height;
                }
            } else if (event.type == MapNotify) {
                auto it = windows.find(event.xmap.window);
                if (it != windows.end() && !it->second.mapped) {
                    const std::optional<long> owner = windowPid(display, it->first);
                    if (!owner || *owner == pid) {
                        it->second.mapped = true;
                        mapMs = nowMs() - startMs;
                    }
                }
            } else if (event.type == DestroyNotify) {
                windows.erase(event.xdestroywindow.window);
            } else if (event.type == damageEventBase + XDamageNotify) {
                const auto &damage = reinterpret_cast<const XDamageNotifyEvent &>(event);
                XDamageSubtract(display, damage.damage, None, None);
                auto it = windows.find(damage.drawable);
                if (it != windows.end() && it->second.mapped) {
                    Run r;
                    r.frameMs = nowMs() - startMs;
                    r.mapMs = mapMs;
                    r.hwmMb = statusMb(pid, "VmHWM:");
                    r.anonMb = statusMb(pid, "RssAnon:");
                    schedulerTimes(pid, r);
                    r.width = it->second.width;
                    r.height = it->second.height;
                    run = r;
                }
            }
        }
        if (run) {
            break;
        }
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "%s ended before its first frame (see %s)\n", program.name.c_str(),
                         logPath.c_str());
            return std::nullopt;
        }
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, 5);
    }
    stop(pid);
    for (const auto &[w, t] : windows) {
        XDamageDestroy(display, t.damage);
    }
    // Let the server take the program's windows down before the next one starts.
    drainEvents(display);
    if (!run) {
        std::fprintf(stderr, "%s showed no frame within %.0f ms\n", program.name.c_str(),
                     timeoutMs);
    }
    return run;
}

[[noreturn]] void usage() {
    std::fprintf(stderr, "usage: bench_first_frame [--runs N] [--warmup W] [--baseline NAME] "
                         "[--log FILE] NAME='PROGRAM [ARG...]'...\n");
    std::exit(2);
}

} // namespace

int main(int argc, char *argv[]) {
    int runs = 20;
    int warmup = 2;
    std::string baseline;
    std::string logPath = "/dev/null";
    std::vector<Program> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--runs" && hasValue) {
            runs = std::atoi(argv[++i]);
        } else if (arg == "--warmup" && hasValue) {
            warmup = std::atoi(argv[++i]);
        } else if (arg == "--baseline" && hasValue) {
            baseline = argv[++i];
        } else if (arg == "--log" && hasValue) {
            logPath = argv[++i];
        } else if (const auto eq = arg.find('='); eq != std::string::npos && eq > 0) {
            Program p{arg.substr(0, eq), {}};
            std::string word;
            for (const char c : arg.substr(eq + 1) + ' ') {
                if (c != ' ') {
                    word += c;
                } else if (!word.empty()) {
                    p.argv.push_back(std::move(word));
                    word.clear();
                }
            }
            if (p.argv.empty()) {
                usage();
            }
            programs.push_back(std::move(p));
        } else {
            usage();
        }
    }
    if (programs.empty() || runs < 1) {
        usage();
    }

    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "bench_first_frame: cannot open display %s\n", XDisplayName(nullptr));
        return 1;
    }
    if (!XDamageQueryExtension(display, &damageEventBase, &damageErrorBase)) {
        std::fprintf(stderr, "bench_first_frame: the X server has no DAMAGE extension\n");
        return 1;
    }
    int major = 1;
    int minor = 1;
    XDamageQueryVersion(display, &major, &minor);
    XSetErrorHandler(ignoreXErrors);
    fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    // Measure the X platform of the toolkit even when the caller's session prefers another.
    setenv("QT_QPA_PLATFORM", "xcb", 1);

    // The first runs fill the system's file and font caches; they are not what a user who has
    // run any program of the desktop before sees.
    for (int i = 0; i < warmup; ++i) {
        for (const Program &p : programs) {
            runOnce(display, p, logPath, 20000);
        }
    }

    std::vector<std::vector<Run>> results(programs.size());
    std::vector<std::vector<double>> ratios(programs.size());
    std::size_t baseIndex = programs.size();
    for (std::size_t i = 0; i < programs.size(); ++i) {
        if (programs[i].name == baseline) {
            baseIndex = i;
        }
    }
    int failures = 0;
    for (int r = 0; r < runs; ++r) {
        std::vector<std::optional<Run>> round(programs.size());
        for (std::size_t k = 0; k < programs.size(); ++k) {
            // Rotate who starts first from round to round.
            const std::size_t i = (k + std::size_t(r)) % programs.size();
            std::optional<Run> run;
            for (int attempt = 0; attempt < 3 && !run; ++attempt) {
                run = runOnce(display, programs[i], logPath, 20000);
                failures += run ? 0 : 1;
            }
            if (!run) {
                std::fprintf(stderr, "bench_first_frame: %s gave no first frame\n",
                             programs[i].name.c_str());
                return 1;
            }
            results[i].push_back(*run);
            round[i] = run;
        }
        if (baseIndex < programs.size()) {
            for (std::size_t i = 0; i < programs.size(); ++i) {
                ratios[i].push_back(round[i]->frameMs / round[baseIndex]->frameMs);
            }
        }
    }

    for (std::size_t i = 0; i < programs.size(); ++i) {
        std::vector<double> frame, map, hwm, anon, cpu, queue;
        for (const Run &run : results[i]) {
            frame.push_back(run.frameMs);
            map.push_back(run.mapMs);
            hwm.push_back(run.hwmMb);
            anon.push_back(run.anonMb);
            cpu.push_back(run.cpuMs);
            queue.push_back(run.queueMs);
        }
        const std::string key = "first_frame." + programs[i].name;
        printSummary(key + ".ms", summarize(frame));
        printSummary(key + ".map_ms", summarize(map));
        printSummary(key + ".hwm_mb", summarize(hwm));
        printSummary(key + ".anon_mb", summarize(anon));
        printSummary(key + ".cpu_ms", summarize(cpu));
        printSummary(key + ".queue_ms", summarize(queue));
        printResult(key + ".width", results[i].back().width);
        printResult(key + ".height", results[i].back().height);
        if (baseIndex < programs.size() && i != baseIndex) {
            printSummary(key + ".ratio", summarize(ratios[i]));
        }
    }
    printResult("first_frame.failed_runs", failures);
    XCloseDisplay(display);
    return 0;
}
