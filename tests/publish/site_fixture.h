// A content folder "content" in a scratch folder, indexed into a tree the
// way a publish run finds it, for the page writers' tests.
#pragma once

#include "indexer/indexer.h"
#include "publish/publish_run.h"
#include "support/content_folder_test.h"
#include "support/failure_text.h"

#include <string>

class SiteFixture : public ContentFolderTest {
protected:

    // Indexes the content folder as it now stands on disk.
    void IndexSite() { Reindex(root, ui); }

    // The node whose key is content + "\\" + relative ("" for the root).
    tnNode& Node(const std::string& relative)
    {
        return NodeByKey(relative.empty() ? "content" : "content\\" + relative);
    }

    // Where the publish driver's walk is while node's pages are written:
    // node and every folder above it are the opened ones.
    void OpenPath(const tnNode& node)
    {
        if (node.Parent)
            OpenPath(*node.Parent);
        run.Enter(node);
    }

    std::string Page(const std::string& relative) const { return ReadBytes(folder / relative); }

    // Stores its pages at once: what a test writes is on disk when it reads.
    PublishRun run{ui};
};
