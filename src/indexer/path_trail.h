// A path that a walk down the site tree extends by one level as it enters a
// child and cuts back as it leaves, so that no node's path is built from the
// root again: a walk asks for one at every node of a large site.
#pragma once

#include "model/node.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

class PathTrail {
public:
    // text: the path of the node the walk starts at, with anything that
    // stands before it; each level below adds separator, name and extension.
    PathTrail(std::string text, char separator) : text(std::move(text)), separator(separator) {}

    void Enter(const tnNode& child)
    {
        ends.push_back(text.size());
        text += separator;
        text += child.Name;
        text += child.Extension;
    }
    void Leave()
    {
        text.resize(ends.back());
        ends.pop_back();
    }
    const std::string& Text() const { return text; }

private:
    std::string text;
    char separator;
    std::vector<std::size_t> ends;
};
