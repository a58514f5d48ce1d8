// The hand-over's pipe on Windows, both ends: a whole message hands its path
// over; broken clients hand nothing over and cost the window nothing; a
// client that never ends its message holds the next one up only for a
// while; and a pipe of the same name made first is never served.
#include "app/hand_over.h"

#include "platform/files_windows.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace {

const std::string Project = "C:\\Users\\me\\Caf\xC3\xA9\\club.tne";

// A pipe name that no other test and no window uses.
std::string UniqueName()
{
    static int made = 0;
    return "TessarineTest." + std::to_string(GetCurrentProcessId()) + "." +
           std::to_string(++made);
}

// The paths handed over, as the pipe's thread delivers them.
class Received {
public:
    void Add(const std::string& path)
    {
        const std::lock_guard<std::mutex> lock(mutex);
        paths.push_back(path);
        arrived.notify_all();
    }
    // The paths, once there are count of them or a generous while has passed.
    std::vector<std::string> Wait(std::size_t count)
    {
        std::unique_lock<std::mutex> lock(mutex);
        arrived.wait_for(lock, std::chrono::seconds(60), [&] { return paths.size() >= count; });
        return paths;
    }

private:
    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<std::string> paths;
};

// A client that writes what it is given and ends when told.
class RawClient {
public:
    // Waits its turn while the window serves another client.
    explicit RawClient(const std::string& name)
    {
        const std::wstring path = Wide("\\\\.\\pipe\\" + name);
        do {
            pipe = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        } while (pipe == INVALID_HANDLE_VALUE && GetLastError() == ERROR_PIPE_BUSY &&
                 WaitNamedPipeW(path.c_str(), 30000));
    }
    ~RawClient() { End(); }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool Connected() const { return pipe != INVALID_HANDLE_VALUE; }
    // The window may give up on a client before it has sent everything.
    void Send(const std::string& bytes) const
    {
        DWORD written = 0;
        WriteFile(pipe, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    }
    // Once the window has taken what was sent.
    void End()
    {
        if (pipe != INVALID_HANDLE_VALUE) {
            FlushFileBuffers(pipe);
            CloseHandle(pipe);
        }
        pipe = INVALID_HANDLE_VALUE;
    }

private:
    HANDLE pipe;
};

class HandOverPipeTest : public ::testing::Test {
protected:
    HandOverPipeTest()
        : name(UniqueName()), pipe(name, [this](const std::string& path) { received.Add(path); })
    {
    }

    std::string name;
    Received received;
    HandOverPipe pipe;
};

TEST_F(HandOverPipeTest, AWholeMessageHandsItsPathOver)
{
    ASSERT_TRUE(pipe.Listening());
    EXPECT_TRUE(SendHandOver(name, Project));
    EXPECT_EQ(received.Wait(1), std::vector<std::string>{Project});
}

TEST_F(HandOverPipeTest, BrokenClientsHandNothingOver)
{
    ASSERT_TRUE(pipe.Listening());
    const std::string whole = HandOverMessage("C:\\other.tne");
    const std::string brokenMessages[] = {
        "",
        whole.substr(0, whole.size() - 1),
        whole + "x",
        whole + whole,
        std::string(MaxHandOverMessage + 100, 'x'),
    };
    for (const std::string& bytes : brokenMessages) {
        RawClient client(name);
        ASSERT_TRUE(client.Connected());
        if (!bytes.empty())
            client.Send(bytes);
    }
    // The window serves one client at a time, in turn: once this message
    // is in, every broken one before it has been read and dropped.
    EXPECT_TRUE(SendHandOver(name, Project));
    EXPECT_EQ(received.Wait(1), std::vector<std::string>{Project});
}

TEST_F(HandOverPipeTest, AClientThatNeverEndsHoldsTheNextOnlyForAWhile)
{
    ASSERT_TRUE(pipe.Listening());
    RawClient hanging(name);
    ASSERT_TRUE(hanging.Connected());
    hanging.Send(HandOverMessage("C:\\hanging.tne"));
    EXPECT_TRUE(SendHandOver(name, Project));
    EXPECT_EQ(received.Wait(1), std::vector<std::string>{Project});
}

TEST_F(HandOverPipeTest, APipeOfTheSameNameMadeFirstIsNeverServed)
{
    ASSERT_TRUE(pipe.Listening());
    Received second;
    const HandOverPipe squatted(name, [&second](const std::string& path) { second.Add(path); });
    EXPECT_FALSE(squatted.Listening());
}

TEST(HandOverPipeNameTest, TheUsersSessionNamesThePipe)
{
    const std::optional<std::string> name = UserSessionName();
    ASSERT_TRUE(name);
    EXPECT_EQ(name->rfind("Tessarine.S-1-", 0), 0u) << *name;
}

} // namespace
