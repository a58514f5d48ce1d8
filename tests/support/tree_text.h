// Site trees built by hand and turned into plain values, so that a test can
// compare a whole tree or a rule array with one written out by hand.
#pragma once

#include "model/node.h"
#include "model/rules.h"

#include <memory>
#include <string>
#include <vector>

// The root as Reindex leaves it just before indexing the content folder.
inline void MakePresentRoot(tnNode& root)
{
    root.SetName("content");
    root.SetExtension("");
    root.Present = 1;
}

inline tnNode& AddNode(tnNode& parent, const std::string& name, const std::string& extension,
                       int isFolder, int present = 1)
{
    auto node = std::make_unique<tnNode>();
    node->SetName(name);
    node->SetExtension(extension);
    node->IsFolder = isFolder;
    node->Present = present;
    return parent.AddChild(std::move(node));
}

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

inline std::vector<std::string> ArrayItems(tnMapRules& rules, int arrayId)
{
    return *rules.xGetArray(arrayId);
}

// The six rule arrays in arrayId order.
inline std::vector<std::vector<std::string>> AllArrays(tnMapRules& rules)
{
    std::vector<std::vector<std::string>> arrays;
    for (int arrayId = 0; arrayId < 6; ++arrayId)
        arrays.push_back(ArrayItems(rules, arrayId));
    return arrays;
}
