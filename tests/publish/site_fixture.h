// A content folder "content" in a scratch folder, indexed into a tree the
// way a publish run finds it, for the page writers' tests.
#pragma once

#include "indexer/indexer.h"
#include "model/node.h"
#include "platform/recording_ui.h"
#include "publish/publish_state.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

class SiteFixture : public ::testing::Test {
protected:
    SiteFixture() { ResetProjectTo(folder / "content"); }

    // Indexes the content folder as it now stands on disk.
    void IndexSite() { Reindex(root); }

    // The node whose key is content + "\\" + relative ("" for the root).
    tnNode& Node(const std::string& relative)
    {
        const std::string key = relative.empty() ? "content" : "content\\" + relative;
        tnNode* found = Find(root, key);
        if (!found)
            throw std::runtime_error("no node " + key);
        return *found;
    }

    // What the publish driver marks while node's pages are written: node and
    // every folder above it are the opened ones.
    static void OpenPath(tnNode& node)
    {
        for (tnNode* level = &node; level; level = level->Parent)
            level->OnPublishPath = 1;
    }

    std::string Page(const std::string& relative) const { return ReadBytes(folder / relative); }

    std::string FailureText(const std::string& what, const std::string& relative) const
    {
        return "Generation of " + what + " content for \r\n" + (folder / relative) +
               "\r\nhas failed.";
    }

    RecordingUi ui;
    TempFolder folder;
    tnNode root;
    tnPublishState state;

private:
    static tnNode* Find(tnNode& node, const std::string& key)
    {
        if (node.GetKey() == key)
            return &node;
        for (auto& child : node.Children) {
            if (tnNode* found = Find(*child, key))
                return found;
        }
        return nullptr;
    }
};
