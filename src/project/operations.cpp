#include "project/operations.h"

#include "indexer/home.h"
#include "indexer/indexer.h"
#include "model/html_text.h"
#include "model/node.h"
#include "model/page_title.h"
#include "model/rules.h"
#include "platform/files.h"
#include "platform/shown_names.h"
#include "platform/ui.h"
#include "project/project.h"
#include "project/texts.h"

#include <algorithm>
#include <set>
#include <utility>

namespace {

constexpr unsigned namesChanged = REFRESH_TREE | REFRESH_SELECTION;

void MoveName(tnMapRules& rules, int fromArray, int toArray, const std::string& name)
{
    if (rules.ArrayContains(fromArray, name))
        rules.ArrayToggle(fromArray, name);
    if (!rules.ArrayContains(toArray, name))
        rules.ArrayToggle(toArray, name);
    rules.PruneVisibilityRules();
}

unsigned MoveFolder(tnProject& project, int fromArray, int toArray, const std::string& name)
{
    MoveName(project.Rules, fromArray, toArray, name);
    return namesChanged | REFRESH_FOLDER_LISTS;
}

unsigned MoveExtension(tnProject& project, int fromArray, int toArray, const std::string& name)
{
    MoveName(project.Rules, fromArray, toArray, name);
    return namesChanged | REFRESH_EXTENSION_LISTS;
}

unsigned SetVisibility(tnNode& node, bool visible)
{
    node.SetVisible(visible);
    node.Site->Rules.PruneVisibilityRules();
    return namesChanged;
}

// --- the whole site ---

// The title of the page at node's path; "" for a file that cannot be read.
// Nearly every title lies in the first few kilobytes: only a page without
// one there is read up to the limit.
std::string ReadPageTitle(const tnNode& page)
{
    for (const std::size_t length : {std::size_t(4096), PageTitleReadLimit}) {
        std::string head;
        if (ReadFileHead(page.GetDiskPath(), head, length) != ReadStatus::Ok)
            return "";
        std::string title = PageTitle(head);
        if (!title.empty() || head.size() < length)
            return title;
    }
    return "";
}

struct FoundTitle {
    tnNode* node;
    std::string title;
};

// The title of the exposed folder's index page, where the folder has none
// of its own, then the titles of its pages and subfolders and below that
// have none of their own, each in the order the tree shows them.
void FindTitles(tnNode& folder, std::vector<FoundTitle>& pages, std::vector<FoundTitle>& folders)
{
    if (!folder.HasNodeRule(TitleMap)) {
        const tnNode* indexPage = FindIndexPage(folder);
        std::string title = indexPage ? ReadPageTitle(*indexPage) : "";
        if (!title.empty())
            folders.push_back({&folder, std::move(title)});
    }
    for (const auto& child : folder.Children) {
        const int kind = child->GetKind();
        if (kind == Kind::ExposedFolder) {
            FindTitles(*child, pages, folders);
        } else if (kind == Kind::ExposedFile && !child->HasNodeRule(TitleMap)) {
            std::string title = ReadPageTitle(*child);
            if (!title.empty())
                pages.push_back({child.get(), std::move(title)});
        }
    }
}

// Offers the site's name as the organisation name while that is the default.
void OfferTailAsCompanyName(tnProject& project, const std::string& tail)
{
    tnSettings& settings = project.Settings;
    if (tail.empty() || settings.CompanyName != DefaultCompanyName)
        return;
    const std::string name = TailName(tail);
    if (project.Ui().Message(WithValue(OfferCompanyName, "%1", name), BoxKind::YesNo) !=
        BoxAnswer::Yes)
        return;
    settings.CompanyName = name;
    project.ShowSettings();
}

// Whether an exposed page lies anywhere below folder through exposed
// folders; notes the names of the folders that hold one.
bool HoldsPages(const tnNode& folder, std::set<std::string>& holdingPages)
{
    bool holds = false;
    for (const auto& child : folder.Children) {
        const int kind = child->GetKind();
        if (kind == Kind::ExposedFile)
            holds = true;
        else if (kind == Kind::ExposedFolder)
            holds = HoldsPages(*child, holdingPages) || holds;
    }
    if (holds)
        holdingPages.insert(folder.Name);
    return holds;
}

// The names of the topmost folders below folder that hold no page and whose
// name no folder with pages shares; a folder that keeps its name is looked
// into.
void FindFoldersWithoutPages(const tnNode& folder, const std::set<std::string>& holdingPages,
                             std::vector<std::string>& names)
{
    for (const auto& child : folder.Children) {
        if (child->GetKind() != Kind::ExposedFolder)
            continue;
        if (holdingPages.count(child->Name)) {
            FindFoldersWithoutPages(*child, holdingPages, names);
        } else if (std::find(names.begin(), names.end(), child->Name) == names.end()) {
            names.push_back(child->Name);
        }
    }
}

} // namespace

// --- the rule lists ---

unsigned IgnoreFolder(tnProject& project, const std::string& name)
{
    return MoveFolder(project, RecognizedFolders, IgnoredFolders, name);
}

unsigned RecognizeFolder(tnProject& project, const std::string& name)
{
    return MoveFolder(project, IgnoredFolders, RecognizedFolders, name);
}

unsigned IgnoreExtension(tnProject& project, const std::string& name)
{
    return MoveExtension(project, RecognizedExtensions, IgnoredExtensions, name);
}

unsigned RecognizeExtension(tnProject& project, const std::string& name)
{
    return MoveExtension(project, IgnoredExtensions, RecognizedExtensions, name);
}

// --- the selected node ---

unsigned OverrideTitle(tnNode& node, const std::string& title)
{
    node.SetNodeRule(TitleMap, title);
    return namesChanged;
}

unsigned RevertTitle(tnNode& node)
{
    node.RemoveNodeRule(TitleMap);
    return namesChanged;
}

void OverrideHeader(tnNode& node, const std::string& header)
{
    node.SetNodeRule(HeaderMap, header);
}

void RevertHeader(tnNode& node)
{
    node.RemoveNodeRule(HeaderMap);
}

unsigned SwapPlaces(tnNode& node, tnNode& neighbour)
{
    const std::string nodeSortKey = node.GetName(OrderMap);
    const std::string neighbourSortKey = neighbour.GetName(OrderMap);
    node.SetNodeRule(OrderMap, neighbourSortKey);
    neighbour.SetNodeRule(OrderMap, nodeSortKey);
    return namesChanged;
}

unsigned RecognizeNode(tnNode& node)
{
    return SetVisibility(node, true);
}

unsigned IgnoreNode(tnNode& node)
{
    return SetVisibility(node, false);
}

unsigned MakeHome(tnNode& node)
{
    node.SetAsHome();
    return REFRESH_TREE;
}

void RememberExpansion(tnNode& node, bool expanded)
{
    node.SetExpanded(expanded);
}

// --- the whole site ---

TakenTitles TakeTitlesFromPages(tnProject& project)
{
    // A name just typed into the form counts as the organisation's.
    project.CommitEdits();
    std::vector<FoundTitle> pages;
    std::vector<FoundTitle> folders;
    if (project.Root.GetKind() == Kind::ExposedFolder)
        FindTitles(project.Root, pages, folders);
    std::vector<std::string> pageTitles;
    for (const FoundTitle& page : pages)
        pageTitles.push_back(page.title);
    TakenTitles taken;
    taken.droppedTail = SharedTitleTail(pageTitles);
    for (const std::vector<FoundTitle>* found : {&pages, &folders}) {
        for (const FoundTitle& node : *found) {
            const std::string title = WithoutTail(node.title, taken.droppedTail);
            taken.flags |= OverrideTitle(*node.node, TypedHtmlText(title));
            ++taken.count;
        }
    }
    OfferTailAsCompanyName(project, taken.droppedTail);
    return taken;
}

IgnoredNames IgnoreFoldersWithoutPages(tnProject& project)
{
    std::set<std::string> holdingPages;
    HoldsPages(project.Root, holdingPages);
    IgnoredNames ignored;
    FindFoldersWithoutPages(project.Root, holdingPages, ignored.names);
    for (const std::string& name : ignored.names)
        ignored.flags |= IgnoreFolder(project, name);
    return ignored;
}

std::string TakenTitlesText(const TakenTitles& taken)
{
    std::string text = taken.count == 1
                           ? std::string(OneTitleTaken)
                           : WithValue(TitlesTaken, "%1", std::to_string(taken.count));
    if (!taken.droppedTail.empty())
        text += " " + WithValue(TailDropped, "%1", MarkedName(taken.droppedTail));
    return text;
}

std::string IgnoredNamesText(const IgnoredNames& ignored)
{
    if (ignored.names.empty())
        return NoFolderWithoutPages;
    std::string names;
    for (const std::string& name : ignored.names)
        names += "\n" + MarkedName(name);
    return WithValue(FoldersIgnored, "%1", names.substr(1));
}

// --- settings ---

void ToggleLinkToProductSite(tnProject& project)
{
    project.Settings.ToggleLinkToProductSite();
}

// --- the tree's rule ---

bool MayActOn(const tnNode* node)
{
    return node && node->Present;
}

bool DropIgnoredHome(tnProject& project)
{
    tnSettings& settings = project.Settings;
    if (settings.HideIgnoredFiles || settings.HomePage.empty() || !IgnoredNodeIsHome(project.Root))
        return false;
    settings.HomePage.clear();
    return true;
}
