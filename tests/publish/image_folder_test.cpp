// The folder tnImages beside the content folder: created from the image set
// the program ships where the site has none, and never touched where the
// site has an entry of that name, whatever it is.
#include "model/settings.h"
#include "platform/ui.h"
#include "publish/image_set.h"
#include "support/file_tree.h"
#include "support/temp_folder.h"
#include "support/user_image_sets.h"
#include "support/file_calls.h"
#include "support/killed_run.h"
#include "support/posix_steps.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace fs = std::filesystem;

namespace {

class ImageFolderTest : public ::testing::Test {
protected:
    ImageFolderTest()
    {
        settings.SetContentFolder(site / "content");
        site.MakeFile("content/index.html");
        shipped.MakeFile("set/node1.gif", "GIF89a node");
        shipped.MakeFile("set/folder.gif", std::string("GIF89a\0folder", 13));
        // Only the pictures are the set: a folder in it is not copied.
        shipped.MakeFile("set/sources/node.svg", "<svg/>");
    }

    std::string Provide() { return ProvideImageSet(settings, shipped / "set").line; }

    std::string Told(const char* text, const std::string& reason = "") const
    {
        return WithValue(WithValue(text, "%1", site / "tnImages"), "%2", reason);
    }

    TempFolder site;
    TempFolder shipped;
    tnSettings settings;
};

TEST_F(ImageFolderTest, AMissingFolderIsCreatedWithEveryPictureOfTheSet)
{
    EXPECT_EQ(ImageFolder(settings), site / "tnImages");
    EXPECT_EQ(Provide(), Told(ImageSetTexts::Created));
    const std::map<std::string, std::string> expected = {
        {"folder.gif", std::string("GIF89a\0folder", 13)}, {"node1.gif", "GIF89a node"}};
    EXPECT_EQ(FileTree(site / "tnImages"), expected);
    // Nothing else is created in the user's folders.
    EXPECT_EQ(FileList(site.Path()),
              (std::vector<std::string>{"content/", "content/index.html", "tnImages/",
                                        "tnImages/folder.gif", "tnImages/node1.gif"}));

    // A second run finds the folder there and has nothing to tell.
    site.MakeFile("tnImages/node1.gif", "the user's own");
    EXPECT_EQ(Provide(), "");
    EXPECT_EQ(ReadBytes(site / "tnImages/node1.gif"), "the user's own");
}

TEST_F(ImageFolderTest, AnyEntryOfThatNameIsLeftExactlyAsItWas)
{
    for (const UserImageSet& set : UserImageSets()) {
        SCOPED_TRACE(set.what);
        TempFolder caseSite;
        settings.SetContentFolder(caseSite / "content");
        caseSite.MakeFile("content/index.html");
        set.make(caseSite);
        const auto before = FileTree(caseSite.Path());
        const ImageSetReport report = ProvideImageSet(settings, shipped / "set");
        EXPECT_EQ(report.line, "");
        EXPECT_FALSE(report.failed);
        EXPECT_EQ(FileTree(caseSite.Path()), before);
    }
}

TEST_F(ImageFolderTest, WithoutAShippedSetNothingIsCreatedAndTheLineSaysWhy)
{
    shipped.MakeFolder("empty");
    for (const std::string& set : {shipped / "none", shipped / "empty", std::string()}) {
        SCOPED_TRACE(set);
        const std::string why = std::string(ImageSetTexts::NoShippedSet) + ", " + set;
        const ImageSetReport report = ProvideImageSet(settings, set);
        EXPECT_EQ(report.line, Told(ImageSetTexts::NotCreated, why));
        EXPECT_TRUE(report.failed);
        EXPECT_FALSE(Exists(site / "tnImages"));
    }
}

TEST_F(ImageFolderTest, ACopyThatFailsHalfWayLeavesNothingBehind)
{
    SKIP_WITHOUT(PosixStep::SymbolicLinks);
    // Listed after the two pictures copied first, one that cannot be read.
    fs::create_symlink("gone.gif", shipped / "set/sitemap.gif");
    const std::string missing = std::make_error_code(std::errc::no_such_file_or_directory).message();
    EXPECT_EQ(Provide(), Told(ImageSetTexts::NotCreated, missing));
    EXPECT_EQ(FileList(site.Path()), (std::vector<std::string>{"content/", "content/index.html"}));
}

TEST_F(ImageFolderTest, AFolderThatCannotBeMadeOrFilledIsAFailure)
{
    const std::error_code full = std::make_error_code(std::errc::no_space_on_device);
    const std::error_code broken = std::make_error_code(std::errc::io_error);
    const struct {
        FileCall call;
        std::error_code error;
    } cases[] = {{FileCall::MakeFolder, full}, {FileCall::Write, full},
                 {FileCall::Flush, broken}, {FileCall::Rename, broken}};
    for (const auto& failure : cases) {
        SCOPED_TRACE(FileCallName(failure.call));
        ScriptedFileCalls calls;
        calls.FailAt(failure.call, failure.error);
        const ImageSetReport report = ProvideImageSet(settings, shipped / "set");
        EXPECT_EQ(report.line, Told(ImageSetTexts::NotCreated, failure.error.message()));
        EXPECT_TRUE(report.failed);
        EXPECT_EQ(FileList(site.Path()),
                  (std::vector<std::string>{"content/", "content/index.html"}));
    }
    const ImageSetReport created = ProvideImageSet(settings, shipped / "set");
    EXPECT_FALSE(created.failed);
    EXPECT_EQ(created.line, Told(ImageSetTexts::Created));
}

TEST_F(ImageFolderTest, ARunKilledWhileMakingTheSetLeavesItWholeOrAbsentAndTheNextRunWhole)
{
    const std::vector<std::string> whole = {"content/",  "content/index.html", "tnImages/",
                                            "tnImages/folder.gif", "tnImages/node1.gif"};
    const struct {
        KillPoint kill;
        bool setInPlace; // once the kill has struck
    } kills[] = {{{FileCall::MakeFolder, 1}, false}, {{FileCall::Write, 2}, false},
                 {{FileCall::Flush, 2}, false},      {{FileCall::FlushFolder, 1}, false},
                 {{FileCall::Rename, 1}, false},     {{FileCall::FlushFolder, 2}, true}};
    for (const auto& kill : kills) {
        SCOPED_TRACE(Named(kill.kill));
        fs::remove_all(fs::u8path(site / "tnImages"));
        RunKilledAt(kill.kill, site.Path(), [&](const std::string& in) {
            tnSettings killed = settings;
            killed.SetContentFolder(InFolder(in, "content"));
            ProvideImageSet(killed, shipped / "set");
        });
        EXPECT_EQ(Exists(site / "tnImages"), kill.setInPlace);
        if (kill.setInPlace) {
            EXPECT_EQ(FileList(site.Path()), whole);
        }
        EXPECT_EQ(Provide(), kill.setInPlace ? "" : Told(ImageSetTexts::Created));
        EXPECT_EQ(FileList(site.Path()), whole);
    }
}

} // namespace
