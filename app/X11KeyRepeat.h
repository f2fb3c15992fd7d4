#pragma once

class QGuiApplication;

namespace obrin {

// On an X server, asks it to send no key releases while a key is held (XKB's detectable
// auto-repeat, for this program's connection only): a held key then comes as repeated presses
// and one release when it is let go. Otherwise the server sends a release before every
// repeated press, and Qt's xcb platform tells such a release from a real one only when the
// press that follows it is already in its queue, which on a busy machine it often is not: the
// year box would step again and again during one hold. Wayland needs nothing: there Qt repeats
// keys itself and marks every repeated release. Call once, right after the application object
// is created; does nothing on other platforms or on a server without XKB.
void useDetectableKeyRepeat(QGuiApplication &app);

} // namespace obrin
