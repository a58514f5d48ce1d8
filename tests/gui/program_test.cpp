// The built program under the tests' display: a -b start publishes with its
// window up and ends with the exit codes of the run without one, a display
// that cannot be opened sends -b to that run, and a second start hands its
// project file to the window already running. Message boxes of the program
// are answered with keys through xdotool.
#include "indexed_project.h"
#include "app/texts.h"
#include "platform/ui.h"
#include "project/project.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Environment = std::map<std::string, std::string>; // "" unsets

constexpr int pollMilliseconds = 100;
constexpr int patienceRounds = 300; // 30 s before a run counts as hung

// errors: the file standard error goes to, "" to keep the tests' own.
pid_t StartProgram(const std::vector<std::string>& arguments, const std::string& workingFolder,
                   const Environment& environment = {}, const std::string& errors = "")
{
    std::vector<std::string> argv = {TESSARINE_BINARY};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(workingFolder.c_str()) != 0)
            _exit(126);
        if (!errors.empty() && !std::freopen(errors.c_str(), "w", stderr))
            _exit(126);
        for (const auto& [name, value] : environment) {
            if (value.empty())
                unsetenv(name.c_str());
            else
                setenv(name.c_str(), value.c_str(), 1);
        }
        std::vector<char*> pointers;
        for (std::string& argument : argv)
            pointers.push_back(argument.data());
        pointers.push_back(nullptr);
        execv(pointers[0], pointers.data());
        _exit(127);
    }
    return pid;
}

std::string Output(const std::string& command)
{
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe))
            output += buffer;
        pclose(pipe);
    }
    return output;
}

// The ids of the visible windows whose caption matches pattern.
std::vector<std::string> Windows(const std::string& pattern)
{
    std::vector<std::string> ids;
    const std::string output =
        Output("xdotool search --onlyvisible --name '" + pattern + "' 2>/dev/null");
    std::size_t start = 0;
    for (std::size_t end; (end = output.find('\n', start)) != std::string::npos; start = end + 1)
        ids.push_back(output.substr(start, end - start));
    return ids;
}

bool WaitForWindow(const std::string& pattern)
{
    for (int round = 0; round < patienceRounds; ++round) {
        if (!Windows(pattern).empty())
            return true;
        usleep(pollMilliseconds * 1000);
    }
    return false;
}

struct Ended {
    int exitCode = -1; // -1: killed after the time limit, or ended by a signal
    int boxesAnswered = 0;
};

// Waits for the program to end and answers each of its message boxes (the
// windows captioned just "Tessarine") with key.
Ended AnswerBoxesUntilExit(pid_t pid, const std::string& key)
{
    Ended ended;
    std::set<std::string> answered;
    for (int round = 0; round < patienceRounds; ++round) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            ended.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            return ended;
        }
        for (const std::string& box : Windows("^Tessarine$")) {
            if (answered.insert(box).second) {
                std::system(("xdotool windowfocus " + box + " key " + key).c_str());
                ++ended.boxesAnswered;
            }
        }
        usleep(pollMilliseconds * 1000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return ended;
}

void MakeCompleteSite(const TempFolder& site)
{
    site.MakeFile("content/home.htm", "<p>home</p>");
    site.MakeFile("content/news/today.htm");
    site.MakeFile("content/news/tnFolder.htm");
}

// --- -b with a window ---

// Only the display-page question is asked in the window, and --yes answers
// it there too; every other message goes to standard error, as without a
// display, and so does the closing line unless -q.
TEST(BatchWithWindowTest, EndsWithTheExitCodesOfTheRunWithoutWindowsAndAsksOnlyItsQuestion)
{
    const auto withoutDisplayPages = [](const TempFolder& site) {
        site.MakeFile("content/home.htm");
        site.MakeFile("content/news/today.htm");
    };
    struct Case {
        const char* name;
        std::function<void(const TempFolder&)> prepare;
        std::vector<std::string> arguments;
        const char* key;
        int exitCode;
        bool asks;
        std::string told; // on standard error
    };
    const Case cases[] = {
        {"published", MakeCompleteSite, {"-b", "content"}, "Return", 0, false, "Published "},
        {"published quietly", MakeCompleteSite, {"-q", "-b", "content"}, "Return", 0, false, ""},
        {"display pages created", withoutDisplayPages, {"-b", "content"}, "Return", 0, true,
         "Published "},
        {"display pages created unasked", withoutDisplayPages, {"--yes", "-b", "content"},
         "Return", 0, false, "[ok/cancel] ok\n"},
        {"cancelled at the question", withoutDisplayPages, {"-b", "content"}, "Escape", 1, true,
         ""},
        {"page not written", [](const TempFolder& site) {
             MakeCompleteSite(site);
             site.MakeFile("tLoom/news/today_htm.htm/keep.gif");
         }, {"-b", "content"}, "Return", 2, false, "has failed."},
        {"project missing", [](const TempFolder&) {}, {"-b", "missing.tne"}, "Return", 3, false,
         "missing.tne\nCannot find this file.\n"},
        {"content folder missing", [](const TempFolder& site) {
             SaveIndexedProject(site / "site.tne", site / "content");
         }, {"-b", "site.tne"}, "Return", 4, false,
         "cannot be found, so the web site cannot be published."},
        {"a page of the user's at the home frameset", [](const TempFolder& site) {
             MakeCompleteSite(site);
             site.MakeFile("index.htm", "mine");
         }, {"-b", "content"}, "Return", 4, false, "not a page that Tessarine wrote."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder site;
        TempFolder io;
        c.prepare(site);

        const Ended ended = AnswerBoxesUntilExit(
            StartProgram(c.arguments, site.Path(), {}, io / "errors"), c.key);

        EXPECT_EQ(ended.exitCode, c.exitCode);
        EXPECT_EQ(ended.boxesAnswered, c.asks ? 1 : 0);
        const std::string errors = ReadBytes(io / "errors");
        EXPECT_NE(errors.find(c.told), std::string::npos) << errors;
        if (std::string(c.told).empty()) {
            EXPECT_EQ(errors.find("Published "), std::string::npos) << errors;
        }
        if (c.exitCode == 0) {
            EXPECT_TRUE(Exists(site / "index.htm"));
        }
        // Only a run that went ahead gives the site its image set.
        EXPECT_EQ(Exists(site / "tnImages"), c.exitCode == 0 || c.exitCode == 2);
    }
}

TEST(BatchWithWindowTest, WithoutAUsableDisplayOnlyMinusBRuns)
{
    struct Case {
        const char* name;
        Environment environment;
        std::vector<std::string> arguments;
        int exitCode;
        std::string told; // on standard error
    };
    const Case cases[] = {
        {"no display, -b", {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, {"-b", "content"}, 0,
         "Published "},
        {"display that cannot be opened, -b", {{"DISPLAY", ":9999"}, {"WAYLAND_DISPLAY", ""}},
         {"-b", "content"}, 0, "Published "},
        {"no display, no -b", {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, {"content"}, 5,
         AppTexts::NeedsDisplay},
        {"display that cannot be opened, no -b", {{"DISPLAY", ":9999"}, {"WAYLAND_DISPLAY", ""}},
         {"content"}, 5, WithValue(AppTexts::CannotOpenDisplay, "%1", "DISPLAY=:9999")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder site;
        TempFolder io;
        MakeCompleteSite(site);

        const Ended ended = AnswerBoxesUntilExit(
            StartProgram(c.arguments, site.Path(), c.environment, io / "errors"), "Return");

        EXPECT_EQ(ended.exitCode, c.exitCode);
        EXPECT_EQ(ended.boxesAnswered, 0);
        EXPECT_EQ(Exists(site / "index.htm"), c.exitCode == 0);
        const std::string errors = ReadBytes(io / "errors");
        EXPECT_NE(errors.find(c.told), std::string::npos) << errors;
    }
}

// --- one window per user ---

std::string ProjectFile(const TempFolder& site, const std::string& name)
{
    return SaveIndexedProject(site / name, site / "content");
}

// A window running on first.tne, with its runtime folder of its own.
class HandOverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::permissions(runtime.Path(), fs::perms::owner_all);
        MakeCompleteSite(site);
        first = ProjectFile(site, "first.tne");
        second = ProjectFile(site, "second.tne");
        window = StartProgram({first}, site.Path(), environment);
        ASSERT_TRUE(WaitForWindow("^first.tne - Tessarine$"));
    }
    void TearDown() override
    {
        kill(window, SIGTERM);
        waitpid(window, nullptr, 0);
    }

    // Starts the program again with second.tne, which it hands over.
    void HandOverSecond() const
    {
        const Ended handedOver =
            AnswerBoxesUntilExit(StartProgram({second}, site.Path(), environment), "Escape");
        EXPECT_EQ(handedOver.exitCode, 0);
        EXPECT_TRUE(WaitForWindow("^second.tne - Tessarine$"));
    }

    TempFolder site;
    TempFolder runtime;
    const Environment environment = {{"XDG_RUNTIME_DIR", runtime.Path()}};
    std::string first;
    std::string second;
    pid_t window = -1;
};

TEST_F(HandOverTest, SecondStartWithAProjectFileHandsItToTheRunningWindow)
{
    HandOverSecond();

    // A -b start publishes by itself, even beside a running window.
    const Ended batch =
        AnswerBoxesUntilExit(StartProgram({"-b", first}, site.Path(), environment), "Escape");
    EXPECT_EQ(batch.exitCode, 0);
    EXPECT_TRUE(Exists(site / "index.htm"));
    EXPECT_FALSE(Windows("^second.tne - Tessarine$").empty());

    struct stat folder {};
    ASSERT_EQ(stat((runtime / "tessarine").c_str(), &folder), 0);
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
}

// Bytes sent straight to the running window's socket, as a second start
// stopped half-way or any other broken client sends them, then the end of
// the connection.
void SendRaw(const std::string& socketPath, const std::string& bytes)
{
    const int client = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
    EXPECT_EQ(connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // The window may hang up on a flood before it is all sent.
    send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    close(client);
}

TEST_F(HandOverTest, BrokenClientsNeverStopOrEndTheRunningWindow)
{
    const std::vector<std::string> windowsBefore = Windows(".");

    // A request to talk, as an IPC client opens (a code byte and a
    // length-prefixed topic), then a lone byte; a request, then a claim of
    // 0xFFFFFFF0 bytes with 3 sent; a message cut short; a flood.
    const std::string talk = std::string("\x0a\x04\0\0\0open", 9);
    const std::vector<std::string> broken = {
        talk + "\x01", talk + std::string("\x01\x00\xf0\xff\xff\xff" "abc", 9),
        "tessarine open 4000\n/home", std::string(200000, 'x')};
    for (const std::string& bytes : broken)
        SendRaw(runtime / "tessarine/tessarine.socket", bytes);
    usleep(500 * 1000);

    // Still running, with no box of any kind, and still taking hand-overs.
    EXPECT_EQ(waitpid(window, nullptr, WNOHANG), 0);
    EXPECT_EQ(Windows("."), windowsBefore);
    HandOverSecond();
}

} // namespace
