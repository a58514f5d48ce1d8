// Frameset pages: a node's frame page, and the home frameset beside the
// content folder.
#pragma once

#include <string>

class tnNode;
class tnSettings;
class PublishRun;

// Where the home frameset with that extension lies: beside the content
// folder, named "index".
std::string HomeFramesetFile(const tnSettings& settings, const std::string& extension);

// Writes the frame page of node, or with asHome the home frameset
// ContentFolderParent + "/index" + ext framing tocAddress (and, once it is
// written, the run reports it). relativePrefix leads from the folder the
// page is written to to ContentFolderParent. Does nothing for the root,
// which has no frame page.
void WriteFramePage(PublishRun& run, const tnNode& node, bool asHome,
                    const std::string& tocAddress, const std::string& relativePrefix);

