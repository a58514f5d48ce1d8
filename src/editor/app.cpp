#include "editor/app.h"

#include "app/batch_run.h"
#include "app/console_run.h"
#include "editor/document.h"
#include "editor/file_chooser.h"
#include "editor/single_instance.h"
#include "editor/texts.h"
#include "editor/wx_strings.h"
#include "editor/wx_ui.h"
#include "platform/batch_ui.h"

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif
#ifdef __WXMSW__
#include <wx/msw/wrapwin.h>
#endif
#include <wx/config.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/stdpaths.h>

#include <cstdio>
#include <filesystem>
#include <iostream>

namespace fs = std::filesystem;

namespace {

// The per-user configuration: the registry key on Windows, elsewhere
// Tessarine/Tessarine.conf in the user's configuration folder, which wx
// does not create.
std::unique_ptr<wxConfigBase> OpenUserConfig()
{
    const wxString name = ToWx(Texts::AppTitle);
#ifdef __WINDOWS__
    return std::make_unique<wxConfig>(name, name);
#else
    wxStandardPaths::Get().SetFileLayout(wxStandardPaths::FileLayout_XDG);
    wxFileName file(wxStandardPaths::Get().GetUserConfigDir(), name, "conf");
    file.AppendDir(name);
    file.Mkdir(wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    return std::make_unique<wxFileConfig>(name, name, file.GetFullPath(), wxString(),
                                          wxCONFIG_USE_LOCAL_FILE);
#endif
}

#ifdef NDEBUG
// A box of wx's own would stop a -b run, and its Stop button would end the
// window with the user's unsaved work: a released program reports a failed
// check of wx's on standard error and goes on.
void ReportAssertion(const wxString& file, int line, const wxString& function,
                     const wxString& condition, const wxString& message)
{
    std::fprintf(stderr, "Tessarine: wx check failed in %s (%s:%d): %s %s\n",
                 function.utf8_string().c_str(), file.utf8_string().c_str(), line,
                 condition.utf8_string().c_str(), message.utf8_string().c_str());
}
#endif

bool StartWx(int& argc, char** argv)
{
#ifdef __WXMSW__
    // The program's instance and wx's arguments from the wide command line:
    // argv holds the ANSI code page's text.
    (void)argc;
    (void)argv;
    return wxEntryStart(GetModuleHandleW(nullptr), nullptr, nullptr, SW_SHOWNORMAL);
#else
    return wxEntryStart(argc, argv);
#endif
}

} // namespace

CTessarineApp::CTessarineApp(CTessarineCommandLineInfo commandLine)
    : commandLine(std::move(commandLine))
{
}

CTessarineApp::~CTessarineApp() = default;

bool CTessarineApp::OnInit()
{
    SetAppName(ToWx(Texts::AppTitle));
    SetVendorName(ToWx(Texts::AppTitle));
    // wx's own complaints go to standard error: a box the program did not
    // mean to show would stop a -b start.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    if (HandedOverToRunningWindow())
        return true;
    runLoop = OpenWindow();
    if (!runLoop) {
        exitCode = ExitNotOpened;
        return true;
    }
    if (commandLine.BatchPublish)
        CallAfter(&CTessarineApp::PublishAndQuit);
    else
        ListenForHandOvers();
    return true;
}

int CTessarineApp::OnRun()
{
    if (runLoop)
        wxApp::OnRun();
    return exitCode;
}

int CTessarineApp::OnExit()
{
    batchUi.reset();
    console.reset();
    ui.reset();
    instance.reset();
    return wxApp::OnExit();
}

// Only an interactive start with a project file hands it over; a -b start
// publishes its own project and never takes part.
bool CTessarineApp::HandedOverToRunningWindow()
{
    if (commandLine.BatchPublish)
        return false;
    const std::optional<std::string> place = UserInstancePlace();
    if (!place)
        return false;
    instance = std::make_unique<SingleInstance>(*place);
    return IsProjectFile(commandLine.FileName) && instance->AnotherIsRunning()
           && instance->HandOver(fs::absolute(fs::u8path(commandLine.FileName)).u8string());
}

bool CTessarineApp::OpenWindow()
{
    config = OpenUserConfig();
    chooser = std::make_unique<WxFileChooser>();
    ui = std::make_unique<WxUi>();
    if (commandLine.BatchPublish)
        TellOnTheConsole();
    UserInterface& projectUi = batchUi ? static_cast<UserInterface&>(*batchUi) : *ui;
    document = std::make_unique<CTessarineDoc>(*chooser, *config, projectUi);
    auto* window = new CMainFrame(*document);
    frame = window;
    SetTopWindow(window);
    ui->ShowIn(*window);
    const bool started = commandLine.BatchPublish ? document->StartForPublish(commandLine.FileName)
                                                  : document->Start(commandLine.FileName);
    if (!started) {
        window->Destroy();
        return false;
    }
    window->Show();
    window->Update();
    window->ShowIdleText();
    return true;
}

void CTessarineApp::ListenForHandOvers()
{
    if (!instance || instance->AnotherIsRunning())
        return;
    instance->Listen([this](const std::string& path) {
        if (!frame)
            return;
        frame->Raise();
        frame->OpenFilesLater({path});
    });
}

// A -b run tells what it has to tell on standard error, as it does without
// a display, so that a scripted run never waits for a click: only its
// question is asked in the window.
void CTessarineApp::TellOnTheConsole()
{
    console = std::make_unique<ConsoleUi>(std::cin, std::cerr, ConsoleOptionsFor(commandLine));
    batchUi = std::make_unique<BatchUi>(*ui, *console);
}

void CTessarineApp::PublishAndQuit()
{
    const BatchReport done =
        PublishOpened(document->Project(), BatchCommandsFor(commandLine));
    exitCode = ExitCodeOf(done);
    ReportBatchEnd(*console, commandLine, exitCode, done, start);
    if (frame)
        frame->Destroy();
}

std::optional<int> RunWindow(int argc, char** argv, const CTessarineCommandLineInfo& commandLine)
{
#ifdef __WXGTK__
    // The window docks to the right edge of the screen, which a program may
    // do on X11 (XWayland included) but not on Wayland itself.
    gdk_set_allowed_backends("x11,*");
#endif
#ifdef NDEBUG
    wxSetAssertHandler(ReportAssertion);
#endif
    wxApp::SetInstance(new CTessarineApp(commandLine));
    {
        // A display that cannot be opened sends a -b start to the run
        // without windows; it is not an error to report.
        wxLogNull quiet;
        if (!StartWx(argc, argv))
            return std::nullopt;
    }
    struct Cleanup {
        ~Cleanup() { wxEntryCleanup(); }
    } cleanup;
    if (!wxTheApp->CallOnInit())
        return ExitNotOpened;
    const int code = wxTheApp->OnRun();
    wxTheApp->OnExit();
    return code;
}
