// In-process benchmarks of the real window on a real platform (xcb on a virtual X server, or
// offscreen), so that a year step is timed through to pixels in the backing store.
//
//   bench_window step [--rounds R] [--block K]
//       One "+" step of the window against the same step of a window of stock calendars.
//   bench_window memory [--steps N]
//       Resident memory of the program's window after start-up and after N year steps.
//   bench_window startup
//       Starts as the program does, appends the times of its start-up phases to the file
//       named by OBRIN_BENCH_PHASES, then runs on. Meant to be started by bench_first_frame,
//       which gives it the instant of its exec.
//   bench_window phases FILE
//       Medians of the phases that startup wrote to FILE.

#include "PaintWatch.h"
#include "Stats.h"
#include "StockForm.h"

#include "app/Application.h"
#include "app/DesktopBell.h"
#include "app/ErrorBox.h"
#include "calendar/MonthCalendar.h"
#include "window/Unit1.h"
#include "year/BeepPort.h"
#include "year/ClockPort.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace obrin;
using namespace obrin::bench;
using Clock = std::chrono::steady_clock;

[[noreturn]] void fail(const std::string &why) {
    std::fprintf(stderr, "bench_window: %s\n", why.c_str());
    std::exit(1);
}

double msBetween(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// Time this thread spent on a CPU. Other processes on a busy machine stretch wall time by
// preempting us, but hardly change this, so it shows what the step itself costs.
double threadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

void roundTrip();

// Lets the previous frame reach the X server and its completion come back, outside the
// timed part, so every step starts as a click by hand does: with nothing left in flight.
void settle() {
    QCoreApplication::processEvents();
    roundTrip();
    QCoreApplication::processEvents();
}

void waitUntil(const std::function<bool()> &done, const char *what) {
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (Clock::now() > deadline) {
            fail(std::string("timed out waiting until ") + what);
        }
        QCoreApplication::processEvents();
        QThread::msleep(2);
    }
}

bool isExposed(const QWidget &w) {
    return w.windowHandle() && w.windowHandle()->isExposed();
}

class SilentBeep final : public BeepPort {
public:
    void beep() override { fail("the window beeped during a year step"); }
};

class FailingErrors final : public ErrorReporter {
public:
    void showError(const std::exception &error) override {
        fail(std::string("a year step raised an error: ") + error.what());
    }
};

std::array<QWidget *, 12> asWidgets(const std::array<MonthCalendar *, 12> &calendars) {
    std::array<QWidget *, 12> widgets{};
    std::copy(calendars.begin(), calendars.end(), widgets.begin());
    return widgets;
}

std::array<QWidget *, 12> asWidgets(const std::array<QCalendarWidget *, 12> &calendars) {
    std::array<QWidget *, 12> widgets{};
    std::copy(calendars.begin(), calendars.end(), widgets.begin());
    return widgets;
}

// One window under test with what it takes to step it and to check that it did.
struct Subject {
    std::string name;
    QWidget *window = nullptr;
    QAbstractButton *plus = nullptr;
    QAbstractButton *minus = nullptr;
    PaintWatch *watch = nullptr;
    std::function<bool(int year)> shows; // all twelve calendars on `year`
    std::function<int()> year;
    int lateSteps = 0; // steps whose paint the posted events alone did not finish
};

struct StepTime {
    double wallMs = 0;
    double cpuMs = 0;
};

// One click, timed from the click to the last of the twelve calendars painted into the
// backing store and the frame handed to the platform. The click runs the handler, the year
// logic and the twelve date changes; those queue one update request on the window, which
// sending the posted events delivers: that paints every dirty widget and flushes.
StepTime step(Subject &s, QAbstractButton *button) {
    s.watch->reset();
    const int before = s.year();
    const double cpu0 = threadCpuMs();
    const auto t0 = Clock::now();
    button->click();
    QCoreApplication::sendPostedEvents();
    if (!s.watch->allPainted()) {
        // Should a platform deliver the update request later, keep the clock running until
        // it has painted, rather than timing a step that painted nothing.
        ++s.lateSteps;
        const auto deadline = t0 + std::chrono::seconds(5);
        while (!s.watch->allPainted() && Clock::now() < deadline) {
            QCoreApplication::processEvents();
        }
    }
    const auto t1 = Clock::now();
    const double cpu1 = threadCpuMs();
    if (!s.watch->allPainted()) {
        fail(s.name + ": only " + std::to_string(s.watch->paintedCount()) +
             " of 12 calendars painted after a step");
    }
    const int expected = before + (button == s.plus ? 1 : -1);
    if (s.year() != expected || !s.shows(expected)) {
        fail(s.name + ": the calendars do not show " + std::to_string(expected) + " after a step");
    }
    return {msBetween(t0, t1), cpu1 - cpu0};
}

void showAndPaint(Subject &s) {
    s.watch->reset();
    s.window->show();
    waitUntil([&] { return isExposed(*s.window); }, "the window is exposed");
    waitUntil([&] { return s.watch->allPainted(); }, "the window has painted its calendars");
    settle();
}

Subject obrinSubject(TForm1 &form, PaintWatch &watch) {
    Subject s;
    s.name = "obrin";
    s.window = &form;
    s.plus = form.Button2;
    s.minus = form.Button1;
    s.watch = &watch;
    s.year = [&form] { return int(form.currentYear()); };
    s.shows = [&form](int year) {
        const auto calendars = form.calendars();
        for (int m = 1; m <= 12; ++m) {
            const MonthCalendar *c = calendars[std::size_t(m - 1)];
            if (c->date() != QDate(year, m, 1) || c->shownMonth() != QDate(year, m, 1)) {
                return false;
            }
        }
        return form.Edit1->text() == QString::number(year);
    };
    return s;
}

Subject stockSubject(StockForm &form, PaintWatch &watch) {
    Subject s;
    s.name = "stock";
    s.window = &form;
    s.plus = form.Button2;
    s.minus = form.Button1;
    s.watch = &watch;
    s.year = [&form] { return form.year(); };
    s.shows = [&form](int year) {
        for (int m = 1; m <= 12; ++m) {
            const QCalendarWidget *c = form.calendars[std::size_t(m - 1)];
            if (c->selectedDate() != QDate(year, m, 1) || c->monthShown() != m ||
                c->yearShown() != year) {
                return false;
            }
        }
        return true;
    };
    return s;
}

int intOption(const std::vector<std::string_view> &args, std::string_view name, int fallback) {
    for (std::size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == name) {
            return std::atoi(std::string(args[i + 1]).c_str());
        }
    }
    return fallback;
}

int runStep(const std::vector<std::string_view> &args) {
    const int rounds = intOption(args, "--rounds", 30);
    const int block = intOption(args, "--block", 15);
    const int warmup = intOption(args, "--warmup", 20);

    SilentBeep beep;
    SystemClock clock;
    FailingErrors errors;
    TForm1 form(beep, clock, errors);
    StockForm stock;
    // Side by side on the screen: neither window hides the other.
    form.move(0, 0);
    stock.move(0, form.frameGeometry().height() + 40);
    PaintWatch obrinWatch(asWidgets(form.calendars()));
    PaintWatch stockWatch(asWidgets(stock.calendars));
    Subject subjects[] = {obrinSubject(form, obrinWatch), stockSubject(stock, stockWatch)};
    for (Subject &s : subjects) {
        showAndPaint(s);
    }
    std::fprintf(stderr, "platform %s; %d rounds of %d steps per window, after %d warm-up\n",
                 qPrintable(QGuiApplication::platformName()), rounds, block, warmup);

    for (int i = 0; i < warmup; ++i) {
        for (Subject &s : subjects) {
            step(s, s.plus);
            settle();
        }
    }
    for (Subject &s : subjects) {
        s.lateSteps = 0;
    }

    // Rounds alternate which window goes first, so that a burst of load from elsewhere, or a
    // drift in clock speed, falls on both alike; each round gives one paired ratio.
    std::vector<double> wall[2], cpu[2], roundRatios;
    int paints[2] = {0, 0};
    for (int r = 0; r < rounds; ++r) {
        double roundMedian[2] = {0, 0};
        for (int k = 0; k < 2; ++k) {
            const int which = (r % 2 == 0) ? k : 1 - k;
            Subject &s = subjects[which];
            std::vector<double> blockWall;
            for (int i = 0; i < block; ++i) {
                const StepTime t = step(s, s.plus);
                paints[which] += s.watch->paints();
                settle();
                wall[which].push_back(t.wallMs);
                cpu[which].push_back(t.cpuMs);
                blockWall.push_back(t.wallMs);
            }
            roundMedian[which] = percentile(blockWall, 0.5);
        }
        roundRatios.push_back(roundMedian[0] / roundMedian[1]);
    }

    for (int which = 0; which < 2; ++which) {
        const Subject &s = subjects[which];
        const std::string key = "step." + s.name;
        printSummary(key + ".wall", summarize(wall[which]));
        printSummary(key + ".cpu", summarize(cpu[which]));
        printResult(key + ".paints_per_step", double(paints[which]) / double(wall[which].size()));
        printResult(key + ".late_steps", s.lateSteps);
    }
    printSummary("step.ratio", summarize(roundRatios));
    return 0;
}

struct MemoryUse {
    double hwmMb = 0; // peak resident set
    double rssMb = 0; // resident set now
};

// Megabytes of 10^6 bytes, as the target is written; /proc counts KiB.
MemoryUse readMemory() {
    std::ifstream status("/proc/self/status");
    MemoryUse use;
    std::string line;
    while (std::getline(status, line)) {
        const auto kib = [&] { return std::atof(line.c_str() + 6) * 1024.0 / 1e6; };
        if (line.rfind("VmHWM:", 0) == 0) {
            use.hwmMb = kib();
        } else if (line.rfind("VmRSS:", 0) == 0) {
            use.rssMb = kib();
        }
    }
    return use;
}

int runMemory(const std::vector<std::string_view> &args) {
    const int steps = intOption(args, "--steps", 10000);
    // Settled after this many steps: the caches that fill once (glyphs of every digit, the
    // texts of every month) are full, so what grows after it would be a leak.
    const int warmSteps = std::min(1000, steps);

    // What the program's main() makes, in the same order.
    DesktopBell bell;
    SystemClock clock;
    ErrorBox errorBox;
    TForm1 form(bell, clock, errorBox);
    PaintWatch watch(asWidgets(form.calendars()));
    Subject s = obrinSubject(form, watch);
    showAndPaint(s);
    const MemoryUse startup = readMemory();

    MemoryUse warm;
    for (int i = 0; i < steps; ++i) {
        // Up a thousand years, down a thousand: every step moves the year and stays in range.
        step(s, (i / 1000) % 2 == 0 ? s.plus : s.minus);
        settle();
        if (i + 1 == warmSteps) {
            warm = readMemory();
        }
    }
    const MemoryUse after = readMemory();
    std::fprintf(stderr, "platform %s; %d steps\n", qPrintable(QGuiApplication::platformName()),
                 steps);

    printResult("memory.steps", steps);
    printResult("memory.warm_steps", warmSteps);
    printResult("memory.startup.hwm_mb", startup.hwmMb);
    printResult("memory.startup.rss_mb", startup.rssMb);
    printResult("memory.warm.rss_mb", warm.rssMb);
    printResult("memory.after.hwm_mb", after.hwmMb);
    printResult("memory.after.rss_mb", after.rssMb);
    printResult("memory.late_steps", s.lateSteps);
    return 0;
}

// Milliseconds from the exec of this process, as bench_first_frame recorded it.
double msSinceExec(Clock::time_point t) {
    static const char *exec = std::getenv("OBRIN_BENCH_EXEC_NS");
    if (!exec) {
        fail("startup needs OBRIN_BENCH_EXEC_NS; run it under bench_first_frame");
    }
    const double execNs = std::atof(exec);
    return (double(std::chrono::nanoseconds(t.time_since_epoch()).count()) - execNs) / 1e6;
}

const char *const kPhaseNames[] = {
    "main",      // dynamic linking and static set-up done, main() entered
    "app",       // QApplication made and set up: platform plugin, X connection
    "form",      // TForm1 made: fonts, components, the first year set
    "shown",     // show() returned: the native window made and asked to map
    "paint",     // the first calendar begins to paint, on the window's first expose
    "painted",   // all twelve painted into the backing store and flushed
    "server",    // a round trip later: the X server has taken the frame
    "form_warm", // for comparison: making a second TForm1 now that fonts are loaded, ms
};

// Asks the X server for something and waits for the answer: everything sent before has then
// been done by the server.
void roundTrip() {
    // Only on xcb: the offscreen platform answers for X11 too, with no connection.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() == QLatin1String("xcb") && x11 && x11->connection()) {
        xcb_connection_t *connection = x11->connection();
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    }
}

int runStartup(int argc, char *argv[], Clock::time_point entered) {
    const char *file = std::getenv("OBRIN_BENCH_PHASES");
    if (!file) {
        fail("startup needs OBRIN_BENCH_PHASES, the file to add its phases to");
    }
    // bench_first_frame ends the program at its first frame, most likely before the phases
    // are written: the end waits until they are.
    sigset_t term;
    sigemptyset(&term);
    sigaddset(&term, SIGTERM);
    sigprocmask(SIG_BLOCK, &term, nullptr);

    // The same steps as the program's main(), with the clock read between them.
    QApplication app(argc, argv);
    setUpApplication(app);
    DesktopBell bell;
    SystemClock clock;
    ErrorBox errorBox;
    const auto appReady = Clock::now();
    TForm1 form(bell, clock, errorBox);
    const auto formReady = Clock::now();
    PaintWatch watch(asWidgets(form.calendars()));
    form.show();
    const auto shown = Clock::now();
    while (!watch.allPainted()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    const auto painted = Clock::now();
    roundTrip();
    const auto server = Clock::now();

    const auto warmStart = Clock::now();
    { TForm1 second(bell, clock, errorBox); }
    const double formWarm = msBetween(warmStart, Clock::now());

    if (std::FILE *out = std::fopen(file, "a")) {
        std::fprintf(out, "%.3f %.3f %.3f %.3f %.3f %.3f %.3f %.3f\n", msSinceExec(entered),
                     msSinceExec(appReady), msSinceExec(formReady), msSinceExec(shown),
                     msSinceExec(*watch.firstPaint()), msSinceExec(painted), msSinceExec(server),
                     formWarm);
        std::fclose(out);
    }
    sigprocmask(SIG_UNBLOCK, &term, nullptr);
    return QApplication::exec();
}

int summarizePhases(const char *file) {
    std::ifstream in(file);
    std::vector<double> columns[std::size(kPhaseNames)];
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        for (auto &column : columns) {
            double value = 0;
            words >> value;
            column.push_back(value);
        }
    }
    if (columns[0].empty()) {
        fail(std::string("no phases in ") + file);
    }
    for (std::size_t i = 0; i < std::size(kPhaseNames); ++i) {
        printSummary(std::string("phases.") + kPhaseNames[i], summarize(columns[i]));
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[]) {
    const auto entered = Clock::now();
    const std::string_view mode = argc > 1 ? argv[1] : "";
    if (mode == "startup") {
        return runStartup(argc, argv, entered);
    }
    if (mode == "phases" && argc > 2) {
        return summarizePhases(argv[2]);
    }
    if (mode != "step" && mode != "memory") {
        std::fprintf(stderr, "usage: bench_window step [--rounds R] [--block K] [--warmup W]\n"
                             "       bench_window memory [--steps N]\n"
                             "       bench_window startup   (under bench_first_frame)\n"
                             "       bench_window phases FILE\n");
        return 2;
    }
    QApplication app(argc, argv);
    setUpApplication(app);
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    return mode == "step" ? runStep(args) : runMemory(args);
}
