#include "model/node.h"

#include "model/settings.h"
#include "platform/files.h"

namespace {

// Registry number to node; a destroyed node leaves its slot empty and numbers
// are never handed out twice.
std::vector<tnNode*>& Registry()
{
    static std::vector<tnNode*> registry;
    return registry;
}

} // namespace

tnNode::tnNode() : RegistryIndex(static_cast<int>(Registry().size()))
{
    Registry().push_back(this);
}

tnNode::~tnNode()
{
    Registry()[RegistryIndex] = nullptr;
}

tnNode* tnNode::FindNode(int registryIndex)
{
    const auto& registry = Registry();
    if (registryIndex < 0 || static_cast<std::size_t>(registryIndex) >= registry.size())
        return nullptr;
    return registry[registryIndex];
}

tnNode& tnNode::AddChild(std::unique_ptr<tnNode> child)
{
    child->Parent = this;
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
    if (!Parent)
        return Name + Extension;
    return Parent->GetRelativePath(separator) + separator + Name + Extension;
}

std::string tnNode::GetKey() const
{
    return GetRelativePath("\\");
}

std::string tnNode::GetDiskPath() const
{
    const std::string separator(1, PathSeparator);
    return Settings().ContentFolderParent + separator + GetRelativePath(separator);
}

std::string tnNode::GetOutputPath() const
{
    if (!Parent)
        return Settings().GetOutputFolder();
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
    const std::string& ext = Settings().DefaultExtension;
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

void tnNode::SetInTree(int value)
{
    InTree = value;
    for (auto& child : Children)
        child->SetInTree(value);
}
