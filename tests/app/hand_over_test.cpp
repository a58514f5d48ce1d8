#include "app/hand_over.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <string>

namespace {

const std::string Project = "/home/me/club/club.tne";

TEST(HandOverMessageTest, OnlyAWholeMessageHandsAPathOver)
{
    const std::string valid = HandOverMessage(Project);
    struct Case {
        const char* what;
        std::string message;
        std::optional<std::string> path;
    };
    const Case cases[] = {
        {"whole", valid, Project},
        {"unusual bytes", HandOverMessage("/a\nb\x1b\xE9 c"), std::string("/a\nb\x1b\xE9 c")},
        {"longest path", HandOverMessage(std::string(MaxHandOverPath, 'p')),
         std::string(MaxHandOverPath, 'p')},
        {"nothing", "", std::nullopt},
        {"a single byte", "\x01", std::nullopt},
        {"cut short", valid.substr(0, valid.size() - 1), std::nullopt},
        {"one byte more", valid + "x", std::nullopt},
        {"two messages", valid + valid, std::nullopt},
        {"a length far beyond the bytes", "tessarine open 4294967280\nabc", std::nullopt},
        {"a length of five digits", "tessarine open 10003\nabc", std::nullopt},
        {"a length with a leading zero", "tessarine open 03\nabc", std::nullopt},
        {"a length that is no number", "tessarine open 3x\nabc", std::nullopt},
        {"a negative length", "tessarine open -3\nabc", std::nullopt},
        {"no length", "tessarine open \nabc", std::nullopt},
        {"no line end", "tessarine open 3abc", std::nullopt},
        {"an empty path", "tessarine open 0\n", std::nullopt},
        {"a path too long", HandOverMessage(std::string(MaxHandOverPath + 1, 'p')),
         std::nullopt},
        {"a NUL in the path", std::string("tessarine open 3\na\0b", 19), std::nullopt},
        {"another header", "tessarine close 3\nabc", std::nullopt},
        {"wx's connect message", "\x01\x04open", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ParseHandOverMessage(c.message), c.path);
    }
}

// A client's connection as the window's side reads it: what the client
// sends (and whether it ends the connection) before the reads or between them.
class Connection {
public:
    Connection() { socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, ends); }
    ~Connection()
    {
        close(ends[0]);
        End();
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void Send(const std::string& bytes) const
    {
        ASSERT_EQ(write(ends[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    void End()
    {
        if (ends[1] >= 0)
            close(ends[1]);
        ends[1] = -1;
    }
    bool Read() { return receiver.ReadFrom(ends[0]); }
    std::optional<std::string> Path() const { return receiver.Path(); }
    int WindowSide() const { return ends[0]; }

private:
    int ends[2] = {-1, -1};
    HandOverReceiver receiver;
};

TEST(HandOverReceiverTest, AMessageInPiecesIsTakenOnceTheClientEndsTheConnection)
{
    const std::string message = HandOverMessage(Project);
    Connection client;
    EXPECT_TRUE(client.Read());
    client.Send(message.substr(0, 5));
    EXPECT_TRUE(client.Read());
    client.Send(message.substr(5));
    EXPECT_TRUE(client.Read());
    EXPECT_EQ(client.Path(), std::nullopt);
    client.End();
    EXPECT_FALSE(client.Read());
    EXPECT_EQ(client.Path(), Project);
}

TEST(HandOverReceiverTest, AClientStoppedHalfWayHandsNothingOver)
{
    // A single byte, and a length claimed far beyond what is sent.
    for (const std::string& sent : {std::string("\x01"), std::string("tessarine open 65535\n/ho")}) {
        SCOPED_TRACE(sent);
        Connection client;
        client.Send(sent);
        client.End();
        EXPECT_FALSE(client.Read());
        EXPECT_EQ(client.Path(), std::nullopt);
    }
}

TEST(HandOverReceiverTest, AClientThatSendsTooMuchIsGivenUpWithoutReadingIt)
{
    const std::string message = HandOverMessage(Project);
    const std::string flood(64 * 1024, 'x');
    Connection client;
    client.Send(message);
    client.Send(flood);
    EXPECT_FALSE(client.Read());
    EXPECT_EQ(client.Path(), std::nullopt);
    // No more than one message and a byte was read: the rest is still there.
    std::string rest(flood.size() + 1, '\0');
    EXPECT_EQ(read(client.WindowSide(), rest.data(), rest.size()),
              static_cast<ssize_t>(message.size() + flood.size() - MaxHandOverMessage - 1));
}

TEST(HandOverSocketTest, ASecondStartReachesTheListeningSocket)
{
    TempFolder folder;
    const std::string socketPath = folder / "tessarine.socket";
    // A socket file left by a window that ended without removing it.
    folder.MakeFile("tessarine.socket", "stale");
    EXPECT_FALSE(SendHandOver(socketPath, Project));
    const int server = ListenForHandOver(socketPath);
    ASSERT_GE(server, 0);
    EXPECT_TRUE(SendHandOver(socketPath, Project));
    EXPECT_FALSE(SendHandOver(socketPath, std::string(MaxHandOverPath + 1, 'p')));

    const int accepted = accept(server, nullptr, nullptr);
    ASSERT_GE(accepted, 0);
    fcntl(accepted, F_SETFL, O_NONBLOCK);
    HandOverReceiver receiver;
    EXPECT_FALSE(receiver.ReadFrom(accepted));
    EXPECT_EQ(receiver.Path(), Project);
    // The path that is too long never connected.
    EXPECT_LT(accept4(server, nullptr, nullptr, SOCK_NONBLOCK), 0);
    close(accepted);
    close(server);
}

} // namespace
