// Times the window on a large synthetic site as a typist waits: each step
// from its start until the window is idle again (every pending event
// handled, every row GTK asked for drawn), in CPU time of the process and
// in wall time. The steps: the start on the content folder (index, profile,
// tree shown), the refresh button (a re-index) beside the core's own passes
// alone, a refresh of the unchanged tree, and keystrokes in the space-proxy
// field, each of which changes every title. A tool to run by hand under a
// display:
//
//   xvfb-run -a build/bench/window_bench [--pages N]
//
// --pages rounds N to a multiple of 1,250 pages (25 folders of 50); the
// default is 10,000 pages in 200 folders.
#include "synthetic_site.h"

#include "editor/document.h"
#include "editor/file_chooser.h"
#include "editor/file_tree_view.h"
#include "editor/form/controls.h"
#include "editor/form/tessarine_view.h"
#include "editor/main_frame.h"
#include "editor/wx_ui.h"
#include "project/project.h"

#include <glib.h>
#include <sys/resource.h>
#include <wx/app.h>
#include <wx/fileconf.h>
#include <wx/init.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

// What a step cost until the window was idle again.
struct Cost {
    double cpu = 0;  // ms of the process's CPU, every thread
    double wall = 0; // ms until the last event was handled
};

double CpuMilliseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Runs the main loop until nothing at all happens for a while: GTK's own
// sources (drawing, row validation) and wx's pending and idle events.
// Returns when the last of them ran.
Clock::time_point RunUntilIdle()
{
    constexpr guint quietMilliseconds = 100;
    Clock::time_point lastActivity = Clock::now();
    for (;;) {
        bool busy = false;
        while (g_main_context_iteration(nullptr, FALSE))
            busy = true;
        if (wxTheApp->ProcessIdle())
            busy = true;
        if (busy) {
            lastActivity = Clock::now();
            continue;
        }
        bool quiet = false;
        const guint timer = g_timeout_add(
            quietMilliseconds,
            [](gpointer flag) {
                *static_cast<bool*>(flag) = true;
                return gboolean(G_SOURCE_REMOVE);
            },
            &quiet);
        g_main_context_iteration(nullptr, TRUE);
        if (quiet)
            return lastActivity;
        g_source_remove(timer);
        lastActivity = Clock::now();
    }
}

Cost CostOf(const std::function<void()>& work)
{
    RunUntilIdle();
    const double cpuBefore = CpuMilliseconds();
    const Clock::time_point start = Clock::now();
    work();
    const Clock::time_point idle = RunUntilIdle();
    return {CpuMilliseconds() - cpuBefore,
            std::chrono::duration<double, std::milli>(idle - start).count()};
}

void Report(const char* what, const Cost& cost, const char* goal = "")
{
    std::printf("%-46s %9.1f ms CPU %9.1f ms wall  %s\n", what, cost.cpu, cost.wall, goal);
}

long ResidentKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return 0;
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
// proxy at all) and "_" again; five rounds of them. Their costs, each sorted.
std::vector<Cost> KeystrokeCosts(wxTextCtrl& field)
{
    const auto backspace = [&field] {
        const long end = field.GetLastPosition();
        field.Remove(end - 1, end);
    };
    const std::function<void()> keystrokes[] = {
        [&field] { field.AppendText("-"); }, backspace, backspace,
        [&field] { field.AppendText("_"); }};
    std::vector<Cost> costs;
    for (int round = 0; round < 5; ++round) {
        for (const auto& keystroke : keystrokes)
            costs.push_back(CostOf(keystroke));
    }
    return costs;
}

Cost Median(std::vector<Cost> costs, double Cost::*part)
{
    std::sort(costs.begin(), costs.end(),
              [part](const Cost& a, const Cost& b) { return a.*part < b.*part; });
    return costs[costs.size() / 2];
}

// The core's own passes of the refresh button, on a project without views
// that reports through the window's interface as the window's project does.
Cost IndexingPassCost(const fs::path& content, UserInterface& ui)
{
    tnProject alone{ui};
    alone.OnNewDocument();
    alone.Settings.SetContentFolder(content.string());
    alone.Refresh(REFRESH_REINDEX | REFRESH_TREE);
    return CostOf([&] { alone.Refresh(REFRESH_REINDEX | REFRESH_TREE); });
}

int RunBench(const fs::path& scratch, int topFolders)
{
    const fs::path content = scratch / "content";
    const synthetic::Site site = synthetic::MakeSite(content, topFolders);
    std::printf("Synthetic site: %d pages in %d folders\n\n", site.pages, site.folders);
    const bool large = site.pages > 20000;

    wxFileConfig config("Tessarine", "Tessarine", (scratch / "tessarine.conf").string(),
                        wxString(), wxCONFIG_USE_LOCAL_FILE);
    NoFileChooser chooser;
    WxUi ui;
    CTessarineDoc document(chooser, config, ui);
    auto* frame = new CMainFrame(document);
    ui.ShowIn(*frame);
    frame->Show();
    tnProject& project = document.Project();

    Report("start on the content folder, until idle",
           CostOf([&] { document.Start(content.string()); }),
           large ? "goal < 1000 ms" : "goal < 500 ms");
    Report("refresh button (re-index), until idle",
           CostOf([&] { project.Refresh(REFRESH_REINDEX | REFRESH_TREE); }),
           "goal < the passes alone + 100 ms");
    Report("  the core's passes alone", IndexingPassCost(content, ui));
    Report("Refresh(REFRESH_TREE), unchanged", CostOf([&] { project.Refresh(REFRESH_TREE); }));
    auto& spaceProxy = dynamic_cast<wxTextCtrl&>(*frame->FormView().Control(FormId::SpaceProxy));
    const std::vector<Cost> keystrokes = KeystrokeCosts(spaceProxy);
    Report("keystroke in the space proxy field, median", Median(keystrokes, &Cost::cpu),
           large ? "goal < 50 ms CPU" : "goal < 16 ms CPU");
    Report("keystroke in the space proxy field, slowest",
           *std::max_element(keystrokes.begin(), keystrokes.end(),
                             [](const Cost& a, const Cost& b) { return a.cpu < b.cpu; }));
    std::printf("resident memory: %ld MB\n", ResidentKilobytes() / 1024);

    frame->Destroy();
    wxTheApp->ProcessIdle();
    return 0;
}

// 1,250 pages to a top folder; at least one.
int TopFoldersFor(int argc, char* argv[])
{
    for (int index = 1; index + 1 < argc; ++index) {
        if (std::strcmp(argv[index], "--pages") == 0)
            return std::max(1, std::atoi(argv[index + 1]) / 1250);
    }
    return synthetic::TopFolders;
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
        return RunBench(scratch.path, TopFoldersFor(argc, argv));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "window_bench: %s\n", error.what());
        return 1;
    }
}
