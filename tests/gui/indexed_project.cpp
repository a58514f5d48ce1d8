#include "indexed_project.h"

#include "project/project.h"
#include "support/recording_ui.h"

#include <gtest/gtest.h>

std::string SaveIndexedProject(const std::string& path, const std::string& contentFolder,
                               const std::function<void(tnProject&)>& change)
{
    RecordingUi ui;
    tnProject project{ui};
    project.OnNewDocument();
    project.Settings.SetContentFolder(contentFolder);
    if (change)
        change(project);
    project.InitialUpdate();
    EXPECT_EQ(SaveProject(project, path), SaveResult::Saved);
    return path;
}
