#include "support/content_folder_test.h"

#include "support/node_lookup.h"

#include <stdexcept>

tnNode& ContentFolderTest::NodeByKey(const std::string& key)
{
    if (tnNode* node = FindNodeByKey(root, key))
        return *node;
    throw std::runtime_error("no node " + key);
}
