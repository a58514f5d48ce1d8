#include "app/command_line.h"

#include "platform/files.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

CTessarineCommandLineInfo Parse(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), "tessarine");
    std::vector<const char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(argument.c_str());
    CTessarineCommandLineInfo info;
    ParseCommandLine(static_cast<int>(argv.size()), argv.data(), info);
    return info;
}

TEST(CommandLineTest, TheLastSwitchDecidesAndTheFirstFileIsTheProject)
{
    struct Case {
        std::vector<std::string> arguments;
        bool batch;
        const char* fileName;
    };
    const Case cases[] = {
        {{}, false, ""},
        {{"site.tne"}, false, "site.tne"},
        {{"-b", "site.tne"}, true, "site.tne"},
        {{"-B", "site.tne"}, true, "site.tne"},
        {{"/b", "site.tne"}, true, "site.tne"},
        {{"/B", "site.tne"}, true, "site.tne"},
        {{"site.tne", "-b"}, true, "site.tne"},
        {{"-x", "site.tne"}, false, "site.tne"},
        {{"-b", "-x", "site.tne"}, false, "site.tne"},
        {{"-b", "site.tne", "/dde"}, false, "site.tne"},
        {{"-x", "-b"}, true, ""},
        {{"-bb", "site.tne"}, false, "site.tne"},
        {{"-", "site.tne"}, false, "site.tne"},
        {{"-b", "first.tne", "second.tne"}, true, "first.tne"},
        {{"-b", "dir/site.tne"}, true, "dir/site.tne"},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& argument : c.arguments)
            line += argument + " ";
        SCOPED_TRACE(line);
        const CTessarineCommandLineInfo info = Parse(c.arguments);
        EXPECT_EQ(info.BatchPublish, c.batch);
        EXPECT_EQ(info.FileName, c.fileName);
    }
}

TEST(CommandLineTest, TheSiteCommandsLeaveBatchModeAsItIs)
{
    const CTessarineCommandLineInfo both =
        Parse({"-b", "--ignore-empty-folders", "site.tne", "--titles-from-pages"});
    EXPECT_TRUE(both.BatchPublish);
    EXPECT_TRUE(both.IgnoreEmptyFolders);
    EXPECT_TRUE(both.TitlesFromPages);
    EXPECT_EQ(both.FileName, "site.tne");

    const CTessarineCommandLineInfo neither = Parse({"-b", "--titles-from-page", "site.tne"});
    EXPECT_FALSE(neither.BatchPublish) << "an unknown switch";
    EXPECT_FALSE(neither.IgnoreEmptyFolders);
    EXPECT_FALSE(neither.TitlesFromPages);
}

TEST(CommandLineTest, SlashBeginsASwitchOnlyWhereNoPathIsMeant)
{
    TempFolder folder;
    folder.MakeFile("site.tne");
    struct Case {
        std::string argument;
        bool isSwitch;
    };
    // On Windows "/" always begins a switch.
    const bool onWindows = PathSeparator == '\\';
    const Case cases[] = {
        {"-b", true},
        {"-/x", true},
        {"/b", true},
        {"/no-such-entry-at-the-root", true},
        {"/tmp", onWindows}, // exists
        {folder / "site.tne", false},
        {"/home/me/site.tne", onWindows},
        {"site.tne", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argument);
        EXPECT_EQ(IsSwitch(c.argument), c.isSwitch);
    }

    const CTessarineCommandLineInfo info = Parse({folder / "site.tne", "/B"});
    EXPECT_TRUE(info.BatchPublish);
    EXPECT_EQ(info.FileName, folder / "site.tne");
}

TEST(CommandLineTest, ParseParamTakesTheSwitchWithoutItsPrefix)
{
    CTessarineCommandLineInfo info;
    info.ParseParam("b", true, false);
    EXPECT_TRUE(info.BatchPublish);
    info.ParseParam("site.tne", false, false);
    info.ParseParam("other.tne", false, false);
    EXPECT_EQ(info.FileName, "site.tne");
    info.ParseParam("pt", true, true);
    EXPECT_FALSE(info.BatchPublish);
}

} // namespace
