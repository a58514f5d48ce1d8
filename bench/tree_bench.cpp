// Times the tree pane on the large synthetic site: the first fill of the
// tree, a refresh with a re-index, a refresh of the unchanged tree, and the
// re-index alone for comparison. The pane sits in a shown frame with its
// status bar, as in the window, so the status texts cost what they cost
// there. A tool to run by hand under a display:
//
//   xvfb-run -a build/bench/tree_bench
#include "synthetic_site.h"

#include "editor/file_tree_view.h"
#include "editor/wx_ui.h"
#include "indexer/indexer.h"
#include "model/project.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsOf(const std::function<void()>& work)
{
    const Clock::time_point start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

class ScratchFolder {
public:
    ScratchFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "tessarine-tree-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a temp folder");
        path = pattern;
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    fs::path path;
};

void Report(const char* what, double milliseconds, const char* target = "")
{
    std::printf("%-44s %9.1f ms  %s\n", what, milliseconds, target);
}

int RunBench()
{
    ScratchFolder scratch;
    const fs::path content = scratch.path / "content";
    const synthetic::Site site = synthetic::MakeSite(content);
    std::printf("Synthetic site: %d pages in %d folders\n\n", site.pages, site.folders);

    auto* frame = new wxFrame(nullptr, wxID_ANY, "tree_bench", wxDefaultPosition,
                              wxSize(160, 700));
    frame->CreateStatusBar();
    WxUi ui(*frame);
    SetUserInterface(&ui);
    tnProject project;
    auto* view = new CFileTreeView(frame, project);
    frame->Show();

    project.OnNewDocument();
    project.Settings.SetContentFolder(content.string());
    Report("re-index and profile, no pane",
           MillisecondsOf([&] { project.Refresh(REFRESH_REINDEX | REFRESH_TREE); }));
    project.AddView(*view);
    Report("first fill of the tree (RefreshTree)", MillisecondsOf([&] { view->RefreshTree(); }),
           "target < 1000 ms");
    Report("Refresh(REFRESH_TREE), unchanged",
           MillisecondsOf([&] { project.Refresh(REFRESH_TREE); }), "target < 100 ms");
    Report("RefreshTree alone, unchanged", MillisecondsOf([&] { view->RefreshTree(); }));
    Report("Refresh(REFRESH_REINDEX | REFRESH_TREE)",
           MillisecondsOf([&] { project.Refresh(REFRESH_REINDEX | REFRESH_TREE); }));
    // The pane lets go of the nodes that the re-index destroys.
    view->OnRebuilding();
    Report("Reindex alone", MillisecondsOf([&] { Reindex(project.Root); }));

    project.RemoveView(*view);
    SetUserInterface(nullptr);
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
        std::fprintf(stderr, "tree_bench: no display (run it under xvfb-run)\n");
        return 1;
    }
    try {
        return RunBench();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tree_bench: %s\n", error.what());
        return 1;
    }
}
