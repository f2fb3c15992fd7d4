// Types keys into a KWin session through KWin's own fake input protocol
// (org_kde_kwin_fake_input), the path KDE's remote input tools use. KWin lets a client use it
// when it is started with KWIN_WAYLAND_NO_PERMISSION_CHECKS=1, or when the client's desktop
// file asks for the interface. Commands on standard input, as KeyScript.h describes.
//
//   kwin_keyboard            (with WAYLAND_DISPLAY naming KWin's socket)
#include "KeyScript.h"

#include "fake-input-client-protocol.h"

#include <wayland-client.h>

#include <cstdio>
#include <cstring>

namespace {

struct Globals {
    org_kde_kwin_fake_input *fakeInput = nullptr;
};

void announce(void *data, wl_registry *registry, uint32_t name, const char *interface,
              uint32_t version) {
    auto *globals = static_cast<Globals *>(data);
    // Keys came with version 4.
    if (std::strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4) {
        globals->fakeInput = static_cast<org_kde_kwin_fake_input *>(
            wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4));
    }
}

void withdraw(void *, wl_registry *, uint32_t) {}

const wl_registry_listener registryListener = {announce, withdraw};

} // namespace

int main() {
    wl_display *display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "kwin_keyboard: no Wayland display\n");
        return 1;
    }
    Globals globals;
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, &globals);
    wl_display_roundtrip(display);
    if (!globals.fakeInput) {
        std::fprintf(stderr, "kwin_keyboard: the compositor offers no fake input (version 4)\n");
        return 1;
    }
    org_kde_kwin_fake_input_authenticate(globals.fakeInput, "Obrin's tests",
                                         "types keys into the program under test");
    // Each event is sent and the compositor has read it before the command is answered.
    const int code = obrin::test::runKeyScript([&](unsigned key, bool pressed) {
        org_kde_kwin_fake_input_keyboard_key(globals.fakeInput, key,
                                             pressed ? WL_KEYBOARD_KEY_STATE_PRESSED
                                                     : WL_KEYBOARD_KEY_STATE_RELEASED);
        return wl_display_roundtrip(display) >= 0;
    });
    org_kde_kwin_fake_input_destroy(globals.fakeInput);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return code;
}
