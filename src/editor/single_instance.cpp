#include "editor/single_instance.h"

#include "app/hand_over.h"
#include "editor/wx_strings.h"

#include <glib-unix.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr char lockName[] = "tessarine.lock";
constexpr char socketName[] = "/tessarine.socket";
// More clients at once than any user starts: the rest are turned away, so
// that clients that never finish cannot take all the window's files.
constexpr std::size_t MaxClients = 16;

bool IsPrivateFolder(const std::string& folder)
{
    struct stat status {};
    return lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode)
           && status.st_uid == getuid() && (status.st_mode & 077) == 0;
}

} // namespace

struct SingleInstance::Client {
    SingleInstance* owner;
    int socket;
    unsigned watch;
    HandOverReceiver receiver;
};

// The event loop's calls, in the types it calls with.
struct SocketEvents {
    static gboolean OnConnection(gint, GIOCondition, gpointer instance)
    {
        static_cast<SingleInstance*>(instance)->Accept();
        return G_SOURCE_CONTINUE;
    }
    static gboolean OnClientData(gint, GIOCondition, gpointer client)
    {
        auto& held = *static_cast<SingleInstance::Client*>(client);
        return held.owner->Read(held) ? G_SOURCE_CONTINUE : G_SOURCE_REMOVE;
    }
};

SingleInstance::SingleInstance(const std::string& place) : socketPath(place + socketName)
{
    checker.Create(lockName, ToWx(place));
}

SingleInstance::~SingleInstance()
{
    for (const auto& client : clients) {
        g_source_remove(client->watch);
        close(client->socket);
    }
    if (listening >= 0) {
        g_source_remove(listeningWatch);
        close(listening);
        unlink(socketPath.c_str());
    }
}

bool SingleInstance::AnotherIsRunning() const
{
    return checker.IsAnotherRunning();
}

bool SingleInstance::HandOver(const std::string& file) const
{
    return SendHandOver(socketPath, file);
}

void SingleInstance::Listen(std::function<void(const std::string&)> receive)
{
    open = std::move(receive);
    listening = ListenForHandOver(socketPath);
    if (listening >= 0)
        listeningWatch = g_unix_fd_add(listening, G_IO_IN, SocketEvents::OnConnection, this);
}

void SingleInstance::Accept()
{
    for (;;) {
        const int accepted = accept4(listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (accepted < 0)
            return;
        if (clients.size() >= MaxClients) {
            close(accepted);
            continue;
        }
        auto client = std::make_unique<Client>(Client{this, accepted, 0, {}});
        client->watch = g_unix_fd_add(accepted, GIOCondition(G_IO_IN | G_IO_HUP | G_IO_ERR),
                                      SocketEvents::OnClientData, client.get());
        clients.push_back(std::move(client));
    }
}

bool SingleInstance::Read(Client& client)
{
    if (client.receiver.ReadFrom(client.socket))
        return true;
    const std::optional<std::string> path = client.receiver.Path();
    // Its watch ends as the event loop's call returns.
    close(client.socket);
    clients.erase(std::find_if(clients.begin(), clients.end(),
                               [&client](const auto& held) { return held.get() == &client; }));
    if (path)
        open(*path);
    return false;
}

std::optional<std::string> UserInstancePlace()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime)
        return std::nullopt;
    const std::string folder = std::string(runtime) + "/tessarine";
    mkdir(folder.c_str(), 0700);
    if (!IsPrivateFolder(folder))
        return std::nullopt;
    return folder;
}
