// Which nodes the tree pane shows and in what order: for each shown folder
// its shown children, for each shown node its place among them. The tree
// control asks for rows as it draws them; this is what it is answered from,
// so that the control holds nothing of the tree itself.
#pragma once

#include "model/node.h"

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

class ShownRows {
public:
    // Adds node as the last shown child of parent (nullptr: the top level).
    void Add(tnNode* parent, tnNode& node);

    bool Has(const tnNode& node) const { return places.count(&node) != 0; }
    // The shown children of parent, top to bottom; parent nullptr for the
    // top level.
    const std::vector<tnNode*>& ChildrenOf(const tnNode* parent) const;
    // The shown nodes before and after node among its siblings, null where
    // there is none.
    std::pair<tnNode*, tnNode*> Neighbours(const tnNode& node) const;

private:
    std::unordered_map<const tnNode*, std::vector<tnNode*>> children;
    std::unordered_map<const tnNode*, std::size_t> places;
};
