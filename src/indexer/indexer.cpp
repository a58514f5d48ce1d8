// Indexing turns the content folder into nodes; profiling caches titles and
// puts every folder's children in their final order.
#include "indexer/indexer.h"

#include "indexer/home.h"
#include "model/node.h"
#include "model/project.h"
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
// lead back into itself), and every folder entered so far anywhere.
struct FolderTrail {
    std::vector<std::string> path;
    std::unordered_set<std::string> entered;

    void Enter(const std::string& canonical)
    {
        path.push_back(canonical);
        entered.insert(canonical);
    }
};

bool IsOneOf(const std::string& name, const char* htmName, const char* htmlName)
{
    return EqualsIgnoringAsciiCase(name, htmName) || EqualsIgnoringAsciiCase(name, htmlName);
}

// The resolved path, or the path itself when it cannot be resolved.
std::string Canonical(const std::string& path)
{
    std::error_code error;
    const fs::path resolved = fs::canonical(path, error);
    return error ? path : resolved.string();
}

tnNode& AddChild(tnNode& folder, const std::string& name, const std::string& extension,
                 int isFolder)
{
    auto child = std::make_unique<tnNode>();
    child->SetName(name);
    child->SetExtension(extension);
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
    folder.DisplayPageName = "";
    folder.BannerName = "";
    for (const FolderEntry& entry : entries) {
        if (IsOneOf(entry.name, "tnBanner.htm", "tnBanner.html"))
            folder.BannerName = entry.name;
        if (IsOneOf(entry.name, "tnFolder.htm", "tnFolder.html"))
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
    const std::string canonical = entry.isLink
        ? Canonical(subfolder.GetDiskPath())
        : (fs::path(trail.path.back()) / entry.name).string();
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
    SetStatusText("Indexing " + folder.GetOutputPath());
    folder.ListError.clear();
    const std::vector<FolderEntry> entries = ListFolder(folder.GetDiskPath(), &folder.ListError);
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
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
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

void SortChildren(tnNode& node)
{
    std::vector<std::string> keys;
    for (const auto& child : node.Children) {
        NoteNames(*child, node.Site->Rules);
        keys.push_back(child->GetName(OrderMap));
    }
    std::vector<std::unique_ptr<tnNode>> sorted;
    for (std::size_t position : SortedOrder(keys))
        sorted.push_back(std::move(node.Children[position]));
    node.Children = std::move(sorted);
}

void MarkLastExposedChild(tnNode& node)
{
    tnNode* last = nullptr;
    for (const auto& child : node.Children) {
        child->IsLastExposedChild = 0;
        if (Kind::IsPageOrFolder(child->GetKind()))
            last = child.get();
    }
    if (last)
        last->IsLastExposedChild = 1;
}

} // namespace

void Index(tnNode& folder)
{
    std::vector<std::string> path;
    for (const tnNode* node = &folder; node; node = node->Parent)
        path.insert(path.begin(), Canonical(node->GetDiskPath()));
    FolderTrail trail;
    for (const std::string& canonical : path)
        trail.Enter(canonical);
    IndexFolder(folder, trail);
}

void Reindex(tnNode& root)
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
        Index(root);
        AnchorHome(root, NoteNamesIn(root.Site->Rules));
    }
    Profile(root);
}

// A node's HasNoExposedChildren is set before its children are profiled, and
// each exposed page or folder clears its parent's.
void Profile(tnNode& node)
{
    SetStatusText("Profiling " + node.GetOutputPath());
    // Every other node was noted by its parent's sort, in the listing's order.
    if (!node.Parent)
        NoteNames(node, node.Site->Rules);
    node.Title = node.GetName(TitleMap);
    SortChildren(node);
    MarkLastExposedChild(node);
    node.HasNoExposedChildren = 1;
    if (node.Parent && Kind::IsPageOrFolder(node.GetKind()))
        node.Parent->HasNoExposedChildren = 0;
    for (const auto& child : node.Children)
        Profile(*child);
}

void RefreshModel(tnNode& root, unsigned flags)
{
    if (flags & REFRESH_REINDEX) {
        Reindex(root);
        root.Site->Settings.ReservedFlag = 0;
    }
    if (flags & REFRESH_TREE) {
        AnchorHome(root, NoteNamesIn(root.Site->Rules));
        Profile(root);
    }
}
