// The message by which a second start hands its project file to the window
// already running, over the user's private socket (a named pipe on
// Windows): a header that names the path's length, then the path's bytes,
// then the end of the connection.
// Whatever else a client sends (cut short, too long, another header, a
// length that is not the path's) is no message, and the window ignores it:
// a second start stopped half-way, or any other broken client, must never
// open a wrong file or cost the window more than one message's memory.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#ifdef _WIN32
#include <thread>
#endif

// The longest path handed over (PATH_MAX on Linux), and the longest message
// a window reads before it gives the connection up.
constexpr std::size_t MaxHandOverPath = 4096;
constexpr std::size_t MaxHandOverMessage = MaxHandOverPath + 32;

// A path that a message can hand over: 1 to MaxHandOverPath bytes, none of
// them NUL.
bool IsHandOverPath(std::string_view path);

// The message that hands path over; path holds 1 to MaxHandOverPath bytes,
// none of them NUL.
std::string HandOverMessage(const std::string& path);

// The path that message hands over, or nullopt when message is not exactly
// one whole message.
std::optional<std::string> ParseHandOverMessage(std::string_view message);

// The second start's side: sends path to the window listening at
// socketPath (on Windows, the pipe of that name). True when the whole
// message reached the window.
bool SendHandOver(const std::string& socketPath, const std::string& path);

#ifdef _WIN32

// The name under which the user's window is found in the user's session:
// the user's security id and the session's number, so that neither another
// user nor another session of the same user meets it. nullopt when the
// system does not tell them.
std::optional<std::string> UserSessionName();

// The window's side on Windows: serves the pipe of that name on a thread of
// its own, one client at a time, each given a few seconds to send its
// message and end the connection. Only the user who made it can open the
// pipe, and it is made new or not at all: a pipe of that name made first by
// anyone else is never served. received gets each path handed over, on
// the pipe's thread.
class HandOverPipe {
public:
    HandOverPipe(const std::string& pipeName, std::function<void(const std::string&)> received);
    ~HandOverPipe();
    HandOverPipe(const HandOverPipe&) = delete;
    HandOverPipe& operator=(const HandOverPipe&) = delete;

    bool Listening() const { return thread.joinable(); }

private:
    void Serve();
    std::optional<std::string> ReadClient();

    std::function<void(const std::string&)> received;
    void* pipe;
    void* stop;
    void* io;
    std::thread thread;
};

#else

// The window's side: a listening socket at socketPath (non-blocking, any
// file left there by an earlier window replaced), or -1. Only the window
// that holds the single-instance lock listens.
int ListenForHandOver(const std::string& socketPath);

// One client's connection, read as its bytes arrive. The window reads
// whenever the socket has something for it and never waits on it.
class HandOverReceiver {
public:
    // Reads what has arrived on the (non-blocking) socket. True while more
    // may come; false once the client has ended the connection, something
    // failed, or it sent more than any message holds.
    bool ReadFrom(int socket);
    // Once ReadFrom has returned false: the path handed over, or nullopt.
    std::optional<std::string> Path() const;

private:
    std::string received;
    bool complete = false;
};

#endif
