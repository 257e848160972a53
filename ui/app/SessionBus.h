// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the user's session has a D-Bus session bus, and keeping the
// process from starting one where it has none.
#pragma once

// True when a session bus is configured: DBUS_SESSION_BUS_ADDRESS names one
// (other than "disabled:"), or the standard socket $XDG_RUNTIME_DIR/bus is
// there. Never connects.
bool SessionBusConfigured();

// With no session bus configured, tells the D-Bus library so. Otherwise the
// first part of the process that asks for the bus (the accessibility bridge,
// the platform theme) makes it launch a bus daemon for the X display, which
// lives on after the program has ended. Call before the QApplication exists.
void KeepSessionBusFromStarting();
