// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the windows have a display to go on. Without one, Qt ends the
// program with a page about platform plugins and an abort; the program says
// instead, in one line, what is missing and ends with status 1.
#pragma once

#include <span>
#include <string>

// Why the platform Qt would start (-platform, QT_QPA_PLATFORM or its
// default) has no display: empty when it may have one. Looks at the
// arguments and the environment only, so start-up pays nothing for it;
// platforms that need no display (offscreen, vnc, ...) always pass.
std::string MissingDisplay(std::span<const char* const> arguments);

// Held while the QApplication is created: if Qt then finds no usable
// platform after all (a DISPLAY whose server is gone), the program ends
// with the one line and status 1 rather than Qt's abort. Qt's messages meanwhile
// are kept back and passed on once the application stands.
class PlatformStartGuard {
public:
    PlatformStartGuard();
    ~PlatformStartGuard();
    PlatformStartGuard(const PlatformStartGuard&) = delete;
    PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;
};

// The line for a missing display, translated: "vexno-antenna: no display ..."
std::string NoDisplayMessage(const std::string& why);
