// Saves what mutter shows on its monitor as a PNG, through mutter's own screen cast service
// (org.gnome.Mutter.ScreenCast), which GNOME's screen recorder and remote desktop use too:
// mutter streams the monitor into PipeWire, and GStreamer's pipewiresrc takes one frame of
// it. Needs PipeWire and its session manager running in the session.
//
//   mutter_screenshot OUT.png    (on the session bus of a running mutter)
#include <gio/gio.h>

#include <cstdio>
#include <string>

namespace {

constexpr const char *service = "org.gnome.Mutter.ScreenCast";
constexpr const char *sessionInterface = "org.gnome.Mutter.ScreenCast.Session";

GVariant *call(GDBusConnection *bus, const char *path, const char *interface, const char *method,
               GVariant *parameters) {
    GError *error = nullptr;
    GVariant *reply =
        g_dbus_connection_call_sync(bus, service, path, interface, method, parameters, nullptr,
                                    G_DBUS_CALL_FLAGS_NONE, 10000, nullptr, &error);
    if (!reply) {
        std::fprintf(stderr, "mutter_screenshot: %s: %s\n", method, error->message);
        g_error_free(error);
    }
    return reply;
}

// The stream's PipeWire node, once mutter has made it.
struct Stream {
    GMainLoop *loop = nullptr;
    guint node = 0;
    bool added = false;
};

void streamAdded(GDBusConnection *, const char *, const char *, const char *, const char *,
                 GVariant *parameters, gpointer data) {
    auto *stream = static_cast<Stream *>(data);
    g_variant_get(parameters, "(u)", &stream->node);
    stream->added = true;
    g_main_loop_quit(stream->loop);
}

gboolean giveUp(gpointer data) {
    g_main_loop_quit(static_cast<Stream *>(data)->loop);
    return G_SOURCE_REMOVE;
}

// Takes one frame of PipeWire node $node into $out as a PNG.
bool saveFrame(guint node, const char *out) {
    const std::string path = "path=" + std::to_string(node);
    const std::string location = std::string("location=") + out;
    const char *argv[] = {"gst-launch-1.0", "-q", "pipewiresrc",  path.c_str(),
                          "num-buffers=1",  "!",  "videoconvert", "!",
                          "pngenc",         "!",  "filesink",     location.c_str(),
                          nullptr};
    GError *error = nullptr;
    int status = 0;
    if (!g_spawn_sync(nullptr, const_cast<char **>(argv), nullptr, G_SPAWN_SEARCH_PATH, nullptr,
                      nullptr, nullptr, nullptr, &status, &error)) {
        std::fprintf(stderr, "mutter_screenshot: %s\n", error->message);
        g_error_free(error);
        return false;
    }
    return g_spawn_check_wait_status(status, nullptr);
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
        return 2;
    }
    GError *error = nullptr;
    GDBusConnection *bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!bus) {
        std::fprintf(stderr, "mutter_screenshot: no session bus: %s\n", error->message);
        g_error_free(error);
        return 1;
    }
    GVariant *created = call(bus, "/org/gnome/Mutter/ScreenCast", service, "CreateSession",
                             g_variant_new("(a{sv})", nullptr));
    if (!created) {
        return 1;
    }
    const gchar *text = nullptr;
    g_variant_get(created, "(&o)", &text);
    const std::string session = text;
    g_variant_unref(created);

    // The primary monitor (""), without the pointer drawn in.
    GVariantBuilder properties;
    g_variant_builder_init(&properties, G_VARIANT_TYPE("a{sv}"));
    g_variant_builder_add(&properties, "{sv}", "cursor-mode", g_variant_new_uint32(0));
    GVariant *recorded = call(bus, session.c_str(), sessionInterface, "RecordMonitor",
                              g_variant_new("(sa{sv})", "", &properties));
    if (!recorded) {
        return 1;
    }
    g_variant_get(recorded, "(&o)", &text);
    const std::string streamPath = text;
    g_variant_unref(recorded);

    Stream stream;
    stream.loop = g_main_loop_new(nullptr, false);
    g_dbus_connection_signal_subscribe(bus, service, "org.gnome.Mutter.ScreenCast.Stream",
                                       "PipeWireStreamAdded", streamPath.c_str(), nullptr,
                                       G_DBUS_SIGNAL_FLAGS_NONE, streamAdded, &stream, nullptr);
    GVariant *started = call(bus, session.c_str(), sessionInterface, "Start", nullptr);
    if (!started) {
        return 1;
    }
    g_variant_unref(started);
    g_timeout_add_seconds(20, giveUp, &stream);
    g_main_loop_run(stream.loop);
    const bool saved = stream.added && saveFrame(stream.node, argv[1]);
    if (!stream.added) {
        std::fprintf(stderr, "mutter_screenshot: mutter made no PipeWire stream\n");
    }
    GVariant *stopped = call(bus, session.c_str(), sessionInterface, "Stop", nullptr);
    if (stopped) {
        g_variant_unref(stopped);
    }
    g_main_loop_unref(stream.loop);
    g_object_unref(bus);
    return saved ? 0 : 1;
}
