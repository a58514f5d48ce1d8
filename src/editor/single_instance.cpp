#include "editor/single_instance.h"

#include "editor/wx_strings.h"

#include <wx/ipc.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace {

constexpr char lockName[] = "tessarine.lock";
constexpr char socketName[] = "/tessarine.socket";
constexpr char topic[] = "open";

class HandOverConnection : public wxConnection {
public:
    explicit HandOverConnection(std::function<void(const std::string&)> open)
        : open(std::move(open))
    {
    }

    bool OnExecute(const wxString&, const void* data, size_t size, wxIPCFormat) override
    {
        open(std::string(static_cast<const char*>(data), size));
        return true;
    }

private:
    std::function<void(const std::string&)> open;
};

class HandOverServer : public wxServer {
public:
    explicit HandOverServer(std::function<void(const std::string&)> open)
        : open(std::move(open))
    {
    }

    wxConnectionBase* OnAcceptConnection(const wxString& requested) override
    {
        if (requested != topic)
            return nullptr;
        return new HandOverConnection(open);
    }

private:
    std::function<void(const std::string&)> open;
};

bool IsPrivateFolder(const std::string& folder)
{
    struct stat status {};
    return lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode)
           && status.st_uid == getuid() && (status.st_mode & 077) == 0;
}

} // namespace

SingleInstance::SingleInstance(const std::string& folder) : socketPath(folder + socketName)
{
    checker.Create(lockName, ToWx(folder));
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::AnotherIsRunning() const
{
    return checker.IsAnotherRunning();
}

bool SingleInstance::HandOver(const std::string& file) const
{
    wxClient client;
    std::unique_ptr<wxConnectionBase> connection(
        client.MakeConnection("localhost", ToWx(socketPath), topic));
    if (!connection)
        return false;
    const bool sent = connection->Execute(file.data(), file.size(), wxIPC_PRIVATE);
    connection->Disconnect();
    return sent;
}

void SingleInstance::Listen(std::function<void(const std::string&)> open)
{
    auto listening = std::make_unique<HandOverServer>(std::move(open));
    if (listening->Create(ToWx(socketPath)))
        server = std::move(listening);
}

std::optional<std::string> PrivateRuntimeFolder()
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
