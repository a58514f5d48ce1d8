// The program run as a user runs it: `tessarine -b ...` without a display,
// with its answers on standard input and its messages on standard error.
#include "app/batch_run.h"
#include "app/texts.h"
#include "platform/ui.h"
#include "e2e/batch_fixture.h"
#include "model/settings.h"
#include "platform/files.h"
#include "project/project.h"
#include "support/posix_steps.h"

#include <gtest/gtest.h>


#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// --- what gets published ---

TEST_F(BatchRunTest, PublishesAContentFolderNamedOnTheCommandLine)
{
    MakeSite();

    // The trailing slash is part of the case: the folder must come out the same as the plain
    // "content" that other tests pass.
    const RunResult run = Tessarine({"-b", "content/"});

    EXPECT_EQ(run.exitCode, 0) << run.errors;
    // PublishedSite lists ten entries for the site before the image set. Two of them are folders,
    // tLoom/ and tLoom/news/, which leaves the eight pages that the closing line counts.
    EXPECT_EQ(Published(folder.Path()), PublishedSite);
    // Not on a terminal: no progress, the messages and one closing line.
    const std::string imageSetLine =
        "Created " + (folder / "tnImages") + " with the images of the tables of contents.\n";
    // rfind with position 0 can match only at the very start, so a result of 0 means "begins
    // with". The text stops at "in " because the time that follows differs from run to run.
    EXPECT_EQ(run.errors.rfind(imageSetLine + "Published 8 pages (8 changed) in ", 0), 0u)
        << run.errors;
    EXPECT_TRUE(
        Contains(run.errors, WithValue(AppTexts::OpenInBrowser, "%1", folder / "index.htm") + "\n"));
    // One line feed ends the image set's line and the other ends the closing line, so the count of
    // pages and the page to open must share that closing line.
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 2);
    EXPECT_FALSE(Contains(run.errors, "Finished!"));
    // No question is due: news has its display page, and images is an ignored name. Standard input
    // is empty here, so a question would also have ended the run with code 1.
    EXPECT_FALSE(Contains(run.errors, "[ok/cancel]"));
}

// The first run has to succeed, or the second would have nothing to find unchanged; hence the
// ASSERT. The second run rewrites none of the 8 pages, yet counts them all as published.
TEST_F(BatchRunTest, ARunAgainOnAnUnchangedSiteChangesNoPage)
{
    MakeSite();
    ASSERT_EQ(Tessarine({"-b", "content"}).exitCode, 0);

    const RunResult run = Tessarine({"-b", "content"});

    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(Published(folder.Path()), PublishedSite);
    // The message must start the output, so no line about a created image set may come before it:
    // the first run has already left tnImages beside the content folder.
    EXPECT_EQ(run.errors.rfind("Published 8 pages (0 changed) in ", 0), 0u) << run.errors;
}

#ifndef _WIN32
// Asked, a run tells how it knew its pages: the run after a first publish
// composes none of them, the record of the first vouches for all.
TEST_F(BatchRunTest, ARunAgainOnAnUnchangedSiteComposesNoPage)
{
    MakeSite();
    // The launcher goes before the program on the command line, so env sets the variable for the
    // started program alone and not for the test. It stays set in the fixture, so both runs below
    // report their counts.
    launcher = {"env", std::string(AppTexts::PageCountsVariable) + "=1"};

    const RunResult first = Tessarine({"-b", "content"});
    const RunResult again = Tessarine({"-b", "content"});

    // Builds the whole expected line, with "found unchanged" fixed at 0. The first run must give 8
    // composed and 0 vouched for, the second 0 and 8: a page composed again and found equal would
    // fail the test.
    const auto counts = [](int composed, int vouched) {
        return "Pages composed: " + std::to_string(composed) +
               ", found unchanged: 0, vouched for: " + std::to_string(vouched) + "\n";
    };
    EXPECT_TRUE(Contains(first.errors, counts(8, 0))) << first.errors;
    EXPECT_TRUE(Contains(again.errors, counts(0, 8))) << again.errors;
    EXPECT_EQ(Published(folder.Path()), PublishedSite);
}
#endif

TEST_F(BatchRunTest, ARunThatPublishesNoPageSaysSoAndStillSucceeds)
{
    folder.MakeFile("content/images/logo.gif");

    // With -q the progress and the closing line are left out, but the message that nothing is
    // published must still come through.
    const RunResult run = Tessarine({"-b", "-q", "content"});

    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_TRUE(Contains(run.errors, "Nothing is published: every name in " +
                                         (folder / "content") + " is ignored.\n"))
        << run.errors;
}

// Both ways of having no page are tried: a content folder that holds only ignored names, and a
// content folder whose own name is ignored although it holds a page.
TEST_F(BatchRunTest, ASiteWithoutAPageGetsNoImageSet)
{
    struct Case {
        const char* file; // the content folder's only file
        std::string said;
    };
    const Case cases[] = {
        {"content/images/logo.gif",
         "Nothing is published: every name in " + (folder / "content") + " is ignored.\n"},
        // The content folder's own name is an ignored one.
        {"images/home.htm", "Nothing is published: the name of the content folder " +
                                (folder / "images") + " is among the ignored folders.\n"},
    };
    for (const Case& c : cases) {
        folder.MakeFile(c.file);
        // The first part of the path is the content folder: "content" for
        // "content/images/logo.gif", "images" for "images/home.htm".
        const std::string contentFolder = fs::path(c.file).begin()->string();

        const RunResult run = Tessarine({"-b", contentFolder});

        EXPECT_EQ(run.exitCode, 0) << run.errors;
        EXPECT_TRUE(Contains(run.errors, c.said)) << run.errors;
        EXPECT_FALSE(fs::exists(fs::u8path(folder / "tnImages"))) << c.file;
        // Both cases share the fixture's folder, so each clears its content folder away before the
        // next one starts.
        fs::remove_all(fs::u8path(folder / contentFolder));
    }
}

TEST_F(BatchRunTest, AContentFolderWithAHiddenNameIsPublishedBesideAFolderOfItsName)
{
    if (const char* why = WhyWithout(PosixStep::DotNamesHidden))
        GTEST_SKIP() << why;
    // The inner folder of the same name is met first and ignored, as every
    // folder with a hidden name is.
    folder.MakeFile(".www/a.htm");
    // Gives f its display page, so that the run has no question to ask; the empty standard input
    // would answer it with a no.
    folder.MakeFile(".www/f/tnFolder.htm");
    folder.MakeFile(".www/f/.www/b.htm");

    const RunResult run = Tessarine({"-b", "-q", ".www"});

    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_FALSE(Contains(run.errors, "Nothing is published")) << run.errors;
    // The list is exact, so it also proves that nothing of the inner .www was published: there is
    // no f/.www/ and no page for b.htm.
    EXPECT_EQ(FileList(folder / "tLoom"),
              (std::vector<std::string>{"a_htm.htm", "f/", "f/dir.htm", "f/toc1.htm",
                                        "f/toc2.htm", "toc1.htm", "toc2.htm"}));
    EXPECT_TRUE(Contains(ReadBytes(folder / "tLoom/a_htm.htm"), "SRC=\"../.www/a.htm\""));
}

TEST_F(BatchRunTest, AProjectNamingItsContentFolderRelativelyPublishesWhereItIsRun)
{
    // As the example's project does, so that the workspace can be copied.
    MakeSite();
    // The name saved is "./content", or ".\content" on Windows. The run below starts in the site's
    // folder, where that name leads to the content folder.
    SaveProjectFile(std::string(".") + PathSeparator + "content");

    const RunResult run = Tessarine({"-b", "site.tne"});

    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(Published(folder.Path()), PublishedSite);
    // The page to open is named in full.
    EXPECT_TRUE(
        Contains(run.errors, WithValue(AppTexts::OpenInBrowser, "%1", folder / "index.htm") + "\n"))
        << run.errors;
}

TEST_F(BatchRunTest, AContentFolderNamedInAnyScriptPublishes)
{
    // Latin and Greek: no ANSI code page holds both.
    const std::string name = "Caf\xC3\xA9 \xCE\x9A\xCE\xB1\xCF\x86\xCE\xAD";
    folder.MakeFile(name + "/home.htm", "<p>home</p>");

    const RunResult run = Tessarine({"-b", name});

    EXPECT_EQ(run.exitCode, ExitPublished) << run.errors;
    // In the page's link each UTF-8 byte outside ASCII is written as % and two hex digits, so the
    // bytes C3 A9 become %C3%A9, while the space stays a space.
    EXPECT_TRUE(Contains(ReadBytes(folder / "tLoom/home_htm.htm"),
                         "SRC=\"../Caf%C3%A9 %CE%9A%CE%B1%CF%86%CE%AD/home.htm\""))
        << ReadBytes(folder / "tLoom/home_htm.htm");
}

TEST_F(BatchRunTest, SwitchesInAnyCaseAndOrderLikeTheWindowsProgram)
{
    MakeSite();
    const std::string project = SaveProjectFile(folder / "content");
    // The switch is tried in lower case, in upper case with the slash of Windows, and after the
    // project's name.
    const std::vector<std::string> cases[] = {{"-b", project}, {"/B", project}, {project, "-B"}};
    for (const std::vector<std::string>& arguments : cases) {
        SCOPED_TRACE(arguments[0] + " " + arguments[1]);
        // Without this, the pages of the case before would satisfy the check below even if this
        // run published nothing. The image set may stay, as the expected list holds it either way.
        fs::remove_all(folder / "tLoom");
        fs::remove(folder / "index.htm");

        const RunResult run = Tessarine(arguments);

        EXPECT_EQ(run.exitCode, 0) << run.errors;
        EXPECT_EQ(Published(folder.Path()), PublishedSite);
    }
}

TEST_F(BatchRunTest, AnUnknownSwitchEndsBatchModeAndNeedsADisplay)
{
    SKIP_WITHOUT(PosixStep::NoDisplay);
    MakeSite();
    const std::string project = SaveProjectFile(folder / "content");
    // In the second case -b comes first and is understood, yet the unknown -x after it still takes
    // the run out of batch mode.
    const std::vector<std::string> cases[] = {{"-x", project}, {"-b", "-x", project}};
    for (const std::vector<std::string>& arguments : cases) {
        SCOPED_TRACE(arguments[0] + " " + arguments[1]);

        const RunResult run = Tessarine(arguments);

        EXPECT_EQ(run.exitCode, ExitNoDisplay) << run.errors;
        // Published leaves out the content folder and site.tne, so an empty list means that the
        // run added nothing beside them.
        EXPECT_TRUE(Published(folder.Path()).empty());
        EXPECT_EQ(run.errors, std::string(AppTexts::NeedsDisplay) + AppTexts::StartUnattended);
    }
}

TEST_F(BatchRunTest, UpperCaseHtmlFromAProjectPublishesHtmPages)
{
    MakeSite();
    // Only the extension differs from the other project runs. The expected names are the same as
    // theirs, all ending in a lower-case .htm.
    const std::string project = SaveProjectFile(folder / "content", ".HTML");

    const RunResult run = Tessarine({"-b", project});

    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(Published(folder.Path()), PublishedSite);
}

// --- projects that cannot be opened ---

TEST_F(BatchRunTest, ProjectThatCannotBeOpenedEndsWithCodeThree)
{
    // The literal is split because a hex escape takes in every hex digit after it: unsplit, \x05
    // would swallow the 1 and \x1c the C. The length 9 is 1 + 5 + 1 + 2 bytes.
    folder.MakeFile("broken.tne", std::string("\x05" "1.0.0\x1c" "C:", 9));
    struct Case {
        std::string fileName;
        std::string message;
    };
    const Case cases[] = {
        {folder / "missing.tne",
         (folder / "missing.tne") +
             "\nCannot find this file.\nPlease verify that the correct path and file name are "
             "given.\n"},
        {folder / "broken.tne", "Unexpected file format.\n"},
        // Not regular files, or far larger than any project: refused before
        // anything is read, where reading would hang or fill the memory.
#ifdef _WIN32
        {"NUL", "Failed to open document.\n"},
        {folder / "con.tne", "Failed to open document.\n"},
#else
        {"/dev/zero", "Failed to open document.\n"},
        {folder / "pipe.tne", "Failed to open document.\n"},
#endif
        {folder / "huge.tne", "Failed to open document.\n"},
    };
#ifndef _WIN32
    // Opening a pipe to read waits until someone opens it to write, and nobody does here, so a
    // program that tried would never end.
    ASSERT_TRUE(MakeFifo(folder / "pipe.tne"));
#endif
    folder.MakeFile("huge.tne");
    // resize_file needs a file that exists, hence the MakeFile before it. Growing the file this
    // way spares the test from writing 65 MiB itself.
    fs::resize_file(folder / "huge.tne", 65 * 1024 * 1024);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileName);
        const RunResult run = Tessarine({"-b", c.fileName});
        EXPECT_EQ(run.exitCode, 3);
        // Compared as a whole, so neither a second message nor a closing line may follow the
        // refusal.
        EXPECT_EQ(run.errors, c.message);
    }
}

TEST_F(BatchRunTest, AProjectThatMayNotBeReadIsRefusedInTheSystemsWords)
{
    MakeSite();
    const std::string project = SaveProjectFile(folder / "content");
    SKIP_WITHOUT(PosixStep::PermissionBits);
    // This has to come before the permissions are taken away: as root it opens the whole site to
    // everyone, which would undo them if it ran later.
    if (!RunAsAnotherUserWhenRoot())
        GTEST_SKIP() << "setpriv is needed to drop root's rights";
    fs::permissions(project, fs::perms::none);
    const RunResult run = Tessarine({"-b", project});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.errors, project + "\nPermission denied.\n");
}

// --- runs that are refused ---

TEST_F(BatchRunTest, MissingContentFolderLeavesAnEarlierSiteUntouched)
{
    MakeSite();
    ASSERT_EQ(Tessarine({"-b", "content"}).exitCode, 0);
    const std::string project = SaveProjectFile(folder / "content");
    fs::rename(folder / "content", folder / "moved");
    // Taken after the rename, so it holds the published site, the project file and the moved
    // folder. The refused run must leave all of it as it is.
    const auto before = FileTree(folder.Path());

    // The "yes" is there to agree to any question, so only a refusal, and not a missing answer,
    // can keep the site untouched.
    const RunResult run = Tessarine({"-b", project}, "yes\n");

    EXPECT_EQ(run.exitCode, 4);
    EXPECT_EQ(FileTree(folder.Path()), before);
    EXPECT_TRUE(Contains(run.errors, "The content folder\n" + (folder / "content") +
                                         "\ncannot be found"));
}

TEST_F(BatchRunTest, AWholeDriveIsRefusedAsTheWindowRefusesIt)
{
    // The root of the drive the scratch folder is on: "C:\\" or "/".
    const std::string root = folder.Path().substr(0, folder.Path().find(PathSeparator) + 1);

    const RunResult run = Tessarine({"-b", root});

    EXPECT_EQ(run.exitCode, ExitRefused) << run.errors;
    EXPECT_EQ(run.errors.rfind(std::string(WholeDriveRefused) + "\n", 0), 0u) << run.errors;
    // The run's input, output and messages are kept in the other scratch folder, io, so the site's
    // folder stays empty unless the program writes to it.
    EXPECT_TRUE(FileTree(folder.Path()).empty());
}

TEST_F(BatchRunTest, OverlapAndAUsersHomePageAreRefused)
{
    struct Case {
        const char* name;
        const char* contentFolder;
        const char* userFile;
        const char* message;
    };
    // In the first case the content folder has the very name of the folder that pages are written
    // to. In the second, the entry page would overwrite an index.htm that holds only "mine".
    const Case cases[] = {
        {"content folder named tLoom", "tLoom", "", "are the same folder or lie one inside"},
        {"a page of the user's", "content", "index.htm", "not a page that Tessarine wrote"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder site;
        site.MakeFile(std::string(c.contentFolder) + "/home.htm");
        site.MakeFile(std::string(c.contentFolder) + "/news/today.htm");
        if (*c.userFile)
            site.MakeFile(c.userFile, "mine");
        const auto before = FileTree(site.Path());

        const RunResult run = Tessarine({"-b", site / c.contentFolder}, "yes\n");

        EXPECT_EQ(run.exitCode, 4);
        EXPECT_EQ(FileTree(site.Path()), before);
        EXPECT_TRUE(Contains(run.errors, c.message)) << run.errors;
        // The news folder has no display page, so a run that went on would have to ask. The
        // refusal must come before the question.
        EXPECT_FALSE(Contains(run.errors, "[ok/cancel]"));
    }
}

// --- the display-page question on standard input ---

TEST_F(BatchRunTest, DisplayPageQuestionIsAnsweredOnStandardInput)
{
    struct Case {
        const char* input;
        int exitCode;
    };
    // The first row agrees: yes, y, ok or o, in any case, with spaces around it or without a line
    // feed. The second row cancels: end of input counts as no, "okay" is not "ok", and after an
    // empty first line the "yes" on the next comes too late.
    const Case cases[] = {
        {"yes\n", 0}, {"Y\n", 0}, {" OK \n", 0}, {"o", 0},
        {"no\n", 1},  {"", 1},    {"okay\n", 1}, {"\nyes\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("input: ") + c.input);
        TempFolder site;
        site.MakeFile("content/home.htm");
        site.MakeFile("content/news/today.htm");
        // An earlier run's entry page and table of contents.
        site.MakeFile("index.htm", "<HTML>\n<FRAMESET COLS=\"20%,80%\">\n<FRAME name = \"toc\"\n");
        // The word serves as a marker: an agreed run must replace it, and a cancelled one must
        // leave it.
        site.MakeFile("tLoom/toc2.htm", "earlier");
        const auto before = FileTree(site.Path());

        const RunResult run = Tessarine({"-b", "content"}, c.input, site.Path());

        EXPECT_EQ(run.exitCode, c.exitCode) << run.errors;
        // The page is listed with backslashes on every platform, and as the only one: news is the
        // one folder without a display page.
        EXPECT_TRUE(Contains(run.errors,
                             QuestionText + "..\\content\\news\\tnFolder.htm\n\n[ok/cancel] "));
        if (c.exitCode == 0) {
            EXPECT_TRUE(Exists(site / "content/news/tnFolder.htm"));
            EXPECT_TRUE(Exists(site / "tLoom/news/dir.htm"));
            EXPECT_NE(ReadBytes(site / "tLoom/toc2.htm"), "earlier");
        } else {
            EXPECT_EQ(FileTree(site.Path()), before);
        }
    }
}

// A chain of 70 folders one inside the next, each with its display page
// and a page: the 64 levels below the content folder are published, the
// folder below them is reported once, and nothing below it is read.
TEST_F(BatchRunTest, FoldersTooDeepAreReportedAndTheRestPublished)
{
    std::string chain = "content/";
    for (int level = 1; level <= 70; ++level) {
        chain += "d/";
        // With a display page in each folder there is no question, so the exit code below can come
        // only from the depth.
        folder.MakeFile(chain + "tnFolder.htm");
        folder.MakeFile(chain + "p" + std::to_string(level) + ".htm");
    }
    folder.MakeFile("content/home.htm");

    const RunResult run = Tessarine({"-b", "content"});

    EXPECT_EQ(run.exitCode, ExitPagesFailed) << run.errors;
    std::string tooDeep = "content";
    // Level 64 is the last one published, so the folder reported is the one at level 65, the first
    // beyond the limit.
    for (int level = 1; level <= 65; ++level)
        tooDeep += "/d";
    const std::string report =
        "These folders cannot be read, so the web site leaves out what they hold:\n\n" +
        folder / tooDeep + " (more than 64 levels below the content folder)\n\n";
    EXPECT_EQ(run.errors.substr(0, report.size()), report);
    // Searches on from the end of the report: folders 66 to 70 must not be reported as well.
    EXPECT_EQ(run.errors.find(" levels below", report.size()), std::string::npos);
    std::string mirror = "tLoom";
    for (int level = 1; level <= 64; ++level)
        mirror += "/d";
    EXPECT_TRUE(Exists(folder / (mirror + "/p64_htm.htm")));
    // The page of level 65 lies directly in the folder that was reported, so it must be missing,
    // while p64 one level up is there.
    EXPECT_FALSE(Exists(folder / (mirror + "/d/p65_htm.htm")));
    EXPECT_TRUE(Exists(folder / "index.htm"));
}

// Paths far longer than the 260 characters that Windows' calls take without
// the \\?\ prefix.
TEST_F(BatchRunTest, ASiteOfLongPathsPublishes)
{
    std::string below;
    // Six names of 50 letters, each with its slash, make 6 * 51 = 306 characters, while every
    // single name stays short enough for common file systems.
    for (char letter = 'a'; letter <= 'f'; ++letter)
        below += "/" + std::string(50, letter);
    folder.MakeFile("content" + below + "/page.htm", "<p>deep</p>");
    folder.MakeFile("content/home.htm");

    // None of the six folders has a display page, so --yes is needed to agree to their creation.
    const RunResult run = Tessarine({"-b", "--yes", "content"});

    EXPECT_EQ(run.exitCode, ExitPublished) << run.errors;
    const std::string page = folder / ("tLoom" + below + "/page_htm.htm");
    EXPECT_GT(page.size(), 300u);
    // The page lies in tLoom and six folders below it, so its link climbs seven levels before it
    // goes down into content.
    EXPECT_TRUE(Contains(ReadBytes(page), "SRC=\"../../../../../../../content" + below +
                                              "/page.htm\""))
        << ReadBytes(page);
}

// --- pages that fail ---

TEST_F(BatchRunTest, PageThatCannotBeWrittenEndsWithCodeTwo)
{
    MakeSite();
    // Makes a folder with the very name of the page that is to be written for today.htm, so that
    // page cannot be opened as a file.
    folder.MakeFile("tLoom/news/today_htm.htm/keep.gif");

    const RunResult run = Tessarine({"-b", "content"});

    EXPECT_EQ(run.exitCode, 2);
    // The design's words, and the system's reason on the next line: Windows
    // opens a folder as a file with its own words ("Access is denied").
    const std::string failed = "Generation of frame content for \n" +
                               (folder / "tLoom/news/today_htm.htm") + "\nhas failed.\n  ";
    const std::size_t at = run.errors.find(failed);
    ASSERT_NE(at, std::string::npos) << run.errors;
    // The reason starts after the two spaces that indent its line and ends before the next line
    // feed.
    const std::size_t from = at + failed.size();
    const std::string reason = run.errors.substr(from, run.errors.find('\n', from) - from);
#ifdef _WIN32
    EXPECT_FALSE(reason.empty()) << run.errors;
#else
    // The expected words are asked of the system rather than spelled out, since they differ
    // between C libraries.
    EXPECT_EQ(reason, std::make_error_code(std::errc::is_a_directory).message());
#endif
    // One page's failure must not end the run: the folder page beside it is still written.
    EXPECT_TRUE(Exists(folder / "tLoom/news/dir.htm"));
}

} // namespace
