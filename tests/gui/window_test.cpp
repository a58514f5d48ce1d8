#include "window_test.h"

#include "editor/commands.h"
#include "editor/form/controls.h"
#include "editor/form/tessarine_view.h"
#include "editor/wx_strings.h"
#include "indexed_project.h"
#include "project/project.h"
#include "toolkit.h"

#include <wx/app.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <filesystem>

namespace fs = std::filesystem;

std::optional<std::string> QueuedFileChooser::ChooseFileToOpen()
{
    ++openRequests;
    return Next();
}

std::optional<std::string> QueuedFileChooser::ChooseFileToSave(const std::string& proposal)
{
    saveProposals.push_back(proposal);
    return Next();
}

std::optional<std::string> QueuedFileChooser::Next()
{
    // An empty queue and a queued nullopt look the same to the caller: both are Cancel.
    if (answers.empty())
        return std::nullopt;
    std::optional<std::string> answer = answers.front();
    answers.pop_front();
    return answer;
}

// Members are initialised in the order the class declares them, so folder exists before config
// takes a path in it, and document before the frame.
WindowTest::WindowTest()
    : config("Tessarine", "Tessarine", ToWx(folder / "tessarine.conf"), wxString(),
             wxCONFIG_USE_LOCAL_FILE),
      document(chooser, config, ui),
      frame(new CMainFrame(document))
{
    frame->Show();
}

WindowTest::~WindowTest()
{
    // The weak reference turns null when a test has already destroyed the window. Destroy only
    // schedules the deletion of a frame, so RunDeferred completes it while the document is still
    // alive.
    if (frame)
        frame->Destroy();
    RunDeferred();
}

void WindowTest::RunDeferred()
{
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
}

void WindowTest::LayOut()
{
    for (int round = 0; round < 20; ++round) {
        DispatchSystemEvents();
        RunDeferred();
    }
}

void WindowTest::Activate()
{
    RequestActivation(*frame);
    // Gives up after 50 rounds of 10 ms, about half a second.
    for (int round = 0; round < 50 && !frame->IsActive(); ++round) {
        wxMilliSleep(10);
        DispatchSystemEvents();
    }
    ASSERT_TRUE(frame->IsActive());
}

std::string WindowTest::CopyExampleContent()
{
    const std::string content = folder / "content";
    fs::copy(std::string(TESSARINE_SOURCE_DIR) + "/examples/workspace/content", content,
             fs::copy_options::recursive);
    return content;
}

std::string WindowTest::WriteProjectFile(const std::string& name, const std::string& contentFolder)
{
    return SaveIndexedProject(folder / name, contentFolder);
}

void WindowTest::Start(const std::string& fileName)
{
    // A failed ASSERT leaves only this helper, not the calling test.
    ASSERT_TRUE(document.Start(fileName));
    ui.messages.clear();
}

void WindowTest::ChangeSomeSetting()
{
    // Typed into the form: the name is stored at once, and the project counts
    // the change at the next exchange.
    auto* company = static_cast<wxTextCtrl*>(frame->FormView().Control(FormId::CompanyName));
    // SetValue sends a text event as typing does; ChangeValue would send none.
    company->SetValue("Riverside Rowing Club");
}

bool WindowTest::IsEnabled(int command)
{
    // Runs the update handlers first, as the items otherwise keep the state of their last update.
    frame->GetMenuBar()->UpdateMenus();
    return frame->GetMenuBar()->IsEnabled(WxIdOf(command));
}

bool WindowTest::IsChecked(int command)
{
    frame->GetMenuBar()->UpdateMenus();
    return frame->GetMenuBar()->IsChecked(WxIdOf(command));
}

wxString WindowTest::MenuLabel(int command)
{
    return frame->GetMenuBar()->GetLabel(WxIdOf(command));
}

std::vector<std::string> WindowTest::TakeMessages()
{
    std::vector<std::string> texts;
    for (const RecordingUi::Box& message : ui.messages)
        texts.push_back(message.text);
    ui.messages.clear();
    return texts;
}

std::string WindowTest::LastStatus() const
{
    return ui.statuses.empty() ? std::string() : ui.statuses.back();
}
