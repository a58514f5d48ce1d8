// The running window's side of the hand-over, driven from the socket: broken
// clients cost it nothing and hand nothing over; a whole message opens one
// file, even while other clients hang.
#include "app/hand_over.h"
#include "editor/single_instance.h"
#include "support/temp_folder.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

const std::string Project = "/home/me/club/club.tne";

// A client that connects to the window's socket and sends bytes.
class RawClient {
public:
    explicit RawClient(const std::string& socketPath)
        : socket(::socket(AF_UNIX, SOCK_STREAM, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
        connected = connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawClient() { End(); }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool Connected() const { return connected; }
    void Send(const std::string& bytes) const
    {
        ASSERT_EQ(send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL),
                  static_cast<ssize_t>(bytes.size()));
    }
    void End()
    {
        if (socket >= 0)
            close(socket);
        socket = -1;
    }

private:
    int socket;
    bool connected = false;
};

class HandOverWindowTest : public ::testing::Test {
protected:
    HandOverWindowTest() : instance(folder.Path())
    {
        instance.Listen([this](const std::string& path) { opened.push_back(path); });
    }

    // Lets the window's event loop take what the clients have sent.
    static void RunEvents()
    {
        for (int round = 0; round < 20; ++round) {
            while (g_main_context_iteration(nullptr, FALSE)) {
            }
            g_usleep(1000);
        }
    }

    std::string SocketPath() const { return folder / "tessarine.socket"; }

    TempFolder folder;
    SingleInstance instance;
    std::vector<std::string> opened;
};

TEST_F(HandOverWindowTest, BrokenClientsHandNothingOverAndCostTheWindowNothing)
{
    // A second start stopped after its first byte; one that claims 4 GB and
    // sends 3 bytes; one that sends far more than any path; one that sends
    // its message cut short.
    const std::string message = HandOverMessage(Project);
    const std::vector<std::string> sent = {
        "\x01", "tessarine open 4294967280\nabc", std::string(1 << 20, 'x'),
        message.substr(0, message.size() - 4)};
    for (const std::string& bytes : sent) {
        RawClient client(SocketPath());
        ASSERT_TRUE(client.Connected());
        // The window reads while the flood is still being sent.
        if (bytes.size() > MaxHandOverMessage) {
            client.Send(bytes.substr(0, MaxHandOverMessage + 1));
            RunEvents();
        } else {
            client.Send(bytes);
        }
        client.End();
        RunEvents();
    }
    EXPECT_TRUE(opened.empty());

    EXPECT_TRUE(instance.HandOver(Project));
    RunEvents();
    EXPECT_EQ(opened, std::vector<std::string>{Project});
}

TEST_F(HandOverWindowTest, ClientsThatHangNeverHoldUpAWholeMessage)
{
    RawClient silent(SocketPath());
    RawClient halfWay(SocketPath());
    ASSERT_TRUE(silent.Connected() && halfWay.Connected());
    halfWay.Send(HandOverMessage(Project).substr(0, 10));
    RunEvents();

    RawClient whole(SocketPath());
    whole.Send(HandOverMessage(Project + ".2"));
    whole.End();
    RunEvents();
    EXPECT_EQ(opened, std::vector<std::string>{Project + ".2"});

    // Ended at last, the one stopped half-way still hands nothing over.
    halfWay.End();
    silent.End();
    RunEvents();
    EXPECT_EQ(opened, std::vector<std::string>{Project + ".2"});
}

} // namespace
