#include "support/content_folder_test.h"

#include <stdexcept>

namespace {

tnNode* Find(tnNode& node, const std::string& key)
{
    if (node.GetKey() == key)
        return &node;
    for (auto& child : node.Children) {
        if (tnNode* found = Find(*child, key))
            return found;
    }
    return nullptr;
}

} // namespace

tnNode& ContentFolderTest::NodeByKey(const std::string& key)
{
    if (tnNode* node = Find(root, key))
        return *node;
    throw std::runtime_error("no node " + key);
}
