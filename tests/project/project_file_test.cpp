#include "model/archive.h"
#include "model/rules.h"
#include "model/settings.h"
#include "platform/shown_names.h"
#include "project/project.h"
#include "support/file_tree.h"
#include "support/filled_site.h"
#include "support/recording_ui.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace std::string_literals;
using Pairs = std::vector<std::pair<std::string, std::string>>;
using Items = std::vector<std::string>;

// --- bytes written by hand ---

// A string below 65,534 bytes: its length in one byte, or from 255 bytes on
// the byte 0xFF and the length in two, then the bytes.
std::string Str(const std::string& text)
{
    const std::size_t length = text.size();
    if (length < 255)
        return static_cast<char>(length) + text;
    return "\xFF"s + static_cast<char>(length & 0xFF) + static_cast<char>(length >> 8) + text;
}

const std::string zeroInt = "\0\0\0\0"s;
const std::string emptyCount = "\0\0"s;

// A file written by hand as its fields: one string, integer or count each.
using Fields = std::vector<std::string>;

std::string Joined(const Fields& fields)
{
    std::string bytes;
    for (const std::string& field : fields)
        bytes += field;
    return bytes;
}

// The settings of a new project, with the company name given.
Fields SettingsFields(const std::string& companyName = "Company Name")
{
    return {Str("C:\\Windows\\Desktop\\workspace"), Str("content"), Str("home.html"),
            Str(".htm"), Str("#4040FF"), Str("12"), Str("20"), Str("40"), Str("120"),
            Str("MARGINWIDTH=0 MARGINHEIGHT=0 SCROLLING=no NORESIZE"),
            Str("SCROLLING=auto NORESIZE"), Str("</B></FONT>"), Str("</FONT>"),
            Str("<FONT SIZE=2 COLOR=\"BLACK\">"), Str("<FONT SIZE=3 COLOR=\"BLACK\"><B>"),
            Str("ROWS=\"80,*\" FRAMEBORDER=\"NO\""),
            Str("COLS=\"20%,80%\" FRAMEBORDER=\"NO\" BORDER=2 FRAMEBORDER=1"),
            Str("#80FF80"), Str("#4444FF"), Str("SCROLLING=auto NORESIZE"),
            zeroInt, zeroInt, zeroInt,
            Str("_"), Str(""), Str(""), Str("\""), Str("'"),
            zeroInt, Str(companyName), Str("")};
}

std::string SettingsBlock(const std::string& companyName = "Company Name")
{
    return Joined(SettingsFields(companyName));
}

void Append(Fields& fields, const Fields& more)
{
    fields.insert(fields.end(), more.begin(), more.end());
}

// The title map given (empty by default), the five other maps empty and the
// default arrays, in file order.
Fields RulesFields(const Fields& titleMap = {emptyCount})
{
    Fields fields = {emptyCount};
    Append(fields, titleMap);
    Append(fields, {emptyCount, emptyCount, emptyCount, emptyCount,
                    emptyCount,                                  // array 0
                    "\x02\x00"s, Str(".htm"), Str(".html"),       // array 2
                    emptyCount,                                  // array 4
                    "\x01\x00"s, Str("images"),                  // array 1
                    emptyCount, emptyCount});                    // arrays 3 and 5
    return fields;
}

// Six empty maps and the default arrays.
std::string DefaultRulesBlock()
{
    return Joined(RulesFields());
}

const std::string version = Str("1.0.0");

// --- the whole state of a project ---

struct ProjectState {
    std::string settings;
    bool link = false;
    std::vector<Pairs> maps;
    std::vector<Items> arrays;
    bool operator==(const ProjectState& other) const
    {
        return settings == other.settings && link == other.link && maps == other.maps
               && arrays == other.arrays;
    }
};

ProjectState Capture(tnSite& site)
{
    tnSettings& settings = site.Settings;
    tnMapRules& rules = site.Rules;
    ProjectState state{settings.SettingsSnapshot(), settings.LinkToProductSite, {}, {}};
    for (int id = 0; id < 6; ++id) {
        state.maps.push_back(rules.xGetMap(id)->Ordered());
        state.arrays.push_back(*rules.xGetArray(id));
    }
    return state;
}

ProjectState Defaults(tnSite& site)
{
    tnSettings& settings = site.Settings;
    tnMapRules& rules = site.Rules;
    settings.ResetSettings();
    rules.ResetRules();
    return Capture(site);
}

// Whether the project's next initial update starts from the defaults, as it
// does while no new project or load has set them: a setting changed just
// before it is reset.
bool InitialUpdateResets(tnProject& project)
{
    project.Settings.CompanyName = "changed before the update";
    project.InitialUpdate();
    return project.Settings.CompanyName == DefaultCompanyName;
}

// --- a view that records what the project asks of it ---

// Its one control holds a company name: shown from the settings when they
// are replaced, handed back when it commits.
class RecordingView : public tnView {
public:
    RecordingView(tnProject& project, const tnArchive* archive) : project(project), archive(archive) {}

    void CommitEdits() override
    {
        Record("CommitEdits");
        project.Settings.CompanyName = companyControl;
    }
    void OnSettingsReplaced() override
    {
        Record("OnSettingsReplaced");
        companyControl = project.Settings.CompanyName;
    }
    void OnRebuilding() override { Record("OnRebuilding"); }
    void OnRefreshed(unsigned flags, bool focusTree) override
    {
        Record("OnRefreshed(" + std::to_string(flags) + "," + std::to_string(focusTree) + ")");
    }

    std::string companyControl = "From the form";
    // Each call with the bytes written or read so far and the root's Present flag.
    std::vector<std::string> calls;

private:
    void Record(const std::string& call)
    {
        const std::size_t done = archive->IsStoring() ? archive->Bytes().size()
                                                      : archive->Bytes().size() - archive->Remaining();
        calls.push_back(call + " at " + std::to_string(done) + " present "
                        + std::to_string(project.Root.Present));
    }
    tnProject& project;
    const tnArchive* archive;
};

class ProjectFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        settings.ResetSettings();
        rules.ResetRules();
    }

    std::string FileWith(const std::string& bytes, const std::string& name = "project.tne")
    {
        temp.MakeFile(name, bytes);
        return temp / name;
    }

    // A change of the user's that the modified rule has seen.
    static void MakeUnsavedChange(tnProject& changed)
    {
        changed.Settings.CompanyName = "Unsaved change";
        changed.ApplyModifiedRule();
        ASSERT_TRUE(changed.IsModified());
    }

    RecordingUi ui;
    TempFolder temp;
    tnProject project{ui};
    tnSettings& settings = project.Settings;
    tnMapRules& rules = project.Rules;
};

} // namespace

// --- the bytes of a file ---

TEST_F(ProjectFileTest, NewProjectSavedAtOnceIs437Bytes)
{
    project.OnNewDocument();
    ASSERT_EQ(SaveResult::Saved, SaveProject(project, temp / "new.tne"));

    const std::string bytes = ReadBytes(temp / "new.tne");
    EXPECT_EQ(SettingsBlock().size(), 389u);
    EXPECT_EQ(bytes.size(), 437u);
    EXPECT_EQ(bytes.substr(0, 7), "\x05" "1.0.0" "\x1C"s);
    EXPECT_EQ(bytes.substr(7, 28), "C:\\Windows\\Desktop\\workspace");
    EXPECT_EQ(bytes, version + SettingsBlock() + DefaultRulesBlock());
    EXPECT_FALSE(project.IsModified());
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ProjectFileTest, MapsAreWrittenInBucketOrder)
{
    project.OnNewDocument();
    // Buckets: "content" 8, "b" 13, "a" and "r" 12 ("r" inserted last).
    rules.SetRule(TitleMap, "b", "B");
    rules.SetRule(TitleMap, "a", "A");
    rules.SetRule(TitleMap, "content", "C");
    rules.SetRule(TitleMap, "r", "R");
    ASSERT_EQ(SaveResult::Saved, SaveProject(project, temp / "order.tne"));

    const std::string titleMap = "\x04\x00"s + Str("content") + Str("C") + Str("r") + Str("R")
                                 + Str("a") + Str("A") + Str("b") + Str("B");
    const std::string expected = version + SettingsBlock() + emptyCount + titleMap
                                 + DefaultRulesBlock().substr(4);
    EXPECT_EQ(ReadBytes(temp / "order.tne"), expected);
}

// --- reading ---

TEST_F(ProjectFileTest, SaveAndReopenReproduceEverything)
{
    FillEverything(project);
    settings.LinkToProductSite = false;
    const std::string path = temp / "full.tne";
    ASSERT_EQ(SaveResult::Saved, SaveProject(project, path));
    EXPECT_TRUE(settings.LinkToProductSite);
    ProjectState saved = Capture(project);

    project.OnNewDocument();
    settings.ToggleLinkToProductSite();
    MakeUnsavedChange(project);
    ASSERT_EQ(OpenProject(project, path), OpenResult::Opened);

    ProjectState opened = Capture(project);
    EXPECT_EQ(opened.settings, saved.settings);
    EXPECT_TRUE(opened.link);
    for (int id = 0; id < 6; ++id) {
        // Keys read back enter their buckets anew, so compare them as sets.
        Pairs savedMap = saved.maps[id], openedMap = opened.maps[id];
        std::sort(savedMap.begin(), savedMap.end());
        std::sort(openedMap.begin(), openedMap.end());
        EXPECT_EQ(openedMap, savedMap) << "map " << id;
        EXPECT_EQ(opened.arrays[id], saved.arrays[id]) << "array " << id;
    }
    EXPECT_FALSE(project.IsModified());
    EXPECT_EQ(settings.SavedSnapshot(), settings.SettingsSnapshot());
    EXPECT_EQ(rules.SavedSnapshot(), rules.RulesSnapshot());
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(InitialUpdateResets(project));
}

TEST_F(ProjectFileTest, KeysReadBackGoToTheHeadOfTheirBucket)
{
    // The file lists "r" before "a" (both bucket 12); reading adds "r" first,
    // so "a" ends up at the head.
    const std::string titleMap = "\x02\x00"s + Str("r") + Str("R") + Str("a") + Str("A");
    const std::string path = FileWith(version + SettingsBlock() + emptyCount + titleMap
                                      + DefaultRulesBlock().substr(4));
    ASSERT_EQ(OpenProject(project, path), OpenResult::Opened);
    EXPECT_EQ(rules.xGetMap(TitleMap)->Ordered(), (Pairs{{"a", "A"}, {"r", "R"}}));
}

TEST_F(ProjectFileTest, DuplicatedMapKeyLoadsOnceWithTheLaterValue)
{
    const std::string titleMap = "\x02\x00"s + Str("site\\a.htm") + Str("first")
                                 + Str("site\\a.htm") + Str("second");
    const std::string ignoredExtensions = "\x02\x00"s + Str(".txt") + Str(".txt");
    const std::string path = FileWith(version + SettingsBlock() + emptyCount + titleMap
                                      + emptyCount + emptyCount + emptyCount + emptyCount
                                      + ignoredExtensions + DefaultRulesBlock().substr(14));

    ASSERT_EQ(OpenProject(project, path), OpenResult::Opened);
    EXPECT_EQ(rules.xGetMap(TitleMap)->Ordered(), (Pairs{{"site\\a.htm", "second"}}));
    EXPECT_EQ(*rules.xGetArray(IgnoredExtensions), (Items{".txt", ".txt"}));
    EXPECT_EQ(*rules.xGetArray(IgnoredFolders), (Items{"images"}));
}

TEST_F(ProjectFileTest, AnotherVersionOpensWithTheDefaults)
{
    const ProjectState defaults = Defaults(project);
    const std::string rest = SettingsBlock("Not read") + DefaultRulesBlock();
    for (const std::string& other : {"1.0.1"s, "1.0.0 "s, "1.0"s, ""s, "1.0.0\0"s, "1,0.0"s,
                                     "1.0.O"s}) {
        SCOPED_TRACE(other);
        tnProject opened{ui};
        FillEverything(opened);
        ASSERT_EQ(OpenProject(opened, FileWith(Str(other) + rest)), OpenResult::Opened);
        EXPECT_EQ(Capture(opened), defaults);
        EXPECT_FALSE(InitialUpdateResets(opened));
    }
    // Whatever follows a wrong version is never read, not even garbage.
    FillEverything(project);
    EXPECT_EQ(OpenProject(project, FileWith(Str("2.0.0") + "\xFF\xFF\xFF\xFF"s)), OpenResult::Opened);
    EXPECT_EQ(Capture(project), defaults);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ProjectFileTest, EmptyFileLoadsNothing)
{
    FillEverything(project);
    MakeUnsavedChange(project);
    const ProjectState before = Capture(project);
    ASSERT_EQ(OpenProject(project, FileWith("")), OpenResult::Opened);
    EXPECT_EQ(Capture(project), before);
    EXPECT_FALSE(project.IsModified());
    EXPECT_TRUE(InitialUpdateResets(project));
}

// --- bad files ---

// Where a file can end early: between two fields, and inside each field,
// one byte in (in a length or a count, or after it) and one byte short. The
// fuzzer cuts files anywhere.
std::set<std::size_t> CutsOf(const Fields& fields)
{
    std::set<std::size_t> cuts;
    std::size_t start = 0;
    for (const std::string& field : fields) {
        cuts.insert(start);
        if (field.size() > 1)
            cuts.insert({start + 1, start + field.size() - 1});
        start += field.size();
    }
    // An empty file is no cut file: it opens as a new project.
    cuts.erase(0);
    return cuts;
}

TEST_F(ProjectFileTest, AFileThatEndsEarlyFailsAsBadFormat)
{
    // Every kind of field: a long string with its 3-byte prefix, integers,
    // counts, a map with entries and the arrays.
    Fields fields = {version};
    Append(fields, SettingsFields(std::string(300, 'C')));
    Append(fields, RulesFields({"\x02\x00"s, Str("r"), Str("R"), Str("a"), Str("A")}));
    const std::string bytes = Joined(fields);
    const ProjectState defaults = Defaults(project);

    for (std::size_t length : CutsOf(fields)) {
        SCOPED_TRACE(length);
        tnProject cut{ui};
        FillEverything(cut);
        MakeUnsavedChange(cut);
        cut.Root.Present = 1;
        ASSERT_EQ(OpenProject(cut, FileWith(bytes.substr(0, length), "cut.tne")),
                  OpenResult::BadFormat);
        // The load fell back to a new project.
        EXPECT_EQ(Capture(cut), defaults);
        EXPECT_FALSE(cut.IsModified());
        EXPECT_EQ(cut.Root.Present, 0);
        EXPECT_FALSE(InitialUpdateResets(cut));
    }
    ASSERT_EQ(OpenProject(project, FileWith(bytes)), OpenResult::Opened);
    EXPECT_EQ(settings.CompanyName, std::string(300, 'C'));
    EXPECT_EQ(rules.xGetMap(TitleMap)->Ordered(), (Pairs{{"a", "A"}, {"r", "R"}}));
    EXPECT_TRUE(ui.messages.empty());
}

// The fuzzers' seeds and every input that once made one fail: real files of
// every form, long strings and counts, wide strings, other versions and cut
// files.
TEST_F(ProjectFileTest, FuzzSeedsAndRegressionsOpenOrFailAsBadFormat)
{
    const ProjectState defaults = Defaults(project);
    std::map<OpenResult, int> results;
    for (const char* folder : {"corpus", "regressions"}) {
        const std::string root = std::string(TESSARINE_SOURCE_DIR) + "/tests/fuzz/" + folder;
        for (const auto& [relative, bytes] : FileTree(root)) {
            if (relative.back() == '/')
                continue;
            SCOPED_TRACE(relative);
            const OpenResult result = OpenProject(project, root + "/" + relative);
            ++results[result];
            EXPECT_TRUE(result == OpenResult::Opened || result == OpenResult::BadFormat);
            if (result == OpenResult::BadFormat) {
                EXPECT_EQ(Capture(project), defaults);
            }
        }
    }
    EXPECT_GT(results[OpenResult::Opened], 0);
    EXPECT_GT(results[OpenResult::BadFormat], 0);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ProjectFileTest, FilesThatCannotBeReadLeaveTheProjectAsItWas)
{
    FillEverything(project);
    MakeUnsavedChange(project);
    const ProjectState before = Capture(project);
    temp.MakeFolder("folder.tne");

    EXPECT_EQ(OpenProject(project, temp / "missing.tne"), OpenResult::NotFound);
    EXPECT_EQ(OpenProject(project, temp / "missing/in/folder.tne"), OpenResult::NotFound);
    EXPECT_EQ(OpenProject(project, temp / "folder.tne"), OpenResult::Failed);
    EXPECT_EQ(Capture(project), before);
    EXPECT_TRUE(project.IsModified());
    EXPECT_TRUE(InitialUpdateResets(project));
}

TEST(OpenFailureMessage, NamesTheReason)
{
    const std::string path = "/home/me/site.tne";
    EXPECT_EQ(WithNamesAsTheyAre(OpenFailureMessage(OpenResult::NotFound, path)),
              "/home/me/site.tne\nCannot find this file.\n"
              "Please verify that the correct path and file name are given.");
    EXPECT_EQ(WithNamesAsTheyAre(OpenFailureMessage(OpenResult::AccessDenied, path)),
              "Unable to read from /home/me/site.tne, it is opened by someone else.");
    EXPECT_EQ(OpenFailureMessage(OpenResult::BadFormat, path), "Unexpected file format.");
    EXPECT_EQ(OpenFailureMessage(OpenResult::Failed, path), "Failed to open document.");
}

// --- saving ---

TEST_F(ProjectFileTest, FailedSaveKeepsTheProjectModified)
{
    project.OnNewDocument();
    const std::string path = temp / "site.tne";
    ASSERT_EQ(SaveResult::Saved, SaveProject(project, path));
    const std::string oldBytes = ReadBytes(path);
    const std::string savedSettings = settings.SavedSnapshot();

    // Changed, but no comparison has noticed it yet when the save fails.
    settings.CompanyName = "Unsaved";
    temp.MakeFile("plain-file", "x");
    EXPECT_NE(SaveResult::Saved, SaveProject(project, temp / "plain-file/site.tne"));

    EXPECT_TRUE(project.IsModified());
    EXPECT_EQ(settings.SavedSnapshot(), savedSettings);
    EXPECT_FALSE(Exists(temp / "plain-file/site.tne"));
    EXPECT_EQ(ReadBytes(path), oldBytes);

    ASSERT_EQ(SaveResult::Saved, SaveProject(project, path));
    EXPECT_FALSE(project.IsModified());
    EXPECT_EQ(ReadBytes(path), version + SettingsBlock("Unsaved") + DefaultRulesBlock());
}

TEST_F(ProjectFileTest, NewDocumentResetsEverything)
{
    const ProjectState defaults = Defaults(project);
    FillEverything(project);
    settings.LinkToProductSite = false;
    MakeUnsavedChange(project);
    project.Root.Present = 1;

    project.OnNewDocument();
    EXPECT_EQ(Capture(project), defaults);
    EXPECT_TRUE(settings.LinkToProductSite);
    EXPECT_FALSE(project.IsModified());
    EXPECT_EQ(project.Root.Present, 0);
    EXPECT_FALSE(InitialUpdateResets(project));
}

// --- the form around a save and a load ---

TEST_F(ProjectFileTest, SaveTakesTheViewsEditsFirstAndRefreshesAfter)
{
    tnArchive archive;
    RecordingView view(project, &archive);
    project.AddView(view);
    project.Root.Present = 1;

    project.Serialize(archive);

    EXPECT_EQ(view.calls, (Items{"CommitEdits at 6 present 1", "CommitEdits at 438 present 0",
                                 "OnRebuilding at 438 present 0",
                                 "OnRefreshed(3,1) at 438 present 0"}));
    EXPECT_EQ(archive.Bytes(), version + SettingsBlock("From the form") + DefaultRulesBlock());
}

TEST_F(ProjectFileTest, LoadShowsTheSettingsReadBeforeTheViewsCommitAgain)
{
    const std::string bytes = version + SettingsBlock("Read") + DefaultRulesBlock();
    tnArchive archive(bytes);
    RecordingView view(project, &archive);
    project.AddView(view);
    project.Root.Present = 1;

    project.Serialize(archive);

    EXPECT_EQ(view.calls, (Items{"OnSettingsReplaced at 429 present 0",
                                 "CommitEdits at 429 present 0", "OnRebuilding at 429 present 0",
                                 "OnRefreshed(3,1) at 429 present 0"}));
    EXPECT_EQ(settings.CompanyName, "Read");
    EXPECT_FALSE(InitialUpdateResets(project));
}

TEST_F(ProjectFileTest, BadFileDoesNotRefreshTheForm)
{
    const std::string path = FileWith(version + SettingsBlock().substr(0, 100));
    tnArchive unused;
    RecordingView view(project, &unused);
    project.AddView(view);

    EXPECT_EQ(OpenProject(project, path), OpenResult::BadFormat);
    EXPECT_TRUE(view.calls.empty());
}
