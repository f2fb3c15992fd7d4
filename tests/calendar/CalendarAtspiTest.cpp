// A calendar as a screen reader meets it, over the real accessibility bus: the keys come from
// the X server (xdotool), the events and the objects from AT-SPI (libatspi), as Orca gets them.
//
//   calendar_atspi_test HOST              HOST is calendar_atspi_host, started here
//   calendar_atspi_test --program OBRIN   the real program's twelve calendars
//
// Checks that the calendar is a table of 6 x 7 day cells under the weekday names it paints;
// that every key that moves the selection gives one focus event, on the new day's cell, named by
// that day's full date; and that a month chosen from the title's menu through the item's
// accessible action closes the menu, so that the next click on the title's year opens the year
// spin box. With --program: that the program's twelve calendars are such tables, January to
// December, with nothing a screen reader takes for a window between them and the program's
// window. Exit code 0 when all holds, 1 on a failure, 2 on a usage error.
#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QLocale>
#include <QPoint>
#include <QProcess>
#include <QStringList>

#include "support/Atspi.h"

#include <atspi/atspi.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace obrin::test::atspi;

// A bound on every wait for something that must happen, so that a failure ends the test
// instead of hanging it. Far longer than any of them takes on a loaded machine.
constexpr int GiveUpMs = 60000;

bool failed = false;

void fail(const std::string &what) {
    std::fprintf(stderr, "FAIL: %s\n", what.c_str());
    failed = true;
}

// Runs the bus's and Qt's events until `done` holds; false when it never did.
bool waitFor(const std::function<bool()> &done) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > GiveUpMs) {
            return false;
        }
        while (g_main_context_iteration(nullptr, FALSE)) {
        }
        g_usleep(20000);
    }
    return true;
}

bool xdotool(const QStringList &arguments) {
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

bool clickAt(int x, int y) {
    return xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(x),
                    QString::number(y), QStringLiteral("click"), QStringLiteral("1")});
}

// The host's last report of what it paints, read from its standard output.
struct Report {
    QDate date;
    QPoint month;
    QPoint year;
    QStringList weekdays;
};

class Host {
public:
    explicit Host(const QString &program) {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(program, {});
    }
    ~Host() {
        process_.kill();
        process_.waitForFinished(10000);
    }
    qint64 pid() const { return process_.processId(); }

    // Reads the reports that came, keeping the last; true once one is about `date`.
    bool poll(QDate date) {
        while (process_.canReadLine() || process_.waitForReadyRead(0)) {
            if (!process_.canReadLine()) {
                continue;
            }
            const QStringList fields =
                QString::fromUtf8(process_.readLine()).trimmed().split(QLatin1Char('\t'));
            if (fields.size() == 16 && fields[0] == QLatin1String("date")) {
                last_ = {QDate::fromString(fields[1], Qt::ISODate),
                         QPoint(fields[3].toInt(), fields[4].toInt()),
                         QPoint(fields[6].toInt(), fields[7].toInt()), fields.mid(9)};
            }
        }
        return last_.date == date;
    }
    const Report &last() const { return last_; }

private:
    QProcess process_;
    Report last_;
};

// The first object below `object` (depth first) that `match` accepts, with a reference.
Ref<AtspiAccessible> findBelow(AtspiAccessible *object,
                               const std::function<bool(AtspiAccessible *)> &match) {
    const int count = childCount(object);
    for (int i = 0; i < count; ++i) {
        Ref<AtspiAccessible> child = childAt(object, i);
        if (!child) {
            continue;
        }
        if (match(child.get())) {
            return child;
        }
        // The 49 cells have nothing below them: no need to walk into the table.
        if (roleOf(child.get()) == "table") {
            continue;
        }
        if (Ref<AtspiAccessible> found = findBelow(child.get(), match)) {
            return found;
        }
    }
    return Ref<AtspiAccessible>();
}

Ref<AtspiAccessible> findObject(AtspiAccessible *app, const std::string &role,
                                const std::string &name) {
    return findBelow(app, [&](AtspiAccessible *object) {
        return roleOf(object) == role && (name.empty() || nameOf(object) == name);
    });
}

// The focus events heard: the names of the cells that became focused, in order, and the last
// menu item that did. (Qt leaves pop-up menus out of the application's children; a screen
// reader meets them through such events.)
std::vector<std::string> focusedCells;
Ref<AtspiAccessible> focusedMenuItem;

void onFocusChange(AtspiEvent *event, void *) {
    // The event is ours to free.
    if (event->detail1 == 1 && event->source) {
        const std::string role = roleOf(event->source);
        if (role == "table cell") {
            focusedCells.push_back(nameOf(event->source));
        } else if (role == "menu item") {
            focusedMenuItem = Ref<AtspiAccessible>(ATSPI_ACCESSIBLE(g_object_ref(event->source)));
        }
    }
    g_boxed_free(ATSPI_TYPE_EVENT, event);
}

QString fullDate(QDate date) {
    return QLocale(QStringLiteral("en_US")).toString(date, QLocale::LongFormat);
}

// The table's shape and headers against what the host paints.
void checkTable(AtspiAccessible *calendar, const Report &painted) {
    Ref<AtspiTable> table(atspi_accessible_get_table_iface(calendar));
    if (!table) {
        fail("the calendar offers no table");
        return;
    }
    GError *error = nullptr;
    const int rows = atspi_table_get_n_rows(table.get(), &error);
    const int columns = atspi_table_get_n_columns(table.get(), &error);
    g_clear_error(&error);
    if (rows != 6 || columns != 7) {
        fail("the table has " + std::to_string(rows) + " rows and " + std::to_string(columns) +
             " columns, not 6 and 7");
    }
    for (int column = 0; column < 7; ++column) {
        Ref<AtspiAccessible> header(atspi_table_get_column_header(table.get(), column, &error));
        g_clear_error(&error);
        const std::string name = header ? nameOf(header.get()) : std::string("(none)");
        if (name != painted.weekdays.value(column).toStdString()) {
            fail("column " + std::to_string(column) + "'s header is '" + name + "', painted '" +
                 painted.weekdays.value(column).toStdString() + "'");
        }
    }
    Ref<AtspiAccessible> first(atspi_table_get_accessible_at(table.get(), 0, 0, &error));
    g_clear_error(&error);
    const std::string firstName = first ? nameOf(first.get()) : std::string();
    if (firstName != fullDate(QDate(2025, 12, 28)).toStdString()) {
        fail("the first cell of January 2026 is named '" + firstName + "'");
    }
}

// Each key gives one focus event, on the new day's cell.
void checkKeys(AtspiAccessible *calendar, Host &host) {
    Ref<AtspiTable> table(atspi_accessible_get_table_iface(calendar));
    // The selected day (15 January, third row, fifth column) takes the click that gives the
    // calendar the keys, and stays selected.
    GError *error = nullptr;
    Ref<AtspiAccessible> selected(atspi_table_get_accessible_at(table.get(), 2, 4, &error));
    g_clear_error(&error);
    Ref<AtspiComponent> component(selected ? atspi_accessible_get_component_iface(selected.get())
                                           : nullptr);
    AtspiRect *box =
        component ? atspi_component_get_extents(component.get(), ATSPI_COORD_TYPE_SCREEN, &error)
                  : nullptr;
    g_clear_error(&error);
    if (!selected || nameOf(selected.get()) != fullDate(QDate(2026, 1, 15)).toStdString() || !box) {
        fail("no cell of 15 January with a place on the screen");
        g_free(box);
        return;
    }
    clickAt(box->x + box->width / 2, box->y + box->height / 2);
    g_free(box);
    if (!waitFor([&] { return hasState(calendar, ATSPI_STATE_FOCUSED); })) {
        fail("a click on a day did not give the calendar the focus");
        return;
    }

    struct Step {
        const char *key;
        QDate date;
    };
    const Step steps[] = {
        {"Right", QDate(2026, 1, 16)}, {"Down", QDate(2026, 1, 23)}, {"Left", QDate(2026, 1, 22)},
        {"Up", QDate(2026, 1, 15)},    {"Next", QDate(2026, 2, 15)}, {"Prior", QDate(2026, 1, 15)},
        {"End", QDate(2026, 1, 31)},   {"Home", QDate(2026, 1, 1)},  {"Left", QDate(2025, 12, 31)},
        {"Right", QDate(2026, 1, 1)},
    };
    focusedCells.clear();
    std::vector<std::string> expected;
    for (const Step &step : steps) {
        const std::string name = fullDate(step.date).toStdString();
        expected.push_back(name);
        xdotool({QStringLiteral("key"), QString::fromLatin1(step.key)});
        // Whatever one key sends comes before what the next sends: wait for this key's event
        // before the next key, then compare the whole list.
        if (!waitFor(
                [&] { return focusedCells.size() >= expected.size() && host.poll(step.date); })) {
            fail(std::string("no focus event after ") + step.key + " (on " + name + ")");
            return;
        }
    }
    if (focusedCells != expected) {
        std::string heard;
        for (const std::string &name : focusedCells) {
            heard += "\n  " + name;
        }
        fail("the focus events were not one per key on the new day:" + heard);
    }
}

// A month chosen through the menu item's accessible action closes the menu: the next click
// on the title's year opens the spin box.
void checkMenu(AtspiAccessible *calendar, Host &host) {
    const QDate before = host.last().date;
    const QPoint month = host.last().month;
    focusedMenuItem = Ref<AtspiAccessible>();
    clickAt(month.x(), month.y());
    // The menu opens on the month shown, January; March is two items further.
    Ref<AtspiAccessible> march;
    if (!waitFor([&] { return bool(focusedMenuItem); })) {
        fail("a click on the title's month opened no menu");
        return;
    }
    Ref<AtspiAccessible> menu(atspi_accessible_get_parent(focusedMenuItem.get(), nullptr));
    GError *error = nullptr;
    if (menu) {
        march = Ref<AtspiAccessible>(atspi_accessible_get_child_at_index(menu.get(), 2, &error));
        g_clear_error(&error);
    }
    if (nameOf(focusedMenuItem.get()) != "January" || !march || nameOf(march.get()) != "March") {
        fail("the month menu does not open on January with March third");
        return;
    }
    Ref<AtspiAction> action(atspi_accessible_get_action_iface(march.get()));
    if (!action || !atspi_action_do_action(action.get(), 0, &error)) {
        fail("March has no action to do");
    }
    g_clear_error(&error);
    const QDate march15(before.year(), 3, before.day());
    if (!waitFor([&] { return host.poll(march15); })) {
        fail("the menu's action did not show March");
        return;
    }
    const QPoint year = host.last().year;
    clickAt(year.x(), year.y());
    // The spin box is the calendar's child widget, after the 7 headers, the 42 days and the
    // title's two arrows.
    if (!waitFor([&] {
            Ref<AtspiAccessible> spin(atspi_accessible_get_child_at_index(calendar, 51, nullptr));
            return spin && roleOf(spin.get()) == "spin button" &&
                   hasState(spin.get(), ATSPI_STATE_SHOWING);
        })) {
        fail("after the menu's action, a click on the title's year opened no spin box");
    }
}

// The program's twelve calendars are tables, January to December, inside the window with no
// other window between: a screen reader takes an object with a window's role for the window,
// and ignores the focus moving inside one that is never active.
void checkProgram(Host &program) {
    Ref<AtspiAccessible> app;
    std::vector<Ref<AtspiAccessible>> tables;
    const bool found = waitFor([&] {
        if (!app) {
            app = findApplication(program.pid());
        }
        tables.clear();
        if (app) {
            findBelow(app.get(), [&](AtspiAccessible *object) {
                if (roleOf(object) == "table") {
                    tables.emplace_back(ATSPI_ACCESSIBLE(g_object_ref(object)));
                }
                return false;
            });
        }
        return tables.size() == 12;
    });
    if (!found) {
        fail("the program shows " + std::to_string(tables.size()) + " tables, not 12");
        return;
    }
    const QLocale english(QStringLiteral("en_US"));
    for (int m = 1; m <= 12; ++m) {
        AtspiAccessible *table = tables[m - 1].get();
        const QString name = QString::fromStdString(nameOf(table));
        if (!name.startsWith(english.standaloneMonthName(m) + QLatin1Char(' '))) {
            fail("calendar " + std::to_string(m) + " is named '" + name.toStdString() + "'");
        }
        // Up to the window, the child of the application.
        Ref<AtspiAccessible> above(atspi_accessible_get_parent(table, nullptr));
        while (above) {
            Ref<AtspiAccessible> next(atspi_accessible_get_parent(above.get(), nullptr));
            if (!next || roleOf(next.get()) == "application") {
                break;
            }
            const std::string role = roleOf(above.get());
            if (role == "frame" || role == "window" || role == "dialog") {
                fail("calendar " + std::to_string(m) + " lies in a " + role + " inside the window");
            }
            above = std::move(next);
        }
    }
}

} // namespace

int main(int argc, char **argv) {
    const bool program = argc == 3 && std::string(argv[1]) == "--program";
    if (argc != 2 && !program) {
        std::fprintf(stderr, "usage: %s HOST | --program OBRIN\n", argv[0]);
        return 2;
    }
    QCoreApplication app(argc, argv);
    if (atspi_init() < 0) {
        std::fprintf(stderr, "calendar_atspi_test: no accessibility bus\n");
        return 1;
    }
    AtspiEventListener *listener = atspi_event_listener_new(onFocusChange, nullptr, nullptr);
    GError *error = nullptr;
    if (!atspi_event_listener_register(listener, "object:state-changed:focused", &error)) {
        fail("cannot listen to focus changes");
        g_clear_error(&error);
        return 1;
    }

    if (program) {
        Host obrin(QString::fromLocal8Bit(argv[2]));
        checkProgram(obrin);
        std::printf("calendar_atspi_test: %s\n", failed ? "failed" : "all held");
        return failed ? 1 : 0;
    }

    Host host(QString::fromLocal8Bit(argv[1]));
    const QDate start(2026, 1, 15);
    Ref<AtspiAccessible> calendarApp;
    Ref<AtspiAccessible> calendar;
    if (!waitFor([&] {
            if (!calendarApp) {
                calendarApp = findApplication(host.pid());
            }
            if (calendarApp && !calendar) {
                calendar = findObject(calendarApp.get(), "table", "January 2026");
            }
            return calendar && host.poll(start);
        })) {
        fail("no calendar named January 2026 on the accessibility bus");
        return 1;
    }
    checkTable(calendar.get(), host.last());
    checkKeys(calendar.get(), host);
    checkMenu(calendar.get(), host);
    g_object_unref(listener);
    if (!failed) {
        std::printf("calendar_atspi_test: all held\n");
    }
    return failed ? 1 : 0;
}
