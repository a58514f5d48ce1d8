// A node's kind and the per-node entries of the rule maps. The kind is never
// stored: it follows afresh from the Present flag, the parent's display page
// and banner names, the node's visibility entry and the rule arrays.
#include "model/node.h"

#include "model/rules.h"

namespace {

// Appends text to the array unless an equal item is there already.
void Remember(int arrayId, const std::string& text)
{
    if (!Rules().ArrayContains(arrayId, text))
        Rules().ArrayToggle(arrayId, text);
}

// Whether the lists expose a folder of that name. A name met for the first
// time is recognized.
bool ListsExposeFolder(const std::string& name)
{
    Remember(SeenFolders, name);
    if (Rules().ArrayContains(IgnoredFolders, name))
        return false;
    Remember(RecognizedFolders, name);
    return true;
}

// Whether the lists expose a file with that extension. An extension met for
// the first time is ignored.
bool ListsExposeFile(const std::string& extension)
{
    Remember(SeenExtensions, extension);
    if (Rules().ArrayContains(RecognizedExtensions, extension))
        return true;
    Remember(IgnoredExtensions, extension);
    return false;
}

} // namespace

int tnNode::GetKind() const
{
    if (!Present)
        return Kind::Hidden;
    if (!IsFolder && Parent) {
        const std::string fileName = Name + Extension;
        if (fileName == Parent->DisplayPageName)
            return Kind::DisplayPage;
        if (fileName == Parent->BannerName)
            return Kind::Banner;
    }
    // Any value other than "VISIBLE" and "INVISIBLE" can only come from an
    // edited project file; the lists decide for it as for "UNLISTED".
    const std::string visibility = Rules().GetRule(VisibilityMap, GetKey());
    bool exposed;
    if (visibility == "VISIBLE")
        exposed = true;
    else if (visibility == "INVISIBLE")
        exposed = false;
    else
        exposed = IsFolder ? ListsExposeFolder(Name) : ListsExposeFile(Extension);
    if (IsFolder)
        return exposed ? Kind::ExposedFolder : Kind::Hidden;
    return exposed ? Kind::ExposedFile : Kind::IgnoredFile;
}

bool tnNode::IsExposed() const
{
    const int kind = GetKind();
    return kind != Kind::IgnoredFile && kind != Kind::Hidden;
}

void tnNode::SetNodeRule(int mapId, const std::string& value) const
{
    Rules().SetRule(mapId, GetKey(), value);
}

void tnNode::RemoveNodeRule(int mapId) const
{
    Rules().RemoveRule(mapId, GetKey());
}

bool tnNode::HasNodeRule(int mapId) const
{
    return Rules().HasRule(mapId, GetKey());
}

void tnNode::SetVisible(bool visible) const
{
    SetNodeRule(VisibilityMap, visible ? "VISIBLE" : "INVISIBLE");
}

void tnNode::SetExpanded(bool expanded) const
{
    SetNodeRule(ExpansionMap, expanded ? "EXPANDED" : "COLLAPSED");
}

bool tnNode::IsExpanded() const
{
    return Rules().GetRule(ExpansionMap, GetKey()) != "COLLAPSED";
}
