// Indexing turns the content folder into nodes; profiling caches titles and
// puts every folder's children in their final order.
#include "indexer/indexer.h"

#include "indexer/home.h"
#include "indexer/path_trail.h"
#include "model/node.h"
#include "model/site.h"
#include "platform/ascii.h"
#include "platform/files.h"
#include "platform/ui.h"

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <system_error>
#include <unordered_set>
#include <utility>

namespace fs = std::filesystem;

namespace {

// --- indexing ---

// Where an indexing has been, by canonical path: the folders from the root
// down to the one being indexed (a folder that resolves to one of them would
// lead back into itself), and every folder entered so far anywhere; and the
// user's count of the folders indexed.
struct FolderTrail {
    explicit FolderTrail(UserInterface& ui) : progress(ui, Pass::Indexing) {}

    std::vector<std::string> path;
    std::unordered_set<std::string> entered;
    PassProgress progress;

    void Enter(const std::string& canonical)
    {
        path.push_back(canonical);
        entered.insert(canonical);
    }
};

// Folding the letter case copies both names: only a name of the right length
// is folded, and most are not.
bool IsOneOf(const std::string& name, const std::string& htmName, const std::string& htmlName)
{
    return (name.size() == htmName.size() && EqualsIgnoringAsciiCase(name, htmName))
           || (name.size() == htmlName.size() && EqualsIgnoringAsciiCase(name, htmlName));
}

// The resolved path, or the path itself when it cannot be resolved.
std::string Canonical(const std::string& path)
{
    const std::string resolved = ResolvedPath(path);
    return resolved.empty() ? path : resolved;
}

tnNode& AddChild(tnNode& folder, std::string name, std::string extension, int isFolder)
{
    auto child = std::make_unique<tnNode>();
    child->SetName(std::move(name));
    child->SetExtension(std::move(extension));
    child->IsFolder = isFolder;
    child->Present = 1;
    return folder.AddChild(std::move(child));
}

// Splits at the last dot: "a.b.htm" is "a.b" and ".htm"; without a dot the
// extension is empty.
void AddFileChild(tnNode& folder, const std::string& fileName)
{
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string::npos)
        AddChild(folder, fileName, "", 0);
    else
        AddChild(folder, fileName.substr(0, dot), fileName.substr(dot), 0);
}

// When several entries match, the last in listing order wins.
void FindDefinitions(tnNode& folder, const std::vector<FolderEntry>& entries)
{
    static const std::string banner = "tnBanner.htm";
    static const std::string bannerHtml = "tnBanner.html";
    static const std::string display = "tnFolder.htm";
    static const std::string displayHtml = "tnFolder.html";
    folder.DisplayPageName = "";
    folder.BannerName = "";
    for (const FolderEntry& entry : entries) {
        if (IsOneOf(entry.name, banner, bannerHtml))
            folder.BannerName = entry.name;
        if (IsOneOf(entry.name, display, displayHtml))
            folder.DisplayPageName = entry.name;
    }
}

void IndexFolder(tnNode& folder, FolderTrail& trail);

// A subfolder that leads back to a folder on the trail, or a link to a
// folder entered already anywhere in the tree, stays in the tree without
// children and counts as not present, so that nothing is ever published or
// written through it. Links among N folders would otherwise publish every
// order of them, (N-1)! copies.
void IndexSubfolder(tnNode& subfolder, const FolderEntry& entry, FolderTrail& trail)
{
    // The trail holds the content folder and every folder below it down to
    // the subfolder's parent: as many as the subfolder lies levels deep.
    if (trail.path.size() > MaxFolderDepth) {
        subfolder.ListError = TooDeepError();
        return;
    }
    const std::string canonical = entry.isLink
        ? Canonical(subfolder.GetDiskPath())
        : (fs::u8path(trail.path.back()) / fs::u8path(entry.name)).u8string();
    const bool loop = std::find(trail.path.begin(), trail.path.end(), canonical) != trail.path.end();
    if (loop || (entry.isLink && trail.entered.count(canonical))) {
        subfolder.Present = 0;
        return;
    }
    trail.Enter(canonical);
    IndexFolder(subfolder, trail);
    trail.path.pop_back();
}

// Subfolders first, each complete before the files of this folder are
// looked at; then the display page and banner; then the files.
void IndexFolder(tnNode& folder, FolderTrail& trail)
{
    trail.progress.Step(folder.GetOutputPath());
    folder.ListError.clear();
    const std::vector<FolderEntry> entries = ListFolder(folder.GetDiskPath(), &folder.ListError);
    folder.Children.reserve(entries.size());
    std::vector<std::pair<tnNode*, const FolderEntry*>> subfolders;
    for (const FolderEntry& entry : entries) {
        if (entry.isDirectory)
            subfolders.emplace_back(&AddChild(folder, entry.name, "", 1), &entry);
    }
    for (const auto& [subfolder, entry] : subfolders)
        IndexSubfolder(*subfolder, *entry, trail);
    FindDefinitions(folder, entries);
    for (const FolderEntry& entry : entries) {
        if (!entry.isDirectory)
            AddFileChild(folder, entry.name);
    }
}

// Any entry of that name counts, a file or a dangling link too.
bool EntryExists(const std::string& path)
{
    return KindAt(path) != PathKind::Nothing;
}

// --- profiling ---

// Names met for the first time enter the rule arrays in the order in which
// the walks of a refresh first meet their nodes: the home-page walks, then
// profiling, which meets a folder's children in their order on disk before
// it sorts them. Project files store the arrays in that order.
MeetNode NoteNamesIn(tnMapRules& rules)
{
    return [&rules](const tnNode& node) { NoteNames(node, rules); };
}

// Siblings are ordered by an exchange sort: for each position i, every later
// child whose sort key is smaller than the key now at i changes places with
// it. Reading every key once gives the same keys, since nothing changes the
// rules while siblings are sorted. With distinct keys the exchange sort ends
// in the one ascending order, which std::sort finds as well; std::string
// compares unsigned bytes, a proper prefix first, as the sort does. Among
// equal keys the order depends on the exchanges made, so they are replayed
// on the keys' ranks.
std::vector<std::size_t> ExchangeSortOrder(const std::vector<std::size_t>& rank)
{
    std::vector<std::pair<std::size_t, std::size_t>> slots; // rank, original position
    for (std::size_t position = 0; position < rank.size(); ++position)
        slots.emplace_back(rank[position], position);
    for (std::size_t i = 0; i + 1 < slots.size(); ++i) {
        for (std::size_t j = i + 1; j < slots.size(); ++j) {
            if (slots[i].first > slots[j].first)
                std::swap(slots[i], slots[j]);
        }
    }
    std::vector<std::size_t> order;
    for (const auto& slot : slots)
        order.push_back(slot.second);
    return order;
}

// The original positions of the children in their sorted order.
std::vector<std::size_t> SortedOrder(const std::vector<std::string>& keys)
{
    std::vector<std::size_t> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    // Keys in order already, as a second profiling finds them, make no
    // exchange.
    if (std::is_sorted(keys.begin(), keys.end()))
        return order;
    std::sort(order.begin(), order.end(),
              [&keys](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    std::vector<std::size_t> rank(keys.size());
    bool equalKeys = false;
    for (std::size_t n = 1; n < order.size(); ++n) {
        const bool same = keys[order[n]] == keys[order[n - 1]];
        equalKeys = equalKeys || same;
        rank[order[n]] = rank[order[n - 1]] + (same ? 0 : 1);
    }
    return equalKeys ? ExchangeSortOrder(rank) : order;
}

// The children's kinds in their new order. No kind changes while a tree is
// profiled, and each is wanted again for the flags and the child's own title.
std::vector<int> SortChildren(tnNode& node, const MeetNode& meet)
{
    std::vector<std::string> keys;
    std::vector<int> kinds;
    keys.reserve(node.Children.size());
    kinds.reserve(node.Children.size());
    for (const auto& child : node.Children) {
        if (meet)
            meet(*child);
        kinds.push_back(child->GetKind());
        keys.push_back(child->GetName(OrderMap, kinds.back()));
    }
    std::vector<std::unique_ptr<tnNode>> sorted;
    std::vector<int> sortedKinds;
    sorted.reserve(keys.size());
    sortedKinds.reserve(keys.size());
    for (std::size_t position : SortedOrder(keys)) {
        sorted.push_back(std::move(node.Children[position]));
        sortedKinds.push_back(kinds[position]);
    }
    node.Children = std::move(sorted);
    return sortedKinds;
}

void MarkLastExposedChild(tnNode& node, const std::vector<int>& kinds)
{
    tnNode* last = nullptr;
    for (std::size_t n = 0; n < kinds.size(); ++n) {
        node.Children[n]->IsLastExposedChild = 0;
        if (Kind::IsPageOrFolder(kinds[n]))
            last = node.Children[n].get();
    }
    if (last)
        last->IsLastExposedChild = 1;
}

// A node's HasNoExposedChildren is set before its children are profiled, and
// each exposed page or folder clears its parent's. The progress names the
// node's output path, which grows and shrinks with the walk.
void ProfileNode(tnNode& node, int kind, PathTrail& path, PassProgress& progress,
                 const MeetNode& meet)
{
    progress.Step(path.Text());
    // Every other node is met by its parent's sort, in the listing's order.
    if (!node.Parent && meet)
        meet(node);
    node.Title = node.GetName(TitleMap, kind);
    const std::vector<int> kinds = SortChildren(node, meet);
    MarkLastExposedChild(node, kinds);
    node.HasNoExposedChildren = 1;
    if (node.Parent && Kind::IsPageOrFolder(kind))
        node.Parent->HasNoExposedChildren = 0;
    for (std::size_t n = 0; n < kinds.size(); ++n) {
        tnNode& child = *node.Children[n];
        path.Enter(child);
        ProfileNode(child, kinds[n], path, progress, meet);
        path.Leave();
    }
}

void ProfileTree(tnNode& node, const MeetNode& meet, UserInterface& ui)
{
    PathTrail path(node.GetOutputPath(), PathSeparator);
    PassProgress progress(ui, Pass::Profiling);
    ProfileNode(node, node.GetKind(), path, progress, meet);
}

class IndexerCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "tessarine indexer"; }
    std::string message(int) const override
    {
        return "more than " + std::to_string(MaxFolderDepth) +
               " levels below the content folder";
    }
};

} // namespace

std::error_code TooDeepError()
{
    static const IndexerCategory category;
    return std::error_code(1, category);
}

void Index(tnNode& folder, UserInterface& ui)
{
    std::vector<std::string> path;
    for (const tnNode* node = &folder; node; node = node->Parent)
        path.insert(path.begin(), Canonical(node->GetDiskPath()));
    FolderTrail trail(ui);
    for (const std::string& canonical : path)
        trail.Enter(canonical);
    IndexFolder(folder, trail);
}

void Reindex(tnNode& root, UserInterface& ui)
{
    tnSettings& settings = root.Site->Settings;
    root.Site->Rules.ClearSeen();
    root.SetExtension("");
    root.SetName("empty");
    root.Present = 0;
    root.DeleteChildren();
    if (EntryExists(settings.GetContentFolder())) {
        root.SetName(settings.ContentFolderName);
        root.Present = 1;
        Index(root, ui);
        AnchorHome(root, NoteNamesIn(root.Site->Rules));
    }
    Profile(root, ui);
}

void Profile(tnNode& node, UserInterface& ui)
{
    ProfileTree(node, NoteNamesIn(node.Site->Rules), ui);
}

void RefreshModel(tnNode& root, unsigned flags, UserInterface& ui)
{
    if (flags & REFRESH_REINDEX) {
        Reindex(root, ui);
        root.Site->Settings.ReservedFlag = 0;
    }
    if (flags & REFRESH_TREE) {
        // A re-index has just noted the names of every node, and nothing has
        // changed the rules since: these walks would note nothing.
        const MeetNode meet =
            (flags & REFRESH_REINDEX) ? MeetNode() : NoteNamesIn(root.Site->Rules);
        AnchorHome(root, meet);
        ProfileTree(root, meet, ui);
    }
}
