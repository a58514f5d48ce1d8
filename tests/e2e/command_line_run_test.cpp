// The command line as a terminal user or a script meets it: the switches of
// the user, progress on a terminal and elsewhere, and a closed standard error.
#include "app/batch_run.h"
#include "app/command_line.h"
#include "app/texts.h"
#include "platform/ui.h"
#include "e2e/batch_fixture.h"
#include "support/posix_steps.h"
#include "support/started_program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

using CommandLineRunTest = BatchRunTest;

TEST_F(CommandLineRunTest, HelpAndVersionPrintAndEndWithoutPublishing)
{
    MakeSite();
    struct Case {
        std::vector<std::string> arguments;
        const char* printed;
    };
    const Case cases[] = {
        {{"--help"}, UsageText},
        {{"-h", "-b", "content"}, UsageText},
        {{"--version"}, VersionText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.front());
        const RunResult run = Tessarine(c.arguments);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.output, c.printed);
        EXPECT_EQ(run.errors, "");
        EXPECT_FALSE(Exists(folder / "tLoom"));
    }
}

TEST_F(CommandLineRunTest, QuietKeepsOnlyTheMessagesAndYesAnswersTheQuestion)
{
    MakeSite();
    folder.MakeFile("content/bare/page.htm");
    const RunResult run = Tessarine({"-q", "--yes", "-b", "content"}, "no\n");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_TRUE(Contains(run.errors, "Generate default folder pages?"));
    EXPECT_TRUE(Contains(run.errors, "[ok/cancel] ok\n"));
    EXPECT_FALSE(Contains(run.errors, "Published "));
    EXPECT_TRUE(Exists(folder / "content/bare/tnFolder.htm"));
    EXPECT_TRUE(Exists(folder / "tLoom/bare/page_htm.htm"));
}

TEST_F(CommandLineRunTest, OnATerminalProgressIsOneLineWrittenOver)
{
    SKIP_WITHOUT(PosixStep::Terminal);
    if (std::system("command -v script >/dev/null") != 0)
        GTEST_SKIP() << "script is needed for a pseudo-terminal";
    MakeSite();
    // A site that has its image set: no line tells of one created.
    folder.MakeFolder("tnImages");
    // script runs the program on a pseudo-terminal and copies what it shows.
    const std::string shown = io / "shown";
    const std::string command = "cd " + Quoted(folder.Path()) + " && env -u DISPLAY -u WAYLAND_DISPLAY script -qec " +
                                Quoted(Quoted(TESSARINE_BINARY) + " -b content") + " /dev/null >" +
                                Quoted(shown) + " 2>&1 </dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string text = ReadBytes(shown);
    // The first progress text is drawn at once; later ones as time allows.
    EXPECT_EQ(text.rfind("\r\x1b[KIndexing (1) " + (folder / "tLoom"), 0), 0u) << text;
    EXPECT_TRUE(Contains(text, "\r\x1b[KPublished 8 pages (8 changed) in ")) << text;
    // One line on the screen: the closing line is the only line feed.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
}

// A folder named to set the terminal's title and clear it, one named to add
// a line of its own to the list of pages the user agrees to create, and one
// named in Latin-1: each is shown escaped, and published as it is.
TEST_F(CommandLineRunTest, NamesNeverDriveTheTerminalNorForgeALine)
{
    SKIP_WITHOUT(PosixStep::AnyName);
    const std::string titleAndClear = "x\x1b]0;TITLE\a\x1b[2Jy";
    folder.MakeFile("content/home.htm");
    folder.MakeFile("content/" + titleAndClear + "/page.htm");
    folder.MakeFile("content/b\n..\\content\\forged/page.htm");
    folder.MakeFile("content/caf\xE9/page.htm");

    const RunResult cancelled = Tessarine({"-b", "content"}, "no\n");
    EXPECT_EQ(cancelled.exitCode, ExitCancelled);
    EXPECT_EQ(cancelled.errors, QuestionText +
                                    "..\\content\\b\\n..\\content\\forged\\tnFolder.htm\n"
                                    "..\\content\\caf\\xe9\\tnFolder.htm\n"
                                    "..\\content\\x\\e]0;TITLE\\x07\\e[2Jy\\tnFolder.htm\n"
                                    "\n[ok/cancel] \n");

    const RunResult published = Tessarine({"--yes", "-b", "content"});
    EXPECT_EQ(published.exitCode, ExitPublished) << published.errors;
    EXPECT_EQ(published.errors.find('\x1b'), std::string::npos) << published.errors;
    EXPECT_EQ(published.errors.find('\a'), std::string::npos) << published.errors;
    EXPECT_TRUE(Exists(folder / ("content/" + titleAndClear + "/tnFolder.htm")));
    EXPECT_TRUE(Exists(folder / ("tLoom/" + titleAndClear + "/page_htm.htm")));

    const RunResult missing = Tessarine({"-b", "gone\x1b[2J\x9b.tne"});
    EXPECT_EQ(missing.exitCode, ExitNotOpened);
    EXPECT_EQ(missing.errors, "gone\\e[2J\\x9b.tne\nCannot find this file.\n"
                              "Please verify that the correct path and file name are given.\n");
}

TEST_F(CommandLineRunTest, AClosedStandardErrorNeverStopsTheRun)
{
    SKIP_WITHOUT(PosixStep::BrokenPipe);
    MakeSite();
    folder.MakeFile("content/bare/page.htm");
    // Standard error is a pipe whose reader is gone before the first message.
    const std::string command = "cd " + Quoted(folder.Path()) +
                                " && exec 3>&1 && { env -u DISPLAY -u WAYLAND_DISPLAY " +
                                Quoted(TESSARINE_BINARY) +
                                " --yes -b content 2>&1 1>&3; echo $? >" + Quoted(io / "code") +
                                "; } | true";
    std::system(command.c_str());
    EXPECT_EQ(ReadBytes(io / "code"), "0\n");
    EXPECT_TRUE(Exists(folder / "tLoom/bare/page_htm.htm"));
    EXPECT_TRUE(Exists(folder / "index.htm"));
}

TEST_F(CommandLineRunTest, WithoutItsWindowProgramAStartSaysSoAndOnlyMinusBGoesOn)
{
    SKIP_WITHOUT(PosixStep::WindowProgram);
    MakeSite();
    // The site has pictures of its own: the program alone has no set to give
    // it, which would end its run with exit code 2.
    folder.MakeFolder("tnImages");
    // The program alone in a folder, on a display that is named: it would
    // hand the start to the window program, which is not there.
    const std::string alone = io / "tessarine";
    std::filesystem::copy_file(TESSARINE_BINARY, alone);
    std::filesystem::permissions(alone, std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add);
    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
    };
    const Case cases[] = {{{"content"}, ExitNoDisplay}, {{"-b", "content"}, ExitPublished}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.front());
        ProgramStart start;
        start.command = {alone};
        start.command.insert(start.command.end(), c.arguments.begin(), c.arguments.end());
        start.workingFolder = folder.Path();
        start.errors = io / "errors";
        start.variables = {"DISPLAY=:9999"};
        EXPECT_EQ(RunProgram(start), c.exitCode);
        const std::string errors = ReadBytes(start.errors);
        const std::string told =
            WithValue(AppTexts::CannotStartWindow, "%2", "No such file or directory");
        EXPECT_TRUE(Contains(errors, told.substr(0, told.find("%1")))) << errors;
        EXPECT_TRUE(Contains(errors, "tessarine-window" + told.substr(told.find("%1") + 2)))
            << errors;
    }
    EXPECT_TRUE(Exists(folder / "tLoom/news/today_htm.htm"));
}

} // namespace
