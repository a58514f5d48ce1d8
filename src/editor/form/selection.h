// What the selection panel of the form shows for the node selected in the
// tree: its path, title and header, and which of its buttons act on it.
#pragma once

#include <string>

class tnNode;

struct SelectionPanel {
    std::string path;
    std::string title;
    std::string header;
    bool titleAndHeaderEnabled = false;
    bool overrideTitle = false;
    bool revertTitle = false;
    bool overrideHeader = false;
    bool revertHeader = false;
    bool raise = false;
    bool lower = false;
    bool ignore = false;
    bool recognize = false;
    bool homePage = false;
};

// selected, previous and next: the selected node and its neighbours among
// the items shown in the tree, nullptr for none.
SelectionPanel DescribeSelection(const tnNode* selected, const tnNode* previous,
                                 const tnNode* next);

// The tool tip of the header field: the header itself, cut to 79
// characters, once it is longer than 20 characters, else the field's own tip.
std::string HeaderToolTip(const std::string& header, const std::string& ownTip);
