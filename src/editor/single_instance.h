// One window per user: a start with a project file while a window runs hands
// the file to that window, which opens it, and ends. The lock and the socket
// live in a folder that only the user can enter; the message is read as
// app/hand_over.h says, on the window's event loop, which never waits on a
// client.
#pragma once

#include <wx/defs.h>
#include <wx/snglinst.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class SingleInstance {
public:
    // folder: private to the user (see PrivateRuntimeFolder).
    explicit SingleInstance(const std::string& folder);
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
    struct Client;
    friend struct SocketEvents;
    void Accept();
    // Reads what the client sent; false once it is done with and dropped.
    bool Read(Client& client);

    wxSingleInstanceChecker checker;
    std::string socketPath;
    std::function<void(const std::string&)> open;
    int listening = -1;
    unsigned listeningWatch = 0;
    std::vector<std::unique_ptr<Client>> clients;
};

// $XDG_RUNTIME_DIR/tessarine, created with mode 0700; nullopt when there is
// no runtime folder or the folder is not the user's alone.
std::optional<std::string> PrivateRuntimeFolder();
