// Saves what mutter shows on its monitor as a PNG, through mutter's own screen cast service
// (org.gnome.Mutter.ScreenCast), which GNOME's screen recorder and remote desktop use too:
// mutter streams the monitor into PipeWire, and GStreamer's pipewiresrc takes one frame of
// it. Needs PipeWire and its session manager running in the session.
//
//   mutter_screenshot OUT.png    (on the session bus of a running mutter)
#include "support/SessionBusService.h"

#include <gio/gio.h>

#include <cstdio>
#include <string>

namespace {

constexpr const char *service = "org.gnome.Mutter.ScreenCast";
constexpr const char *sessionInterface = "org.gnome.Mutter.ScreenCast.Session";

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
    obrin::test::SessionBusService mutter("mutter_screenshot", service);
    if (!mutter.connect()) {
        return 1;
    }
    const auto session = mutter.callForPath("/org/gnome/Mutter/ScreenCast", service,
                                            "CreateSession", g_variant_new("(a{sv})", nullptr));
    if (!session) {
        return 1;
    }

    // The primary monitor (""), without the pointer drawn in.
    GVariantBuilder properties;
    g_variant_builder_init(&properties, G_VARIANT_TYPE("a{sv}"));
    g_variant_builder_add(&properties, "{sv}", "cursor-mode", g_variant_new_uint32(0));
    const auto streamPath = mutter.callForPath(session->c_str(), sessionInterface, "RecordMonitor",
                                               g_variant_new("(sa{sv})", "", &properties));
    if (!streamPath) {
        return 1;
    }

    Stream stream;
    stream.loop = g_main_loop_new(nullptr, false);
    g_dbus_connection_signal_subscribe(mutter.bus(), service, "org.gnome.Mutter.ScreenCast.Stream",
                                       "PipeWireStreamAdded", streamPath->c_str(), nullptr,
                                       G_DBUS_SIGNAL_FLAGS_NONE, streamAdded, &stream, nullptr);
    if (!mutter.callForNothing(session->c_str(), sessionInterface, "Start")) {
        return 1;
    }
    g_timeout_add_seconds(20, giveUp, &stream);
    g_main_loop_run(stream.loop);
    const bool saved = stream.added && saveFrame(stream.node, argv[1]);
    if (!stream.added) {
        std::fprintf(stderr, "mutter_screenshot: mutter made no PipeWire stream\n");
    }
    mutter.callForNothing(session->c_str(), sessionInterface, "Stop");
    g_main_loop_unref(stream.loop);
    return saved ? 0 : 1;
}
