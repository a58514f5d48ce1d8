// Times the window on the large synthetic site: the start on its content
// folder (index and first fill of the tree), a refresh with a re-index, a
// refresh of the unchanged tree, and keystrokes in a title-character field of
// the form, each of which derives every title again and brings the tree up
// to date. The window is the program's own main frame, shown, with its
// status bar, so the status texts cost what they cost there. A tool to run by
// hand under a display:
//
//   xvfb-run -a build/bench/window_bench
#include "synthetic_site.h"

#include "editor/document.h"
#include "editor/file_chooser.h"
#include "editor/file_tree_view.h"
#include "editor/form/controls.h"
#include "editor/form/tessarine_view.h"
#include "editor/main_frame.h"
#include "editor/wx_ui.h"
#include "project/project.h"

#include <wx/app.h>
#include <wx/fileconf.h>
#include <wx/init.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsOf(const std::function<void()>& work)
{
    const Clock::time_point start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void Report(const char* what, double milliseconds, const char* target = "")
{
    std::printf("%-44s %9.1f ms  %s\n", what, milliseconds, target);
}

// The bench never opens or saves a project file.
class NoFileChooser : public FileChooser {
public:
    std::optional<std::string> ChooseFileToOpen() override { return std::nullopt; }
    std::optional<std::string> ChooseFileToSave(const std::string&) override
    {
        return std::nullopt;
    }
};

// Keystrokes in the space-proxy field that each change every title: "-"
// after the "_" (no name holds "_-"), two backspaces (back to "_", then no
// proxy at all) and "_" again; five rounds of them. Their times, sorted.
std::vector<double> KeystrokeTimes(wxTextCtrl& field)
{
    const auto backspace = [&field] {
        const long end = field.GetLastPosition();
        field.Remove(end - 1, end);
    };
    const std::function<void()> keystrokes[] = {
        [&field] { field.AppendText("-"); }, backspace, backspace,
        [&field] { field.AppendText("_"); }};
    std::vector<double> times;
    for (int round = 0; round < 5; ++round) {
        for (const auto& keystroke : keystrokes)
            times.push_back(MillisecondsOf(keystroke));
    }
    std::sort(times.begin(), times.end());
    return times;
}

int RunBench(const fs::path& scratch)
{
    const fs::path content = scratch / "content";
    const synthetic::Site site = synthetic::MakeSite(content);
    std::printf("Synthetic site: %d pages in %d folders\n\n", site.pages, site.folders);

    wxFileConfig config("Tessarine", "Tessarine", (scratch / "tessarine.conf").string(),
                        wxString(), wxCONFIG_USE_LOCAL_FILE);
    NoFileChooser chooser;
    WxUi ui;
    CTessarineDoc document(chooser, config, ui);
    auto* frame = new CMainFrame(document);
    ui.ShowIn(*frame);
    frame->Show();
    tnProject& project = document.Project();

    Report("start on the content folder (index, fill)",
           MillisecondsOf([&] { document.Start(content.string()); }), "target < 1000 ms");
    Report("Refresh(REFRESH_TREE), unchanged",
           MillisecondsOf([&] { project.Refresh(REFRESH_TREE); }), "target < 100 ms");
    Report("RefreshTree alone, unchanged",
           MillisecondsOf([&] { frame->TreeView().RefreshTree(); }));
    Report("Refresh(REFRESH_REINDEX | REFRESH_TREE)",
           MillisecondsOf([&] { project.Refresh(REFRESH_REINDEX | REFRESH_TREE); }));
    auto& spaceProxy = dynamic_cast<wxTextCtrl&>(*frame->FormView().Control(FormId::SpaceProxy));
    const std::vector<double> keystrokes = KeystrokeTimes(spaceProxy);
    Report("keystroke in the space proxy field, median", keystrokes[keystrokes.size() / 2],
           "target < 100 ms");
    Report("keystroke in the space proxy field, slowest", keystrokes.back());

    frame->Destroy();
    wxTheApp->ProcessIdle();
    return 0;
}

class BenchApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

} // namespace

int main(int argc, char* argv[])
{
    wxApp::SetInstance(new BenchApp);
    wxInitializer initializer(argc, argv);
    if (!initializer.IsOk() || !wxTheApp->CallOnInit()) {
        std::fprintf(stderr, "window_bench: no display (run it under xvfb-run)\n");
        return 1;
    }
    try {
        synthetic::ScratchFolder scratch;
        return RunBench(scratch.path);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "window_bench: %s\n", error.what());
        return 1;
    }
}
