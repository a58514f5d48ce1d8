#include "app/hand_over.h"

#include "platform/files_windows.h"

#include <windows.h>
#include <sddl.h>

#include <chrono>
#include <memory>

namespace {

// Long enough for a second start on a busy machine; short enough that a
// client that never ends its message holds the next one up only briefly.
constexpr DWORD ClientSeconds = 5;

struct LocalMemory {
    void operator()(void* memory) const { LocalFree(memory); }
};

struct Handle {
    explicit Handle(HANDLE handle) : handle(handle) {}
    ~Handle()
    {
        if (handle && handle != INVALID_HANDLE_VALUE)
            CloseHandle(handle);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE handle;
};

// The security id of the user who runs this process, as "S-1-5-...".
std::optional<std::string> UserSid()
{
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        return std::nullopt;
    const Handle held(token);
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::unique_ptr<char[]> user(new char[size]);
    wchar_t* text = nullptr;
    if (!GetTokenInformation(token, TokenUser, user.get(), size, &size) ||
        !ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(user.get())->User.Sid, &text))
        return std::nullopt;
    const std::unique_ptr<wchar_t, LocalMemory> heldText(text);
    return Utf8(text, static_cast<int>(wcslen(text)));
}

std::wstring PipePath(const std::string& pipeName)
{
    return L"\\\\.\\pipe\\" + Wide(pipeName);
}

// Waits for an overlapped call on io to finish, for stop to be set, or for
// the time to pass. True when the call finished; otherwise it is cancelled.
bool Finished(HANDLE pipe, HANDLE io, HANDLE stop, DWORD milliseconds)
{
    const HANDLE events[] = {io, stop};
    if (WaitForMultipleObjects(2, events, FALSE, milliseconds) == WAIT_OBJECT_0)
        return true;
    CancelIo(pipe);
    return false;
}

} // namespace

std::optional<std::string> UserSessionName()
{
    const std::optional<std::string> sid = UserSid();
    DWORD session = 0;
    if (!sid || !ProcessIdToSessionId(GetCurrentProcessId(), &session))
        return std::nullopt;
    return "Tessarine." + *sid + "." + std::to_string(session);
}

bool SendHandOver(const std::string& socketPath, const std::string& path)
{
    if (!IsHandOverPath(path))
        return false;
    // Identification only: the window learns who sends, and can act as
    // nobody else.
    const Handle pipe(CreateFileW(PipePath(socketPath).c_str(), GENERIC_WRITE, 0, nullptr,
                                  OPEN_EXISTING, SECURITY_SQOS_PRESENT | SECURITY_IDENTIFICATION,
                                  nullptr));
    if (pipe.handle == INVALID_HANDLE_VALUE)
        return false;
    const std::string message = HandOverMessage(path);
    DWORD written = 0;
    // The end of the connection ends the message: the window reads it then.
    return WriteFile(pipe.handle, message.data(), static_cast<DWORD>(message.size()), &written,
                     nullptr) &&
           written == message.size();
}

HandOverPipe::HandOverPipe(const std::string& pipeName,
                           std::function<void(const std::string&)> receive)
    : received(std::move(receive)), pipe(INVALID_HANDLE_VALUE),
      stop(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
      io(CreateEventW(nullptr, TRUE, FALSE, nullptr))
{
    const std::optional<std::string> sid = UserSid();
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    // The user alone, with every right; nobody else, not even the
    // administrators.
    if (!sid || !stop || !io ||
        !ConvertStringSecurityDescriptorToSecurityDescriptorW(
            Wide("D:P(A;;GA;;;" + *sid + ")").c_str(), SDDL_REVISION_1, &descriptor, nullptr))
        return;
    const std::unique_ptr<void, LocalMemory> heldDescriptor(descriptor);
    SECURITY_ATTRIBUTES security{sizeof security, descriptor, FALSE};
    pipe = CreateNamedPipeW(PipePath(pipeName).c_str(),
                            PIPE_ACCESS_INBOUND | FILE_FLAG_OVERLAPPED |
                                FILE_FLAG_FIRST_PIPE_INSTANCE,
                            PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT |
                                PIPE_REJECT_REMOTE_CLIENTS,
                            1, 0, MaxHandOverMessage + 1, 0, &security);
    if (pipe != INVALID_HANDLE_VALUE)
        thread = std::thread(&HandOverPipe::Serve, this);
}

HandOverPipe::~HandOverPipe()
{
    if (thread.joinable()) {
        SetEvent(stop);
        thread.join();
    }
    for (HANDLE handle : {pipe, stop, io}) {
        if (handle && handle != INVALID_HANDLE_VALUE)
            CloseHandle(handle);
    }
}

void HandOverPipe::Serve()
{
    while (WaitForSingleObject(stop, 0) != WAIT_OBJECT_0) {
        OVERLAPPED connection{};
        connection.hEvent = io;
        ResetEvent(io);
        const bool connected = ConnectNamedPipe(pipe, &connection) ||
                               GetLastError() == ERROR_PIPE_CONNECTED ||
                               (GetLastError() == ERROR_IO_PENDING &&
                                Finished(pipe, io, stop, INFINITE));
        if (!connected) {
            DWORD ignored = 0;
            // A cancelled call ends before the pipe is used again.
            GetOverlappedResult(pipe, &connection, &ignored, TRUE);
            continue;
        }
        const std::optional<std::string> path = ReadClient();
        DisconnectNamedPipe(pipe);
        if (path)
            received(*path);
    }
}

// The message of the connected client, once it has ended the connection;
// nullopt when it sent no whole message, more than a message holds, or took
// too long.
std::optional<std::string> HandOverPipe::ReadClient()
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(ClientSeconds);
    // One byte more than a message may hold tells a message that is too long.
    std::string message(MaxHandOverMessage + 1, '\0');
    std::size_t size = 0;
    const auto ended = [&message, &size]() -> std::optional<std::string> {
        if (GetLastError() != ERROR_BROKEN_PIPE)
            return std::nullopt;
        message.resize(size);
        return ParseHandOverMessage(message);
    };
    while (size < message.size()) {
        OVERLAPPED reading{};
        reading.hEvent = io;
        ResetEvent(io);
        DWORD got = 0;
        if (!ReadFile(pipe, &message[size], static_cast<DWORD>(message.size() - size), nullptr,
                      &reading) &&
            GetLastError() != ERROR_IO_PENDING)
            return ended();
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        const bool done = Finished(pipe, io, stop, left.count() > 0 ? DWORD(left.count()) : 0);
        const bool read = GetOverlappedResult(pipe, &reading, &got, TRUE);
        if (!done)
            return std::nullopt;
        if (!read)
            return ended();
        size += got;
    }
    return std::nullopt;
}
