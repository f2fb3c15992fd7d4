// Types keys into a mutter session through mutter's own remote desktop service
// (org.gnome.Mutter.RemoteDesktop), as a remote desktop client of GNOME does: it opens a
// session and sends key codes to the seat's virtual keyboard. Commands on standard input, as
// KeyScript.h describes; the session lives as long as this process's bus connection.
//
//   mutter_keyboard          (on the session bus of a running mutter)
#include "KeyScript.h"
#include "support/SessionBusService.h"

#include <string>

namespace {

constexpr const char *service = "org.gnome.Mutter.RemoteDesktop";
constexpr const char *sessionInterface = "org.gnome.Mutter.RemoteDesktop.Session";

} // namespace

int main() {
    obrin::test::SessionBusService mutter("mutter_keyboard", service);
    if (!mutter.connect()) {
        return 1;
    }
    const auto session =
        mutter.callForPath("/org/gnome/Mutter/RemoteDesktop", service, "CreateSession");
    if (!session || !mutter.callForNothing(session->c_str(), sessionInterface, "Start")) {
        return 1;
    }

    const int code = obrin::test::runKeyScript([&](unsigned key, bool pressed) {
        return mutter.callForNothing(session->c_str(), sessionInterface, "NotifyKeyboardKeycode",
                                     g_variant_new("(ub)", key, pressed));
    });
    mutter.callForNothing(session->c_str(), sessionInterface, "Stop");
    return code;
}
