/*
 * Tests the record that lets a publish run skip the pages an earlier run wrote. The first tests
 * save records in a scratch folder and load them back, some after damaging the file or with
 * another run's digest. The later ones make real runs through a fixture that hands the record of
 * each run to the next. They judge by the pages composed and the paths stored which pages were
 * skipped. A record loads only under the digest it was saved with; otherwise the result is an
 * empty record.
 */
#include "publish/page_record.h"

#include "publish/publish_run.h"
#include "support/recording_ui.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

const DigestValue RunOne = Digest().Add("the run").Value();

RecordedPage Page(const std::string& path, std::int64_t time)
{
    // The digest depends on the path alone and the stamp on the time alone, so a test can build
    // the same page again and compare it with a loaded one: Page("a.htm", 1000) has the stamp
    // {120, 1000, 1001} every time.
    return {PageKey(path), Digest().Add(path).Value(), {120, time, time + 1}};
}

TEST(PageRecordTest, ARecordIsLoadedAsItWasSaved)
{
    TempFolder folder;
    // The folders above the file are not made here, so Save has to make them itself.
    const std::string file = folder / "cache/tessarine/sites/0123";
    const PageRecord record({Page("b.htm", 2000), Page("a.htm", 1000)});
    ASSERT_TRUE(record.Save(file, RunOne));

    const PageRecord loaded = PageRecord::Load(file, RunOne);

    ASSERT_EQ(loaded.Size(), 2u);
    for (const auto& [path, time] : {std::pair("a.htm", 1000), std::pair("b.htm", 2000)}) {
        const RecordedPage* page = loaded.Find(PageKey(path));
        ASSERT_NE(page, nullptr) << path;
        EXPECT_EQ(page->inputs, Page(path, time).inputs);
        EXPECT_EQ(page->stamp, Page(path, time).stamp);
    }
    EXPECT_EQ(loaded.Find(PageKey("c.htm")), nullptr);
}

// A save goes over the last one whole, and leaves nothing else in the cache;
// one that cannot be written leaves the last record as it was.
TEST(PageRecordTest, ASaveReplacesTheLastRecordAndLeavesNothingBesideIt)
{
    TempFolder folder;
    const std::string file = folder / "sites/0123";
    ASSERT_TRUE(PageRecord({Page("a.htm", 1000)}).Save(file, RunOne));
    ASSERT_TRUE(PageRecord({Page("b.htm", 2000), Page("c.htm", 3000)}).Save(file, RunOne));

    // Two pages, not three: the second save drops a.htm instead of adding to it.
    EXPECT_EQ(PageRecord::Load(file, RunOne).Size(), 2u);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(fs::u8path(folder / "sites")))
        names.push_back(entry.path().filename().u8string());
    EXPECT_EQ(names, std::vector<std::string>{"0123"});

    // Where the record is written first, a folder stands in the way.
    fs::create_directory(fs::u8path(file + ".saving~"));
    EXPECT_FALSE(PageRecord({Page("a.htm", 1000)}).Save(file, RunOne));
    // The refused record held one page, so a size of two shows that the earlier file is still the
    // one read.
    EXPECT_EQ(PageRecord::Load(file, RunOne).Size(), 2u);
}

TEST(PageRecordTest, AnythingButAWholeRecordOfTheSameRunIsNoRecord)
{
    TempFolder folder;
    const std::string file = folder / "record";
    const auto resize = [&file](auto size) { fs::resize_file(fs::u8path(file), size(fs::file_size(fs::u8path(file)))); };
    // Flipping the lowest bit always gives a byte that differs from the old one. Reading moves the
    // position past the byte, so it is set back before the write. The stream closes on return,
    // which puts the change on disk before the record is loaded.
    const auto change = [&file](std::streamoff at) {
        std::fstream bytes(fs::u8path(file), std::ios::in | std::ios::out | std::ios::binary);
        bytes.seekg(at);
        const char old = static_cast<char>(bytes.get());
        bytes.seekp(at);
        bytes.put(static_cast<char>(old ^ 1));
    };
    // Each function damages the saved file and returns the digest to load it with. The first
    // leaves the file alone and returns a different digest.
    const std::vector<std::pair<const char*, std::function<DigestValue()>>> cases = {
        {"saved by other code, for other settings or another site",
         [] { return Digest().Add("another run").Value(); }},
        {"missing", [&] { fs::remove(fs::u8path(file)); return RunOne; }},
        {"empty", [&] { resize([](auto) { return 0; }); return RunOne; }},
        {"half-written", [&] { resize([](auto size) { return size / 2; }); return RunOne; }},
        {"cut by one byte", [&] { resize([](auto size) { return size - 1; }); return RunOne; }},
        {"longer by one byte", [&] { resize([](auto size) { return size + 1; }); return RunOne; }},
        {"of another layout", [&] { change(0); return RunOne; }},
        {"a byte of a page changed", [&] { change(60); return RunOne; }},
    };
    for (const auto& [what, damage] : cases) {
        SCOPED_TRACE(what);
        // Saved anew for each case, so every damage is done to a whole file and not to what the
        // case before left.
        const PageRecord record({Page("a.htm", 1000), Page("b.htm", 2000)});
        ASSERT_TRUE(record.Save(file, RunOne));
        const DigestValue run = damage();
        EXPECT_EQ(PageRecord::Load(file, run).Size(), 0u);
    }
}

// Stores to disk, noting every page it stores (reads back, and writes where
// it changed).
class NotingStore : public PageStore {
public:
    WriteOutcome Store(TextFileWriter& file, const std::string& path, const std::string& text,
                       WriteMode mode, std::optional<FileStamp>& stamp) override
    {
        // Noted before the store is tried, so a page whose store fails is listed too.
        stored.push_back(path);
        return PageStore::Store(file, path, text, mode, stamp);
    }

    std::vector<std::string> stored;
};

// Runs that write the pages a.htm and b.htm, each composed from its input.
class RecordedRunTest : public ::testing::Test {
protected:
    RecordedRunTest() { folder.MakeFolder("tLoom"); }

    std::string Output(const std::string& name) const { return folder / ("tLoom/" + name); }

    // A run with the record of the last one; notes which pages it composed.
    PublishReport Run()
    {
        composed.clear();
        store.stored.clear();
        PublishRun run(ui, &store, &last);
        for (const auto& [name, input] : inputs)
            run.WriteOutputPage(Output(name), "TOC", Digest().Add(input),
                                [this, name = name, input = input](std::string& out) {
                                    composed.push_back(name);
                                    out += input + "\n";
                                });
        const PublishReport report = run.Finish();
        // The run holds a pointer to last, so last is replaced only once the run has finished.
        last = run.Record();
        return report;
    }

    RecordingUi ui;
    TempFolder folder;
    std::vector<std::pair<std::string, std::string>> inputs = {{"a.htm", "first"},
                                                               {"b.htm", "second"}};
    std::vector<std::string> composed;
    NotingStore store;
    PageRecord last;
};

TEST_F(RecordedRunTest, APageTheRecordVouchesForIsNeitherComposedNorRead)
{
    // The record is still empty here, so this run composes both pages and fills it.
    Run();

    const PublishReport report = Run();

    EXPECT_EQ(report.pagesInPlace, 2u);
    EXPECT_EQ(report.pagesUnchanged, 2u);
    EXPECT_EQ(composed, std::vector<std::string>{});
    EXPECT_EQ(store.stored, std::vector<std::string>{});
    // Skipped pages must be carried over into the new record, or the run after this one would have
    // to compose them again.
    EXPECT_EQ(last.Size(), 2u);
}

TEST_F(RecordedRunTest, APageIsComposedWhenItsInputsOrItsFileChanged)
{
    Run();
    inputs[1].second = "changed";
    Run();
    EXPECT_EQ(composed, std::vector<std::string>{"b.htm"});
    EXPECT_EQ(ReadBytes(Output("b.htm")), "changed\r\n");

    // The input stays the same, but the file grows from 7 bytes ("first\r\n") to 11, so it no
    // longer matches its recorded stamp. The temporary stream closes at the end of the statement,
    // before the run looks at the file.
    std::ofstream(fs::u8path(Output("a.htm")), std::ios::binary | std::ios::app) << "mine";
    Run();
    EXPECT_EQ(composed, std::vector<std::string>{"a.htm"});
    EXPECT_EQ(ReadBytes(Output("a.htm")), "first\r\n");
}

} // namespace
