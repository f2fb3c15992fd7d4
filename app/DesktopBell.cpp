#include "DesktopBell.h"

#include <QApplication>

#ifdef OBRIN_HAVE_CANBERRA
#include <canberra.h>
#include <dlfcn.h>
#endif

namespace obrin {

// The sound theme, reached through libcanberra loaded on the first beep under Wayland: loading
// it at every start would cost X11 sessions, which never need it, a few libraries and their
// start-up time.
struct DesktopBell::SoundTheme {
#ifdef OBRIN_HAVE_CANBERRA
    SoundTheme() {
        library = dlopen("libcanberra.so.0", RTLD_LAZY | RTLD_LOCAL);
        if (!library) {
            return;
        }
        create = reinterpret_cast<decltype(create)>(dlsym(library, "ca_context_create"));
        play = reinterpret_cast<decltype(play)>(dlsym(library, "ca_context_play"));
        destroy = reinterpret_cast<decltype(destroy)>(dlsym(library, "ca_context_destroy"));
        if (!create || !play || !destroy || create(&context) != CA_SUCCESS) {
            context = nullptr;
        }
    }
    ~SoundTheme() {
        if (context) {
            destroy(context);
        }
        if (library) {
            dlclose(library);
        }
    }
    SoundTheme(const SoundTheme &) = delete;
    SoundTheme &operator=(const SoundTheme &) = delete;

    bool ring() {
        return context && play(context, 0, CA_PROP_EVENT_ID, "bell", CA_PROP_EVENT_DESCRIPTION,
                               "Obrin", nullptr) == CA_SUCCESS;
    }

    void *library = nullptr;
    decltype(&ca_context_create) create = nullptr;
    decltype(&ca_context_play) play = nullptr;
    decltype(&ca_context_destroy) destroy = nullptr;
    ca_context *context = nullptr;
#else
    bool ring() {
        return false;
    }
#endif
};

DesktopBell::DesktopBell() = default;
DesktopBell::~DesktopBell() = default;

void DesktopBell::beep() {
    // Qt 6.4 rings the X display's bell, and has no bell at all on Wayland.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        if (!soundTheme_) {
            soundTheme_ = std::make_unique<SoundTheme>();
        }
        if (soundTheme_->ring()) {
            return;
        }
    }
    QApplication::beep();
}

} // namespace obrin
