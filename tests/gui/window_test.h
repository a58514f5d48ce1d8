// The common ground of the window's tests: a document with its main frame,
// every box answered by RecordingUi, every file dialog by a queue of
// answers, the recent file kept in a scratch configuration file.
#pragma once

#include "editor/document.h"
#include "editor/file_chooser.h"
#include "editor/main_frame.h"
#include "support/recording_ui.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <wx/fileconf.h>
#include <wx/weakref.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Answers the Open and Save As dialogs in order; Cancel once the queue is
// empty.
class QueuedFileChooser : public FileChooser {
public:
    void Answer(std::optional<std::string> answer) { answers.push_back(std::move(answer)); }

    std::optional<std::string> ChooseFileToOpen() override;
    std::optional<std::string> ChooseFileToSave(const std::string& proposal) override;

    int openRequests = 0;
    std::vector<std::string> saveProposals;

private:
    std::optional<std::string> Next();
    std::deque<std::optional<std::string>> answers;
};

// Records what the project tells its views.
class SpyView : public tnView {
public:
    void OnSettingsReplaced() override { ++settingsReplaced; }
    void OnRefreshed(unsigned flags, bool) override { refreshes.push_back(flags); }

    int settingsReplaced = 0;
    std::vector<unsigned> refreshes;
};

class WindowTest : public ::testing::Test {
protected:
    WindowTest();
    ~WindowTest() override;

    // A copy of the example workspace's content folder; its path.
    std::string CopyExampleContent();
    // A project file of the current version whose content folder is
    // contentFolder, already indexed; its path.
    std::string WriteProjectFile(const std::string& name, const std::string& contentFolder);
    // Starts the document as a start-up with fileName would, and expects it
    // to succeed.
    void Start(const std::string& fileName);
    // Changes a setting the way the form would, without marking the project.
    void ChangeSomeSetting();

    // What the window does once the event at hand has returned: calls
    // queued with CallAfter, windows closed.
    void RunDeferred();
    // Lets the toolkit lay the window out, place the tab control's pages and
    // size the tree's column, which it does at its own pace.
    void LayOut();
    // Gives the main window the keyboard focus: focus events come only to a
    // window that has it.
    void Activate();

    // The menu's state after wx's update when a menu opens.
    bool IsEnabled(int command);
    bool IsChecked(int command);
    wxString MenuLabel(int command);

    // The texts of the boxes shown so far, and forgets them.
    std::vector<std::string> TakeMessages();
    std::string LastStatus() const;

    TempFolder folder;
    RecordingUi ui;
    QueuedFileChooser chooser;
    wxFileConfig config;
    CTessarineDoc document;
    wxWeakRef<CMainFrame> frame;
};
