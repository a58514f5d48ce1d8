#include "app/hand_over.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

bool UnixAddress(const std::string& socketPath, sockaddr_un& address)
{
    address = sockaddr_un{};
    address.sun_family = AF_UNIX;
    if (socketPath.empty() || socketPath.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    return true;
}

bool SendAll(int socket, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

} // namespace

bool SendHandOver(const std::string& socketPath, const std::string& path)
{
    sockaddr_un address;
    if (!IsHandOverPath(path) || !UnixAddress(socketPath, address))
        return false;
    const int client = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (client < 0)
        return false;
    const bool sent =
        connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        SendAll(client, HandOverMessage(path));
    // The end of the connection ends the message: the window reads it then.
    return close(client) == 0 && sent;
}

int ListenForHandOver(const std::string& socketPath)
{
    sockaddr_un address;
    if (!UnixAddress(socketPath, address))
        return -1;
    const int server = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (server < 0)
        return -1;
    unlink(socketPath.c_str());
    if (bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(server, 8) != 0) {
        close(server);
        return -1;
    }
    return server;
}

bool HandOverReceiver::ReadFrom(int socket)
{
    // One byte more than a message may hold tells a message that is too long.
    char chunk[MaxHandOverMessage + 1];
    for (;;) {
        const std::size_t room = sizeof chunk - received.size();
        const ssize_t got = read(socket, chunk, room);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return true;
        if (got <= 0) {
            complete = got == 0;
            return false;
        }
        received.append(chunk, static_cast<std::size_t>(got));
        if (received.size() > MaxHandOverMessage)
            return false;
    }
}

std::optional<std::string> HandOverReceiver::Path() const
{
    return complete ? ParseHandOverMessage(received) : std::nullopt;
}
