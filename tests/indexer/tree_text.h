// Site trees and rule arrays as plain values, so that a test can compare a
// whole tree with one written out by hand.
#pragma once

#include "model/node.h"
#include "model/rules.h"

#include <string>
#include <vector>

// One line per node in child order: two spaces per depth, the file name,
// the kind, and "absent" for a node not present.
inline std::string TreeText(const tnNode& node)
{
    std::string text = std::string(2 * static_cast<std::size_t>(node.Depth), ' ') + node.Name +
                       node.Extension + " " + std::to_string(node.GetKind()) +
                       (node.Present ? "" : " absent") + "\n";
    for (const auto& child : node.Children)
        text += TreeText(*child);
    return text;
}

inline std::vector<std::string> ChildNames(const tnNode& node)
{
    std::vector<std::string> names;
    for (const auto& child : node.Children)
        names.push_back(child->Name + child->Extension);
    return names;
}

inline std::vector<std::string> ArrayItems(int arrayId)
{
    return *Rules().xGetArray(arrayId);
}

// The six rule arrays in arrayId order.
inline std::vector<std::vector<std::string>> AllArrays()
{
    std::vector<std::vector<std::string>> arrays;
    for (int arrayId = 0; arrayId < 6; ++arrayId)
        arrays.push_back(ArrayItems(arrayId));
    return arrays;
}
