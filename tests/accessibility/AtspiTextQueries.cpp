// Asks every text object of a running program, over the accessibility bus as a screen reader
// does, for the text before, at and after every offset from -1 to its length + 1, at every
// boundary type, and for the string at every granularity. Each call must be answered within
// the bus time-out (a program that loops on a query answers none), and a piece of text in an
// answer must be the text between the answer's offsets. A call may be refused as not offered
// by the program's bridge; any other error is a fault, and one that says the program has left
// the bus (it crashed, say) ends the run.
//
//   atspi_text_queries PID   one line per text object: role, name, text, calls (and how many
//                            of them were refused as not offered), faults, and the roles of
//                            the objects it is inside, outermost first ("application > alert");
//                            the faults follow, one a line
//
// Exit code 0 when every object answered every call rightly, 1 on a fault or when the
// program has no text object on the bus (yet), 2 on a usage error.
#include "support/Atspi.h"

#include <atspi/atspi.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using namespace obrin::test::atspi;

// A call that gets no answer in this time fails; the program may be slow on a loaded machine,
// but one that loops never answers.
constexpr int kCallTimeoutMs = 20000;

// The characters start to end of a UTF-8 text, as AT-SPI counts them.
std::string slice(const std::string &text, int start, int end) {
    return take(g_utf8_substring(text.c_str(), start, end), nullptr);
}

struct Boundary {
    AtspiTextBoundaryType type;
    const char *name;
};

const Boundary kBoundaries[] = {
    {ATSPI_TEXT_BOUNDARY_CHAR, "char"},
    {ATSPI_TEXT_BOUNDARY_WORD_START, "word-start"},
    {ATSPI_TEXT_BOUNDARY_WORD_END, "word-end"},
    {ATSPI_TEXT_BOUNDARY_SENTENCE_START, "sentence-start"},
    {ATSPI_TEXT_BOUNDARY_SENTENCE_END, "sentence-end"},
    {ATSPI_TEXT_BOUNDARY_LINE_START, "line-start"},
    {ATSPI_TEXT_BOUNDARY_LINE_END, "line-end"},
};

struct Granularity {
    AtspiTextGranularity type;
    const char *name;
};

const Granularity kGranularities[] = {
    {ATSPI_TEXT_GRANULARITY_CHAR, "char"},           {ATSPI_TEXT_GRANULARITY_WORD, "word"},
    {ATSPI_TEXT_GRANULARITY_SENTENCE, "sentence"},   {ATSPI_TEXT_GRANULARITY_LINE, "line"},
    {ATSPI_TEXT_GRANULARITY_PARAGRAPH, "paragraph"},
};

using Query = AtspiTextRange *(*)(AtspiText *, gint, AtspiTextBoundaryType, GError **);

struct Side {
    Query query;
    const char *name;
};

const Side kSides[] = {
    {&atspi_text_get_text_before_offset, "before"},
    {&atspi_text_get_text_at_offset, "at"},
    {&atspi_text_get_text_after_offset, "after"},
};

// What a call came back with: nothing at all (the bus gave up waiting: a hang), word that
// the program is no longer on the bus (it ended or crashed), a refusal (Qt's bridge refuses
// the calls it does not offer, at once), another error, or an answer to check.
enum class Outcome { Answered, Refused, NoAnswer, Gone, OtherError };

bool says(const std::string &message, std::initializer_list<const char *> words) {
    for (const char *word : words) {
        if (message.find(word) != std::string::npos) {
            return true;
        }
    }
    return false;
}

Outcome outcomeOf(GError *error) {
    if (!error) {
        return Outcome::Answered;
    }
    const std::string message = error->message ? error->message : "";
    // D-Bus's own words for a peer that has left the bus: its unique name is unknown
    // (ServiceUnknown, NameHasNoOwner), or it went while a call waited.
    if (says(message, {"was not provided by any", "ServiceUnknown", "NameHasNoOwner",
                       "no such name", "disconnected", "Disconnected", "closed"})) {
        return Outcome::Gone;
    }
    if (says(message, {"Did not receive a reply", "Timeout", "timed out", "NoReply"})) {
        return Outcome::NoAnswer;
    }
    // Qt's bridge answers a call it does not implement as QtDBus answers an unknown one.
    if (says(message, {"No such object path", "No such method", "UnknownMethod", "not implemented",
                       "NotSupported"})) {
        return Outcome::Refused;
    }
    return Outcome::OtherError;
}

// Checks one answer; returns the fault, or nothing.
std::string faultOf(const std::string &text, int length, AtspiTextRange *range) {
    if (!range) {
        return "no answer";
    }
    std::string fault;
    const std::string content = range->content ? range->content : "";
    if (!content.empty()) {
        if (range->start_offset < 0 || range->start_offset >= range->end_offset ||
            range->end_offset > length) {
            fault = "'" + content + "' at " + std::to_string(range->start_offset) + "-" +
                    std::to_string(range->end_offset);
        } else if (slice(text, range->start_offset, range->end_offset) != content) {
            fault = "'" + content + "' is not the text at " + std::to_string(range->start_offset) +
                    "-" + std::to_string(range->end_offset);
        }
    }
    g_free(range->content);
    g_free(range);
    return fault;
}

struct Report {
    int calls = 0;
    int refused = 0;
    // A call went unanswered, or the program has left the bus: every further call would wait
    // or fail too.
    bool stuck = false;
    std::vector<std::string> faults;

    void note(const std::string &call, const std::string &text, int length, AtspiTextRange *range,
              GError *error) {
        ++calls;
        std::string fault;
        switch (outcomeOf(error)) {
        case Outcome::Answered:
            fault = faultOf(text, length, range);
            break;
        case Outcome::Refused:
            ++refused;
            break;
        case Outcome::NoAnswer:
            fault = std::string("no answer: ") + error->message;
            stuck = true;
            break;
        case Outcome::Gone:
            fault = std::string("the program has left the bus: ") + error->message;
            stuck = true;
            break;
        case Outcome::OtherError:
            fault = std::string("error: ") + error->message;
            break;
        }
        if (error) {
            g_error_free(error);
            // libatspi hands back an empty range beside a refusal too; an answer's range is
            // freed by faultOf.
            if (range) {
                g_free(range->content);
                g_free(range);
            }
        }
        if (!fault.empty()) {
            faults.push_back(call + ": " + fault);
        }
    }
};

Report askEverything(AtspiText *textIface) {
    Report report;
    GError *error = nullptr;
    const int length = atspi_text_get_character_count(textIface, &error);
    if (error) {
        report.faults.push_back(std::string("no character count: ") + error->message);
        report.stuck = outcomeOf(error) == Outcome::Gone || outcomeOf(error) == Outcome::NoAnswer;
        g_error_free(error);
        return report;
    }
    const std::string text = textOf(textIface);
    for (int offset = -1; offset <= length + 1; ++offset) {
        for (const Boundary &boundary : kBoundaries) {
            for (const Side &side : kSides) {
                GError *callError = nullptr;
                AtspiTextRange *range = side.query(textIface, offset, boundary.type, &callError);
                report.note(std::string(side.name) + " " + boundary.name + " " +
                                std::to_string(offset),
                            text, length, range, callError);
                if (report.stuck) {
                    return report;
                }
            }
        }
        for (const Granularity &granularity : kGranularities) {
            GError *callError = nullptr;
            AtspiTextRange *range =
                atspi_text_get_string_at_offset(textIface, offset, granularity.type, &callError);
            report.note(std::string("string ") + granularity.name + " " + std::to_string(offset),
                        text, length, range, callError);
            if (report.stuck) {
                return report;
            }
        }
    }
    return report;
}

// Visits every object under `object`, with the roles of the objects it is inside.
void walk(AtspiAccessible *object, const std::string &inside,
          const std::function<void(AtspiAccessible *, const std::string &)> &visit) {
    visit(object, inside);
    const int count = childCount(object);
    const std::string path = inside.empty() ? roleOf(object) : inside + " > " + roleOf(object);
    for (int i = 0; i < count; ++i) {
        if (Ref<AtspiAccessible> child = childAt(object, i)) {
            walk(child.get(), path, visit);
        }
    }
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PID\n", argv[0]);
        return 2;
    }
    if (atspi_init() < 0) {
        std::fprintf(stderr, "atspi_text_queries: no accessibility bus\n");
        return 1;
    }
    atspi_set_timeout(kCallTimeoutMs, kCallTimeoutMs);
    Ref<AtspiAccessible> app = findApplication(std::atoi(argv[1]));
    if (!app) {
        return 1;
    }
    int objects = 0;
    int faults = 0;
    bool stuck = false;
    walk(app.get(), std::string(), [&](AtspiAccessible *object, const std::string &inside) {
        if (stuck) {
            return;
        }
        Ref<AtspiText> text(atspi_accessible_get_text_iface(object));
        if (!text || !hasState(object, ATSPI_STATE_SHOWING)) {
            return;
        }
        const std::string role = roleOf(object);
        const std::string name = nameOf(object);
        std::string shown = textOf(text.get());
        for (char &c : shown) {
            if (c == '\n' || c == '\t') {
                c = ' ';
            }
        }
        const Report report = askEverything(text.get());
        ++objects;
        faults += int(report.faults.size());
        stuck = report.stuck;
        std::printf("%s\t%s\t%s\t%d calls, %d refused\t%zu faults\t%s\n", role.c_str(),
                    name.c_str(), shown.c_str(), report.calls, report.refused, report.faults.size(),
                    inside.c_str());
        for (const std::string &fault : report.faults) {
            std::printf("  %s\n", fault.c_str());
        }
        std::fflush(stdout);
    });
    // A program that crashed after its last object was asked is caught here.
    if (!stuck && !findApplication(std::atoi(argv[1]))) {
        std::printf("the program is no longer on the bus\n");
        return 1;
    }
    return objects > 0 && faults == 0 && !stuck ? 0 : 1;
}
