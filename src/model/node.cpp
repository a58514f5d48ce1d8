#include "model/node.h"

#include "model/site.h"
#include "platform/files.h"

tnNode& tnNode::AddChild(std::unique_ptr<tnNode> child)
{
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

std::string tnNode::GetRelativePath(const std::string& separator) const
{
    // Built once from the root down: paths are asked for all the time.
    std::vector<const tnNode*> chain;
    std::size_t size = 0;
    for (const tnNode* node = this; node; node = node->Parent) {
        chain.push_back(node);
        size += node->Name.size() + node->Extension.size() + separator.size();
    }
    std::string path;
    path.reserve(size);
    for (auto node = chain.rbegin(); node != chain.rend(); ++node) {
        if (node != chain.rbegin())
            path += separator;
        path += (*node)->Name;
        path += (*node)->Extension;
    }
    return path;
}

std::string tnNode::GetKey() const
{
    return GetRelativePath("\\");
}

std::string tnNode::GetDiskPath() const
{
    const std::string separator(1, PathSeparator);
    return Site->Settings.ContentFolderParent + separator + GetRelativePath(separator);
}

std::string tnNode::GetOutputPath() const
{
    if (!Parent)
        return Site->Settings.GetOutputFolder();
    return Parent->GetOutputPath() + PathSeparator + Name + Extension;
}

std::string tnNode::GetWebPath() const
{
    if (!Parent)
        return OutputFolderName;
    return Parent->GetWebPath() + "/" + Name + Extension;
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
    const std::string bareExtension = Extension.empty() ? "" : Extension.substr(1);
    return Name + "_" + bareExtension + ext;
}

std::string tnNode::GetFramePageLink() const
{
    if (IsFolder)
        return GetWebPath() + "/" + GetFramePageName();
    if (Parent)
        return Parent->GetWebPath() + "/" + GetFramePageName();
    return "";
}
