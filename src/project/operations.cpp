#include "project/operations.h"

#include "indexer/home.h"
#include "indexer/indexer.h"
#include "model/node.h"
#include "model/rules.h"
#include "project/project.h"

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

// --- settings ---

void ToggleLinkToProductSite(tnProject& project)
{
    project.Settings.ToggleLinkToProductSite();
}

// --- the tree's rule ---

bool DropIgnoredHome(tnProject& project)
{
    tnSettings& settings = project.Settings;
    if (settings.HideIgnoredFiles || settings.HomePage.empty() || !IgnoredNodeIsHome(project.Root))
        return false;
    settings.HomePage.clear();
    return true;
}
