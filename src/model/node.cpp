/*
 * Links nodes into a tree and derives their paths from it. The path getters share PathFrom and
 * differ in the separator and in the text that stands for the root. No path is stored, so a
 * changed name or parent shows in the next call. Disk and output paths and page names read the
 * settings through Site, so a node needs its site first.
 */
#include "model/node.h"

#include "model/site.h"
#include "platform/files.h"

#include <string_view>

tnNode& tnNode::AddChild(std::unique_ptr<tnNode> child)
{
    // Only child itself is updated: nodes already below it keep their Site and Depth, so a tree is
    // built from the top down.
    child->Parent = this;
    child->Site = Site;
    child->Depth = Depth + 1;
    Children.push_back(std::move(child));
    return *Children.back();
}

void tnNode::DeleteChildren()
{
    Children.clear();
}

// Paths are asked for all the time: each is built once from the root down,
// the levels below the root appended to what stands for the root.
std::string tnNode::PathFrom(std::string root, const std::string& separator) const
{
    const tnNode* chain[64];
    std::size_t levels = 0;
    std::size_t size = root.size();
    for (const tnNode* node = this; node->Parent; node = node->Parent) {
        // Beyond 64 levels the parent builds its own path first and this node's name is appended
        // to it.
        if (levels == std::size(chain))
            return Parent->PathFrom(std::move(root), separator) + separator + Name + Extension;
        chain[levels++] = node;
        size += separator.size() + node->Name.size() + node->Extension.size();
    }
    // The chain was filled from the node upwards, so it is emptied backwards. With root "site" and
    // separator "/", file "b.txt" in folder "a" gives "site/a/b.txt"; the root node returns root
    // unchanged.
    root.reserve(size);
    while (levels > 0) {
        const tnNode* node = chain[--levels];
        root += separator;
        root += node->Name;
        root += node->Extension;
    }
    return root;
}

const tnNode& tnNode::TreeRoot() const
{
    const tnNode* root = this;
    while (root->Parent)
        root = root->Parent;
    return *root;
}

std::string tnNode::GetRelativePath(const std::string& separator) const
{
    const tnNode& root = TreeRoot();
    return PathFrom(root.Name + root.Extension, separator);
}

std::string tnNode::GetKey() const
{
    return GetRelativePath("\\");
}

std::string tnNode::GetDiskPath() const
{
    const std::string separator(1, PathSeparator);
    const tnNode& root = TreeRoot();
    return PathFrom(Site->Settings.ContentFolderParent + separator + root.Name + root.Extension,
                    separator);
}

std::string tnNode::GetOutputPath() const
{
    return PathFrom(Site->Settings.GetOutputFolder(), std::string(1, PathSeparator));
}

std::string tnNode::GetWebPath() const
{
    return PathFrom(OutputFolderName, "/");
}

std::string tnNode::GetUpPath() const
{
    std::string up;
    for (int level = 0; level < Depth; ++level)
        up += "../";
    return up;
}

std::string tnNode::GetFramePageName() const
{
    const std::string& ext = Site->Settings.DefaultExtension;
    if (IsFolder)
        return "dir" + ext;
    // Made once for every page of a run, and again for its rows: one string.
    const std::string_view bareExtension =
        Extension.empty() ? std::string_view() : std::string_view(Extension).substr(1);
    std::string name;
    name.reserve(Name.size() + 1 + bareExtension.size() + ext.size());
    name.append(Name).append(1, '_').append(bareExtension).append(ext);
    return name;
}

std::string tnNode::GetFramePageLink() const
{
    // A folder's page lies inside that folder, a file's page beside the file.
    if (IsFolder)
        return GetWebPath() + "/" + GetFramePageName();
    if (Parent)
        return Parent->GetWebPath() + "/" + GetFramePageName();
    return "";
}
