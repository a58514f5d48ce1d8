// The scratch content folder of ContentFolderTest under a whole project, for
// the tests of what the project does on a real folder tree.
#pragma once

#include "project/project.h"
#include "support/node_lookup.h"
#include "support/recording_ui.h"
#include "support/site_reset.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>

class ProjectFolderTest : public ::testing::Test {
protected:
    ProjectFolderTest() { ResetSiteTo(project, folder / "content"); }

    // The node of root's tree with that key; throws when there is none.
    tnNode& NodeByKey(const std::string& key) { return NodeWithKey(root, key); }

    RecordingUi ui;
    TempFolder folder;
    tnProject project{ui};
    tnNode& root = project.Root;
    tnSettings& settings = project.Settings;
    tnMapRules& rules = project.Rules;
};
