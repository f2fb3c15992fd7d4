// Counts the bells the X server rings (XKB bell events, which every client's bell raises) and
// keeps the running count in a file, rewritten after each one, until it is killed.
//
//   xkb_bell_count FILE
#include <X11/XKBlib.h>
#include <X11/Xlib.h>

#include <cstdio>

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
    Display *display = XkbOpenDisplay(nullptr, &eventBase, &errorBase, &major, &minor, nullptr);
    if (!display || !XkbQueryExtension(display, &opcode, &eventBase, &errorBase, &major, &minor)) {
        std::fprintf(stderr, "xkb_bell_count: no X server with XKB\n");
        return 1;
    }
    XkbSelectEvents(display, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask);
    long count = 0;
    auto write = [&] {
        if (FILE *f = std::fopen(argv[1], "w")) {
            std::fprintf(f, "%ld\n", count);
            std::fclose(f);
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
