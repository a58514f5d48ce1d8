// Table-of-contents pages: the site drawn as a tree of small images, opened
// along the path to one folder.
#pragma once

#include <string>

class tnNode;
struct tnPublishState;

// toc1 pages pass linkPagesToContent false, toc2 pages true. False when the
// page was not written.
bool WriteTocPage(tnPublishState& state, tnNode& folder, bool linkPagesToContent,
                  const std::string& target);
void WriteTocBody(const tnPublishState& state, tnNode& folder, std::string& out,
                  bool linkPagesToContent);

// Sets OnTocPath on node and its ancestors below the root, clearing it on
// their siblings.
void MarkPathTo(tnNode& node);
void ClearChildMarks(tnNode& node);

void WriteSiblingRows(const tnPublishState& state, const tnNode& folder, std::string& out,
                      bool upper, bool lower);
void WriteChildRows(const tnPublishState& state, const tnNode& folder, std::string& out,
                    bool linkPagesToContent);
void WriteTreeRow(const tnPublishState& state, const tnNode& row, std::string& out,
                  bool childConnector, bool linkToContent);
void WriteIndentCells(const tnPublishState& state, const tnNode& row, std::string& out, bool own);
