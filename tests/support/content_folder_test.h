// A scratch folder holding the content folder "content", the settings and
// rules at their defaults with that content folder, and a root to index it
// into: the common ground of the tests that work on a real folder tree.
#pragma once

#include "model/node.h"
#include "model/site.h"
#include "support/node_lookup.h"
#include "support/recording_ui.h"
#include "support/site_reset.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>

class ContentFolderTest : public ::testing::Test {
protected:
    ContentFolderTest() { ResetSiteTo(site, folder / "content"); }

    // The node of root's tree with that key; throws when there is none.
    tnNode& NodeByKey(const std::string& key) { return NodeWithKey(root, key); }

    RecordingUi ui;
    TempFolder folder;
    tnSite site;
    tnNode root{site};
    tnSettings& settings = site.Settings;
    tnMapRules& rules = site.Rules;
};
