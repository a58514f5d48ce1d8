// Frameset pages: a node's frame page, and the home frameset beside the
// content folder.
#pragma once

#include <string>

class tnNode;
class tnSettings;
struct tnPublishState;

// Where the home frameset with that extension lies: beside the content
// folder, named "index".
std::string HomeFramesetFile(const tnSettings& settings, const std::string& extension);

// Writes the frame page of node, or with asHome the home frameset
// ContentFolderParent + "/index" + ext framing tocAddress (and, once it is
// written, records its path in HomeFramesetPath). Does nothing for the root,
// which has no frame page, and answers true. False when the page was not
// written.
bool WriteFramePage(tnPublishState& state, const tnNode& node, bool asHome,
                    const std::string& tocAddress);

// Appends the page text of node's frameset; node is never the root.
void WriteFrameset(const tnPublishState& state, const tnNode& node, std::string& out,
                   const std::string& tocAddress, bool asHome);
