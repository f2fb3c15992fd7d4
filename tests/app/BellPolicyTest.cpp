/*
 * Tests BellPolicy through FakeDevices, a BellDevices whose answers about the session (display
 * bell, environment variables, sockets, which drivers fail) come from public fields, and which
 * records each display bell, each driver asked and each warning. pulseServerOf is checked on its
 * own against variables and sockets. The other tests set the fields, build a BellPolicy over the
 * fake, call ring one or more times, and compare what was recorded. Each case gets a fresh
 * FakeDevices, so no record carries over.
 */
#include "app/BellPolicy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace obrin {
namespace {

// A desktop made of settings: which session, which variables, which sockets, which drivers
// play. Records what the policy did with it.
class FakeDevices final : public BellDevices {
public:
    bool x11 = false;
    std::map<std::string, std::string> variables;
    std::vector<std::string> sockets;
    // A driver not listed here plays; a listed one fails with its reason.
    std::map<SoundDriver, std::string> failing; // driver -> why it does not play

    int displayBells = 0;
    std::vector<SoundDriver> played; // every driver asked, in order
    std::vector<std::string> warnings;

    bool hasDisplayBell() const override { return x11; }
    void ringDisplayBell() override { ++displayBells; }
    // An unset variable reads as the empty string, so to the policy an empty PULSE_SERVER and none
    // at all look the same.
    std::string environment(const char *name) const override {
        const auto found = variables.find(name);
        return found == variables.end() ? std::string() : found->second;
    }
    // Only an exact path in sockets counts as a socket.
    bool isSocket(const std::string &path) const override {
        return std::find(sockets.begin(), sockets.end(), path) != sockets.end();
    }
    // Every call is recorded before it is answered, so played keeps the order of failed tries too.
    SoundResult playThemeBell(SoundDriver driver) override {
        played.push_back(driver);
        const auto failure = failing.find(driver);
        return failure == failing.end() ? SoundResult{true, {}}
                                        : SoundResult{false, failure->second};
    }
    void warn(const std::string &line) override { warnings.push_back(line); }
};

constexpr auto Pulse = SoundDriver::PulseAudio;
constexpr auto Alsa = SoundDriver::Alsa;

struct ServerCase {
    const char *what;
    std::map<std::string, std::string> variables;
    std::vector<std::string> sockets;
    std::string server; // expected; empty for none
};

TEST(BellPolicy, FindsTheSessionsSoundServer) {
    // The last case has a "/pulse/native" socket but no runtime folder, and expects no server: the
    // empty folder must not be joined to the socket's name.
    const ServerCase cases[] = {
        {"nothing set", {}, {}, ""},
        {"the runtime folder's socket",
         {{"XDG_RUNTIME_DIR", "/run/user/1000"}},
         {"/run/user/1000/pulse/native"},
         "unix:/run/user/1000/pulse/native"},
        {"a runtime folder with no server in it", {{"XDG_RUNTIME_DIR", "/run/user/1000"}}, {}, ""},
        {"PULSE_SERVER before the socket",
         {{"PULSE_SERVER", "tcp:sound.lan"}, {"XDG_RUNTIME_DIR", "/run/user/1000"}},
         {"/run/user/1000/pulse/native"},
         "tcp:sound.lan"},
        {"an empty PULSE_SERVER counts as none",
         {{"PULSE_SERVER", ""}, {"XDG_RUNTIME_DIR", "/run/user/7"}},
         {"/run/user/7/pulse/native"},
         "unix:/run/user/7/pulse/native"},
        {"no runtime folder: no socket is looked for", {}, {"/pulse/native"}, ""},
    };
    for (const ServerCase &c : cases) {
        FakeDevices devices;
        devices.variables = c.variables;
        devices.sockets = c.sockets;
        EXPECT_EQ(pulseServerOf(devices), c.server) << c.what;
    }
}

struct RingCase {
    const char *what;
    bool x11;
    bool server;
    std::map<SoundDriver, std::string> failing;
    std::vector<SoundDriver> played; // drivers asked for one bell
    int displayBells;
    bool warned;
};

TEST(BellPolicy, SendsEachBellWhereItCanBeHeard) {
    // On X11 the display's bell rings once and no driver is asked, even with both drivers failing.
    const RingCase cases[] = {
        {"X11 rings the display's bell", true, true, {}, {}, 1, false},
        {"X11 with no sound server as well",
         true,
         false,
         {{Pulse, "x"}, {Alsa, "y"}},
         {},
         1,
         false},
        {"Wayland with a sound server plays through it", false, true, {}, {Pulse}, 0, false},
        {"Wayland with no server plays on ALSA", false, false, {}, {Alsa}, 0, false},
        {"a failing server falls back to ALSA",
         false,
         true,
         {{Pulse, "Not available"}},
         {Pulse, Alsa},
         0,
         false},
        {"nothing plays: said",
         false,
         true,
         {{Pulse, "Timeout"}, {Alsa, "Not found"}},
         {Pulse, Alsa},
         0,
         true},
        {"no server and no ALSA device: said",
         false,
         false,
         {{Alsa, "Not found"}},
         {Alsa},
         0,
         true},
    };
    for (const RingCase &c : cases) {
        FakeDevices devices;
        devices.x11 = c.x11;
        // A case with a server gets a runtime folder and its socket, so the server found is
        // unix:/run/user/1000/pulse/native.
        if (c.server) {
            devices.variables["XDG_RUNTIME_DIR"] = "/run/user/1000";
            devices.sockets = {"/run/user/1000/pulse/native"};
        }
        devices.failing = c.failing;
        BellPolicy policy(devices);
        policy.ring();
        EXPECT_EQ(devices.played, c.played) << c.what;
        EXPECT_EQ(devices.displayBells, c.displayBells) << c.what;
        EXPECT_EQ(devices.warnings.size(), c.warned ? 1U : 0U) << c.what;
    }
}

// Three bells with both drivers failing: 3 × 2 = 6 tries, one warning. The warning names each
// place tried with its reason, joined by "; ".
TEST(BellPolicy, SaysOnceWhyNothingCanBeHeard) {
    FakeDevices devices;
    devices.variables["XDG_RUNTIME_DIR"] = "/run/user/1000";
    devices.sockets = {"/run/user/1000/pulse/native"};
    devices.failing = {{Pulse, "Connection refused"}, {Alsa, "No such device"}};
    BellPolicy policy(devices);
    for (int i = 0; i < 3; ++i) {
        policy.ring();
    }
    // Every bell is still tried, in case a server comes up; the user is told once.
    EXPECT_EQ(devices.played.size(), 6U);
    ASSERT_EQ(devices.warnings.size(), 1U);
    EXPECT_EQ(devices.warnings[0],
              "obrin: the bell cannot be heard: the sound server at "
              "unix:/run/user/1000/pulse/native: Connection refused; ALSA's default device: No "
              "such device");
}

// With no runtime folder there is no server, so only ALSA is tried, and the warning says that the
// session has none.
TEST(BellPolicy, SaysThatTheSessionHasNoSoundServer) {
    FakeDevices devices;
    devices.failing = {{Alsa, "Not found"}};
    BellPolicy policy(devices);
    policy.ring();
    ASSERT_EQ(devices.warnings.size(), 1U);
    EXPECT_EQ(devices.warnings[0], "obrin: the bell cannot be heard: no PulseAudio or PipeWire "
                                   "sound server in this session; ALSA's default device: Not "
                                   "found");
}

// The first bell finds no socket and plays on ALSA, which fails and warns. The socket then appears
// and the second bell plays through it, so the server is looked up at each bell; the warning is
// not repeated.
TEST(BellPolicy, AServerThatComesLaterIsUsed) {
    FakeDevices devices;
    devices.variables["XDG_RUNTIME_DIR"] = "/run/user/1000";
    devices.failing = {{Alsa, "Not found"}};
    BellPolicy policy(devices);
    policy.ring();
    devices.sockets = {"/run/user/1000/pulse/native"};
    policy.ring();
    EXPECT_EQ(devices.played, (std::vector<SoundDriver>{Alsa, Pulse}));
    EXPECT_EQ(devices.warnings.size(), 1U);
}

} // namespace
} // namespace obrin
