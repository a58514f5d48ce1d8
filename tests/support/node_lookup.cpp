#include "support/node_lookup.h"

#include "model/node.h"

#include <algorithm>
#include <stdexcept>

tnNode* FindNodeByKey(tnNode& node, const std::string& key)
{
    if (node.GetKey() == key)
        return &node;
    for (auto& child : node.Children) {
        if (tnNode* found = FindNodeByKey(*child, key))
            return found;
    }
    return nullptr;
}

tnNode& NodeWithKey(tnNode& node, const std::string& key)
{
    if (tnNode* found = FindNodeByKey(node, key))
        return *found;
    throw std::runtime_error("no node " + key);
}

tnNode& NodeBelow(tnNode& root, const std::string& relative)
{
    tnNode* node = &root;
    for (std::size_t start = 0; start < relative.size();) {
        const std::size_t end = std::min(relative.find('/', start), relative.size());
        const std::string name = relative.substr(start, end - start);
        const auto found =
            std::find_if(node->Children.begin(), node->Children.end(),
                         [&](const auto& child) { return child->Name + child->Extension == name; });
        if (found == node->Children.end())
            throw std::runtime_error("no node " + relative);
        node = found->get();
        start = end + 1;
    }
    return *node;
}
