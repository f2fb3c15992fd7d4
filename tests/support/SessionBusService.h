#pragma once

// A compositor's service on the session bus, called the way the test tools call it: each call
// waits for its answer for at most 10 s, and one that fails is told on standard error under
// the tool's name.

#include <gio/gio.h>

#include <cstdio>
#include <optional>
#include <string>

namespace obrin::test {

class SessionBusService {
public:
    // `tool` names the caller in what it tells; `service` is the bus name called.
    SessionBusService(const char *tool, const char *service) : tool_(tool), service_(service) {}
    ~SessionBusService() {
        if (bus_) {
            g_object_unref(bus_);
        }
    }
    SessionBusService(const SessionBusService &) = delete;
    SessionBusService &operator=(const SessionBusService &) = delete;

    // Connects to the session bus; false after saying why.
    bool connect() {
        GError *error = nullptr;
        bus_ = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
        if (!bus_) {
            std::fprintf(stderr, "%s: no session bus: %s\n", tool_, error->message);
            g_error_free(error);
            return false;
        }
        return true;
    }

    GDBusConnection *bus() const { return bus_; }

    // Calls a method; returns its reply, or null after saying why. Takes the parameters'
    // floating reference.
    GVariant *call(const char *path, const char *interface, const char *method,
                   GVariant *parameters = nullptr) const {
        GError *error = nullptr;
        GVariant *reply =
            g_dbus_connection_call_sync(bus_, service_, path, interface, method, parameters,
                                        nullptr, G_DBUS_CALL_FLAGS_NONE, 10000, nullptr, &error);
        if (!reply) {
            std::fprintf(stderr, "%s: %s: %s\n", tool_, method, error->message);
            g_error_free(error);
        }
        return reply;
    }

    // Calls a method whose answer does not matter; false when it failed.
    bool callForNothing(const char *path, const char *interface, const char *method,
                        GVariant *parameters = nullptr) const {
        GVariant *reply = call(path, interface, method, parameters);
        if (!reply) {
            return false;
        }
        g_variant_unref(reply);
        return true;
    }

    // Calls a method that answers with an object path (a session, a stream made): the path.
    std::optional<std::string> callForPath(const char *path, const char *interface,
                                           const char *method,
                                           GVariant *parameters = nullptr) const {
        GVariant *reply = call(path, interface, method, parameters);
        if (!reply) {
            return std::nullopt;
        }
        const gchar *made = nullptr;
        g_variant_get(reply, "(&o)", &made);
        std::string result = made;
        g_variant_unref(reply);
        return result;
    }

private:
    const char *tool_;
    const char *service_;
    GDBusConnection *bus_ = nullptr;
};

} // namespace obrin::test
