// A node's kind and the per-node entries of the rule maps. The kind is never
// stored: it follows afresh from the Present flag, the parent's display page
// and banner names, the node's visibility entry and the rule arrays.
#include "model/node.h"

#include "model/site.h"

namespace {

// Any value other than "VISIBLE" and "INVISIBLE" can only come from an
// edited project file; the lists decide for it as for "UNLISTED".
bool ListsDecide(const std::string& visibility)
{
    return visibility != "VISIBLE" && visibility != "INVISIBLE";
}

// Folders such as ".git" or ".cache" hold a tool's data, not pages, where
// the platform hides such names.
bool HasHiddenName(const tnNode& folder)
{
#ifdef _WIN32
    (void)folder;
    return false;
#else
    return !folder.Name.empty() && folder.Name[0] == '.';
#endif
}

// Met for the first time, such a folder is ignored. The content folder itself
// is not met but named by the user, whatever its name.
bool HiddenByConvention(const tnNode& folder)
{
    return folder.Parent && HasHiddenName(folder);
}

// A hidden name enters the ignored folders when a folder of that name is met
// inside the content folder. The content folder of that name was chosen by
// the user and is published all the same; a name that the user or the
// defaults ignore ("images") still hides it.
bool IsHiddenNamedContentFolder(const tnNode& folder)
{
    return !folder.Parent && HasHiddenName(folder);
}

// Whether the folder lists expose the folder; a name they do not hold yet is
// exposed unless the folder is hidden by convention.
bool ListsExposeFolder(tnMapRules& rules, const tnNode& folder)
{
    if (rules.ArrayContains(IgnoredFolders, folder.Name))
        return false;
    return !HiddenByConvention(folder) || rules.ArrayContains(RecognizedFolders, folder.Name);
}

// Kind::DisplayPage or Kind::Banner for the file its folder shows as such,
// else Kind::Hidden.
int DefinitionKind(const tnNode& node)
{
    if (node.IsFolder || !node.Parent)
        return Kind::Hidden;
    const auto isFileName = [&node](const std::string& fileName) {
        return fileName.size() == node.Name.size() + node.Extension.size() &&
               fileName.compare(0, node.Name.size(), node.Name) == 0 &&
               fileName.compare(node.Name.size(), std::string::npos, node.Extension) == 0;
    };
    if (isFileName(node.Parent->DisplayPageName))
        return Kind::DisplayPage;
    if (isFileName(node.Parent->BannerName))
        return Kind::Banner;
    return Kind::Hidden;
}

// The visibility entry that decides for the node, or null when the lists do.
const std::string* DecidingVisibility(const tnNode& node)
{
    const std::string* entry = node.FindNodeRule(VisibilityMap);
    return entry && !ListsDecide(*entry) ? entry : nullptr;
}

// Appends text to the array unless an equal item is there already.
void Remember(tnMapRules& rules, int arrayId, const std::string& text)
{
    if (!rules.ArrayContains(arrayId, text))
        rules.ArrayToggle(arrayId, text);
}

} // namespace

int tnNode::GetKind() const
{
    if (!Present)
        return Kind::Hidden;
    const int definition = DefinitionKind(*this);
    if (definition != Kind::Hidden)
        return definition;
    tnMapRules& rules = Site->Rules;
    bool exposed;
    if (const std::string* visibility = DecidingVisibility(*this))
        exposed = *visibility == "VISIBLE";
    else if (IsFolder)
        exposed = ListsExposeFolder(rules, *this) || IsHiddenNamedContentFolder(*this);
    else
        exposed = rules.ArrayContains(RecognizedExtensions, Extension);
    if (IsFolder)
        return exposed ? Kind::ExposedFolder : Kind::Hidden;
    return exposed ? Kind::ExposedFile : Kind::IgnoredFile;
}

void NoteNames(const tnNode& node, tnMapRules& rules)
{
    if (!node.Present || DefinitionKind(node) != Kind::Hidden || DecidingVisibility(node))
        return;
    if (node.IsFolder) {
        Remember(rules, SeenFolders, node.Name);
        Remember(rules, ListsExposeFolder(rules, node) ? RecognizedFolders : IgnoredFolders,
                 node.Name);
    } else {
        Remember(rules, SeenExtensions, node.Extension);
        if (!rules.ArrayContains(RecognizedExtensions, node.Extension))
            Remember(rules, IgnoredExtensions, node.Extension);
    }
}

bool tnNode::IsExposed() const
{
    const int kind = GetKind();
    return kind != Kind::IgnoredFile && kind != Kind::Hidden;
}

void tnNode::SetNodeRule(int mapId, const std::string& value)
{
    Site->Rules.SetRule(mapId, GetKey(), value);
}

void tnNode::RemoveNodeRule(int mapId)
{
    Site->Rules.RemoveRule(mapId, GetKey());
}

bool tnNode::HasNodeRule(int mapId) const
{
    return FindNodeRule(mapId) != nullptr;
}

const std::string* tnNode::FindNodeRule(int mapId) const
{
    const tnRuleMap* map = Site->Rules.xGetMap(mapId);
    if (map->Size() == 0)
        return nullptr;
    return map->Find(GetKey());
}

void tnNode::SetVisible(bool visible)
{
    SetNodeRule(VisibilityMap, visible ? "VISIBLE" : "INVISIBLE");
}

void tnNode::SetExpanded(bool expanded)
{
    SetNodeRule(ExpansionMap, expanded ? "EXPANDED" : "COLLAPSED");
}

bool tnNode::IsExpanded() const
{
    const std::string* expansion = FindNodeRule(ExpansionMap);
    return !expansion || *expansion != "COLLAPSED";
}
