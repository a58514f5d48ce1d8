// The program run as a user runs it: `tessarine -b ...` without a display,
// with its answers on standard input and its messages on standard error.
#pragma once

#include "project/project.h"
#include "support/as_nobody.h"
#include "support/file_tree.h"
#include "support/recording_ui.h"
#include "support/site_reset.h"
#include "support/started_program.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <unistd.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

struct RunResult {
    int exitCode = -1;
    std::string errors;
    std::string output;
};

inline std::string Quoted(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

inline bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

class BatchRunTest : public ::testing::Test {
protected:
    // Runs the program in workingFolder (the site's folder unless given),
    // with input on standard input.
    RunResult Tessarine(const std::vector<std::string>& arguments, const std::string& input = "",
                  const std::string& workingFolder = "")
    {
        std::ofstream(io / "input", std::ios::binary) << input;
        // Without a display, as in a script: with one, -b would show its boxes.
        ProgramStart start;
        start.command = launcher;
        start.command.push_back(TESSARINE_BINARY);
        start.command.insert(start.command.end(), arguments.begin(), arguments.end());
        start.workingFolder = workingFolder.empty() ? folder.Path() : workingFolder;
        start.input = io / "input";
        start.output = io / "output";
        start.errors = io / "errors";
        RunResult run;
        run.exitCode = RunProgram(start);
        run.errors = ReadBytes(io / "errors");
        run.output = ReadBytes(io / "output");
        return run;
    }

    // A complete site: every exposed folder has its display page.
    void MakeSite() const
    {
        folder.MakeFile("content/home.htm", "<p>home</p>");
        folder.MakeFile("content/news/today.htm");
        folder.MakeFile("content/news/tnFolder.htm");
        folder.MakeFile("content/images/logo.gif");
    }

    // Saves a project file for the content folder with the given extension.
    std::string SaveProjectFile(const std::string& contentFolder,
                                const std::string& extension = ".htm") const
    {
        RecordingUi ui;
        tnProject project{ui};
        ResetSiteTo(project, contentFolder);
        project.Settings.DefaultExtension = extension;
        project.Settings.HomePage = "content\\home.htm";
        const std::string path = folder / "site.tne";
        EXPECT_EQ(SaveProject(project, path), SaveResult::Saved);
        return path;
    }

    // Permissions bind root only through another user: where the tests run
    // as root, the program runs as nobody, with everything of the site open
    // to it until the test closes what it means to. False where no user can
    // be changed to.
    bool RunAsAnotherUserWhenRoot()
    {
#ifndef _WIN32
        if (geteuid() != 0)
            return true;
        if (std::system("command -v setpriv >/dev/null") != 0)
            return false;
        launcher = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
        OpenToEveryone(folder.Path());
#endif
        return true;
    }

    TempFolder folder;
    TempFolder io;
    // Put before the program on its command line, such as a change of user.
    std::vector<std::string> launcher;
};

// The question of a run that finds folders without a display page, up to
// the list of pages it would create.
inline const std::string QuestionText =
    "Generate default folder pages?\n\n"
    "All recognized folders must have an associated display page.\n"
    "Click 'ok' to generate default display pages\n"
    "for these folders, which you can later edit.\n"
    "\nHere is a list of files that will be generated:\n";

// The pages a run writes for MakeSite's site.
inline const std::vector<std::string> PublishedPages = {
    "index.htm",           "tLoom/",
    "tLoom/home_htm.htm",  "tLoom/news/",
    "tLoom/news/dir.htm",  "tLoom/news/toc1.htm",
    "tLoom/news/toc2.htm", "tLoom/news/today_htm.htm",
    "tLoom/toc1.htm",      "tLoom/toc2.htm"};

// The image set the program ships, as a run copies it beside a content
// folder that has none.
inline const std::string ShippedImageSet = std::string(TESSARINE_SOURCE_DIR) + "/resources/tnImages";

// What a run leaves beside a content folder that had no image set: the
// pages, and the shipped set.
inline std::vector<std::string> WithShippedImageSet(const std::vector<std::string>& pages)
{
    std::vector<std::string> files = pages;
    files.push_back("tnImages/");
    for (const std::string& name : FileList(ShippedImageSet))
        files.push_back("tnImages/" + name);
    return files;
}

inline const std::vector<std::string> PublishedSite = WithShippedImageSet(PublishedPages);

inline std::vector<std::string> Published(const std::string& folder)
{
    std::vector<std::string> files;
    for (const std::string& file : FileList(folder)) {
        if (file.rfind("content/", 0) != 0 && file != "site.tne")
            files.push_back(file);
    }
    return files;
}

