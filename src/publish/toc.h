// Table-of-contents pages: the site drawn as a tree of small images, opened
// along the path to one folder.
#pragma once

#include <string>

class tnNode;
class PublishRun;
class tnSettings;

// What the rows of one table of contents share: the page's address prefix,
// the fixed parts of an image cell, and what the rows of one folder's
// children share, kept while they are written one after the other.
struct TocRows {
    TocRows(PublishRun& run, const tnSettings& settings, const std::string& relativePrefix);

    PublishRun& run;
    const std::string& prefix; // the page's relativePrefix
    std::string cellStart; // up to the image's motif
    std::string cellEnd;   // after its depth
    const tnNode* folder = nullptr;
    std::string folderIndent;  // the cells before a child's own
    std::string folderWebPath; // as GetWebPath()
    std::string folderPath;    // as GetRelativePath("/")
    std::string link;          // the row's, as written
};

// toc1 pages pass linkPagesToContent false, toc2 pages true. The page is
// opened at folder. relativePrefix leads from the folder the page is
// written to to ContentFolderParent.
void WriteTocPage(PublishRun& run, const tnNode& folder, bool linkPagesToContent,
                  const std::string& target, const std::string& relativePrefix);
void WriteTocBody(PublishRun& run, const tnNode& folder, std::string& out,
                  bool linkPagesToContent, const std::string& relativePrefix);

void WriteSiblingRows(TocRows& rows, const tnNode& folder, std::string& out, bool upper,
                      bool lower);
void WriteChildRows(TocRows& rows, const tnNode& folder, std::string& out,
                    bool linkPagesToContent);
// opened: the row is drawn emphasized, on the path to the opened folder.
void WriteTreeRow(TocRows& rows, const tnNode& row, std::string& out, bool childConnector,
                  bool linkToContent, bool opened);
void WriteIndentCells(TocRows& rows, const tnNode& row, std::string& out, bool own);
