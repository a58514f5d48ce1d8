#include "publish/publish_run.h"

#include "model/node.h"
#include "platform/ascii.h"
#include "platform/files.h"
#include "platform/ui.h"
#include "publish/messages.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

bool HasPageExtension(const std::string& name)
{
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos)
        return false;
    const std::string extension = AsciiLowerCase(name.substr(dot));
    return extension == ".htm" || extension == ".html";
}

// RemoveGeneratedPages, telling the user which folder it is at only with a
// progress: it also clears an earlier run's folder out of a page's way while
// the user is told which node is being published.
void SweepFolder(const std::string& folder, const PageToKeep& keep, PassProgress* progress)
{
    if (progress)
        progress->Step(folder);
    std::string path = folder + PathSeparator;
    const std::size_t named = path.size();
    for (const FolderEntry& entry : ListFolder(folder)) {
        // A linked folder is not ours to empty.
        const bool subfolder = entry.isDirectory && !entry.isLink;
        if (!subfolder && (entry.isDirectory || !HasPageExtension(entry.name)))
            continue;
        path.replace(named, std::string::npos, entry.name);
        if (subfolder)
            SweepFolder(path, keep, progress);
        else if (!(keep && keep(path)))
            RemoveEntry(path);
    }
    // Fails, as it should, while anything is left in the folder; the output
    // folder itself may be a link, which stays.
    if (KindAt(folder) == PathKind::Folder)
        RemoveEntry(folder);
}

std::string FolderOf(const std::string& path)
{
    const std::size_t separator = path.rfind(PathSeparator);
    return separator == std::string::npos ? std::string() : path.substr(0, separator);
}

// The node at depth of marks, if any.
bool MarkedAt(const std::vector<const tnNode*>& marks, const tnNode& node)
{
    const auto depth = static_cast<std::size_t>(node.Depth);
    return depth < marks.size() && marks[depth] == &node;
}

// 10603 as "10,603".
std::string WithThousands(std::size_t number)
{
    std::string digits = std::to_string(number);
    for (std::size_t at = digits.size(); at > 3; at -= 3)
        digits.insert(at - 3, 1, ',');
    return digits;
}

} // namespace

std::string PublishedPagesText(const PublishReport& report)
{
    const char* text = report.pagesInPlace == 1 ? PublishMessages::PublishedOnePage
                                                : PublishMessages::PublishedPages;
    const std::size_t changed = report.pagesInPlace - report.pagesUnchanged;
    return WithValue(WithValue(text, "%2", WithThousands(changed)), "%1",
                     WithThousands(report.pagesInPlace));
}

PublishRun::PublishRun(UserInterface& ui, PageStore* store, const PageRecord* last)
    : ui(ui), progress(ui, Pass::Publishing), pages(store), last(last)
{
}

PublishRun::~PublishRun()
{
    if (finished)
        return;
    try {
        Finish();
    } catch (...) {
        // The run is ending on an error already; the pages are as they are.
    }
}

// The nodes met before at node's depth and below are left behind.
void PublishRun::Enter(const tnNode& node)
{
    progress.Step(node.Parent ? LevelOf(*node.Parent).outputPath + PathSeparator + node.Name +
                                    node.Extension
                              : node.GetOutputPath());
    walk.resize(static_cast<std::size_t>(node.Depth));
    walk.push_back(&node);
}

bool PublishRun::OnPublishPath(const tnNode& node) const
{
    return MarkedAt(walk, node);
}

void PublishRun::OpenTocAt(const tnNode& folder)
{
    tocPath.assign(static_cast<std::size_t>(folder.Depth) + 1, nullptr);
    for (const tnNode* level = &folder; level->Parent; level = level->Parent)
        tocPath[static_cast<std::size_t>(level->Depth)] = level;
}

bool PublishRun::OnTocPath(const tnNode& node) const
{
    return MarkedAt(tocPath, node);
}

FolderLevel& PublishRun::LevelOf(const tnNode& folder)
{
    const auto depth = static_cast<std::size_t>(folder.Depth);
    if (levels.size() <= depth)
        levels.resize(depth + 1);
    FolderLevel& level = levels[depth];
    if (level.folder != &folder)
        level = {&folder, folder.GetOutputPath(), folder.GetRelativePath("/"), std::nullopt, {}};
    return level;
}

void PublishRun::MakeOutputFolder(const std::string& path)
{
    // A page of this run at the path, or a folder above that could not be
    // made: the run cannot make it either.
    if (written.count(path) || InUnmadeFolder(path)) {
        unmade.insert(path);
        return;
    }
    const PathKind kind = KindAt(path);
    // A page of an earlier run is deleted by the sweep before anything is
    // written: so it is here, where the folder goes.
    if (kind != PathKind::Nothing && kind != PathKind::Folder && HasPageExtension(path))
        RemoveEntry(path);
    std::error_code error;
    const bool madeNow = CreateFolder(path, error);
    // The output folder itself may be a link to a folder.
    if (!fs::is_directory(fs::status(fs::u8path(path), error))) {
        unmade.insert(path);
        return;
    }
    folders.insert(path);
    staleFolders.erase(path);
    if (!madeNow)
        NoteStaleFolders(path);
}

// Most runs make every folder: the path is cut only when one failed.
bool PublishRun::InUnmadeFolder(const std::string& path) const
{
    return !unmade.empty() && unmade.count(FolderOf(path));
}

// The folders an earlier run left in folder: each is in the way of a page
// written at its path, unless the run makes it its own first.
void PublishRun::NoteStaleFolders(const std::string& folder)
{
    // A folder's link count is 2 plus its folders where the file system
    // keeps it so, 1 where it does not (as find's leaf test has it): most
    // mirrors hold no folder, and need not be listed.
    std::error_code error;
    if (fs::hard_link_count(fs::u8path(folder), error) == 2)
        return;
    for (const FolderEntry& entry : ListFolder(folder))
        if (entry.isDirectory && !entry.isLink)
            staleFolders.insert(folder + PathSeparator + entry.name);
}

void PublishRun::WriteOutputPage(const std::string& path, const std::string& what, Digest inputs,
                                 const PageWriter::Compose& compose)
{
    // A folder this run made holds its pages: it is no place for a page. And
    // a page below a folder the run could not make cannot be stored.
    if (folders.count(path) || InUnmadeFolder(path)) {
        written[path] = {pages.Fail(path, what), {}, {}, {}};
        return;
    }
    // What the sweep would delete there goes now, in the order of the walk,
    // before anything is stored at the path on either thread.
    if (staleFolders.erase(path))
        SweepFolder(path, nullptr, nullptr);
    const auto [page, first] = written.try_emplace(path);
    // Pages are stored by two threads, in no fixed order: a page written
    // again in a run waits for the first text, so that the later one stays.
    // The file then holds this run's first text, which no record knows.
    if (!first) {
        pages.Flush();
        page->second.number = pages.Write(path, what, compose);
        Identify(page->second, path, inputs);
        return;
    }
    WritePage(page->second, path, what, inputs, compose, WriteMode::Truncate);
}

void PublishRun::WriteHomeFrameset(const std::string& path, Digest inputs,
                                   const PageWriter::Compose& compose)
{
    WritePage(homePage, path, "frame", inputs, compose, WriteMode::Replace);
    homeFrameset = path;
}

void PublishRun::WritePage(WrittenPage& page, const std::string& path, const std::string& what,
                           Digest& inputs, const PageWriter::Compose& compose, WriteMode mode)
{
    Identify(page, path, inputs);
    const RecordedPage* recorded = last ? last->Find(page.key) : nullptr;
    if (recorded && recorded->inputs == page.inputs && ReadFileStamp(path, page.stamp) &&
        page.stamp == recorded->stamp) {
        page.number = WrittenPage::Vouched;
        return;
    }
    page.number = pages.Write(path, what, compose, mode);
}

void PublishRun::Identify(WrittenPage& page, const std::string& path, Digest& inputs)
{
    const DigestValue place = PathDigest(path);
    page.key = place.high;
    page.inputs = inputs.Add(place).Value();
}

PublishReport PublishRun::Finish()
{
    finished = true;
    PublishReport report;
    report.failures = pages.Finish();
    for (const PageFailure& failure : report.failures) {
        ReportPageFailure(failure, ui);
        lost.push_back(failure.number);
    }
    report.pagesComposed = pages.ComposedPages();
    // A path is kept when its last write was stored, whatever came before.
    for (const auto& [path, page] : written) {
        report.pagesInPlace += !IsLost(page.number);
        report.pagesVouched += page.number == WrittenPage::Vouched;
    }
    if (!homeFrameset.empty() && !IsLost(homePage.number)) {
        report.homeFrameset = homeFrameset;
        ++report.pagesInPlace;
        report.pagesVouched += homePage.number == WrittenPage::Vouched;
    }
    report.pagesUnchanged = pages.UnchangedPages() + report.pagesVouched;
    if (!report.failures.empty())
        report.outcome = PublishOutcome::PagesFailed;
    return report;
}

bool PublishRun::Keeps(const std::string& path) const
{
    const auto page = written.find(path);
    return page != written.end() && !IsLost(page->second.number);
}

bool PublishRun::IsLost(std::size_t number) const
{
    return std::binary_search(lost.begin(), lost.end(), number);
}

PageRecord PublishRun::Record() const
{
    std::vector<RecordedPage> record;
    record.reserve(written.size() + 1);
    for (const auto& entry : written)
        AddToRecord(record, entry.second);
    if (!homeFrameset.empty())
        AddToRecord(record, homePage);
    return PageRecord(std::move(record));
}

// A page stored without its stamp is left out: the next run composes it.
void PublishRun::AddToRecord(std::vector<RecordedPage>& record, const WrittenPage& page) const
{
    if (page.number == WrittenPage::Vouched) {
        record.push_back({page.key, page.inputs, page.stamp});
    } else if (!IsLost(page.number)) {
        if (const std::optional<FileStamp> stamp = pages.StampOf(page.number))
            record.push_back({page.key, page.inputs, *stamp});
    }
}

void RemoveGeneratedPages(const std::string& folder, const PageToKeep& keep, UserInterface& ui)
{
    PassProgress progress(ui, Pass::Removing);
    SweepFolder(folder, keep, &progress);
}
