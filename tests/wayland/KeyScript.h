#pragma once

// The command loop that the test's key senders share. Each reads key events from standard
// input, one command a line, sends them through its compositor's own input path, and answers
// every line with "ok" once the compositor has taken it (or "error" and ends), so that the
// test knows its keys are on their way before it polls for their effect:
//
//   down CODE...    presses the keys, in order
//   up CODE...      lets them go, in order
//   tap CODE...     presses and lets go of each in turn
//
// CODE is a Linux evdev key code (KEY_UP is 103), as both compositors take them. A sender
// holds its compositor's session from its first line to the end of its input: a session that
// closes takes its virtual keyboard with it.
#include <cstdio>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>

namespace obrin::test {

// Sends one key event; returns false when the compositor refused it.
using SendKey = std::function<bool(unsigned code, bool pressed)>;

// Runs the loop until standard input ends. Returns the exit code.
inline int runKeyScript(const SendKey &send) {
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string verb;
        if (!(words >> verb)) {
            continue;
        }
        unsigned code = 0;
        bool ok = verb == "down" || verb == "up" || verb == "tap";
        while (ok && words >> code) {
            if (verb == "tap") {
                ok = send(code, true) && send(code, false);
            } else {
                ok = send(code, verb == "down");
            }
        }
        if (!ok) {
            std::fprintf(stderr, "key sender: cannot do '%s'\n", line.c_str());
            std::puts("error");
            std::fflush(stdout);
            return 1;
        }
        std::puts("ok");
        std::fflush(stdout);
    }
    return 0;
}

} // namespace obrin::test
