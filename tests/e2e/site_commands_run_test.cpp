// `tessarine -b --ignore-empty-folders --titles-from-pages` on a tree shaped
// like a documentation generator's: the commands change the project in
// memory before it is published, and nothing without them.
#include "app/batch_run.h"
#include "e2e/batch_fixture.h"
#include "model/rules.h"
#include "platform/shown_names.h"
#include "project/project.h"
#include "support/documentation_tree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class SiteCommandsRunTest : public BatchRunTest {
protected:
    SiteCommandsRunTest() { MakeDocumentationTree(folder); }

    // Every page of the output folder, as one text.
    std::string AllPages() const
    {
        std::string all;
        for (const auto& [path, bytes] : FileTree(folder / "tLoom"))
            all += bytes;
        return all;
    }
};

TEST_F(SiteCommandsRunTest, BothCommandsBeforeTheQuestionAndThePublish)
{
    const RunResult run = Tessarine(
        {"-b", "-q", "--ignore-empty-folders", "--titles-from-pages", "content"}, "yes\nok\n");

    EXPECT_EQ(run.exitCode, ExitPublished) << run.errors;
    // What each did, the organisation name offered, and a placeholder asked
    // for the folder of pages only.
    EXPECT_TRUE(Contains(run.errors, "Ignored these folders, which hold no page:\n_images\n"
                                     "_sources\n_static\n"))
        << run.errors;
    EXPECT_TRUE(Contains(run.errors, "Took 8 titles from the pages. Dropped \"" +
                                         DocumentationTail + "\" from their end.\n"))
        << run.errors;
    EXPECT_TRUE(Contains(run.errors, "Use it as the organisation name in every page head?"));
    EXPECT_TRUE(Contains(run.errors, QuestionText + "..\\content\\guide\\tnFolder.htm\n\n[ok/cancel] "))
        << run.errors;
    EXPECT_TRUE(Exists(folder / "content/guide/tnFolder.htm"));
    for (const std::string& ignored : DocumentationFoldersWithoutPages) {
        EXPECT_FALSE(Exists(folder / ("content/" + ignored + "/tnFolder.htm"))) << ignored;
        EXPECT_FALSE(Exists(folder / ("tLoom/" + ignored))) << ignored;
    }

    const std::string toc = ReadBytes(folder / "tLoom/toc2.htm");
    for (const char* row : {">Getting started<", ">The &lt;widget> API<", ">Q&A<", ">User guide<"})
        EXPECT_TRUE(Contains(toc, row)) << row;
    EXPECT_TRUE(Contains(ReadBytes(folder / "tLoom/guide/install_html.htm"),
                         "<TITLE>Widget 3 manual -- Installing</TITLE>"));
    EXPECT_FALSE(Contains(AllPages(), DocumentationTail));
}

TEST_F(SiteCommandsRunTest, TheProjectFileIsNotRewritten)
{
    RecordingUi ui;
    tnProject project{ui};
    ResetSiteTo(project, folder / "content");
    ASSERT_EQ(SaveProject(project, folder / "site.tne"), SaveResult::Saved);
    const std::string saved = ReadBytes(folder / "site.tne");

    const RunResult run =
        Tessarine({"-b", "--yes", "--ignore-empty-folders", "--titles-from-pages", "site.tne"});

    EXPECT_EQ(run.exitCode, ExitPublished) << run.errors;
    EXPECT_TRUE(Contains(ReadBytes(folder / "tLoom/toc2.htm"), ">Getting started<"));
    EXPECT_EQ(ReadBytes(folder / "site.tne"), saved);
}

TEST_F(SiteCommandsRunTest, WithoutTheCommandsTheSiteIsPublishedAsBefore)
{
    const RunResult run = Tessarine({"-b", "-q", "--yes", "content"});

    EXPECT_EQ(run.exitCode, ExitPublished) << run.errors;
    EXPECT_EQ(run.errors.find("Ignored these folders"), std::string::npos);
    EXPECT_EQ(run.errors.find("titles from the pages"), std::string::npos);
    // Names for titles, a placeholder in every folder.
    const std::string toc = ReadBytes(folder / "tLoom/toc2.htm");
    EXPECT_TRUE(Contains(toc, ">intro<")) << toc;
    EXPECT_TRUE(Contains(toc, "> static<")) << toc;
    EXPECT_TRUE(Exists(folder / "content/_static/tnFolder.htm"));
    EXPECT_TRUE(Contains(ReadBytes(folder / "tLoom/guide/install_html.htm"),
                         "<TITLE>Company Name -- install</TITLE>"));
}

} // namespace
