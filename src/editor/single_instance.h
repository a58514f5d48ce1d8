// One window per user: a start with a project file while a window runs hands
// the file to that window, which opens it, and ends. On Linux the lock and
// the socket live in a folder that only the user can enter, and the message
// is read as app/hand_over.h says on the window's event loop, which never
// waits on a client. On Windows the lock is a mutex of the user's session
// and the message comes through a pipe only the user can open, read on a
// thread of its own and opened on the event loop.
#pragma once

#include <wx/defs.h>
#include <wx/snglinst.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#ifdef __WXMSW__
class HandOverPipe;
#endif

class SingleInstance {
public:
    // place: the user's own (see UserInstancePlace).
    explicit SingleInstance(const std::string& place);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    bool AnotherIsRunning() const;
    // The second start's side: false when the running window could not be
    // reached.
    bool HandOver(const std::string& file) const;
    // The running window's side: open receives each file handed over, on the
    // user-interface thread, inside a socket callback.
    void Listen(std::function<void(const std::string&)> open);

private:
    wxSingleInstanceChecker checker;
#ifdef __WXMSW__
    std::string pipeName;
    std::unique_ptr<HandOverPipe> pipe;
#else
    struct Client;
    friend struct SocketEvents;
    void Accept();
    // Reads what the client sent; false once it is done with and dropped.
    bool Read(Client& client);

    std::string socketPath;
    std::function<void(const std::string&)> open;
    int listening = -1;
    unsigned listeningWatch = 0;
    std::vector<std::unique_ptr<Client>> clients;
#endif
};

// Where the user's window is found. On Linux $XDG_RUNTIME_DIR/tessarine,
// created with mode 0700; nullopt when there is no runtime folder or the
// folder is not the user's alone. On Windows the name of the user's session
// (UserSessionName).
std::optional<std::string> UserInstancePlace();
