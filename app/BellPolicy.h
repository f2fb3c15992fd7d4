#pragma once

#include <string>

namespace obrin {

// The ways a sound theme's event can reach the speakers.
enum class SoundDriver {
    PulseAudio, // the session's sound server: PulseAudio itself or PipeWire's Pulse service
    Alsa,       // ALSA's default device, where the session runs no sound server
};

struct SoundResult {
    bool played = false;
    std::string why; // what stood in the way, when not played
};

// What the desktop offers a bell. The program's side talks to Qt and libcanberra; tests give
// fakes.
class BellDevices {
public:
    virtual ~BellDevices() = default;

    // An X11 session: the display server rings the bell itself.
    virtual bool hasDisplayBell() const = 0;
    virtual void ringDisplayBell() = 0;
    // The value of an environment variable; empty when it is not set.
    virtual std::string environment(const char *name) const = 0;
    virtual bool isSocket(const std::string &path) const = 0;
    // Starts the sound theme's "bell" event through the driver; never waits for the sound.
    virtual SoundResult playThemeBell(SoundDriver driver) = 0;
    // One line for the user, on standard error.
    virtual void warn(const std::string &line) = 0;
};

// Where the session's sound server listens: PulseAudio's address in PULSE_SERVER, or the
// socket that PulseAudio and PipeWire's Pulse service both open in the user's runtime folder.
// Empty when the session has none.
std::string pulseServerOf(const BellDevices &devices);

// Decides where each bell goes: the X bell in an X11 session; elsewhere (Wayland) the sound
// theme's bell through the session's sound server, or ALSA's default device when there is no
// server or it fails. A bell that nothing can play is said once, not swallowed for good.
class BellPolicy {
public:
    explicit BellPolicy(BellDevices &devices) : devices_(devices) {}

    void ring();

private:
    BellDevices &devices_;
    bool toldSilent_ = false;
};

} // namespace obrin
