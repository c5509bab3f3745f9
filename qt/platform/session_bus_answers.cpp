/*
 * Finds out in bounded time whether a D-Bus daemon is alive behind the session address, without
 * libdbus opening the connection. The address comes from the environment, libdbus's parser splits
 * it into entries, and the unix sockets among them are tried in order with the opening line of the
 * authentication. One deadline, fixed at entry, covers all the tries. The result is also true when
 * nothing could be tried here, so true is no proof of a daemon.
 */
#include "qt/platform/session_bus_answers.h"

#include <dbus/dbus.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace zelvar::platform {

namespace {

using Clock = std::chrono::steady_clock;

// Where a unix transport's daemon listens: a path, or an abstract name
// (first byte 0).
struct Socket {
    // May hold a zero byte, so its length comes from size(), never from strlen().
    std::string name;
};

// The sockets of an address, in its order; nullopt when the address holds a
// transport that cannot be knocked on here.
std::optional<std::vector<Socket>> socketsOf(const char* address) {
    DBusAddressEntry** entries = nullptr;
    int count = 0;
    DBusError error;
    dbus_error_init(&error);
    if (!dbus_parse_address(address, &entries, &count, &error)) {
        dbus_error_free(&error);
        // An address that does not parse gives an empty list, not nullopt: the caller then finds
        // no socket and reports false.
        return std::vector<Socket>{};
    }
    std::optional<std::vector<Socket>> sockets = std::vector<Socket>{};
    for (int i = 0; i < count && sockets; ++i) {
        const std::string method = dbus_address_entry_get_method(entries[i]);
        const char* path = dbus_address_entry_get_value(entries[i], "path");
        const char* abstract = dbus_address_entry_get_value(entries[i], "abstract");
        if (method == "disabled") {
            continue;
        }
        if (method == "unix" && path != nullptr) {
            sockets->push_back({path});
        } else if (method == "unix" && abstract != nullptr) {
            sockets->push_back({std::string(1, '\0') + abstract});
        } else {
            // One such entry voids the whole list and ends the loop through its condition:
            // "unix:path=/a;tcp:host=b" gives nullopt although /a could be tried.
            sockets.reset();
        }
    }
    dbus_address_entries_free(entries);
    return sockets;
}

int remainingMs(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    // A negative timeout would make poll() wait without end, so a deadline that has passed gives
    // 0.
    return left > 0 ? static_cast<int>(left) : 0;
}

enum class Knock { Refused, Answered, Silent };

// The first step of the bus's authentication, EXTERNAL by the caller's user:
// a daemon that is there answers OK (or REJECTED) at once.
Knock knock(const Socket& socket, Clock::time_point deadline) {
    sockaddr_un address{};
    if (socket.name.size() >= sizeof address.sun_path) {
        return Knock::Refused;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, socket.name.data(), socket.name.size());
    // A path counts its closing zero, an abstract name does not, since there each counted byte
    // belongs to the name: "/run/bus" adds 8 + 1 to the offset, an abstract "bus" adds 4 + 0.
    const auto length = static_cast<socklen_t>(
        offsetof(sockaddr_un, sun_path) + socket.name.size() + (socket.name[0] == '\0' ? 0 : 1));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        return Knock::Refused;
    }
    // The user id's decimal digits, each as the hex of its character: 1000 becomes "31303030".
    std::string hexUser;
    for (const char digit : std::to_string(getuid())) {
        static constexpr char kHex[] = "0123456789abcdef";
        hexUser += kHex[static_cast<unsigned char>(digit) >> 4];
        hexUser += kHex[static_cast<unsigned char>(digit) & 0xF];
    }
    const std::string hello = std::string(1, '\0') + "AUTH EXTERNAL " + hexUser + "\r\n";
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
        // A daemon that takes no more connections (its queue is full) is
        // there, and silent.
        const Knock refused = errno == EAGAIN ? Knock::Silent : Knock::Refused;
        ::close(fd);
        return refused;
    }
    Knock answer = Knock::Silent;
    // MSG_NOSIGNAL turns a peer that has closed into an error here; otherwise SIGPIPE could end
    // the program.
    if (::send(fd, hello.data(), hello.size(), MSG_NOSIGNAL) ==
        static_cast<ssize_t>(hello.size())) {
        std::string reply;
        pollfd wait{fd, POLLIN, 0};
        while (reply.find("\r\n") == std::string::npos && reply.size() < 512) {
            // The time left is worked out anew on each pass, so neither a signal nor a reply in
            // small pieces prolongs the wait.
            const int ready = ::poll(&wait, 1, remainingMs(deadline));
            if (ready < 0 && errno == EINTR) {
                continue;
            }
            char buffer[256];
            const ssize_t got = ready > 0 ? ::recv(fd, buffer, sizeof buffer, 0) : -1;
            if (got <= 0) {
                break;
            }
            reply.append(buffer, static_cast<std::size_t>(got));
        }
        // The content does not matter, only that a whole line came; a connection closed before
        // that stays Silent.
        if (reply.find("\r\n") != std::string::npos) {
            answer = Knock::Answered;
        }
    }
    ::close(fd);
    return answer;
}

}  // namespace

bool SessionBusAnswers(std::chrono::milliseconds within) {
    const Clock::time_point deadline = Clock::now() + within;
    std::string address;
    if (const char* given = std::getenv("DBUS_SESSION_BUS_ADDRESS")) {
        address = given;
    } else if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) {
        // libdbus's own choice when no address is given.
        const std::string path = std::string(runtime) + "/bus";
        struct stat status {};
        if (stat(path.c_str(), &status) != 0 || !S_ISSOCK(status.st_mode)) {
            return true;
        }
        address = "unix:path=" + path;
    } else {
        return true;
    }
    const std::optional<std::vector<Socket>> sockets = socketsOf(address.c_str());
    if (!sockets) {
        return true;
    }
    // libdbus stays with the first entry that takes the connection.
    for (const Socket& socket : *sockets) {
        const Knock answer = knock(socket, deadline);
        // Silent ends the search as well: libdbus would hang on this same entry and never reach
        // the next.
        if (answer != Knock::Refused) {
            return answer == Knock::Answered;
        }
    }
    return false;
}

}  // namespace zelvar::platform
