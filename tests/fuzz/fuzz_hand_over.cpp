// Any bytes as what a client sends to the running window's hand-over socket:
// reading them never crashes, never takes more than one message, and hands a
// path over exactly when the bytes are that path's message, whether they
// arrive at once or a byte at a time.
#include "app/hand_over.h"
#include "fuzz_check.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

// The path the window takes when the bytes arrive in pieces of step bytes.
std::optional<std::string> Received(std::string_view bytes, std::size_t step)
{
    int ends[2];
    Require(socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, ends) == 0);
    HandOverReceiver receiver;
    bool reading = true;
    for (std::size_t at = 0; at < bytes.size() && reading; at += step) {
        const std::string_view piece = bytes.substr(at, step);
        Require(write(ends[1], piece.data(), piece.size()) == static_cast<ssize_t>(piece.size()));
        reading = receiver.ReadFrom(ends[0]);
    }
    close(ends[1]);
    while (reading)
        reading = receiver.ReadFrom(ends[0]);
    close(ends[0]);
    return receiver.Path();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<std::string> path = ParseHandOverMessage(bytes);
    if (path) {
        Require(!path->empty() && path->size() <= MaxHandOverPath);
        Require(HandOverMessage(*path) == bytes);
    }
    // A socket holds far more than a message: the writes never block.
    if (size <= 2 * MaxHandOverMessage) {
        Require(Received(bytes, size == 0 ? 1 : size) == path);
        Require(Received(bytes, 1) == path);
    }
    return 0;
}
