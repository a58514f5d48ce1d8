// Frameset pages: a node's frame page, and the home frameset beside the
// content folder.
#pragma once

#include <string>

class tnNode;
struct tnPublishState;

// Writes the frame page of node, or with asHome the home frameset
// ContentFolderParent + "/index" + ext (setting HomeFramesetPath), framing
// tocAddress. Does nothing for the root. False when the page was not written.
bool WriteFramePage(tnPublishState& state, const tnNode& node, bool asHome,
                    const std::string& tocAddress);

// Appends the page text of node's frameset.
void WriteFrameset(const tnPublishState& state, const tnNode& node, std::string& out,
                   const std::string& tocAddress, bool asHome);
