#include "editor/shown_rows.h"

void ShownRows::Add(tnNode* parent, tnNode& node)
{
    std::vector<tnNode*>& siblings = children[parent];
    places[&node] = siblings.size();
    siblings.push_back(&node);
    if (node.IsFolder)
        children.try_emplace(&node);
}

const std::vector<tnNode*>& ShownRows::ChildrenOf(const tnNode* parent) const
{
    static const std::vector<tnNode*> none;
    const auto found = children.find(parent);
    return found == children.end() ? none : found->second;
}

std::pair<tnNode*, tnNode*> ShownRows::Neighbours(const tnNode& node) const
{
    const auto found = places.find(&node);
    if (found == places.end())
        return {};
    const std::vector<tnNode*>& siblings = ChildrenOf(node.Parent);
    const std::size_t place = found->second;
    return {place > 0 ? siblings[place - 1] : nullptr,
            place + 1 < siblings.size() ? siblings[place + 1] : nullptr};
}
