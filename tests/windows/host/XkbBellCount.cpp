// Counts the bells the X server rings (XKB bell events, which every client's bell raises) and
// keeps the running count in a file, rewritten after each one, until it is killed.
//
//   xkb_bell_count FILE
#include <X11/XKBlib.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <string>
#include <unistd.h>

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: xkb_bell_count FILE\n");
        return 2;
    }
    int opcode = 0;
    int eventBase = 0;
    int errorBase = 0;
    int major = XkbMajorVersion;
    int minor = XkbMinorVersion;
    Display *display = nullptr;
    // A server that has just started may still be resetting: try for a few seconds.
    for (int attempt = 0; attempt < 50 && !display; ++attempt) {
        display = XkbOpenDisplay(nullptr, &eventBase, &errorBase, &major, &minor, nullptr);
        if (!display) {
            usleep(100000);
        }
    }
    if (!display || !XkbQueryExtension(display, &opcode, &eventBase, &errorBase, &major, &minor)) {
        std::fprintf(stderr, "xkb_bell_count: no X server with XKB\n");
        return 1;
    }
    XkbSelectEvents(display, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask);
    // The selection is in force once the server has it.
    XSync(display, False);
    long count = 0;
    // Written beside and renamed over, so a reader never sees a half-written count.
    const std::string file = argv[1];
    const std::string partial = file + ".partial";
    auto write = [&] {
        if (FILE *f = std::fopen(partial.c_str(), "w")) {
            std::fprintf(f, "%ld\n", count);
            std::fclose(f);
            std::rename(partial.c_str(), file.c_str());
        }
    };
    write();
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == eventBase &&
            reinterpret_cast<XkbEvent *>(&event)->any.xkb_type == XkbBellNotify) {
            ++count;
            write();
        }
    }
}
