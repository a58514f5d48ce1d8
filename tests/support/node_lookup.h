// Finding a node of an indexed tree the way tests name it.
#pragma once

#include <string>

class tnNode;

// The node at or below node with that key; null when there is none.
tnNode* FindNodeByKey(tnNode& node, const std::string& key);
// The same node; throws when there is none.
tnNode& NodeWithKey(tnNode& node, const std::string& key);

// The node below root at relative: names and extensions joined by '/', ""
// for root itself. Throws when there is none.
tnNode& NodeBelow(tnNode& root, const std::string& relative);
