#include "X11KeyRepeat.h"

#include <QGuiApplication>

#include <cstdint>

#ifdef OBRIN_HAVE_XCB_XKB
// The XKB header names a field "explicit", a keyword in C++.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wkeyword-macro"
#endif
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
#endif

namespace obrin {

void useDetectableKeyRepeat([[maybe_unused]] QGuiApplication &app) {
#ifdef OBRIN_HAVE_XCB_XKB
    const auto *x11 = app.nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) {
        return;
    }
    xcb_connection_t *connection = x11->connection();
    if (!connection) {
        return;
    }
    // Qt has already set up XKB on its connection, or found the server without it; a request
    // to an extension the server lacks would close the connection.
    const xcb_query_extension_reply_t *xkb = xcb_get_extension_data(connection, &xcb_xkb_id);
    if (!xkb || !xkb->present) {
        return;
    }
    const std::uint32_t flag = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
    const xcb_xkb_per_client_flags_cookie_t cookie =
        xcb_xkb_per_client_flags(connection, XCB_XKB_ID_USE_CORE_KBD, flag, flag, 0, 0, 0);
    // Nothing to do if the server refuses: Qt's own guess is all there is then. Not waiting for
    // the answer keeps a round trip out of the start-up; the request goes out before any key.
    xcb_discard_reply(connection, cookie.sequence);
    xcb_flush(connection);
#endif
}

} // namespace obrin
