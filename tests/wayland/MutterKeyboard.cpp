// Types keys into a mutter session through mutter's own remote desktop service
// (org.gnome.Mutter.RemoteDesktop), as a remote desktop client of GNOME does: it opens a
// session and sends key codes to the seat's virtual keyboard. Commands on standard input, as
// KeyScript.h describes; the session lives as long as this process's bus connection.
//
//   mutter_keyboard          (on the session bus of a running mutter)
#include "KeyScript.h"

#include <gio/gio.h>

#include <cstdio>
#include <string>

namespace {

constexpr const char *service = "org.gnome.Mutter.RemoteDesktop";

// Calls a method of mutter's remote desktop service; returns its reply, or null after saying
// why on standard error. Takes the parameters' floating reference.
GVariant *call(GDBusConnection *bus, const char *path, const char *interface, const char *method,
               GVariant *parameters) {
    GError *error = nullptr;
    GVariant *reply =
        g_dbus_connection_call_sync(bus, service, path, interface, method, parameters, nullptr,
                                    G_DBUS_CALL_FLAGS_NONE, 10000, nullptr, &error);
    if (!reply) {
        std::fprintf(stderr, "mutter_keyboard: %s: %s\n", method, error->message);
        g_error_free(error);
    }
    return reply;
}

} // namespace

int main() {
    GError *error = nullptr;
    GDBusConnection *bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!bus) {
        std::fprintf(stderr, "mutter_keyboard: no session bus: %s\n", error->message);
        g_error_free(error);
        return 1;
    }
    GVariant *created =
        call(bus, "/org/gnome/Mutter/RemoteDesktop", service, "CreateSession", nullptr);
    if (!created) {
        return 1;
    }
    const gchar *pathText = nullptr;
    g_variant_get(created, "(&o)", &pathText);
    const std::string session = pathText;
    g_variant_unref(created);

    const std::string sessionInterface = std::string(service) + ".Session";
    GVariant *started = call(bus, session.c_str(), sessionInterface.c_str(), "Start", nullptr);
    if (!started) {
        return 1;
    }
    g_variant_unref(started);

    const int code = obrin::test::runKeyScript([&](unsigned key, bool pressed) {
        GVariant *reply = call(bus, session.c_str(), sessionInterface.c_str(),
                               "NotifyKeyboardKeycode", g_variant_new("(ub)", key, pressed));
        if (!reply) {
            return false;
        }
        g_variant_unref(reply);
        return true;
    });
    GVariant *stopped = call(bus, session.c_str(), sessionInterface.c_str(), "Stop", nullptr);
    if (stopped) {
        g_variant_unref(stopped);
    }
    g_object_unref(bus);
    return code;
}
