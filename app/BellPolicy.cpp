/*
 * Finds the session's sound server from the environment and rings the bell by the first way that
 * works: the display's bell, then the server, then ALSA, collecting each failure into one warning
 * printed at most once per policy.
 */
#include "BellPolicy.h"

namespace obrin {

std::string pulseServerOf(const BellDevices &devices) {
    // A set PULSE_SERVER wins as given, unchecked; otherwise only an existing socket counts.
    if (std::string address = devices.environment("PULSE_SERVER"); !address.empty()) {
        return address;
    }
    const std::string runtime = devices.environment("XDG_RUNTIME_DIR");
    if (runtime.empty()) {
        return {};
    }
    const std::string socket = runtime + "/pulse/native";
    return devices.isSocket(socket) ? "unix:" + socket : std::string();
}

void BellPolicy::ring() {
    if (devices_.hasDisplayBell()) {
        devices_.ringDisplayBell();
        return;
    }
    std::string failures;
    const std::string server = pulseServerOf(devices_);
    if (server.empty()) {
        failures = "no PulseAudio or PipeWire sound server in this session";
    } else {
        const SoundResult pulse = devices_.playThemeBell(SoundDriver::PulseAudio);
        if (pulse.played) {
            return;
        }
        failures = "the sound server at " + server + ": " + pulse.why;
    }
    // Tried even beside a failing server: ALSA's default device may still reach a speaker.
    const SoundResult alsa = devices_.playThemeBell(SoundDriver::Alsa);
    if (alsa.played) {
        return;
    }
    failures += "; ALSA's default device: " + alsa.why;
    // toldSilent_ keeps later silent bells from printing the same warning again.
    if (!toldSilent_) {
        toldSilent_ = true;
        devices_.warn("obrin: the bell cannot be heard: " + failures);
    }
}

} // namespace obrin
