// Reads and drives one running program through the accessibility bus, as a screen reader
// would. A compositor with no pointer leaves this as the one way to press a button, and the
// one way to read the window's state that does not depend on pixels.
//
//   atspi_probe PID tree              every object of the program's windows, one a line:
//                                     depth, role, name, description, text, states, size
//   atspi_probe PID press ROLE NAME   runs the first action of the first object with that
//                                     role and name (a button's press)
//
// Exit code 0 on success, 1 when the program or the object is not (yet) on the bus, 2 on a
// usage error.
#include "support/Atspi.h"

#include <atspi/atspi.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

namespace {

using namespace obrin::test::atspi;

// Tabs and line breaks would break the one-object-a-line output.
std::string oneLine(std::string text) {
    for (char &c : text) {
        if (c == '\t' || c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    return text;
}

std::string statesOf(AtspiAccessible *object) {
    Ref<AtspiStateSet> states(atspi_accessible_get_state_set(object));
    std::string result;
    const std::pair<AtspiStateType, const char *> wanted[] = {
        {ATSPI_STATE_FOCUSED, "focused"},
        {ATSPI_STATE_ACTIVE, "active"},
        {ATSPI_STATE_SHOWING, "showing"},
        {ATSPI_STATE_MODAL, "modal"},
    };
    for (const auto &[state, word] : wanted) {
        if (states && atspi_state_set_contains(states.get(), state)) {
            result += result.empty() ? "" : ",";
            result += word;
        }
    }
    return result;
}

std::string sizeOf(AtspiAccessible *object) {
    Ref<AtspiComponent> component(atspi_accessible_get_component_iface(object));
    if (!component) {
        return {};
    }
    GError *error = nullptr;
    AtspiRect *rect = atspi_component_get_extents(component.get(), ATSPI_COORD_TYPE_WINDOW, &error);
    if (error) {
        g_error_free(error);
    }
    if (!rect) {
        return {};
    }
    std::string result = std::to_string(rect->width) + "x" + std::to_string(rect->height);
    g_free(rect);
    return result;
}

// Visits the object and everything below it, depth first, but for the cells of tables: each
// calendar is a table of 49 cells, which would make the walk ten times longer and nothing here
// reads them. A table's cells come first among its children and its widgets (the year spin
// box) after them, so a table's children are walked from the last back to the first cell.
// Stops when the visitor returns false.
bool walk(AtspiAccessible *object, int depth,
          const std::function<bool(AtspiAccessible *, int)> &visit) {
    if (!visit(object, depth)) {
        return false;
    }
    const bool table = roleOf(object) == "table";
    const int count = childCount(object);
    for (int n = 0; n < count; ++n) {
        Ref<AtspiAccessible> child = childAt(object, table ? count - 1 - n : n);
        if (!child) {
            continue;
        }
        if (table) {
            const std::string role = roleOf(child.get());
            if (role == "table cell" || role == "column header") {
                break;
            }
        }
        if (!walk(child.get(), depth + 1, visit)) {
            return false;
        }
    }
    return true;
}

int printTree(AtspiAccessible *app) {
    int windows = 0;
    walk(app, 0, [&](AtspiAccessible *object, int depth) {
        if (depth == 1) {
            ++windows;
        }
        // A reader that has what it wanted stops reading (awk's exit): stop walking then.
        return std::printf("%d\t%s\t%s\t%s\t%s\t%s\t%s\n", depth, roleOf(object).c_str(),
                           oneLine(nameOf(object)).c_str(), oneLine(descriptionOf(object)).c_str(),
                           oneLine(textOf(object)).c_str(), statesOf(object).c_str(),
                           sizeOf(object).c_str()) >= 0;
    });
    // An application with no window yet is not ready to be read.
    return windows > 0 ? 0 : 1;
}

int press(AtspiAccessible *app, const std::string &role, const std::string &name) {
    bool done = false;
    walk(app, 0, [&](AtspiAccessible *object, int) {
        if (roleOf(object) != role || nameOf(object) != name) {
            return true;
        }
        Ref<AtspiAction> action(atspi_accessible_get_action_iface(object));
        GError *error = nullptr;
        if (action && atspi_action_get_n_actions(action.get(), &error) > 0 && !error) {
            done = atspi_action_do_action(action.get(), 0, &error) && !error;
        }
        if (error) {
            std::fprintf(stderr, "atspi_probe: %s\n", error->message);
            g_error_free(error);
        }
        return false;
    });
    return done ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc < 3 || (std::strcmp(argv[2], "tree") != 0 && std::strcmp(argv[2], "press") != 0) ||
        (std::strcmp(argv[2], "press") == 0 && argc != 5)) {
        std::fprintf(stderr, "usage: %s PID tree | PID press ROLE NAME\n", argv[0]);
        return 2;
    }
    // Output to a reader that has gone is an error to stop on, not a signal to die of: the
    // tests read the tree through pipes that end at the line they want, under pipefail.
    std::signal(SIGPIPE, SIG_IGN);
    if (atspi_init() < 0) {
        std::fprintf(stderr, "atspi_probe: no accessibility bus\n");
        return 1;
    }
    Ref<AtspiAccessible> app = findApplication(std::atoi(argv[1]));
    if (!app) {
        return 1;
    }
    return std::strcmp(argv[2], "tree") == 0 ? printTree(app.get())
                                             : press(app.get(), argv[3], argv[4]);
}
