#pragma once

#include <chrono>

namespace zelvar::platform {

// Whether the user's session bus answers a new connection within the time.
//
// libdbus waits for ever for a bus daemon that takes the connection and then
// says nothing (one that is stopped or hangs), and QtDBus waits for libdbus:
// QDBusConnection::sessionBus() would never return. So before the program
// first connects, it knocks on the bus itself: it connects to the socket of
// DBUS_SESSION_BUS_ADDRESS (or of $XDG_RUNTIME_DIR/bus when that is unset)
// and waits a bounded time for the daemon's answer to the first step of its
// authentication. A bus it cannot knock on so (one over TCP, or one that
// libdbus would start by itself) counts as answering, and is left to libdbus;
// "disabled:" and a socket that refuses count as no bus.
bool SessionBusAnswers(std::chrono::milliseconds within);

}  // namespace zelvar::platform
