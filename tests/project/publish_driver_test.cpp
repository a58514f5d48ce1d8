/*
 * Runs a whole publish against real files in a temporary folder, then checks the outcome, the
 * files left on disk, the boxes shown, the status texts and the calls made on a registered form. A
 * test lays out a content folder, makes the first run through OpenAndPublish and later ones
 * through PublishAgain, and compares file lists or trees. The records are cleared after the
 * project's first update and before the run, so what they hold belongs to that run. The refusal
 * and repetition tests loop over tables of cases, and repeated runs are compared as RunTrace
 * values, which travel as text when a child process makes them.
 */
#include "publish/publish.h"

#include "model/rules.h"
#include "model/settings.h"
#include "platform/shown_names.h"
#include "project/project.h"
#include "project/publish_commands.h"
#include "support/as_nobody.h"
#include "support/failure_text.h"
#include "support/file_tree.h"
#include "support/posix_steps.h"
#include "support/recording_ui.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <sched.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Files = std::vector<std::string>;

// A form of values, noting how the driver calls it.
class NotingForm : public tnView {
public:
    // The form adds itself to the project here and removes itself in the destructor, so the
    // project has to outlive it.
    explicit NotingForm(tnProject& project) : project(project) { project.AddView(*this); }
    ~NotingForm() override { project.RemoveView(*this); }

    void CommitEdits() override { calls.push_back("commit"); }
    // Flags are written in decimal, with " focus" added when the tree is to take the focus: flags
    // 1 with focusTree true notes "refreshed 1 focus", with false "refreshed 1".
    void OnRefreshed(unsigned flags, bool focusTree) override
    {
        calls.push_back("refreshed " + std::to_string(flags) + (focusTree ? " focus" : ""));
    }

    std::vector<std::string> calls;

private:
    tnProject& project;
};

// The tests compare the whole list, so an extra, missing or reordered call fails them. The two
// lists share their first three calls; the last refresh carries flags 2 after a published run.
const std::vector<std::string> PublishedCalls = {"commit", "refreshed 1 focus", "commit",
                                                 "refreshed 2 focus"};
// Expected after a cancelled and after a refused run alike: the form is still refreshed a second
// time, but with flags 3 where a published run gives 2.
const std::vector<std::string> StoppedCalls = {"commit", "refreshed 1 focus", "commit",
                                               "refreshed 3 focus"};

// The worked layout: a home page, the folder news with its display page,
// banner and one page, and the ignored folder images.
const Files ContentFiles = {"content/",
                            "content/home.htm",
                            "content/images/",
                            "content/images/logo.gif",
                            "content/images/photo.htm",
                            "content/news/",
                            "content/news/tnBanner.htm",
                            "content/news/tnFolder.htm",
                            "content/news/today.htm"};
// Ten entries, of which the two ending in a slash are folders, so a full run writes eight pages.
// The count of pages in a later test is worked out from this size. The ignored folder images has
// no entry here.
const Files PublishedFiles = {"index.htm",           "tLoom/",
                              "tLoom/home_htm.htm",  "tLoom/news/",
                              "tLoom/news/dir.htm",  "tLoom/news/toc1.htm",
                              "tLoom/news/toc2.htm", "tLoom/news/today_htm.htm",
                              "tLoom/toc1.htm",      "tLoom/toc2.htm"};

// Takes its list by value, so a caller may pass a literal in whatever order reads best and keep
// its own list unchanged. The order is that of std::string, with capitals before small letters.
Files Sorted(Files files)
{
    std::sort(files.begin(), files.end());
    return files;
}

Files Joined(const Files& first, const Files& second)
{
    Files all = first;
    all.insert(all.end(), second.begin(), second.end());
    return Sorted(all);
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

std::string FinishedMessage(const std::string& output, const std::string& home)
{
    // The blanks before some line breaks are part of the expected text. An empty home leaves an
    // empty line between "The file:" and "may be used", which is what a run without a home
    // frameset shows.
    return "Finished!\n\nThe navigation frames that wrap \naround your content pages are "
           "located in:\n" +
           output + "\n\nThe file:\n" + home +
           "\nmay be used as a home page \nfor the generated web site.";
}

// The project's interface also notes whether the wait cursor showed with
// each status, and makes the folder doomed vanish as a question is answered.
struct DriverUi : RecordingUi {
    // Each status in the order shown, with true when at least one wait cursor was up at that
    // moment. PublishAgain does not clear this list, so a test that reads it clears it itself.
    std::vector<std::pair<std::string, bool>> seen;
    // Path of the folder to remove when a question comes up; empty, as at the start, means that
    // nothing is removed.
    std::string doomed;

    void ShowStatus(const std::string& text) override
    {
        // The depth has to be read now, while the status is being shown, because it is back at
        // zero by the time the run has returned.
        seen.emplace_back(text, waitDepth > 0);
        RecordingUi::ShowStatus(text);
    }
    BoxAnswer ShowMessage(const std::string& text, BoxKind kind) override
    {
        // The folder goes before the base class returns the answer, so the caller already finds it
        // missing when it acts on an Ok. Stop and Information boxes remove nothing.
        if (kind == BoxKind::OkCancel && !doomed.empty())
            fs::remove_all(doomed);
        return RecordingUi::ShowMessage(text, kind);
    }
};

class PublishDriverTest : public ::testing::Test {
protected:
    PublishDriverTest()
    {
        // The new document comes before the settings, the same order the refusal test uses when it
        // moves to another site. The folder need not exist yet, as the tests make their files
        // later. The home page is written with a backslash and starts with the content folder's
        // own name.
        project.OnNewDocument();
        settings.SetContentFolder(folder / "content");
        settings.HomePage = "content\\home.htm";
    }

    // Makes just the files that ContentFiles lists, so a change in one needs the same change in
    // the other.
    void MakeWorkedLayout() const
    {
        folder.MakeFile("content/home.htm", "<p>home</p>");
        folder.MakeFile("content/news/tnFolder.htm");
        folder.MakeFile("content/news/tnBanner.htm");
        folder.MakeFile("content/news/today.htm");
        folder.MakeFile("content/images/logo.gif");
        folder.MakeFile("content/images/photo.htm");
    }

    // The form's first update, then a run; the form and the box records
    // start empty for the run.
    PublishOutcome OpenAndPublish(bool interactive = false)
    {
        project.InitialUpdate();
        return PublishAgain(interactive);
    }

    // Runs on the project as it stands, without another first update, so whatever a test changed
    // on disk since then has to be noticed by the run itself. An answer prepared with ui.Answer is
    // left in place, and so are ui.seen and ui.waits.
    PublishOutcome PublishAgain(bool interactive = false)
    {
        form.calls.clear();
        ui.messages.clear();
        ui.statuses.clear();
        report = Publish(project, interactive);
        return report.outcome;
    }

    bool SawStatus(const std::string& status) const
    {
        return std::find(ui.statuses.begin(), ui.statuses.end(), status) != ui.statuses.end();
    }

    // The order of these members matters. The project is built on ui, the two references bind to
    // parts of the project, and the form registers with it last; as members are destroyed in
    // reverse, the form leaves the project while both still exist.
    DriverUi ui;
    TempFolder folder;
    tnProject project{ui};
    PublishReport report; // of the last run
    // A reference into the project, as rules is, so a test that changes it changes what the next
    // run works with.
    tnSettings& settings = project.Settings;
    tnMapRules& rules = project.Rules;
    NotingForm form{project};
};

// --- the layout of a run ---

TEST_F(PublishDriverTest, WorkedLayoutGivesExactlyTheListedFiles)
{
    MakeWorkedLayout();

    EXPECT_EQ(OpenAndPublish(), PublishOutcome::Published);

    EXPECT_EQ(FileList(folder.Path()), Joined(ContentFiles, PublishedFiles));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(form.calls, PublishedCalls);
    EXPECT_EQ(settings.HomePage, "content\\home.htm");

    // Every page addresses the content from its own folder.
    const std::string home = ReadBytes(folder / "index.htm");
    EXPECT_TRUE(Contains(home, "SRC=\"tLoom/toc1.htm\""));
    EXPECT_TRUE(Contains(home, "SRC=\"content/home.htm\""));
    // The number of steps up follows the depth of the page: index.htm stands beside content and
    // needs none, a page in tLoom needs one, and a page in tLoom/news needs two.
    EXPECT_TRUE(Contains(ReadBytes(folder / "tLoom/home_htm.htm"), "SRC=\"../content/home.htm\""));
    const std::string today = ReadBytes(folder / "tLoom/news/today_htm.htm");
    EXPECT_TRUE(Contains(today, "SRC=\"toc2.htm\""));
    EXPECT_TRUE(Contains(today, "SRC=\"../../content/news/tnBanner.htm\""));
    EXPECT_TRUE(Contains(today, "SRC=\"../../content/news/today.htm\""));
    EXPECT_TRUE(Contains(ReadBytes(folder / "tLoom/news/dir.htm"),
                         "SRC=\"../../content/news/tnFolder.htm\""));
    EXPECT_TRUE(Contains(ReadBytes(folder / "tLoom/news/toc2.htm"), "\"../../tnImages/"));
    EXPECT_TRUE(Contains(ReadBytes(folder / "tLoom/news/toc1.htm"), "\"../../tnImages/"));
    // The opening quote is part of the searched text. Without it, an address one level too deep,
    // "../../tnImages/", would match as well.
    EXPECT_TRUE(Contains(ReadBytes(folder / "tLoom/toc2.htm"), "\"../tnImages/"));
    // The home table of contents opens the root with home.htm's siblings
    // linking straight into the content frame.
    EXPECT_TRUE(Contains(ReadBytes(folder / "tLoom/toc1.htm"),
                         "\"../content/home.htm\" target=\"content\""));
}

TEST_F(PublishDriverTest, ReportsProgressUnderTheWaitCursor)
{
    MakeWorkedLayout();
    // This first run leaves a site behind, so that the second has folders to remove and shows the
    // "Removing" statuses looked for below.
    OpenAndPublish();
    ui.seen.clear();

    Publish(project, false);

    // Looks for the text paired with true, so a status that was shown without the wait cursor does
    // not count as seen.
    const auto saw = [&](const std::string& status) {
        return std::find(ui.seen.begin(), ui.seen.end(), std::make_pair(status, true)) !=
               ui.seen.end();
    };
    EXPECT_TRUE(saw("Removing " + (folder / "tLoom")));
    EXPECT_TRUE(saw("Removing " + (folder / "tLoom/news")));
    EXPECT_TRUE(saw("Publishing " + (folder / "tLoom")));
    // The status is built from the name of the content page, today.htm, while the file written for
    // it is today_htm.htm.
    EXPECT_TRUE(saw("Publishing " + (folder / "tLoom/news/today.htm")));
    // The status appears for images too, although that folder is ignored and gets no folder in the
    // output.
    EXPECT_TRUE(saw("Publishing " + (folder / "tLoom/images")));
    EXPECT_EQ(ui.seen.back(), std::make_pair(std::string("Press F1 for help..."), false));
    EXPECT_EQ(ui.waitDepth, 0);
}

TEST_F(PublishDriverTest, FinalMessageOnlyWhenInteractive)
{
    MakeWorkedLayout();
    project.InitialUpdate();

    // Both runs use the same open project. PublishAgain empties the messages first, so the single
    // box counted in the second pass comes from the interactive run alone.
    for (bool interactive : {false, true}) {
        SCOPED_TRACE(interactive);
        EXPECT_EQ(PublishAgain(interactive), PublishOutcome::Published);
        if (!interactive) {
            EXPECT_TRUE(ui.messages.empty());
            continue;
        }
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text,
                  FinishedMessage(folder / "tLoom", folder / "index.htm"));
        EXPECT_EQ(ui.messages[0].kind, BoxKind::Information);
    }
}

TEST_F(PublishDriverTest, FinalMessageNeverNamesAFramesetOfAnEarlierRun)
{
    MakeWorkedLayout();
    OpenAndPublish();
    ASSERT_TRUE(Exists(folder / "index.htm"));
    // Nothing exposed is left, so no node is the home node.
    fs::remove(folder / "content/home.htm");
    fs::remove_all(folder / "content/news");

    // With only the ignored images left there is no home node, so the run still counts as
    // published but reports an empty home frameset. The index.htm of the first run must be gone
    // too, or the site would open on a page that leads nowhere.
    EXPECT_EQ(PublishAgain(true), PublishOutcome::Published);

    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, FinishedMessage(folder / "tLoom", ""));
    EXPECT_EQ(report.homeFrameset, "");
    EXPECT_FALSE(Exists(folder / "index.htm"));
    // The root's toc2.htm is written even when there is nothing to list, so it is the one file to
    // expect.
    EXPECT_EQ(FileList(folder / "tLoom"), (Files{"toc2.htm"}));
}

// --- what a second run leaves ---

TEST_F(PublishDriverTest, PublishingTwiceLeavesTheSameFiles)
{
    MakeWorkedLayout();
    OpenAndPublish();
    const auto first = FileTree(folder.Path());

    EXPECT_EQ(PublishAgain(), PublishOutcome::Published);

    EXPECT_EQ(FileTree(folder.Path()), first);
}

TEST_F(PublishDriverTest, SwitchingTheExtensionLeavesNoPageOfTheOther)
{
    MakeWorkedLayout();
    OpenAndPublish();

    // Only the extension of the written pages changes. The part before it comes from the content
    // file, so home.htm gives home_htm.html now and home_htm.htm after the switch back. Each
    // switch has to sweep out pages bearing the extension that is no longer the default.
    settings.DefaultExtension = ".html";
    EXPECT_EQ(PublishAgain(), PublishOutcome::Published);

    EXPECT_EQ(FileList(folder.Path()),
              Joined(ContentFiles, {"index.html", "tLoom/", "tLoom/home_htm.html",
                                    "tLoom/news/", "tLoom/news/dir.html",
                                    "tLoom/news/toc1.html", "tLoom/news/toc2.html",
                                    "tLoom/news/today_htm.html", "tLoom/toc1.html",
                                    "tLoom/toc2.html"}));

    settings.DefaultExtension = ".htm";
    EXPECT_EQ(PublishAgain(), PublishOutcome::Published);
    EXPECT_EQ(FileList(folder.Path()), Joined(ContentFiles, PublishedFiles));
}

TEST_F(PublishDriverTest, FolderThatBecameIgnoredLosesItsMirror)
{
    MakeWorkedLayout();
    OpenAndPublish();
    ASSERT_TRUE(Exists(folder / "tLoom/news/dir.htm"));

    rules.ArrayToggle(RecognizedFolders, "news");
    rules.ArrayToggle(IgnoredFolders, "news");
    // The test asks for no update between changing the rules and this run, so the run has to apply
    // them itself. The entry news/ disappears as well as its pages, since nothing else was in that
    // folder.
    EXPECT_EQ(PublishAgain(), PublishOutcome::Published);

    EXPECT_EQ(FileList(folder / "tLoom"), (Files{"home_htm.htm", "toc1.htm", "toc2.htm"}));
}

TEST_F(PublishDriverTest, SweepDeletesPagesOfAnyCaseAndKeepsEverythingElse)
{
    MakeWorkedLayout();
    folder.MakeFile("tLoom/logo.gif", "mine");
    folder.MakeFile("tLoom/OLD.HTM");
    folder.MakeFile("tLoom/news/Page.Html");
    folder.MakeFile("tLoom/news/keep.gif", "mine too");
    // The folders gone and gone/deeper hold nothing but pages. Once those are swept the folders
    // are empty and go too, so neither is in the expected list, whereas news keeps its picture.
    folder.MakeFile("tLoom/gone/x.htm");
    folder.MakeFile("tLoom/gone/deeper/y.html");
    // This name has no dot and so no extension. It is not a page, although it ends in the same
    // letters, and it has to stay.
    folder.MakeFile("tLoom/htm");

    EXPECT_EQ(OpenAndPublish(), PublishOutcome::Published);

    EXPECT_EQ(FileList(folder / "tLoom"),
              Sorted({"home_htm.htm", "htm", "logo.gif", "news/", "news/dir.htm",
                      "news/keep.gif", "news/toc1.htm", "news/toc2.htm", "news/today_htm.htm",
                      "toc1.htm", "toc2.htm"}));
    EXPECT_EQ(ReadBytes(folder / "tLoom/news/keep.gif"), "mine too");
}

TEST_F(PublishDriverTest, SweepNeverFollowsALinkInsideTheOutputFolder)
{
    SKIP_WITHOUT(PosixStep::SymbolicLinks);
    MakeWorkedLayout();
    folder.MakeFile("elsewhere/page.htm", "not ours");
    folder.MakeFile("elsewhere/inner/more.html", "not ours either");
    folder.MakeFolder("tLoom");
    // One link leads to a folder and one to a page, because the sweep treats them differently: the
    // folder link stays and is not entered, the page link is removed as a page.
    fs::create_directory_symlink(folder / "elsewhere", folder / "tLoom/linked");
    fs::create_symlink(folder / "elsewhere/page.htm", folder / "tLoom/page.htm");
    const auto elsewhere = FileTree(folder / "elsewhere");

    EXPECT_EQ(OpenAndPublish(), PublishOutcome::Published);

    // The tree still holding page.htm also shows that removing the linked page took away the link
    // and left its target.
    EXPECT_EQ(FileTree(folder / "elsewhere"), elsewhere);
    EXPECT_TRUE(fs::is_symlink(folder / "tLoom/linked"));
    // A linked page is a page of the old run like any other: the link goes.
    EXPECT_FALSE(Exists(folder / "tLoom/page.htm"));
}

TEST_F(PublishDriverTest, OutputFolderItselfMayBeALink)
{
    SKIP_WITHOUT(PosixStep::SymbolicLinks);
    MakeWorkedLayout();
    folder.MakeFile("real/stale.htm");
    // A link in the place of the output folder itself is followed, unlike one inside it. The stale
    // page behind it is swept, and the new pages land in the folder real.
    fs::create_directory_symlink(folder / "real", folder / "tLoom");

    EXPECT_EQ(OpenAndPublish(), PublishOutcome::Published);

    EXPECT_TRUE(fs::is_symlink(folder / "tLoom"));
    EXPECT_EQ(FileList(folder / "real"),
              Sorted({"home_htm.htm", "news/", "news/dir.htm", "news/toc1.htm",
                      "news/toc2.htm", "news/today_htm.htm", "toc1.htm", "toc2.htm"}));
}

// --- the display-page question ---

TEST_F(PublishDriverTest, CancelledRunDeletesNothing)
{
    MakeWorkedLayout();
    OpenAndPublish();
    // This folder has a page but no tnFolder.htm, which is what makes the run ask. It is made
    // before the snapshot, so the snapshot differs only if the run itself changes something.
    folder.MakeFile("content/extra/page.htm");
    const auto before = FileTree(folder.Path());
    ui.Answer(BoxAnswer::Cancel);

    EXPECT_EQ(PublishAgain(true), PublishOutcome::Cancelled);

    EXPECT_EQ(FileTree(folder.Path()), before);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              "Generate default folder pages?\n\n"
              "All recognized folders must have an associated display page.\n"
              "Click 'ok' to generate default display pages\n"
              "for these folders, which you can later edit.\n"
              "\nHere is a list of files that will be generated:\n"
              "..\\content\\extra\\tnFolder.htm\n");
    EXPECT_EQ(ui.messages[0].kind, BoxKind::OkCancel);
    EXPECT_EQ(form.calls, StoppedCalls);
    EXPECT_EQ(ui.statuses.back(), "Press F1 for help...");
    // Shows that the question comes before the sweep: after a Cancel the removal has not even
    // started.
    EXPECT_FALSE(SawStatus("Removing " + (folder / "tLoom")));
    EXPECT_EQ(settings.HomePage, "content\\home.htm");
}

TEST_F(PublishDriverTest, AcceptedQuestionPublishesTheNewDisplayPages)
{
    MakeWorkedLayout();
    folder.MakeFile("content/extra/page.htm");
    // The run below is not interactive, yet the question is still asked, so an answer has to be
    // ready before it starts.
    ui.Answer(BoxAnswer::Ok);

    EXPECT_EQ(OpenAndPublish(), PublishOutcome::Published);

    EXPECT_TRUE(Exists(folder / "content/extra/tnFolder.htm"));
    // The generated display page is picked up in the same run: its folder gets a mirror and a
    // frame page that points at the new file.
    EXPECT_TRUE(Contains(ReadBytes(folder / "tLoom/extra/dir.htm"),
                         "SRC=\"../../content/extra/tnFolder.htm\""));
    EXPECT_EQ(form.calls, PublishedCalls);
}

// --- runs that are refused ---

TEST_F(PublishDriverTest, RefusesBeforeAnythingIsAskedDeletedOrWritten)
{
    const std::string stop = "\nNothing has been deleted or written.";
    struct Case {
        const char* name;
        // Name of the content folder within the site. It goes into the settings, the home page and
        // the expected message, so a case can place the content folder elsewhere.
        const char* contentName;
        // Turns the common starting site into the refused one. It runs before the snapshot, so its
        // own changes are not taken for the run's.
        std::function<void(const TempFolder&)> arrange;
        // The message, from the content folder and the output folder.
        std::function<std::string(const std::string&, const std::string&)> message;
        bool linked = false; // arrange makes a symbolic link
    };
    const auto missing = [&](const std::string& content, const std::string&) {
        return "The content folder\n" + content +
               "\ncannot be found, so the web site cannot be published." + stop;
    };
    const auto overlap = [&](const std::string& content, const std::string& output) {
        return "The content folder\n" + content + "\nand the output folder\n" + output +
               "\nare the same folder or lie one inside the other, so publishing would"
               "\ndelete the pages of the content folder. Please rename the content folder"
               "\nor move it into a folder of its own." +
               stop;
    };
    const auto userHome = [&](const std::string& content, const std::string&) {
        // The home page belongs beside the content folder, so the path is made from that folder's
        // parent: for /x/site/content it is /x/site/index.htm.
        return "The file\n" + fs::path(content).parent_path().string() + PathSeparator +
               "index.htm" +
               "\nstands where the home page of the web site must be written, and it is"
               "\nnot a page that Tessarine wrote. Please move or rename it." +
               stop;
    };
    const auto linkInto = [&](const std::string& content, const std::string& output) {
        return "The folder\n" + content + PathSeparator + "mirror" +
               "\nof the content folder leads into the output folder\n" + output +
               "\nso publishing would delete the pages it shows. Please remove that link." + stop;
    };
    const auto moveContentInto = [](const TempFolder& site, const std::string& target) {
        // A rename does not create folders, so the target's parent has to exist first. For "tLoom"
        // that is the site itself, for "tLoom/inner" the output folder.
        fs::create_directories(fs::path(site / target).parent_path());
        fs::rename(site / "content", site / target);
    };
    const Case cases[] = {
        {"content folder missing", "content",
         [](const TempFolder& site) { fs::rename(site / "content", site / "moved"); }, missing},
        {"content folder is a file", "content",
         [](const TempFolder& site) {
             fs::rename(site / "content", site / "moved");
             site.MakeFile("content", "a file");
         },
         missing},
        {"content folder named tLoom", "tLoom",
         [&](const TempFolder& site) {
             // The earlier output has to go first, because a folder cannot be renamed onto one
             // that still holds files.
             fs::remove_all(site / "tLoom");
             moveContentInto(site, "tLoom");
         },
         overlap},
        {"output folder links to the content folder", "content",
         [](const TempFolder& site) {
             // The earlier output is moved aside to free its name for the link. The two paths in
             // the settings stay different here and in the next two cases, so the overlap shows
             // only when links are resolved.
             fs::rename(site / "tLoom", site / "old-output");
             fs::create_directory_symlink(site / "content", site / "tLoom");
         },
         overlap, true},
        {"output folder links into the content folder", "content",
         [](const TempFolder& site) {
             fs::rename(site / "tLoom", site / "content/news/out");
             fs::create_directory_symlink(site / "content/news/out", site / "tLoom");
         },
         overlap, true},
        {"content folder links into the output folder", "content",
         [&](const TempFolder& site) {
             moveContentInto(site, "tLoom/inner");
             fs::create_directory_symlink(site / "tLoom/inner", site / "content");
         },
         overlap, true},
        {"a folder of the content folder links to the output folder", "content",
         [](const TempFolder& site) {
             fs::create_directory_symlink(site / "tLoom", site / "content/mirror");
         },
         linkInto, true},
        {"a folder of the content folder links into the output folder", "content",
         [](const TempFolder& site) {
             // The common site has no news folder in its output, so it is made here to give the
             // link a target that exists.
             site.MakeFolder("tLoom/news");
             fs::create_directory_symlink(site / "tLoom/news", site / "content/mirror");
         },
         linkInto, true},
        {"a page of the user's where the home frameset goes", "content",
         [](const TempFolder& site) { site.MakeFile("index.htm", "<HTML>my own</HTML>"); },
         userHome},
    };
    for (const Case& c : cases) {
        if (c.linked && WhyWithout(PosixStep::SymbolicLinks))
            continue;
        SCOPED_TRACE(c.name);
        // Each case gets a site of its own, so nothing one case arranges reaches the next. The
        // project is shared, which is why a new document is started in it below.
        TempFolder site;
        // An earlier run's site, and a folder that would raise the question.
        site.MakeFile("content/home.htm");
        site.MakeFile("content/news/today.htm");
        site.MakeFile("tLoom/toc2.htm", "earlier");
        // Stands for the home page of an earlier run made with the other extension. The comparison
        // of trees shows that a refused run does not sweep it away either.
        site.MakeFile("index.html", "<FRAMESET>\n<FRAME name = \"toc\"\nSRC=\"tLoom/toc1.htm\"");
        c.arrange(site);
        project.OnNewDocument();
        settings.SetContentFolder(site / c.contentName);
        settings.HomePage = std::string(c.contentName) + "\\home.htm";
        // Kept for the check at the end. A refresh replaces a home page it cannot find, so a
        // refused run has to leave the setting as it was, even where the content folder is
        // missing.
        const std::string homePage = settings.HomePage;
        const auto before = FileTree(site.Path());

        EXPECT_EQ(OpenAndPublish(true), PublishOutcome::Refused);

        EXPECT_EQ(FileTree(site.Path()), before);
        // Exactly one box means that the refusal came first: news has no display page, so a run
        // that got further would have asked its question as well.
        ASSERT_EQ(ui.messages.size(), 1u);
        // The message names both folders as the settings give them, so for a linked folder it
        // shows the link's own path and not the target's.
        EXPECT_EQ(ui.messages[0].text,
                  c.message(site / c.contentName, settings.GetOutputFolder()));
        EXPECT_EQ(ui.messages[0].kind, BoxKind::Stop);
        EXPECT_EQ(form.calls, StoppedCalls);
        EXPECT_EQ(ui.statuses.back(), "Press F1 for help...");
        EXPECT_EQ(settings.HomePage, homePage);
    }
}

// The run's index finds the first page or folder in place of a home page
// deleted since the last refresh, publishes it and keeps it, as every
// refresh would.
TEST_F(PublishDriverTest, AHomePageDeletedSinceTheLastRefreshGivesWayToTheFirstNode)
{
    MakeWorkedLayout();
    project.InitialUpdate();
    fs::remove(folder / "content/home.htm");

    EXPECT_EQ(PublishAgain(), PublishOutcome::Published);

    // The folder news takes over because home.htm is gone and images is ignored. A folder can be
    // the home node; the frameset then shows its display page, content/news/tnFolder.htm.
    EXPECT_EQ(settings.HomePage, "content\\news");
    EXPECT_TRUE(Contains(ReadBytes(folder / "index.htm"), "SRC=\"content/news/tnFolder.htm\""))
        << ReadBytes(folder / "index.htm");
}

TEST_F(PublishDriverTest, UsersPagesBesideTheContentFolderAreLeftAlone)
{
    MakeWorkedLayout();
    // Frames alone do not make a page one of an earlier run. This one has a frame named "mine" and
    // no address of a table of contents, so the sweep has to leave it.
    folder.MakeFile("index.html", "<HTML><FRAMESET><FRAME name = \"mine\"></FRAMESET></HTML>");
    folder.MakeFile("notes.htm", "mine");

    EXPECT_EQ(OpenAndPublish(), PublishOutcome::Published);

    EXPECT_EQ(ReadBytes(folder / "index.html"),
              "<HTML><FRAMESET><FRAME name = \"mine\"></FRAMESET></HTML>");
    EXPECT_EQ(ReadBytes(folder / "notes.htm"), "mine");
    EXPECT_TRUE(Exists(folder / "index.htm"));
}

TEST_F(PublishDriverTest, UsersPageWithoutAHomeNodeIsNoObstacle)
{
    // The only content is in an ignored folder, so there is no home node and no home frameset to
    // write. A user's index.htm is then in nobody's way: the run is not refused, and the page is
    // neither replaced nor removed.
    folder.MakeFile("content/images/logo.gif");
    folder.MakeFile("index.htm", "mine");

    EXPECT_EQ(OpenAndPublish(), PublishOutcome::Published);

    EXPECT_EQ(ReadBytes(folder / "index.htm"), "mine");
    EXPECT_EQ(FileList(folder / "tLoom"), (Files{"toc2.htm"}));
}

TEST_F(PublishDriverTest, AWaitForTheSiteGivenUpCancelsTheRunBeforeAnythingIsWritten)
{
    MakeWorkedLayout();
    project.InitialUpdate();
    // Held by a named object until the test ends, so the run below finds the site taken. It locks
    // the folder that contains content, not content itself.
    const FolderLock otherRun(folder.Path());
    ui.giveUpWaiting = true;

    EXPECT_EQ(PublishAgain(true), PublishOutcome::Cancelled);

    EXPECT_EQ(ui.waits, std::vector<std::string>{"Waiting for another publish of " +
                                                 (folder / "content") + " to finish."});
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(Exists(folder / "tLoom"));
    EXPECT_FALSE(Exists(folder / "index.htm"));
    EXPECT_EQ(ui.statuses.back(), "Press F1 for help...");
}

TEST_F(PublishDriverTest, ARunThatPublishesNoPageSaysSo)
{
    const std::string said = "Nothing is published: every name in " +
                             (folder / "content") + " is ignored.";
    struct Case {
        const char* file; // the content folder's only file
        bool interactive;
        // Whether the run should find nothing to publish. The report then carries the text in both
        // modes, but a separate box is expected only when the run is not interactive.
        bool nothing;
    };
    // The first two cases come to nothing in different ways, one through an ignored folder and one
    // through a file that is no page, and the last has a real page as a contrast.
    const Case cases[] = {
        {"content/images/logo.gif", false, true},
        {"content/notes.txt", true, true},
        {"content/home.htm", false, false},
    };
    for (const Case& c : cases) {
        fs::remove_all(folder / "content");
        folder.MakeFile(c.file);
        EXPECT_EQ(OpenAndPublish(c.interactive), PublishOutcome::Published) << c.file;
        EXPECT_EQ(WithNamesAsTheyAre(report.nothingPublished), c.nothing ? said : "") << c.file;
        // Unattended, it is a message of its own; the window shows it after
        // its final message.
        const bool toldInABox = std::any_of(ui.messages.begin(), ui.messages.end(),
                                            [&](const auto& m) { return m.text == said; });
        EXPECT_EQ(toldInABox, c.nothing && !c.interactive) << c.file;
    }
}

// --- the same site every time ---

// Runs body with this thread, and the threads it starts, on the first cores
// of those it may use.
#ifdef _WIN32
// Windows chooses the processors of the whole process.
void OnCores(int cores, const std::function<void()>& body)
{
    DWORD_PTR allowed = 0;
    DWORD_PTR system = 0;
    ASSERT_TRUE(GetProcessAffinityMask(GetCurrentProcess(), &allowed, &system));
    DWORD_PTR chosen = 0;
    // Takes the lowest allowed processors, one bit at a time. With allowed 1100 in binary, one
    // core gives 0100 and two give 1100. Where fewer are allowed than asked for, all of them are
    // taken; the loop ends when the bit is shifted out at the top.
    for (DWORD_PTR cpu = 1, taken = 0; cpu != 0 && taken < DWORD_PTR(cores); cpu <<= 1) {
        if (allowed & cpu) {
            chosen |= cpu;
            ++taken;
        }
    }
    // A failed assertion returns from this function without calling body. The caller notices
    // because its number of traces then falls short.
    ASSERT_TRUE(SetProcessAffinityMask(GetCurrentProcess(), chosen));
    body();
    SetProcessAffinityMask(GetCurrentProcess(), allowed);
}
#else
void OnCores(int cores, const std::function<void()>& body)
{
    cpu_set_t allowed;
    // An id of 0 means the calling thread. Threads started later inherit its mask, while those
    // already running keep theirs.
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    cpu_set_t chosen;
    CPU_ZERO(&chosen);
    // Picks the lowest allowed processors: with 3 and 5 allowed, one core gives 3 and two give 3
    // and 5. On a machine with a single processor both settings come to the same.
    for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < cores; ++cpu) {
        if (CPU_ISSET(cpu, &allowed)) {
            CPU_SET(cpu, &chosen);
            ++taken;
        }
    }
    ASSERT_EQ(sched_setaffinity(0, sizeof chosen, &chosen), 0);
    body();
    // Puts the former mask back, so that the tests after this one run on all the cores they had.
    sched_setaffinity(0, sizeof allowed, &allowed);
}
#endif

// Everything a run leaves to see: its outcome, its messages and the files.
struct RunTrace {
    PublishOutcome outcome;
    std::vector<std::string> messages;
    Files files;
    // Order counts in both lists, so the same failures reported in another order make two traces
    // differ.
    bool operator==(const RunTrace& other) const
    {
        return outcome == other.outcome && messages == other.messages && files == other.files;
    }
};

// Traces as one text, and back: runs made as another user come back from a
// child process. Each item is its length, a colon and its bytes.
std::string Encoded(const std::vector<RunTrace>& traces)
{
    std::string text;
    // The length goes first, so an item may itself hold colons and line breaks. An outcome
    // numbered 2 with the message "no" and no files becomes "1:2", "1:1", "2:no" and "1:0", joined
    // without separators.
    const auto put = [&text](const std::string& item) {
        text += std::to_string(item.size()) + ":" + item;
    };
    // A list starts with its number of items, itself written as an item, so the reader knows where
    // the list ends. An empty list is just "1:0".
    const auto putAll = [&put](const std::vector<std::string>& items) {
        put(std::to_string(items.size()));
        for (const std::string& item : items)
            put(item);
    };
    for (const RunTrace& trace : traces) {
        put(std::to_string(static_cast<int>(trace.outcome)));
        putAll(trace.messages);
        putAll(trace.files);
    }
    return text;
}

// Expects text made by Encoded, and takes the items in exactly the order they were put there.
// Empty text gives no traces.
std::vector<RunTrace> Decoded(const std::string& text)
{
    std::size_t at = 0;
    // Reads the item that starts at the current position and moves past it. In "2:no1:0" from 0
    // the colon is at 1 and the size is 2, so it returns "no" and goes on at 4, where the next
    // length starts.
    const auto take = [&]() {
        const std::size_t colon = text.find(':', at);
        const std::size_t size = std::stoul(text.substr(at, colon - at));
        at = colon + 1 + size;
        return text.substr(colon + 1, size);
    };
    const auto takeAll = [&take]() {
        std::vector<std::string> items(std::stoul(take()));
        for (std::string& item : items)
            item = take();
        return items;
    };
    std::vector<RunTrace> traces;
    while (at < text.size()) {
        RunTrace trace;
        trace.outcome = static_cast<PublishOutcome>(std::stoi(take()));
        trace.messages = takeAll();
        trace.files = takeAll();
        traces.push_back(std::move(trace));
    }
    return traces;
}

TEST_F(PublishDriverTest, EveryRunOnOneOrTwoCoresGivesTheSameFilesMessagesAndOutcome)
{
    using SiteStep = std::function<void(const TempFolder&)>;
    using Messages = std::function<std::vector<std::string>(const TempFolder&)>;
    struct Case {
        const char* name;
        SiteStep makeSite;
        SiteStep beforeRun;
        PublishOutcome outcome;
        Messages messages;
        // A folder of the site left with the right to make files in it but
        // not to list it, "" for none. Permissions bind a user, not root:
        // under root, such a case runs as nobody.
        const char* lockedFolder;
    };
    // Removes what the last run wrote, so that every repetition begins from the same disk. Neither
    // call minds when there is nothing to remove, as before the first run.
    const auto startOver = [](const TempFolder& site) {
        fs::remove_all(site / "tLoom");
        fs::remove(site / "index.htm");
    };
    // A content folder named like the root's table of contents, among
    // enough pages that the writer hands batches to its thread.
    const SiteStep folderNamedLikeAPage = [](const TempFolder& site) {
        site.MakeFile("content/toc2.htm/tnFolder.htm");
        // Adding 100 and dropping the first digit pads the number to two places: 7 becomes "107"
        // and then "07", 80 becomes "80". The names thus sort in the order of their numbers, a01
        // to a80.
        for (int i = 1; i <= 80; ++i)
            site.MakeFile("content/a" + std::to_string(100 + i).substr(1) + ".htm");
    };
    // The page comes first in the walk and stays; the folder's mirror
    // cannot be made, and its pages fail.
    const Messages mirrorFails = [](const TempFolder& site) {
        // The order of these texts is part of the check. All three pages would lie below toc2.htm,
        // which is a file by then, so none of them can be made.
        return std::vector<std::string>{
            FailureText(site / "tLoom/toc2.htm/toc2.htm", "TOC"),
            FailureText(site / "tLoom/toc2.htm/toc1.htm", "TOC"),
            FailureText(site / "tLoom/toc2.htm/dir.htm", "frame")};
    };
    const Messages none = [](const TempFolder&) { return std::vector<std::string>{}; };
    const Case cases[] = {
        {"folder named like a page", folderNamedLikeAPage, startOver,
         PublishOutcome::PagesFailed, mirrorFails, ""},
        // An earlier run's folder at the page as well: it goes before the
        // page is stored, whichever thread stores it.
        {"folder named like a page, and an old folder there", folderNamedLikeAPage,
         [&](const TempFolder& site) {
             startOver(site);
             // Made after startOver, which would otherwise remove it again along with the rest of
             // the output.
             site.MakeFolder("tLoom/toc2.htm");
         },
         PublishOutcome::PagesFailed, mirrorFails, ""},
        // An earlier run's folder where a page goes is swept out of its way.
        {"stale folder at a page", [](const TempFolder& site) { site.MakeFile("content/a.htm"); },
         [&](const TempFolder& site) {
             startOver(site);
             site.MakeFolder("tLoom/toc1.htm/old");
         },
         PublishOutcome::Published, none, ""},
        // A folder that cannot be listed, though pages can be made in it:
        // the question lists only the other folder's display page, and only
        // that one is made.
        {"folder that cannot be listed",
         [](const TempFolder& site) {
             site.MakeFile("content/open/p.htm");
             site.MakeFile("content/locked2/p.htm");
         },
         [&](const TempFolder& site) {
             startOver(site);
             // The last run made this display page after its Ok. Without removing it, only the
             // first run would ask the question, and the traces would differ.
             fs::remove(site / "content/open/tnFolder.htm");
             ui.Answer(BoxAnswer::Ok);
         },
         PublishOutcome::PagesFailed,
         [](const TempFolder& site) {
             // The box about the unreadable folder comes before the question. No box reports a
             // failed page, so the unreadable folder alone turns the outcome into PagesFailed.
             return std::vector<std::string>{
                 "These folders cannot be read, so the web site leaves out what they hold:\n\n" +
                     (site / "content/locked2") + " (Permission denied)\n",
                 "Generate default folder pages?\n\n"
                 "All recognized folders must have an associated display page.\n"
                 "Click 'ok' to generate default display pages\n"
                 "for these folders, which you can later edit.\n"
                 "\nHere is a list of files that will be generated:\n"
                 "..\\content\\open\\tnFolder.htm\n"};
         },
         "content/locked2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder its owner may not list needs permission bits.
        if (*c.lockedFolder && WhyWithout(PosixStep::PermissionBits))
            continue;
        TempFolder site;
        c.makeSite(site);
        // Only root has to change user: for anyone else the permission bits already bind, and the
        // runs stay in this process.
        const bool asNobody = *c.lockedFolder && RunningAsRoot();
        // Has to come before the locked folder gets its permissions, so that the narrow ones are
        // set last and stay in force.
        if (asNobody)
            OpenToEveryone(site.Path());
        // Write and execute without read allow making a file and opening one by name, but not
        // listing. The owner's bits bind an ordinary user running the test, the bits for others
        // bind nobody.
        if (*c.lockedFolder)
            fs::permissions(site / c.lockedFolder, fs::perms::owner_write | fs::perms::owner_exec |
                                                       fs::perms::others_write |
                                                       fs::perms::others_exec);
        settings.SetContentFolder(site / "content");
        settings.HomePage = "";
        project.InitialUpdate();
        const auto runAll = [&] {
            std::vector<RunTrace> traces;
            // Thirty runs on one core and thirty on two give the sixty traces expected below.
            for (int cores : {1, 2}) {
                OnCores(cores, [&] {
                    for (int run = 0; run < 30; ++run) {
                        c.beforeRun(site);
                        const PublishOutcome outcome = PublishAgain();
                        traces.push_back({outcome, {}, FileList(site.Path())});
                        for (const auto& message : ui.messages)
                            traces.back().messages.push_back(message.text);
                    }
                });
            }
            return traces;
        };
        std::vector<RunTrace> traces;
        if (asNobody) {
            // What the runs do to the project and the records in the child does not reach this
            // process. Only the returned text does, so the traces are encoded there and checked
            // here.
            const std::optional<std::string> text =
                AsNobody([&]() -> std::optional<std::string> { return Encoded(runAll()); });
            if (!text) {
                ADD_FAILURE() << "the runs as nobody did not come back";
                continue;
            }
            traces = Decoded(*text);
        } else {
            traces = runAll();
        }
        // Has to hold before traces[0] is read, and also catches an OnCores call that returned
        // without running its body.
        ASSERT_EQ(traces.size(), 60u);
        EXPECT_EQ(traces[0].outcome, c.outcome);
        EXPECT_EQ(traces[0].messages, c.messages(site));
        // The first trace was checked against the case, so equality with it carries that check
        // over to the other runs, on either number of cores.
        EXPECT_TRUE(std::all_of(traces.begin(), traces.end(),
                                [&](const RunTrace& trace) { return trace == traces[0]; }));
        // In the cases with a folder named toc2.htm, the page and the folder's mirror want the
        // same path. It has to be the page that ends up there.
        EXPECT_TRUE(fs::is_regular_file(site / "tLoom/toc2.htm"));
        EXPECT_TRUE(fs::is_regular_file(site / "tLoom/toc1.htm"));
        // The owner needs the right to read back before the folder can be listed. Finding p.htm
        // alone shows that no display page was made in it.
        if (*c.lockedFolder) {
            // What the runs could not see: nothing was made there.
            fs::permissions(site / c.lockedFolder, fs::perms::owner_all);
            EXPECT_EQ(FileList(site / c.lockedFolder), Files{"p.htm"});
        }
    }
}

// The rows of a table of contents below its sitemap, each as its connector
// picture and its address: "child1 ../../tLoom/b/dir.htm".
std::vector<std::string> TocRows(const std::string& page)
{
    std::vector<std::string> rows;
    // A row counts only when its tag is followed directly by this line break, which is how the
    // rows below the sitemap are told apart.
    const std::string rowStart = "<tr>\r\n";
    for (std::size_t at = page.find(rowStart); at != std::string::npos;
         at = page.find(rowStart, at + 1)) {
        const std::string row = page.substr(at, page.find("</tr>", at) - at);
        std::string connector;
        // Finds the picture that ties the row to the tree and keeps its name without folder and
        // ending: "tnImages/child1.gif" gives "child1". A row with neither picture has an empty
        // connector.
        for (const std::string motif : {"tnImages/child", "tnImages/horizontal"}) {
            const std::size_t found = row.find(motif);
            if (found != std::string::npos) {
                const std::size_t name = found + std::string("tnImages/").size();
                connector = row.substr(name, row.find(".gif", name) - name);
            }
        }
        const std::string linkStart = "<a href = \"";
        // Moves past the opening quote, so the address runs from here to the next quote. Every row
        // that is matched has to hold such a link.
        const std::size_t link = row.find(linkStart) + linkStart.size();
        rows.push_back(connector + " " + row.substr(link, row.find('"', link) - link));
    }
    return rows;
}

TEST_F(PublishDriverTest, ATableOfContentsOpensOnlyItsOwnFolder)
{
    for (const char* file : {"content/a/tnFolder.htm", "content/a/one.htm",
                             "content/b/tnFolder.htm", "content/b/two.htm"})
        folder.MakeFile(file);
    settings.HomePage = "";
    ASSERT_EQ(OpenAndPublish(), PublishOutcome::Published);

    // Each folder's table of contents opens that folder alone, in its place:
    // the sibling met before or after it is a closed row, its pages unlisted.
    using Rows = std::vector<std::string>;
    // The connector tells the state of a folder's row: "horizontal1" is a closed folder, "child1"
    // the open one, and "horizontal2" a page one level below it.
    const std::string a = "horizontal1 ../../tLoom/a/dir.htm";
    const std::string b = "horizontal1 ../../tLoom/b/dir.htm";
    const std::string openA = "child1 ../../tLoom/a/dir.htm";
    const std::string openB = "child1 ../../tLoom/b/dir.htm";
    // In both kinds of table a folder's row leads to its dir.htm. They differ in the page rows:
    // toc1.htm leads to the frame page in tLoom, such as one_htm.htm, and toc2.htm straight to the
    // page in content.
    const std::pair<const char*, Rows> pages[] = {
        {"tLoom/a/toc1.htm", {openA, "horizontal2 ../../tLoom/a/one_htm.htm", b}},
        {"tLoom/a/toc2.htm", {openA, "horizontal2 ../../content/a/one.htm", b}},
        {"tLoom/b/toc1.htm", {a, openB, "horizontal2 ../../tLoom/b/two_htm.htm"}},
        {"tLoom/b/toc2.htm", {a, openB, "horizontal2 ../../content/b/two.htm"}},
    };
    for (const auto& [page, rows] : pages)
        EXPECT_EQ(TocRows(ReadBytes(folder / page)), rows) << page;
}

// --- pages that fail ---

TEST_F(PublishDriverTest, PageThatCannotBeWrittenFailsTheRunWhichGoesOn)
{
    MakeWorkedLayout();
    // A folder of the user's (it holds a picture) stands in the page's way.
    folder.MakeFile("tLoom/news/today_htm.htm/keep.gif");

    // The picture keeps the sweep from removing the folder, so the page's path is still taken when
    // the page is due. That page alone fails; its neighbours and the home page are still written.
    EXPECT_EQ(OpenAndPublish(), PublishOutcome::PagesFailed);

    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, FailureText(folder / "tLoom/news/today_htm.htm", "frame"));
    EXPECT_TRUE(Exists(folder / "tLoom/news/toc2.htm"));
    EXPECT_TRUE(Exists(folder / "index.htm"));
    // The run counts the pages it wrote: the lost one is not among them.
    EXPECT_EQ(report.pagesInPlace, PublishedFiles.size() - 3) << "two are folders";
    // The report names the lost page as well as the box does, so a caller can learn of it without
    // reading messages.
    ASSERT_EQ(report.failures.size(), 1u);
    EXPECT_EQ(report.failures[0].path, folder / "tLoom/news/today_htm.htm");
}

TEST_F(PublishDriverTest, DisplayPageThatCannotBeWrittenFailsTheRun)
{
    MakeWorkedLayout();
    folder.MakeFile("content/extra/page.htm");
    project.InitialUpdate();
    // The folder vanishes between the re-index and the question: simulate
    // that by answering OK only after removing it from disk.
    ui.doomed = folder / "content/extra";
    // The first update may have left messages, and this test calls Publish directly, without the
    // clearing that PublishAgain does.
    ui.messages.clear();
    ui.Answer(BoxAnswer::Ok);

    EXPECT_EQ(Publish(project, false).outcome, PublishOutcome::PagesFailed);

    // The first box is the question, during which the folder disappears. The second reports the
    // display page that could then not be written.
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[1].text, FailureText(folder / "content/extra/tnFolder.htm", "default"));
}

} // namespace
